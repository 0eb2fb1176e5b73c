#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace datelark {
class CalendarDocument;
class SettingsStore;
} // namespace datelark

namespace datelark::ui {

class EventsPage;

// File > Import iCalendar…, Export iCalendar… and "Also publish an iCalendar feed": the
// events of the open document to and from iCalendar files.
class ICalendarActions : public QObject {
    Q_OBJECT
public:
    ICalendarActions(SettingsStore& settings, EventsPage* eventsPage, QWidget* window);

    QAction* importAction() const { return m_importAction; }
    QAction* exportAction() const { return m_exportAction; }
    QAction* publishFeedAction() const { return m_publishFeedAction; }

    void setDocument(CalendarDocument* document);
    // Where the file dialogs open before the first import or export: the main window's open
    // and save folders.
    void setDefaultFolders(std::function<QString()> openFolder, std::function<QString()> saveFolder);

    // The open dialog, then importFile.
    void importFeed();
    // Reads the feed, shows what it adds and adds it on Import; nothing changes on Cancel.
    void importFile(const QString& path);
    void exportFeed();
    // "Also publish an iCalendar feed", kept in the user's settings.
    bool publishesFeed() const;
    void setPublishesFeed(bool on);

Q_SIGNALS:
    // Before the events are written: edits still open in the settings panel are applied.
    void aboutToExport();

private:
    QAction* makeAction(const QString& name, const QString& caption, const QString& hint);
    void rememberFolder(const QString& path);

    SettingsStore& m_settings;
    EventsPage* m_eventsPage;
    QWidget* m_window;
    QPointer<CalendarDocument> m_document;
    std::function<QString()> m_openFolder;
    std::function<QString()> m_saveFolder;
    QString m_folder; // the folder of the last import or export, in this run or an earlier one
    QAction* m_importAction;
    QAction* m_exportAction;
    QAction* m_publishFeedAction;
};

} // namespace datelark::ui
