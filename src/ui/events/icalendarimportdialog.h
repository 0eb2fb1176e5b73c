#pragma once

#include "document/icalendarimport.h"

#include <QByteArray>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace datelark {
class CalendarDocument;
}

namespace datelark::ui {

// "Import iCalendar": shows what a feed would add before anything changes. Import applies
// nothing itself: the caller takes the events and adds them to the document in one step.
class ICalendarImportDialog : public QDialog {
    Q_OBJECT
public:
    // Throws DatelarkError when the feed is not an iCalendar file.
    ICalendarImportDialog(const QByteArray& feed, const QString& fileName, const CalendarDocument& document,
                          QWidget* parent = nullptr);
    ~ICalendarImportDialog() override;

    const ICalendarImportSummary& summary() const { return m_import.summary; }
    QString summaryText() const;
    // The events the import adds, valid after Import was pressed; the dialog keeps none.
    std::vector<std::unique_ptr<CalendarEvent>> takeEvents();

private:
    void readAgain();

    QByteArray m_feed;
    QString m_fileName;
    const CalendarDocument& m_document;
    ICalendarImport m_import;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_zone = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace datelark::ui
