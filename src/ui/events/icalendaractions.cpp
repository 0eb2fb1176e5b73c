/*
 * Builds the three iCalendar menu actions on the main window and carries out import, export and
 * the feed-publishing setting for whichever document was last passed to setDocument. Import and
 * export share one remembered folder, read from the settings store at start and rewritten after
 * each chosen file. Before the first one, the dialogs fall back to the open or save folder
 * callbacks given by setDefaultFolders. Import goes through ICalendarImportDialog and lands as a
 * single undo step, while export emits aboutToExport and then writes the document's feed. The
 * publish toggle keeps its check mark in step with what the settings store actually holds.
 */
#include "ui/events/icalendaractions.h"

#include "document/calendardocument.h"
#include "document/icalendarexport.h"
#include "document/icalendarimport.h"
#include "document/undocommands.h"
#include "ui/events/eventspage.h"
#include "ui/events/icalendarimportdialog.h"
#include "ui/seams/dialogs.h"
#include "util/paths.h"
#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QWidget>

namespace datelark::ui {

ICalendarActions::ICalendarActions(SettingsStore& settings, EventsPage* eventsPage, QWidget* window)
    : QObject(window), m_settings(settings), m_eventsPage(eventsPage), m_window(window)
{
    m_importAction = makeAction(QStringLiteral("importICalendarAction"), tr("&Import iCalendar\u2026"),
                                tr("Add the events of an iCalendar (.ics) file"));
    m_exportAction = makeAction(QStringLiteral("exportICalendarAction"), tr("E&xport iCalendar\u2026"),
                                tr("Write the events as an iCalendar (.ics) file"));
    m_publishFeedAction = makeAction(QStringLiteral("publishFeedAction"), tr("Also publish an iCalendar feed"),
                                     tr("Save and upload NAME.ics beside the page"));
    m_publishFeedAction->setCheckable(true);
    // The check mark is set from the stored value before toggled is connected below, so starting
    // up never writes the setting back.
    m_publishFeedAction->setChecked(publishesFeed());
    m_folder = m_settings.readString(SettingsStore::path(keys::MainWindow), keys::ICalendarFolder);
    connect(m_importAction, &QAction::triggered, this, &ICalendarActions::importFeed);
    connect(m_exportAction, &QAction::triggered, this, &ICalendarActions::exportFeed);
    connect(m_publishFeedAction, &QAction::toggled, this, &ICalendarActions::setPublishesFeed);
}

QAction* ICalendarActions::makeAction(const QString& name, const QString& caption, const QString& hint)
{
    // Parented to the window and added to it, so the window owns the action and its shortcut works
    // while that window is active.
    auto* a = new QAction(caption, m_window);
    a->setObjectName(name);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    a->setIconVisibleInMenu(false);
    m_window->addAction(a);
    return a;
}

void ICalendarActions::rememberFolder(const QString& path)
{
    // Keeps the folder of the chosen file, not the file itself: for C:/cal/feed.ics the remembered
    // folder is C:/cal passed through withTrailingSlash.
    m_folder = withTrailingSlash(QFileInfo(path).absolutePath());
    // Kept for the next run's dialogs too.
    m_settings.writeString(SettingsStore::path(keys::MainWindow), keys::ICalendarFolder, m_folder);
}

void ICalendarActions::setDocument(CalendarDocument* document)
{
    m_document = document;
}

void ICalendarActions::setDefaultFolders(std::function<QString()> openFolder, std::function<QString()> saveFolder)
{
    m_openFolder = std::move(openFolder);
    m_saveFolder = std::move(saveFolder);
}

void ICalendarActions::importFeed()
{
    // Folder order: the remembered folder if there is one, otherwise the open-folder callback when
    // one was set, otherwise an empty string.
    const QString folder = !m_folder.isEmpty() ? m_folder : m_openFolder ? m_openFolder() : QString();
    const QString path = Dialogs::openFileName(m_window, tr("Import iCalendar"), folder,
                                               tr("iCalendar Files (*.ics *.ical *.ifb);;All Files (*)"));
    // An empty path ends here, before the folder is remembered or anything is read.
    if (path.isEmpty())
        return;
    rememberFolder(path);
    importFile(path);
}

void ICalendarActions::importFile(const QString& path)
{
    Dialogs::guarded(m_window, [this, &path] {
        // Copied into a plain pointer so it can be compared with m_document after the dialog
        // closes; m_document is a QPointer, so it also turns null if the document is destroyed
        // while the dialog runs.
        CalendarDocument* document = m_document;
        if (!document)
            return;
        // Reading the file and building the dialog can throw (the dialog does for a feed that is
        // not iCalendar); both happen inside the guarded call and before any change to the
        // document.
        ICalendarImportDialog dialog(readICalendarFeedFile(path), path, *document, m_window);
        // The document may have been replaced while the dialog was open.
        if (dialog.exec() != QDialog::Accepted || m_document != document)
            return;
        // An accepted import that yields no events pushes nothing, so no empty undo step appears.
        auto events = dialog.takeEvents();
        if (events.empty())
            return;
        // The whole import is one step to take back.
        document->undoStack().push(new AddEventsCommand(*document, std::move(events), tr("Import iCalendar")));
        // Re-lists the events page for the date it already shows so the new events appear there,
        // then refreshes the preview.
        m_eventsPage->listEventsForDate(m_eventsPage->calendarDate());
        document->refreshPreview();
    });
}

void ICalendarActions::exportFeed()
{
    Dialogs::guarded(m_window, [this] {
        CalendarDocument* document = m_document;
        if (!document)
            return;
        // Emitted before the name is read and the feed is written, so changes made in response are
        // part of the export.
        Q_EMIT aboutToExport();
        // A document named Trip suggests Trip.ics; one without a name suggests mycalendar.ics.
        const QString name =
            (document->documentName().isEmpty() ? QStringLiteral("mycalendar") : document->documentName()) +
            QLatin1String(".ics");
        // Same fallback as import, but with the save-folder callback.
        const QString folder = !m_folder.isEmpty() ? m_folder : m_saveFolder ? m_saveFolder() : QString();
        const QString path =
            Dialogs::saveFileName(m_window, tr("Export iCalendar"), folder, name, tr("iCalendar Files (*.ics)"));
        if (path.isEmpty())
            return;
        rememberFolder(path);
        writeICalendarFeed(*document, path);
    });
}

bool ICalendarActions::publishesFeed() const
{
    // Only the stored text "1" counts as on; a missing or any other value reads as off.
    return m_settings.readString(SettingsStore::path(keys::MainWindow), keys::PublishICalendarFeed) ==
           QLatin1String("1");
}

void ICalendarActions::setPublishesFeed(bool on)
{
    if (!m_settings.writeString(SettingsStore::path(keys::MainWindow), keys::PublishICalendarFeed,
                                on ? QStringLiteral("1") : QStringLiteral("0")))
        Dialogs::error(m_window,
                       tr("Cannot store the setting in \"%1\".").arg(QDir::toNativeSeparators(m_settings.fileName())));
    // If the store does not hold the new value, for instance after a failed write, the check mark
    // is set back to what it reads; the blocker keeps that setChecked from emitting toggled and
    // calling this method again.
    if (m_publishFeedAction->isChecked() != publishesFeed()) {
        const QSignalBlocker blocker(m_publishFeedAction);
        m_publishFeedAction->setChecked(publishesFeed());
    }
}

} // namespace datelark::ui
