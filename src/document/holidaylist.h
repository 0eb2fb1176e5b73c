#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace datelark {

class CalendarDocument;

// The ready-made holiday sets of "holidays.xml": one category per "holidaycatagory" element
// of the "holidays" root, in file order. The loaded XML stays in memory; each category is
// turned into events when it is added to a calendar.
class HolidayList {
public:
    HolidayList();
    ~HolidayList();
    HolidayList(const HolidayList&) = delete;
    HolidayList& operator=(const HolidayList&) = delete;

    // Reads the file. A missing file leaves the list empty without complaint. A file that is
    // not well-formed XML, or has no top-level "holidays" element, throws DatelarkError; the
    // categories found before the failure stay in the list.
    void load(const QString& path);
    void clear();

    int count() const;
    QString name(int index) const;
    // Number of holidays (child nodes) of a category.
    int holidayCount(int index) const;
    // Categories whose name is exactly name, in file order.
    QList<int> indexesOf(const QString& name) const;

    // Adds every holiday of the category to the document as a repeating holiday event of the
    // given year, in file order, through addEvent. A holiday without a date, with a date that
    // does not read as one, or whose element does not hold exactly one text node throws
    // DatelarkError; the holidays added before it stay in the document. Returns the number added.
    int addCategory(int index, CalendarDocument& document, int year) const;
    // Removes every event of the category's name, last to first. A category without holidays
    // removes nothing and returns -1, so callers can tell it from "nothing found" (0).
    int removeCategory(int index, CalendarDocument& document) const;
    // Events of the category's name that are not as a set of that name adds them (the user
    // changed their text, date or repeat rule).
    int changedCount(int index, const CalendarDocument& document) const;
    // Whether some event of the document belongs to the category's name.
    bool isPresentIn(int index, const CalendarDocument& document) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace datelark
