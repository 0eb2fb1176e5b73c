#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

namespace datelark {
class SettingsStore;
}

namespace datelark::ui {

// The calendars opened or saved last, newest first (at most eight): kept in the user's
// settings and listed in the File menu before the separator `end`.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    RecentFiles(SettingsStore& settings, QMenu* menu, QAction* end, QWidget* window);

    QStringList files() const;
    // The file was opened or saved: it goes to the top.
    void add(const QString& path);
    // Asks for the file to be opened; a vanished one leaves the list with a message instead.
    void open(const QString& path);

Q_SIGNALS:
    void openRequested(const QString& path);

private:
    void store(const QStringList& files);
    void rebuildMenu();

    SettingsStore& m_settings;
    QMenu* m_menu;
    QAction* m_end;
    QWidget* m_window;
    QList<QAction*> m_actions;
};

} // namespace datelark::ui
