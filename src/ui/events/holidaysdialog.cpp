/*
 * A modal list of the holiday sets read from holidays.xml in the application folder, one checkable
 * item per set. Ticking a set pushes an undoable command that adds its holidays for the current
 * year; unticking removes the document's events of that category, asking first when some of them
 * were changed. m_settingTicks marks ticks set by code so itemChanged ignores them, and the two
 * flags, reset at each showing, tell accept and the events frame what happened. Errors and
 * questions that arise during the list's tick handling are shown later through queued calls.
 */
#include "ui/events/holidaysdialog.h"

#include "document/calendardocument.h"
#include "document/undocommands.h"
#include "ui/seams/dialogs.h"
#include "util/clock.h"
#include "util/paths.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace datelark::ui {

HolidaysDialog::HolidaysDialog(const QString& applicationFolder, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("holidaysDialog"));
    setWindowTitle(tr("Holidays"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("holidayList"));
    m_ok = new QPushButton(tr("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(300, 280);

    // The sets read before a failure stay listed.
    try {
        m_holidays.load(withTrailingSlash(applicationFolder) + QStringLiteral("holidays.xml"));
    } catch (const DatelarkError& e) {
        Dialogs::error(parent, e.message());
    }
    m_settingTicks = true;
    for (int i = 0; i < m_holidays.count(); ++i) {
        auto* item = new QListWidgetItem(m_holidays.name(i), m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    m_settingTicks = false;

    connect(m_list, &QListWidget::itemChanged, this, &HolidaysDialog::itemChanged);
    connect(m_ok, &QPushButton::clicked, this, &HolidaysDialog::accept);
}

HolidaysDialog::~HolidaysDialog() = default;

void HolidaysDialog::showHolidays()
{
    exec();
}

void HolidaysDialog::showEvent(QShowEvent* event)
{
    // Cleared at every showing, so the flags describe only the latest showing.
    m_holidaysAdded = false; // each showing starts afresh
    m_eventsRemoved = false;
    QDialog::showEvent(event);
}

void HolidaysDialog::itemChanged(QListWidgetItem* item)
{
    if (m_settingTicks)
        return;
    includeHolidays(m_list->row(item), item->checkState() == Qt::Checked);
}

// The error text is read right after the push, so it holds only what the callback set while the
// push ran.
void HolidaysDialog::includeHolidays(int index, bool ticked)
{
    CalendarDocument* document = m_document.data();
    if (!document || index < 0 || index >= m_holidays.count())
        return;
    if (ticked) {
        m_holidaysAdded = true;
        QString error;
        // Holidays are dated in the year that the clock gives for today.
        const int year = Clock::today().year();
        document->undoStack().push(new AddEventsCommand(
            *document,
            [this, index, year, &error](CalendarDocument& d) {
                try {
                    m_holidays.addCategory(index, d, year);
                } catch (const DatelarkError& e) {
                    // The holidays before the faulty one stay, and so does the tick.
                    error = e.message();
                }
            },
            tr("Add Holidays")));
        if (!error.isEmpty()) {
            // The box waits for the next turn: this runs inside the list's own handling of the tick.
            m_pendingError = error;
            QMetaObject::invokeMethod(this, &HolidaysDialog::showPendingError, Qt::QueuedConnection);
        }
    } else if (m_holidays.holidayCount(index) > 0) {
        // The question is queued, as it opens a modal box and this runs inside the list's handling
        // of the tick.
        if (m_holidays.changedCount(index, *document) > 0) {
            QMetaObject::invokeMethod(
                this, [this, index] { askRemoveChanged(index); }, Qt::QueuedConnection);
            return;
        }
        removeHolidays(index);
    }
}

// Returns if the set was ticked again or the document or item is gone meanwhile, and checks the
// document again after the modal question. Keep ticks the set back through setTick, so nothing is
// added again.
void HolidaysDialog::askRemoveChanged(int index)
{
    CalendarDocument* document = m_document.data();
    if (!document || index >= m_list->count() || m_list->item(index)->checkState() == Qt::Checked)
        return;
    const auto answer =
        Dialogs::message(this, QMessageBox::Question, tr("Holidays"),
                         tr("Some holidays of \"%1\" have been changed in this calendar. Remove them as well?")
                             .arg(m_holidays.name(index)),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                         {{QMessageBox::Yes, tr("&Remove")}, {QMessageBox::No, tr("&Keep")}});
    if (m_document.data() != document)
        return;
    if (answer == QMessageBox::Yes)
        removeHolidays(index);
    else
        setTick(index, true);
}

// Gathers the indexes of every event whose category is the set's name and removes them in one
// command, so one undo restores them all. m_holidaysAdded is cleared so accept does not report
// added holidays.
void HolidaysDialog::removeHolidays(int index)
{
    CalendarDocument* document = m_document.data();
    if (!document)
        return;
    m_holidaysAdded = false;
    const QString category = m_holidays.name(index);
    QList<int> indexes;
    for (int i = 0; i < document->eventCount(); ++i) {
        if (document->eventAt(i)->category == category)
            indexes << i;
    }
    if (!indexes.isEmpty()) {
        document->undoStack().push(new RemoveEventsCommand(*document, indexes, tr("Remove Holidays")));
        m_eventsRemoved = true;
    }
}

void HolidaysDialog::showPendingError()
{
    // The message is taken out before it is shown, so a later call from accept shows nothing
    // twice.
    if (!m_pendingError.isEmpty())
        Dialogs::error(this, std::exchange(m_pendingError, QString()));
}

void HolidaysDialog::accept()
{
    showPendingError();
    // Any deferred error is shown before the notice about added holidays.
    if (m_holidaysAdded)
        Dialogs::information(this,
                             tr("These holidays have been added to your calendar. To remove them uncheck the box."));
    QDialog::accept();
}

// The flag makes itemChanged ignore this tick, so setting it by code adds or removes nothing.
void HolidaysDialog::setTick(int index, bool ticked)
{
    m_settingTicks = true;
    m_list->item(index)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    m_settingTicks = false;
}

void HolidaysDialog::clearHolidayChecks()
{
    for (int i = 0; i < m_list->count(); ++i)
        setTick(i, false);
}

// Ticks each set whose name is the category of some event in the document, without adding or
// removing anything.
void HolidaysDialog::markHolidayChecks(const CalendarDocument& document)
{
    clearHolidayChecks();
    for (int i = 0; i < m_list->count(); ++i) {
        if (document.hasEventOfCategory(m_list->item(i)->text()))
            setTick(i, true);
    }
}

void HolidaysDialog::setDocument(CalendarDocument* document)
{
    m_document = document;
}

CalendarDocument* HolidaysDialog::document() const
{
    return m_document;
}

} // namespace datelark::ui
