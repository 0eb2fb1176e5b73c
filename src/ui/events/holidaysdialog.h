#pragma once

#include "document/holidaylist.h"
#include "util/paths.h"

#include <QDialog>
#include <QPointer>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace datelark {
class CalendarDocument;
}

namespace datelark::ui {

// The Holidays dialog: one check-list entry per holiday set of "holidays.xml". Ticking an
// entry adds the set's holidays to the open calendar, clearing it removes them again.
class HolidaysDialog : public QDialog {
    Q_OBJECT
public:
    // Reads application folder + "holidays.xml"; a broken file is reported here.
    explicit HolidaysDialog(const QString& applicationFolder, QWidget* parent = nullptr);
    ~HolidaysDialog() override;

    // The open document, which the window works on; null while there is none.
    void setDocument(CalendarDocument* document);
    CalendarDocument* document() const;

    // Shows the dialog modally.
    void showHolidays();

    // Ticks the entries whose set is present among the document's events.
    void markHolidayChecks(const CalendarDocument& document);
    void clearHolidayChecks();

    QListWidget* holidayList() const { return m_list; }
    const HolidayList& holidays() const { return m_holidays; }
    bool holidaysAdded() const { return m_holidaysAdded; }
    // Whether this showing removed events from the calendar.
    bool eventsRemoved() const { return m_eventsRemoved; }

    // Adds the holidays of a set to the open calendar (ticked) or removes them again.
    void includeHolidays(int index, bool ticked);
    // OK: tells once that holidays were added, then closes.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The error of the last tick, shown once the list has finished handling the click or key.
    void showPendingError();
    void itemChanged(QListWidgetItem* item);
    void setTick(int index, bool ticked);
    void removeHolidays(int index);
    // Asks before a cleared set takes holidays the user changed with it; opened once the list
    // has finished handling the click or key.
    void askRemoveChanged(int index);

    HolidayList m_holidays;
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_holidaysAdded = false;
    bool m_eventsRemoved = false;
    bool m_settingTicks = false; // ticks set from code do not add or remove holidays
    QString m_pendingError;
    QPointer<CalendarDocument> m_document;
};

} // namespace datelark::ui
