/*
 * Reads the ready-made holiday sets from an XML file and turns them into calendar events. load
 * parses the whole file into the pugixml document held in Data and records one node handle per
 * holidaycatagory element of the holidays root. Every other method names a category by its
 * position in that list, so an index holds only until the next load or clear. addCategory builds
 * events from a category's children, while removeCategory, isPresentIn and changedCount go by the
 * category's name alone.
 */
#include "document/holidaylist.h"

#include "document/calendardocument.h"
#include "document/xmlfile.h"
#include "util/conversions.h"
#include "util/coretext.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <vector>

namespace datelark {

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The repeat rule of one holiday: the yearly attribute decides when present, even when it
// is not "t"; the monthly one only when there is no yearly one, the weekly one only when
// there is neither.
QString recurrenceOf(const pugi::xml_node& holiday)
{
    if (const pugi::xml_attribute yearly = holiday.attribute("recurringyearly"))
        return utf8(yearly.value()) == QLatin1String("t") ? QStringLiteral("year") : QString();
    if (const pugi::xml_attribute monthly = holiday.attribute("recurringmonthly"))
        return utf8(monthly.value()) == QLatin1String("t") ? QStringLiteral("month") : QString();
    if (utf8(holiday.attribute("recurringweekly").value()) == QLatin1String("t"))
        return QStringLiteral("week");
    return QString();
}

bool isTextNode(const pugi::xml_node& node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

} // namespace

struct HolidayList::Data {
    pugi::xml_document xml;
    std::vector<pugi::xml_node> categories;
};

HolidayList::HolidayList() : d(std::make_unique<Data>()) {}

HolidayList::~HolidayList() = default;

void HolidayList::clear()
{
    // The handles are dropped before the tree they point into is reset, so none outlives its node.
    d->categories.clear();
    d->xml.reset();
}

void HolidayList::load(const QString& path)
{
    // Emptied first, so a missing file or a failed read leaves no categories from an earlier load.
    clear();
    if (!QFileInfo(path).isFile())
        return;
    pugi::xml_parse_result parsed;
    try {
        parsed = loadXmlFile(d->xml, path);
    } catch (const DatelarkError& e) {
        throw DatelarkError(
            datelark::CoreText::tr("The holiday list \"%1\" cannot be read. %2").arg(path, e.message()));
    }
    if (!parsed) {
        throw DatelarkError(datelark::CoreText::tr("The holiday list \"%1\" is not a valid XML file: %2 (at byte %3).")
                                .arg(path, xmlParseErrorText(parsed))
                                .arg(parsed.offset));
    }
    const pugi::xml_node root = d->xml.child("holidays");
    if (!root)
        throw DatelarkError(datelark::CoreText::tr("The holiday list \"%1\" has no \"holidays\" element.").arg(path));
    for (const pugi::xml_node child : root.children()) {
        // Only element children with exactly this name count; comments, text and other elements of
        // the root are passed over.
        if (child.type() == pugi::node_element && std::strcmp(child.name(), "holidaycatagory") == 0)
            d->categories.push_back(child);
    }
}

int HolidayList::count() const
{
    return int(d->categories.size());
}

QString HolidayList::name(int index) const
{
    // at() throws std::out_of_range for an index outside 0 to count() - 1; a category without a
    // name attribute reads as an empty name.
    return utf8(d->categories.at(size_t(index)).attribute("name").value());
}

int HolidayList::holidayCount(int index) const
{
    int n = 0;
    for ([[maybe_unused]] const pugi::xml_node child : d->categories.at(size_t(index)).children())
        ++n;
    return n;
}

QList<int> HolidayList::indexesOf(const QString& categoryName) const
{
    QList<int> out;
    for (int i = 0; i < count(); ++i) {
        if (name(i) == categoryName)
            out << i;
    }
    return out;
}

int HolidayList::addCategory(int index, CalendarDocument& document, int year) const
{
    const pugi::xml_node category = d->categories.at(size_t(index));
    const QString categoryName = name(index);
    int added = 0;
    int position = 0;
    // position starts at 1 and counts every child, so an error names the holiday as a reader
    // counts it in the file.
    for (const pugi::xml_node holiday : category.children()) {
        ++position;
        auto event = std::make_unique<CalendarEvent>();
        const pugi::xml_attribute date = holiday.attribute("date");
        // Each error is thrown before addEvent, so the failing holiday is not added.
        if (!date) {
            throw DatelarkError(
                datelark::CoreText::tr("Holiday %1 of \"%2\" has no date.").arg(position).arg(categoryName));
        }
        // The year is appended to the month/day text: "12/25" with year 2024 gives "12/25/2024",
        // which is then parsed into startDate.
        event->dateText = utf8(date.value()) + u'/' + QString::number(year);
        if (!tryParseDateText(event->dateText, &event->startDate)) {
            throw DatelarkError(
                datelark::CoreText::tr("Holiday %1 of \"%2\" has the date \"%3\", which is not a month/day date.")
                    .arg(position)
                    .arg(categoryName, utf8(date.value())));
        }
        const pugi::xml_node text = holiday.first_child();
        // One text or CDATA node and nothing beside it; a nested element or a second node is
        // refused.
        if (!text || !isTextNode(text) || text.next_sibling()) {
            throw DatelarkError(datelark::CoreText::tr("Holiday %1 of \"%2\" must hold exactly one text.")
                                    .arg(position)
                                    .arg(categoryName));
        }
        event->state = QStringLiteral("holiday");
        event->value = QStringLiteral("up");
        event->category = categoryName;
        // recurrent is set even when recurrenceOf finds no rule and leaves recurrence empty.
        event->recurrent = true;
        event->recurrence = recurrenceOf(holiday);
        event->text = utf8(text.value());
        document.addEvent(std::move(event));
        ++added;
    }
    return added;
}

int HolidayList::removeCategory(int index, CalendarDocument& document) const
{
    // holidayCount is asked first, so -1 means the set itself is empty, not that the document had
    // nothing of its name.
    if (holidayCount(index) == 0)
        return -1;
    return document.removeEventsOfCategory(name(index));
}

int HolidayList::changedCount(int index, const CalendarDocument& document) const
{
    // What the sets of this name add, whatever the year: month, day, repeat rule and text.
    struct Made {
        int month = 0;
        int day = 0;
        QString recurrence;
        QString text;
    };
    QList<Made> made;
    const QString categoryName = name(index);
    // Every set sharing the name contributes, since an event carries only the name and cannot say
    // which set added it.
    for (const int set : indexesOf(categoryName)) {
        for (const pugi::xml_node holiday : d->categories.at(size_t(set)).children()) {
            QDate date;
            const pugi::xml_node text = holiday.first_child();
            // 2000 is a leap year, so a "2/29" holiday still parses; only month and day are kept.
            // A holiday without a date or text is passed over here, where addCategory would throw.
            if (!tryParseDateText(utf8(holiday.attribute("date").value()) + QStringLiteral("/2000"), &date) || !text ||
                !isTextNode(text))
                continue;
            made.append({date.month(), date.day(), recurrenceOf(holiday), utf8(text.value())});
        }
    }
    int changed = 0;
    for (const auto& event : document.eventList()) {
        if (event->category != categoryName)
            continue;
        // An event counts as unchanged only when some holiday matches it on all of: holiday state,
        // repeating, single day, same rule, same text, same month and day. Example: a set adds
        // "12/25" with the text Christmas; once the user retypes it as Xmas, that event counts as
        // changed.
        const bool asMade = std::any_of(made.cbegin(), made.cend(), [&event](const Made& m) {
            return event->state == QLatin1String("holiday") && event->recurrent && !event->isRange &&
                   event->recurrence == m.recurrence && event->text == m.text && event->startDate.month() == m.month &&
                   event->startDate.day() == m.day;
        });
        if (!asMade)
            ++changed;
    }
    return changed;
}

bool HolidayList::isPresentIn(int index, const CalendarDocument& document) const
{
    return document.hasEventOfCategory(name(index));
}

} // namespace datelark
