/*
 * Previews an iCalendar import: the feed bytes are read against the document for a date range and
 * a time-zone choice, and the resulting events and summary are held until the caller takes them.
 * The constructor reads once with a range around today, builds the range and zone controls, and
 * shows the summary. Every later change to the dates or the zone reads the whole feed again
 * through readAgain. Import is enabled only while the latest read produced events, and takeEvents
 * hands them over only after the dialog was accepted.
 */
#include "ui/events/icalendarimportdialog.h"

#include "document/calendardocument.h"
#include "ui/widgets/dialogparts.h"
#include "util/clock.h"
#include "util/errors.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace datelark::ui {

ICalendarImportDialog::ICalendarImportDialog(const QByteArray& feed, const QString& fileName,
                                             const CalendarDocument& document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_feed(feed), m_fileName(fileName),
      m_document(document)
{
    setObjectName(QStringLiteral("icalendarImportDialog"));
    setWindowTitle(tr("Import iCalendar"));
    // The same window serves for the first read and as the starting dates of the two date edits.
    const ICalendarImportWindow window = ICalendarImportWindow::around(Clock::today());
    // Read once before the window is built: a broken feed never shows it.
    m_import = readICalendarImport(m_feed, m_document, window, m_fileName);

    auto* layout = new QVBoxLayout(this);
    // Only the file's name appears, not its folder; plain text, so a name containing markup is
    // shown as it is.
    auto* file = new QLabel(tr("Events from \"%1\"").arg(QFileInfo(fileName).fileName()), this);
    file->setTextFormat(Qt::PlainText);
    layout->addWidget(file);

    auto* form = new QFormLayout;
    m_from = new QDateEdit(window.from, this);
    m_from->setObjectName(QStringLiteral("fromDate"));
    m_from->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    m_from->setCalendarPopup(true);
    m_to = new QDateEdit(window.to, this);
    m_to->setObjectName(QStringLiteral("toDate"));
    m_to->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    m_to->setCalendarPopup(true);
    form->addRow(tr("Repeats unrolled from:"), m_from);
    form->addRow(tr("to:"), m_to);
    // The day an event lands on depends on it: an event just after midnight in the feed's zone
    // may fall on the day before in this computer's.
    m_zone = new QComboBox(this);
    m_zone->setObjectName(QStringLiteral("zoneChoice"));
    // Each entry stores its zone as an int in the item data, which readAgain turns back into the
    // zone; the first entry, the computer's zone, is the one selected at first.
    m_zone->addItem(m_import.summary.zoneText(ICalendarZone::Computer), int(ICalendarZone::Computer));
    m_zone->addItem(m_import.summary.zoneText(ICalendarZone::Feed), int(ICalendarZone::Feed));
    form->addRow(tr("Times shown in:"), m_zone);
    layout->addLayout(form);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);
    layout->addLayout(okCancelRow(this, &m_ok, &m_cancel, tr("Import")));
    // The signals are connected only after the widgets are filled, so setting the starting dates
    // and adding the zone entries does not trigger readAgain.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_from, &QDateEdit::dateChanged, this, &ICalendarImportDialog::readAgain);
    connect(m_to, &QDateEdit::dateChanged, this, &ICalendarImportDialog::readAgain);
    connect(m_zone, &QComboBox::currentIndexChanged, this, &ICalendarImportDialog::readAgain);
    m_summary->setText(summaryText());
    // An import with no events cannot be accepted.
    m_ok->setEnabled(!m_import.events.empty());
}

ICalendarImportDialog::~ICalendarImportDialog() = default;

QString ICalendarImportDialog::summaryText() const
{
    // Summary lines joined by newlines; the label is plain text, so they show as they are.
    return m_import.summary.lines().join(u'\n');
}

void ICalendarImportDialog::readAgain()
{
    ICalendarImportWindow window{m_from->date(), m_to->date(), ICalendarZone(m_zone->currentData().toInt())};
    // Reversed dates read as the same range: from March 1 to January 1 reads January 1 to March 1,
    // while the date edits keep showing what was entered.
    if (window.to < window.from)
        std::swap(window.from, window.to);
    try {
        m_import = readICalendarImport(m_feed, m_document, window, m_fileName);
    } catch (const DatelarkError& e) {
        m_import = ICalendarImport();
        m_summary->setText(e.message());
        m_ok->setEnabled(false);
        return;
    }
    m_summary->setText(summaryText());
    m_ok->setEnabled(!m_import.events.empty());
}

std::vector<std::unique_ptr<CalendarEvent>> ICalendarImportDialog::takeEvents()
{
    // Cancel or closing the window yields nothing, even if a read had produced events.
    if (result() != QDialog::Accepted)
        return {};
    return std::move(m_import.events);
}

} // namespace datelark::ui
