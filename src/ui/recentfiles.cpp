/*
 * Keeps the recent-file list in the settings store under numbered keys and mirrors it as actions
 * in the menu. files() reads the keys; add() and open() edit that list and hand it to store(),
 * which writes the keys and rebuilds the menu, so the menu follows each change. A triggered action
 * calls open(), which emits openRequested or drops a vanished file.
 */
#include "ui/recentfiles.h"

#include "ui/seams/dialogs.h"
#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace datelark::ui {

namespace {

constexpr int RecentFileCount = 8;

} // namespace

RecentFiles::RecentFiles(SettingsStore& settings, QMenu* menu, QAction* end, QWidget* window)
    : QObject(window), m_settings(settings), m_menu(menu), m_end(end), m_window(window)
{
    rebuildMenu();
}

QStringList RecentFiles::files() const
{
    QStringList files;
    // Keys run from 1 to 8; empty or repeated entries are skipped, so fewer than eight may come
    // back.
    for (int i = 1; i <= RecentFileCount; ++i) {
        const QString path =
            m_settings.readString(SettingsStore::path(keys::RecentFiles), keys::RecentFilePrefix + QString::number(i));
        if (!path.isEmpty() && !files.contains(path))
            files << path;
    }
    return files;
}

void RecentFiles::store(const QStringList& files)
{
    QList<QPair<QString, QString>> values;
    // All eight keys are written; value() gives an empty string past the list's end, blanking
    // leftover slots.
    for (int i = 0; i < RecentFileCount; ++i)
        values.append({keys::RecentFilePrefix + QString::number(i + 1), files.value(i)});
    m_settings.writeStrings(SettingsStore::path(keys::RecentFiles), values);
    rebuildMenu();
}

void RecentFiles::add(const QString& path)
{
    // The absolute path lets removeAll find the same file however it was named.
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(file);
    list.prepend(file);
    store(list.mid(0, RecentFileCount));
}

void RecentFiles::rebuildMenu()
{
    // Deleting the old actions also takes them out of the menu before new ones go in.
    qDeleteAll(m_actions);
    m_actions.clear();
    const QStringList list = files();
    for (int i = 0; i < list.size(); ++i) {
        const QString path = list.at(i);
        QString name = QFileInfo(path).fileName();
        // A doubled ampersand shows as itself instead of marking a shortcut; "&1" makes the number
        // the shortcut.
        name.replace(u'&', QLatin1String("&&"));
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), m_window);
        action->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        action->setData(path);
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { open(path); });
        m_menu->insertAction(m_end, action);
        m_actions << action;
    }
}

void RecentFiles::open(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        QStringList list = files();
        list.removeAll(path);
        store(list);
        Dialogs::information(m_window, tr("The file %1 no longer exists. It has been removed from the list "
                                          "of recent files.")
                                           .arg(QDir::toNativeSeparators(path)));
        return;
    }
    Q_EMIT openRequested(path);
}

} // namespace datelark::ui
