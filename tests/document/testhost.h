#pragma once

#include "document/calendardocument.h"
#include "util/appfolders.h"

#include "testevents.h"

#include <QFile>
#include <QObject>
#include <QStringList>

#include <memory>

// Records what the document asks of the program, and answers the save dialog.
class TestHost : public datelark::DocumentHost {
public:
    void showSettings(datelark::CalendarDocument&) override { ++settingsShown; }
    void clearHolidayChecks() override { ++checksCleared; }
    void markHolidayChecks(datelark::CalendarDocument&) override { ++checksMarked; }
    void navigatePreview(const QString& page) override { navigated << page; }
    void openPreviewWindow(const QString& page, int w, int h) override
    {
        previewPage = page;
        previewW = w;
        previewH = h;
    }
    QString chooseSaveFileName(const QString& folder, const QString& name) override
    {
        dialogFolder = folder;
        dialogName = name;
        ++saveDialogs;
        return saveAnswer;
    }
    void showRequiredFiles(datelark::CalendarDocument&) override { ++requiredFilesShown; }
    void showMessage(const QString& text) override { messages << text; }
    void reportError(const QString& text) override { errors << text; }
    bool hasLivePreview() const override { return livePreview; }
    bool publishesFeed() const override { return feed; }

    int settingsShown = 0;
    int checksCleared = 0;
    int checksMarked = 0;
    QStringList navigated;
    QString previewPage;
    int previewW = 0;
    int previewH = 0;
    QString saveAnswer;
    QString dialogFolder;
    QString dialogName;
    int saveDialogs = 0;
    int requiredFilesShown = 0;
    QStringList messages;
    QStringList errors;
    bool livePreview = false;
    bool feed = false;
};

using datelark::test::makeEvent;

inline void touch(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(content);
}

// An application folder with its subfolders and stand-ins for the shipped player files.
inline datelark::AppFolders preparedAppFolders(const QString& path)
{
    datelark::AppFolders folders = datelark::AppFolders::forApplicationFolder(path);
    folders.prepare();
    touch(folders.swf + "ravirareda.diz", "FWS-player");
    touch(folders.application + "swfobject.js", "// player script");
    return folders;
}

// A test of documents: the folders they use and the host that records what they ask.
class DocumentTest : public QObject {
protected:
    datelark::AppFolders m_folders;
    TestHost m_host;

    // A new document; the host starts over with no records.
    std::unique_ptr<datelark::CalendarDocument> fresh()
    {
        m_host = TestHost();
        auto doc = std::make_unique<datelark::CalendarDocument>(m_folders, &m_host);
        return doc;
    }
};
