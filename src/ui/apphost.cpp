/*
 * Forwards each DocumentHost request to the MainWindow passed at construction. Panels, the live
 * preview and the holidays dialog are reached through the window's accessors. Messages, errors and
 * the save dialog go through Dialogs with the main window as parent, so they open over it.
 */
#include "ui/apphost.h"

#include "ui/customize/previewwindow.h"
#include "ui/customize/settingspanel.h"
#include "ui/events/holidaysdialog.h"
#include "ui/mainwindow.h"
#include "ui/seams/dialogs.h"
#include "util/paths.h"

#include <QFileInfo>

namespace datelark::ui {

bool AppHost::publishesFeed() const
{
    return m_main.publishesFeed();
}

void AppHost::showSettings(CalendarDocument& document)
{
    m_main.settingsPanel()->showSettings(document);
}

void AppHost::clearHolidayChecks()
{
    // holidaysDialog() may return null; then nothing is cleared or marked, here and in
    // markHolidayChecks.
    if (HolidaysDialog* holidays = m_main.holidaysDialog())
        holidays->clearHolidayChecks();
}

void AppHost::markHolidayChecks(CalendarDocument& document)
{
    if (HolidaysDialog* holidays = m_main.holidaysDialog())
        holidays->markHolidayChecks(document);
}

void AppHost::navigatePreview(const QString& pagePath)
{
    m_main.livePreview()->navigate(pagePath);
}

void AppHost::openPreviewWindow(const QString& pagePath, int width, int height)
{
    m_main.openPreviewWindow(pagePath, width, height);
}

QString AppHost::chooseSaveFileName(const QString& initialFolder, const QString& initialName)
{
    // An empty initialFolder falls back to the folder the main window keeps for save dialogs, so a
    // caller can pass an empty string to reuse it.
    const QString folder = initialFolder.isEmpty() ? m_main.saveDialogFolder() : initialFolder;
    // The dialog opens next time in the project's folder, once the save there has worked
    // (MainWindow::documentSaved).
    return Dialogs::saveFileName(&m_main, MainWindow::tr("Save File"), folder, initialName,
                                 MainWindow::projectFilter());
}

void AppHost::showRequiredFiles(CalendarDocument& document)
{
    m_main.showRequiredFiles(document);
}

void AppHost::showMessage(const QString& text)
{
    Dialogs::information(&m_main, text);
}

void AppHost::showRestoredState(CalendarDocument& document)
{
    m_main.showDocumentState(document);
}

void AppHost::documentSaved(CalendarDocument& document)
{
    m_main.documentSaved(document);
}

void AppHost::reportError(const QString& text)
{
    Dialogs::error(&m_main, text);
}

} // namespace datelark::ui
