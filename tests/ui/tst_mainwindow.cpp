// The main window: start-up, New/Open/Save, the unsaved-changes question, Upload's save
// check, the remembered dialog folders, the preview window, the single running copy and the
// files handed over by a start argument, a second start or a drop.
#include "ui/customize/coloursettingsdialog.h"
#include "ui/events/eventdialog.h"
#include "ui/events/eventspage.h"
#include "ui/events/insertimagedialog.h"
#include "ui/singleinstance.h"
#include "util/paths.h"

#include "mainfixture.h"
#include "realboxes.h"

#include <QApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <sys/resource.h>

using namespace maintest;

namespace {

// The exact text of the unsaved-changes question. Tests compare the first recorded message against
// it, so any change to the window's wording must be made here too.
const QString SaveQuestion = QStringLiteral("Save changes to your file?");
// The message Upload records when it cannot go on without a saved file. The upload rows and
// failedSaveChangesNothing check for its presence or absence.
const QString MustSave = QStringLiteral("You must save your file before uploading!");

// Runs a command and closes each modal window of type T it opens; returns how many it opened.
template <class T> int modalShowings(const std::function<void()>& command)
{
    // Captured by reference in the lambda. This is sound because the timer below is a local and is
    // destroyed at return, so no tick can outlive the counter.
    int shown = 0;
    // The timer only fires while command() spins an event loop, which in practice means while a
    // modal window's exec runs. Windows opened and closed without a loop are never seen.
    QTimer closer;
    // Polls every 10 ms. Each visible modal window of type T is rejected on the first tick that
    // finds it active.
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        // qobject_cast gives null when the active modal widget is not a T, so other boxes are left
        // alone. The visibility check keeps a window from being counted again after reject has
        // hidden it.
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()); window && window->isVisible()) {
            ++shown;
            // reject() ends the window's exec, which hands control back to the command so it can
            // open the next window or return.
            window->reject();
        }
    });
    closer.start();
    // Runs synchronously, so the returned count covers exactly the windows opened during this
    // call.
    command();
    return shown;
}

// While it lives, no file of this process may grow: every write fails with EFBIG, as on a full
// disk, without a mount.
class NoRoomForFiles {
public:
    NoRoomForFiles()
    {
        // By default SIGXFSZ ends the process when a write goes past the size limit. Ignoring it
        // makes the write fail with EFBIG instead, which the code under test must report. The old
        // handler is kept for the destructor.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Saves both the soft and the hard limit, so the destructor can put the process back
        // exactly as it was.
        getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit none = m_old;
        // Only the soft limit drops to 0. Files can still be created or opened, but any write that
        // would make a file longer than 0 bytes fails.
        none.rlim_cur = 0;
        // The hard limit is left untouched, so an unprivileged process may raise the soft limit
        // again in the destructor.
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForFiles()
    {
        // The limit is restored before the handler. No write can therefore meet the zero limit
        // while SIGXFSZ has its default, process-ending action again.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limits in force before construction. They are zero-initialized only until the
    // constructor fills them.
    struct rlimit m_old {};
    // The SIGXFSZ disposition before construction, given back by the destructor.
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Each private slot is one test, and each *_data slot fills the rows of the test with the same
// name. Every test builds a fresh MainFixture and calls start() before it touches the window, so
// no state carries over between tests.
class TestMain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUp_data();
    void startUp();
    void newAndSave();
    void saveCancelledChangesNothing();
    void saveInPlaceAndSaveAs();
    void tipsLeaveTheKeysToTheMainWindow();
    void questionSavesInPlace_data();
    void questionSavesInPlace();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void pictureFromTheComputerIsPublished();
    void openCommand();
    void openCancelledKeepsDocument();
    void openUnreadableFile();
    void unsavedChanges_data();
    void unsavedChanges();
    void upload_data();
    void upload();
    void rememberedFolders();
    void customizePageRefreshesPreview();
    void previewWindow();
    void commandsWithoutDocument();
    void helpCommands();
    void tipsMenuCommand();
    void windowsOfOtherParts();
    void eventButtonsFitAtSmallestSize();
    void secondStartRaisesFirst();
    void openFile_data();
    void openFile();
    void dropFile_data();
    void dropFile();
    void secondStartOpensFile();
    void saveOnAFullDiskKeepsTheWork();
};

void TestMain::startUp_data()
{
    // Whether stale temp content exists before start, to show that start-up both creates the temp
    // folders and empties them.
    QTest::addColumn<bool>("tempExists");
    QTest::newRow("no temp folder") << false;
    QTest::newRow("temp folder with old files") << true;
}

void TestMain::startUp()
{
    QFETCH(bool, tempExists);
    // Seeds the program folder. Three kept folders hold files that start-up must leave alone, and
    // in one row the temp folders hold stale files that it must remove.
    MainFixture f([&](const QString& app) {
        writeFile(app + QStringLiteral("colors/keep.txt"), "colour");
        writeFile(app + QStringLiteral("backgrounds/keep.jpg"), "picture");
        writeFile(app + QStringLiteral("MouseOver Sounds/keep.mp3"), "sound");
        if (tempExists) {
            writeFile(app + QStringLiteral("temp/old.xml"), "old");
            writeFile(app + QStringLiteral("temp/calendar_files/old.htm"), "old");
        }
    });
    f.start();

    const QString temp = f.app + QStringLiteral("temp/");
    QVERIFY(QFileInfo(temp).isDir());
    QVERIFY(QFileInfo(temp + QStringLiteral("calendar_files")).isDir());
    // The stale files are gone, while calendar_files is recreated and empty in both rows.
    QVERIFY(!QFileInfo::exists(temp + QStringLiteral("old.xml")));
    QVERIFY(QDir(temp + QStringLiteral("calendar_files")).isEmpty());
    QVERIFY(QFileInfo::exists(f.app + QStringLiteral("colors/keep.txt")));
    QVERIFY(QFileInfo::exists(f.app + QStringLiteral("backgrounds/keep.jpg")));
    QVERIFY(QFileInfo::exists(f.app + QStringLiteral("MouseOver Sounds/keep.mp3")));
    // The swf folder exists afterwards even though the seed never created it.
    QVERIFY(QFileInfo(f.app + QStringLiteral("swf")).isDir());

    // The first showing made a document and showed it in the live preview.
    QVERIFY(f.doc());
    // A freshly made document counts as unchanged, so closing straight after start asks nothing.
    QVERIFY(!f.doc()->modified());
    QCOMPARE(f.doc()->settings().title, QStringLiteral("My Calendar"));
    QCOMPARE(child<QLineEdit>(f.panel(), "titleEdit")->text(), QStringLiteral("My Calendar"));
    // The first showing writes temp.xml and temp.html. The browser's URL is set asynchronously,
    // hence QTRY_COMPARE.
    QVERIFY(QFileInfo::exists(temp + QStringLiteral("temp.xml")));
    QVERIFY(QFileInfo::exists(temp + QStringLiteral("temp.html")));
    QTRY_COMPARE(f.main->livePreview()->url(), QUrl::fromLocalFile(temp + QStringLiteral("temp.html")));

    QCOMPARE(f.main->windowHandle()->title(), QStringLiteral("Untitled \u2013 Quillmoor Datelark"));
    QCOMPARE(f.main->pages()->currentWidget(), f.main->eventsTab());
    // The default size and the minimum size are exact. eventButtonsFitAtSmallestSize lays the
    // window out at this minimum.
    QCOMPARE(f.main->size(), QSize(799, 570));
    QCOMPARE(f.main->minimumSize(), QSize(618, 500));
    QVERIFY(Dialogs::shownMessages().isEmpty());
}

void TestMain::newAndSave()
{
    MainFixture f;
    f.start();
    CalendarDocument* first = f.doc();
    // Setting the title directly does not mark the document as changed. New therefore asks nothing
    // and replaces the calendar with a default one titled "My Calendar".
    first->settings().title = QStringLiteral("First");
    f.trigger("newAction"); // nothing marked as changed: no question
    QCOMPARE(f.doc()->settings().title, QStringLiteral("My Calendar"));
    QVERIFY(Dialogs::shownMessages().isEmpty());

    // makeChange marks the document as changed. Save on an untitled calendar then opens the file
    // dialog once.
    f.makeChange(QStringLiteral("Party"));
    const QString target = f.dir.path() + QStringLiteral("/site/party.xml");
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Scripts the path the next file dialog returns.
    Dialogs::setNextFileName(target);
    f.trigger("saveAction");

    QCOMPARE(Dialogs::shownFileDialogs().size(), 1);
    // One save writes the XML plus an HTML page, an swf and a script beside it. The first three
    // are named after the chosen base name, "party".
    for (const char* name : {"party.xml", "party.html", "party.swf", "swfobject.js"})
        QVERIFY2(QFileInfo::exists(f.dir.path() + QStringLiteral("/site/") + QLatin1String(name)), name);
    QVERIFY(readFile(target).contains("calendarlabel=\"Party\""));
    QVERIFY(!f.doc()->modified());
    // A first save of an untitled calendar shows Files to Upload once, with the document name
    // given without extension.
    QCOMPARE(f.requiredFilesShown, QStringList{QStringLiteral("party")});
    // The save dialog's folder becomes the chosen file's folder, with a trailing slash.
    QCOMPARE(f.main->saveDialogFolder(), f.dir.path() + QStringLiteral("/site/"));
    QCOMPARE(f.main->windowHandle()->title(), QStringLiteral("party.xml \u2013 Quillmoor Datelark"));
}

// A calendar with a file is saved there without a question and without Files to Upload;
// Save As asks for the name and shows Files to Upload, which the File menu also offers.
void TestMain::saveInPlaceAndSaveAs()
{
    MainFixture f;
    f.start();
    // Files to Upload is disabled until the calendar has a file of its own.
    auto* filesToUpload = f.main->findChild<QAction*>(QStringLiteral("filesToUploadAction"));
    QVERIFY(!filesToUpload->isEnabled()); // untitled
    const QString club = writeCalendar(f.dir.path() + QStringLiteral("/site/club.xml"), QStringLiteral("Club"));
    f.main->openFile(club);
    QVERIFY(filesToUpload->isEnabled());
    f.makeChange(QStringLiteral("Changed"));
    // Clears earlier records so that only the effects of the shortcut below are counted.
    Dialogs::clearRecords();
    // A real key press instead of trigger(), so the shortcut wiring itself is tested.
    QTest::keyClick(f.main.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(Dialogs::shownFileDialogs().isEmpty());
    QVERIFY(Dialogs::shownMessages().isEmpty());
    QVERIFY(readFile(club).contains("calendarlabel=\"Changed\""));
    QVERIFY(QFileInfo::exists(f.dir.path() + QStringLiteral("/site/club.html")));
    QVERIFY(!f.doc()->modified());
    QVERIFY(f.requiredFilesShown.isEmpty());
    // A save in place reports itself in the status bar with the file name, "club.xml".
    QCOMPARE(f.main->statusBar()->currentMessage(), QStringLiteral("Saved club.xml"));
    f.trigger("filesToUploadAction");
    QCOMPARE(f.requiredFilesShown, QStringList{QStringLiteral("club")});

    f.requiredFilesShown.clear();
    const QString other = f.dir.path() + QStringLiteral("/other/club2.xml");
    QDir().mkpath(QFileInfo(other).absolutePath());
    Dialogs::setNextFileName(other);
    // Ctrl+Shift+S is Save As. It asks for a name even though the calendar already has a file.
    QTest::keyClick(f.main.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Dialogs::shownFileDialogs().size(), 1);
    QVERIFY(readFile(other).contains("calendarlabel=\"Changed\""));
    // The document now follows the new file: the name becomes "club2", and Files to Upload lists
    // it.
    QCOMPARE(f.doc()->documentName(), QStringLiteral("club2"));
    QCOMPARE(f.requiredFilesShown, QStringList{QStringLiteral("club2")});
}

// The tips the program opens by itself at start come up over the main window, which keeps the
// keyboard: Ctrl+S right after start saves.
void TestMain::tipsLeaveTheKeysToTheMainWindow()
{
    // A tips.txt in the program folder is what makes the tips window appear at start.
    MainFixture f([](const QString& app) { writeFile(app + QStringLiteral("tips.txt"), "A tip\n"); });
    f.start();
    TipsDialog* tips = f.main->tipsDialog();
    QVERIFY(tips);
    QVERIFY(tips->isVisible());
    // Activation comes from the window system asynchronously, hence QTRY_VERIFY.
    QTRY_VERIFY(f.main->isActiveWindow());
    QVERIFY(!tips->isActiveWindow());
    // Centres within 2 px in Manhattan distance. For example, an offset of (1,1) passes and (2,1)
    // fails, which allows for rounding of frame sizes.
    const QPoint offset = tips->frameGeometry().center() - f.main->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    f.makeChange();
    // An empty name cancels the dialog. The test only needs the "Save File" dialog to have been
    // shown.
    Dialogs::setNextFileName(QString());
    // Sends the key to the focus widget when there is one, the way a real keystroke would be
    // routed.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.main.get(), Qt::Key_S,
                    Qt::ControlModifier);
    QCOMPARE(Dialogs::shownFileDialogs(), QStringList{QStringLiteral("Save File")});
}

// "Save changes to your file?" as a real box: Yes writes the calendar to its own file.
void TestMain::questionSavesInPlace_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("closing") << "close";
    QTest::newRow("New") << "new";
}

void TestMain::questionSavesInPlace()
{
    QFETCH(QString, how);
    MainFixture f;
    f.start();
    const QString club = writeCalendar(f.dir.path() + QStringLiteral("/site/club.xml"), QStringLiteral("Club"));
    f.main->openFile(club);
    f.makeChange(QStringLiteral("Kept"));
    {
        // While boxes lives the question is a real box, answered by Enter. The scope closes before
        // the file is checked.
        RealBoxes boxes; // Enter: Yes, the default button
        if (how == QLatin1String("close"))
            QVERIFY(f.main->close());
        else
            f.trigger("newAction");
        // Exactly one box, the question. Because the calendar already has a file, Yes writes
        // without a file dialog.
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Save changes to your file?")});
    }
    // The answer Yes wrote the changed title into the calendar's own file, and no Files to Upload
    // list followed.
    QVERIFY(readFile(club).contains("calendarlabel=\"Kept\""));
    QVERIFY(f.requiredFilesShown.isEmpty());
    // After New, the fresh document has no name of its own.
    if (how == QLatin1String("new"))
        QVERIFY(f.doc()->documentName().isEmpty());
}

void TestMain::saveCancelledChangesNothing()
{
    MainFixture f;
    f.start();
    f.makeChange();
    // An empty name cancels the dialog, so the change stays pending and the calendar stays
    // untitled.
    Dialogs::setNextFileName(QString());
    f.trigger("saveAction");
    QCOMPARE(Dialogs::shownFileDialogs().size(), 1);
    QVERIFY(f.doc()->modified());
    QVERIFY(f.doc()->documentName().isEmpty());
    QVERIFY(f.requiredFilesShown.isEmpty());
}

void TestMain::failedSaveChangesNothing_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<QString>("blocked"); // how the chosen place refuses the write
    // Three rows. Two put a plain file where a folder should be. The third puts a folder at the
    // file's own path.
    QTest::newRow("new calendar, folder under a file") << false << "folder";
    QTest::newRow("saved calendar, folder under a file") << true << "folder";
    QTest::newRow("saved calendar, a folder has the file's name") << true << "name";
}

// The calendar stays where it was: name, folder, changes, the next dialog's folder and the
// recent files.
void TestMain::failedSaveChangesNothing()
{
    QFETCH(bool, savedBefore);
    QFETCH(QString, blocked);
    MainFixture f;
    f.start();
    const QString good = f.dir.path() + QStringLiteral("/site/party.xml");
    QDir().mkpath(QFileInfo(good).absolutePath());
    // A calendar saved once reaches the bad place through Save As. An untitled one reaches it
    // through Save.
    if (savedBefore) {
        Dialogs::setNextFileName(good);
        f.trigger("saveAction");
        QVERIFY(!f.doc()->modified());
    }
    f.makeChange(QStringLiteral("Unsaved"));
    // Snapshot of every state a failed save must leave alone, compared one by one below.
    const QString name = f.doc()->documentName();
    const QString folder = f.doc()->documentFolder();
    const QString dialogFolder = f.main->saveDialogFolder();
    const QStringList recent = f.main->recentFiles();
    const QString title = f.main->windowTitle();
    QString bad;
    if (blocked == QLatin1String("folder")) {
        // A plain file named "plain" cannot hold subfolders, so plain/ro/club.xml cannot be
        // created.
        writeFile(f.dir.path() + QStringLiteral("/plain"), "a file, not a folder");
        bad = f.dir.path() + QStringLiteral("/plain/ro/club.xml");
    } else {
        // mkpath makes club.xml itself a folder, so a file cannot be written under that name.
        QDir().mkpath(f.dir.path() + QStringLiteral("/ro/club.xml"));
        bad = f.dir.path() + QStringLiteral("/ro/club.xml");
    }
    Dialogs::clearRecords();
    f.requiredFilesShown.clear();
    Dialogs::setNextFileName(bad);
    // Save As for a saved calendar, because Save would write in place without asking for the bad
    // path.
    f.trigger(savedBefore ? "saveAsAction" : "saveAction");

    // Exactly one message, the write error. It begins "Cannot write", and the full text is printed
    // if it does not.
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    QVERIFY2(Dialogs::shownMessages().first().startsWith(QLatin1String("Cannot write")),
             qPrintable(Dialogs::shownMessages().first()));
    QCOMPARE(f.doc()->documentName(), name);
    QCOMPARE(f.doc()->documentFolder(), folder);
    QVERIFY(f.doc()->modified());
    QCOMPARE(f.main->saveDialogFolder(), dialogFolder);
    QCOMPARE(f.main->recentFiles(), recent);
    QCOMPARE(f.main->windowTitle(), title);
    QVERIFY(f.requiredFilesShown.isEmpty());

    // Upload saves a calendar that has its file there; a new one it asks for a save.
    Dialogs::clearRecords();
    // An empty name cancels any save dialog Upload may open.
    Dialogs::setNextFileName(QString());
    f.trigger("uploadAction");
    // The saved calendar has a good file, so Upload saves there silently and shows one site list.
    // The untitled one gets only the must-save message and no list.
    if (savedBefore) {
        QVERIFY(Dialogs::shownFileDialogs().isEmpty());
        QVERIFY(!f.doc()->modified());
        QCOMPARE(f.sitesShown.size(), 1);
    } else {
        QCOMPARE(Dialogs::shownMessages(), QStringList{MustSave});
        QVERIFY(f.sitesShown.isEmpty());
    }
}

// A picture chosen from the computer in an event: the preview shows it, Save copies it beside
// the calendar, and it is among the files to upload, also after the calendar is opened again.
void TestMain::pictureFromTheComputerIsPublished()
{
    MainFixture f;
    f.start();
    const QString picture = f.dir.path() + QStringLiteral("/my pictures/fair.png");
    QDir().mkpath(QFileInfo(picture).absolutePath());
    // A real 5 x 4 PNG, so the copies made below can be compared byte for byte with the source.
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));

    bool inserted = false;
    // Each answer is registered before the click that opens its window, because that click blocks
    // in the modal loop. The inserter's handler is therefore set up inside the editor's.
    answerNextModal<EventDialog>([&](EventDialog* editor) {
        QTest::keyClicks(editor->textBox(), QStringLiteral("Spring fair "));
        answerNextModal<InsertImageDialog>([&](InsertImageDialog* inserter) {
            // The browse button's file dialog will return the picture.
            Dialogs::setNextFileName(picture);
            QTest::mouseClick(child<QPushButton>(inserter, "imageBrowseButton"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(inserter, "okButton"), Qt::LeftButton);
            inserted = true;
        });
        QTest::mouseClick(child<QPushButton>(editor, "addImageButton"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(editor, "okButton"), Qt::LeftButton);
    });
    f.trigger("addEventAction");
    QVERIFY(inserted);
    QCOMPARE(f.doc()->eventCount(), 1);
    // The text stores only the file name in the img tag, not the full path. The picture must
    // therefore be copied beside whatever page shows it.
    QCOMPARE(f.doc()->eventAt(0)->text, QStringLiteral("Spring fair <img src=\"fair.png\"/>"));

    f.trigger("previewAction");
    // Preview copies the picture into the temp folder next to temp.html.
    QCOMPARE(readFile(f.app + QStringLiteral("temp/fair.png")), readFile(picture));
    // Closes the preview window so it plays no part in the saves below.
    f.main->previewWindow()->close();

    const QString saved = f.dir.path() + QStringLiteral("/site/fair.xml");
    QDir().mkpath(QFileInfo(saved).absolutePath());
    Dialogs::setNextFileName(saved);
    f.trigger("saveAction");
    // Save copies the picture into the calendar's folder.
    QCOMPARE(readFile(f.dir.path() + QStringLiteral("/site/fair.png")), readFile(picture));
    QVERIFY(f.doc()->listRequiredFiles().contains(QStringLiteral("fair.png")));
    f.trigger("uploadAction");
    QCOMPARE(f.sitesShown.size(), 1);
    // The upload list includes the picture as well as the calendar's own files.
    QVERIFY(f.sitesShown.first().contains(QStringLiteral("fair.png")));

    // Reopening from disk must still list the picture, so the required files are worked out from
    // the saved calendar and not only from this session.
    f.main->openFile(saved);
    QVERIFY(f.doc()->listRequiredFiles().contains(QStringLiteral("fair.png")));
    QVERIFY(Dialogs::shownMessages().isEmpty());
}

void TestMain::openCommand()
{
    MainFixture f;
    f.start();
    // A name with two dots. Only the last extension is dropped, giving the document name
    // "club.fall".
    const QString path =
        writeCalendar(f.dir.path() + QStringLiteral("/calendars/club.fall.xml"), QStringLiteral("Club"));
    // Stale temp content that a completed Open must remove.
    writeFile(f.app + QStringLiteral("temp/stale.png"), "stale");
    writeFile(f.app + QStringLiteral("temp/calendar_files/stale.htm"), "stale");

    Dialogs::setNextFileName(path);
    f.trigger("openAction");

    QCOMPARE(Dialogs::shownFileDialogs(), QStringList{QStringLiteral("Open File")});
    QCOMPARE(f.doc()->settings().title, QStringLiteral("Club"));
    QCOMPARE(f.doc()->documentName(), QStringLiteral("club.fall"));
    QCOMPARE(child<QLineEdit>(f.panel(), "titleEdit")->text(), QStringLiteral("Club"));
    QVERIFY(!f.doc()->modified());
    QVERIFY(!QFileInfo::exists(f.app + QStringLiteral("temp/stale.png")));
    QVERIFY(!QFileInfo::exists(f.app + QStringLiteral("temp/calendar_files/stale.htm")));
    // The Open dialog's folder becomes the opened file's folder, with a trailing slash.
    QCOMPARE(f.main->openDialogFolder(), f.dir.path() + QStringLiteral("/calendars/"));
    QVERIFY(Dialogs::shownMessages().isEmpty());
}

void TestMain::openCancelledKeepsDocument()
{
    MainFixture f;
    f.start();
    writeFile(f.app + QStringLiteral("temp/stale.png"), "stale");
    // The title is changed without marking the document as changed, so Open asks no question
    // before its dialog.
    f.doc()->settings().title = QStringLiteral("Kept");
    CalendarDocument* before = f.doc();
    Dialogs::setNextFileName(QString());
    f.trigger("openAction");
    // The same document object survives the cancelled Open.
    QCOMPARE(f.doc(), before);
    QCOMPARE(f.doc()->settings().title, QStringLiteral("Kept"));
    // The temp folders are emptied before the dialog shows.
    QVERIFY(!QFileInfo::exists(f.app + QStringLiteral("temp/stale.png")));
}

void TestMain::openUnreadableFile()
{
    MainFixture f;
    f.start();
    const QString path = f.dir.path() + QStringLiteral("/broken.xml");
    // Malformed XML, because the element is never closed.
    writeFile(path, "<events><day date=\"1/2/2030\">unclosed");
    Dialogs::setNextFileName(path);
    const QString folderBefore = f.main->openDialogFolder();
    f.trigger("openAction");

    const QStringList shown = Dialogs::shownMessages();
    // Two messages: the general refusal first, then the parser's own text.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0), QStringLiteral("This file cannot be opened in Quillmoor Datelark!"));
    QVERIFY(!shown.at(1).isEmpty()); // the parser's error
    QVERIFY(f.doc());
    // The default calendar from start-up stays in place and unchanged.
    QCOMPARE(f.doc()->settings().title, QStringLiteral("My Calendar"));
    QVERIFY(!f.doc()->modified());
    // The remembered folder is still the one from before, unchanged by the failed Open.
    QCOMPARE(f.main->openDialogFolder(), folderBefore); // the failed Open stops before this step
}

void TestMain::unsavedChanges_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo"); // "", "good" or "bad"
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");

    // Fifteen rows: three commands, each with five answer paths. For example, "open: cancel"
    // leaves the work open, while "open: yes, saved" saves to mine.xml and then opens other.xml.
    for (const char* command : {"new", "open", "close"}) {
        auto row = [&](const char* what) {
            // newRow takes a char pointer. The QByteArray temporary lives until the end of the
            // statement that uses it.
            return QStringLiteral("%1: %2").arg(QLatin1String(command), QLatin1String(what)).toLatin1();
        };
        const QString c = QLatin1String(command);
        QTest::newRow(row("cancel").constData()) << c << int(QMessageBox::Cancel) << QString() << false << false;
        QTest::newRow(row("no").constData()) << c << int(QMessageBox::No) << QString() << true << false;
        QTest::newRow(row("yes, dialog cancelled").constData())
            << c << int(QMessageBox::Yes) << QString() << false << false;
        QTest::newRow(row("yes, saved").constData())
            << c << int(QMessageBox::Yes) << QStringLiteral("good") << true << true;
        QTest::newRow(row("yes, save fails").constData())
            << c << int(QMessageBox::Yes) << QStringLiteral("bad") << false << false;
    }
}

void TestMain::unsavedChanges()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);

    MainFixture f;
    f.start();
    const QString toOpen = writeCalendar(f.dir.path() + QStringLiteral("/other.xml"), QStringLiteral("Opened"));
    f.makeChange(QStringLiteral("Unsaved work"));
    CalendarDocument* before = f.doc();

    const QString good = f.dir.path() + QStringLiteral("/mine.xml");
    // The folder does not exist, so saving there fails with an error message.
    const QString bad = f.dir.path() + QStringLiteral("/no such folder/mine.xml");
    // Answers the save question with this row's button.
    Dialogs::setNextAnswer(QMessageBox::StandardButton(answer));
    // A file name is scripted only for Yes, since only Yes leads to the save dialog.
    if (answer == QMessageBox::Yes)
        Dialogs::setNextFileName(saveTo == QLatin1String("good")  ? good
                                 : saveTo == QLatin1String("bad") ? bad
                                                                  : QString());
    // For Open a second name goes to the Open dialog. The "yes, saved" row only passes if the save
    // dialog gets its name first and Open gets this one.
    if (command == QLatin1String("open"))
        Dialogs::setNextFileName(toOpen);

    bool closed = false;
    if (command == QLatin1String("new"))
        f.trigger("newAction");
    else if (command == QLatin1String("open"))
        f.trigger("openAction");
    else
        closed = f.main->close();

    const QStringList shown = Dialogs::shownMessages();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first(), SaveQuestion);
    // mine.xml exists only in the rows where Yes led to a successful save.
    QCOMPARE(QFileInfo::exists(good), saved);
    if (saveTo == QLatin1String("bad"))
        QCOMPARE(shown.size(), 2); // the error of the failed save

    if (goesOn) {
        if (command == QLatin1String("close")) {
            QVERIFY(closed);
            // Once the window has closed, no document is left.
            QVERIFY(!f.doc());
        } else {
            QCOMPARE(f.doc()->settings().title,
                     command == QLatin1String("new") ? QStringLiteral("My Calendar") : QStringLiteral("Opened"));
            QVERIFY(!f.doc()->modified());
        }
    } else {
        // The unsaved work is still open, unchanged and still marked as changed.
        QVERIFY(!closed);
        QCOMPARE(f.doc(), before);
        QCOMPARE(f.doc()->settings().title, QStringLiteral("Unsaved work"));
        QVERIFY(f.doc()->modified());
        // The question comes before the Open dialog, so stopping at the question never shows that
        // dialog.
        QVERIFY(!Dialogs::shownFileDialogs().contains(QStringLiteral("Open File")));
    }
}

void TestMain::upload_data()
{
    QTest::addColumn<QString>("state"); // "new", "changed", "saved"
    QTest::addColumn<QString>("saveTo");
    QTest::addColumn<bool>("saveDialog");
    QTest::addColumn<bool>("mustSave");

    // An untitled but unchanged calendar gets the must-save message at once, with no dialog. Any
    // change opens the save dialog first.
    QTest::newRow("never saved, unchanged") << "new" << QString() << false << true;
    QTest::newRow("changed, dialog cancelled") << "changed" << QString() << true << true;
    QTest::newRow("changed, save fails") << "changed" << QStringLiteral("bad") << true << true;
    QTest::newRow("changed, saved") << "changed" << QStringLiteral("good") << true << false;
    QTest::newRow("saved and unchanged") << "saved" << QString() << false << false;
}

void TestMain::upload()
{
    QFETCH(QString, state);
    QFETCH(QString, saveTo);
    QFETCH(bool, saveDialog);
    QFETCH(bool, mustSave);

    MainFixture f;
    f.start();
    const QString good = f.dir.path() + QStringLiteral("/up/party.xml");
    QDir().mkpath(f.dir.path() + QStringLiteral("/up"));
    if (state == QLatin1String("saved")) {
        Dialogs::setNextFileName(good);
        f.trigger("saveAction");
        QVERIFY(!f.doc()->modified());
        Dialogs::clearRecords();
    } else if (state == QLatin1String("changed")) {
        f.makeChange();
    }
    if (saveDialog)
        Dialogs::setNextFileName(saveTo == QLatin1String("good")  ? good
                                 : saveTo == QLatin1String("bad") ? f.dir.path() + QStringLiteral("/none/x.xml")
                                                                  : QString());
    f.trigger("uploadAction");

    QCOMPARE(Dialogs::shownFileDialogs().size(), saveDialog ? 1 : 0);
    QCOMPARE(Dialogs::shownMessages().contains(MustSave), mustSave);
    if (mustSave) {
        QVERIFY(f.sitesShown.isEmpty());
    } else {
        QCOMPARE(f.sitesShown.size(), 1);
        // The exact list and order Upload hands over for a calendar saved as party.xml: the swf,
        // the HTML page, the XML, then the script.
        QCOMPARE(f.sitesShown.first(), (QStringList{QStringLiteral("party.swf"), QStringLiteral("party.html"),
                                                    QStringLiteral("party.xml"), QStringLiteral("swfobject.js")}));
    }
}

void TestMain::rememberedFolders()
{
    // The two settings keys under which the window keeps the Open and Save dialog folders.
    const QStringList openKey =
        SettingsStore::path(QStringLiteral("Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain\\openXMLdialog"));
    const QStringList saveKey =
        SettingsStore::path(QStringLiteral("Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain\\SavexmlDialog"));
    {
        MainFixture f;
        f.start();
        // With no stored value both folders start at documentsFolder().
        QCOMPARE(f.main->openDialogFolder(), documentsFolder());
        QCOMPARE(f.main->saveDialogFolder(), documentsFolder());
    }

    MainFixture f;
    f.settings->writeString(openKey, QStringLiteral("InitialDir"), QStringLiteral("/srv/calendars/"));
    // The value is written as "initialdir", but "/srv/out/" is read back at start and later found
    // under "InitialDir". Value names are therefore matched regardless of case.
    f.settings->writeString(saveKey, QStringLiteral("initialdir"), QStringLiteral("/srv/out/"));
    f.start();
    QCOMPARE(f.main->openDialogFolder(), QStringLiteral("/srv/calendars/"));
    QCOMPARE(f.main->saveDialogFolder(), QStringLiteral("/srv/out/"));

    const QString opened = writeCalendar(f.dir.path() + QStringLiteral("/in/a.xml"), QStringLiteral("A"));
    Dialogs::setNextFileName(opened);
    f.trigger("openAction");
    QDir().mkpath(f.dir.path() + QStringLiteral("/out2"));
    Dialogs::setNextFileName(f.dir.path() + QStringLiteral("/out2/b.xml"));
    f.trigger("saveAsAction");
    // Nothing is pending after Save As, so close() asks no question and succeeds, and the folders
    // are stored.
    QVERIFY(f.main->close());

    // A second store reads the file on disk, so the check covers what was written and not what is
    // held in memory.
    SettingsStore reread(f.settings->fileName());
    QCOMPARE(reread.readString(openKey, QStringLiteral("InitialDir")), f.dir.path() + QStringLiteral("/in/"));
    QCOMPARE(reread.readString(saveKey, QStringLiteral("InitialDir")), f.dir.path() + QStringLiteral("/out2/"));
}

void TestMain::customizePageRefreshesPreview()
{
    MainFixture f;
    f.start();
    const QString tempXml = f.app + QStringLiteral("temp/temp.xml");
    // Removed so that the check below shows the switch to the customize page writing it anew.
    QFile::remove(tempXml);
    QSignalSpy navigations(f.main->livePreview(), &PreviewBrowser::navigationRequested);

    f.main->pages()->setCurrentWidget(f.main->customizePage());
    // One navigation on entering the customize page and none on leaving it, and the document stays
    // unchanged.
    QCOMPARE(navigations.size(), 1);
    QVERIFY(QFileInfo::exists(tempXml));
    QVERIFY(!f.doc()->modified());

    f.main->pages()->setCurrentWidget(f.main->eventsTab());
    QCOMPARE(navigations.size(), 1);
}

void TestMain::previewWindow()
{
    MainFixture f;
    f.start();
    // No preview window exists before the first Preview.
    QVERIFY(!f.main->previewWindow());
    f.trigger("previewAction");
    PreviewWindow* window = f.main->previewWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Preview"));
    // Small: 200 x 220 gives 300 x 295, widened to the least width of 400.
    QCOMPARE(window->size(), QSize(400, 295));
    QTRY_COMPARE(window->browser()->url(), QUrl::fromLocalFile(f.app + QStringLiteral("temp/temp.html")));

    // Later changes do not reload the open preview window.
    QSignalSpy previewLoads(window->browser(), &PreviewBrowser::navigationRequested);
    // Changes the calendar size. The window already showing keeps its page and is not reloaded.
    child<QComboBox>(f.panel(), "sizeList")->setCurrentIndex(2);
    QCOMPARE(previewLoads.size(), 0);

    // Closing drops the page and keeps the window for the next Preview, at the size of then.
    window->close();
    // Closing loads about:blank, which is the only navigation since the spy started.
    QCOMPARE(previewLoads.size(), 1);
    QCOMPARE(previewLoads.last().first().toUrl(), QUrl(QStringLiteral("about:blank")));
    f.trigger("previewAction");
    // The same window object is shown again, and it is resized for the size chosen now rather than
    // the size of its first showing.
    QCOMPARE(f.main->previewWindow(), window);
    QCOMPARE(window->size(), QSize(700, 735));
    QVERIFY(window->isVisible());
}

void TestMain::commandsWithoutDocument()
{
    MainFixture f;
    f.start();
    // Leaves the window without a document, so askSaveChanges has nothing to ask about and returns
    // true.
    f.main->closeDocument();
    QVERIFY(f.main->askSaveChanges());
    // Every command and panel control must do nothing without a document: no message, no dialog,
    // no preview and no upload.
    for (const char* command :
         {"saveAction", "previewAction", "uploadAction", "addEventAction", "colourSettingsAction"})
        f.trigger(command);
    child<QToolButton>(f.panel(), "removeBackgroundButton")->click();
    child<QComboBox>(f.panel(), "sizeList")->setCurrentIndex(1);
    QVERIFY(Dialogs::shownMessages().isEmpty());
    QVERIFY(Dialogs::shownFileDialogs().isEmpty());
    QVERIFY(!f.main->previewWindow());
    QVERIFY(f.sitesShown.isEmpty());
    QVERIFY(!f.doc());

    // New still works and creates a document.
    f.trigger("newAction");
    QVERIFY(f.doc());
}

void TestMain::helpCommands()
{
    MainFixture f;
    f.start();
    f.trigger("helpAction");
    f.trigger("onlineHelpAction");
    f.trigger("contactAction");
    // f.opened records each URL handed on to be opened. The help document is a local file in the
    // program folder, and the two web pages share a host and differ only in path.
    QCOMPARE(f.opened.size(), 3);
    QCOMPARE(f.opened.at(0), QUrl::fromLocalFile(f.app + QStringLiteral("Quillmoor Datelark.pdf")));
    QCOMPARE(f.opened.at(1).path(), QStringLiteral("/help/"));
    QCOMPARE(f.opened.at(2).path(), QStringLiteral("/contact/"));
    QCOMPARE(f.opened.at(1).host(), f.opened.at(2).host());

    // The build made the help document beside the program, several pages long.
    const QByteArray pdf = readFile(QStringLiteral(DATELARK_APP_DIR "/Quillmoor Datelark.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    // Counts page objects by three possible characters after "/Type /Page". "/Type /Pages" is not
    // counted, because an "s" follows. At least two pages are required.
    QVERIFY(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") >= 2);
}

void TestMain::tipsMenuCommand()
{
    MainFixture f([](const QString& app) { writeFile(app + QStringLiteral("tips.txt"), "One\nTwo\n"); });
    f.start();
    QVERIFY(f.main->tipsDialog());
    f.main->tipsDialog()->close();
    // Checked because tips.txt exists.
    QAction* item = f.main->showTipsAction();
    QVERIFY(item->isChecked());

    // Unchecking renames tips.txt to tips2.txt, and checking renames it back. The file's name
    // carries the setting.
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(QFileInfo::exists(f.app + QStringLiteral("tips2.txt")));
    QVERIFY(!QFileInfo::exists(f.app + QStringLiteral("tips.txt")));
    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(QFileInfo::exists(f.app + QStringLiteral("tips.txt")));
}

void TestMain::windowsOfOtherParts()
{
    MainFixture f;
    f.start();
    // The events page sits on the "Events" tab.
    QVERIFY(f.main->eventsPage());
    QVERIFY(f.main->eventsTab()->isAncestorOf(f.main->eventsPage()));

    // The commands open the main window's own dialogs.
    const int colourSettings = modalShowings<ColourSettingsDialog>([&] {
        f.trigger("colourSettingsAction");
        QTest::mouseClick(child<QPushButton>(f.panel(), "colourSettingsButton"), Qt::LeftButton);
    });
    const int addEvent = modalShowings<EventDialog>([&] { f.trigger("addEventAction"); });
    QCOMPARE(colourSettings, 2);
    QCOMPARE(addEvent, 1);
    QVERIFY(!f.doc()->modified()); // opening a window changes nothing by itself

    // The events page reads the panel's date format.
    child<QComboBox>(f.panel(), "dateFormatList")->setCurrentIndex(1);
    QCOMPARE(f.main->eventsPage()->dateFormatIndex(), 1);
}

void TestMain::eventButtonsFitAtSmallestSize()
{
    MainFixture f;
    f.start();
    f.main->resize(f.main->minimumSize());
    // The window system may apply the resize later, hence QTRY_COMPARE.
    QTRY_COMPARE(f.main->size(), f.main->minimumSize());
    auto* page = f.main->findChild<EventsPage*>();
    QVERIFY(page);
    auto* tabs = f.main->findChild<QTabWidget*>();
    QVERIFY(tabs);
    // Selects the tab that holds the events page, so the page is shown and laid out before it is
    // measured.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(page) || tabs->widget(i) == page)
            tabs->setCurrentIndex(i);
    QTRY_VERIFY(page->isVisible());
    // Stores a picture of the window under this name.
    saveShot(f.main.get(), "main-window-smallest");
    // Each button as wide as its whole caption needs, and inside the page.
    for (const char* name : {"addEventButton", "editEventButton", "deleteEventButton", "addHolidaysButton"}) {
        auto* button = child<QPushButton>(page, name);
        // A button at least as wide as its size hint shows its whole caption. The message gives
        // caption, width and hint if it is not.
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(QStringLiteral("%1: %2 < %3")
                                                                               .arg(button->text())
                                                                               .arg(button->width())
                                                                               .arg(button->sizeHint().width())));
        // The button's rectangle, mapped into page coordinates, must lie wholly inside the page.
        QVERIFY(page->rect().contains(QRect(button->mapTo(page, QPoint(0, 0)), button->size())));
    }
}

void TestMain::secondStartRaisesFirst()
{
    // The process id in the key keeps test runs going on at the same time apart.
    const QString key = QStringLiteral("datelark-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(key);
    // Returns false because no copy runs yet. The second object below then finds this one.
    QVERIFY(!first.activateRunningCopy());

    MainFixture f;
    f.start();
    connect(&first, &SingleInstance::activationRequested, f.main.get(), &MainWindow::bringToFront);
    // Minimized, so the raising asked for by the second start can be seen.
    f.main->showMinimized();
    QTRY_VERIFY(f.main->isMinimized());

    SingleInstance second(key);
    QSignalSpy raised(&first, &SingleInstance::activationRequested);
    // Returns true after reaching the first copy, which emits activationRequested once. That
    // signal is connected to bringToFront.
    QVERIFY(second.activateRunningCopy());
    QTRY_COMPARE(raised.size(), 1);
    QTRY_VERIFY(!f.main->isMinimized());
    QVERIFY(f.main->isVisible());

    // A socket left behind by a copy that crashed does not stop the next start.
    const QString stale = key + QStringLiteral("-stale");
    // An empty file where a socket of the stale key would be. The next start must still see no
    // running copy.
    writeFile(QDir::tempPath() + QLatin1Char('/') + stale, QByteArray());
    SingleInstance next(stale);
    QVERIFY(!next.activateRunningCopy());
}

void TestMain::openFile_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("shown"); // the start of the one box shown, if any
    QTest::newRow("no changes") << false << int(QMessageBox::NoButton) << false << true << QString();
    QTest::newRow("changes, no") << true << int(QMessageBox::No) << false << true << SaveQuestion;
    QTest::newRow("changes, cancel") << true << int(QMessageBox::Cancel) << false << false << SaveQuestion;
    // A missing file gets only the "Cannot find the file" message, with no save question first,
    // although changes are pending. The scripted No goes unused.
    QTest::newRow("missing file, no question")
        << true << int(QMessageBox::No) << true << false << QStringLiteral("Cannot find the file");
}

void TestMain::openFile()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, missing);
    QFETCH(bool, opens);
    QFETCH(QString, shown);

    MainFixture f;
    f.start();
    QString path = writeCalendar(f.dir.path() + QStringLiteral("/in/other.xml"), QStringLiteral("Opened"));
    // This path is never written, so the file does not exist.
    if (missing)
        path = f.dir.path() + QStringLiteral("/in/gone.xml");
    // The stale file is removed only when the open goes ahead. The Open command, by contrast,
    // empties temp before its dialog.
    writeFile(f.app + QStringLiteral("temp/stale.png"), "stale");
    if (changed)
        f.makeChange(QStringLiteral("Unsaved work"));
    const QString titleBefore = f.doc()->settings().title;
    // NoButton means no answer is scripted, because no question is expected.
    if (answer != QMessageBox::NoButton)
        Dialogs::setNextAnswer(QMessageBox::StandardButton(answer));

    f.main->openFile(path);

    const QStringList messages = Dialogs::shownMessages();
    if (shown.isEmpty()) {
        QVERIFY(messages.isEmpty());
    } else {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(shown), qPrintable(messages.first()));
    }
    // openFile takes the path directly, so no file dialog appears.
    QVERIFY(Dialogs::shownFileDialogs().isEmpty());
    if (opens) {
        QCOMPARE(f.doc()->settings().title, QStringLiteral("Opened"));
        QCOMPARE(f.doc()->documentName(), QStringLiteral("other"));
        QVERIFY(!f.doc()->modified());
        QCOMPARE(f.main->openDialogFolder(), f.dir.path() + QStringLiteral("/in/"));
        QVERIFY(!QFileInfo::exists(f.app + QStringLiteral("temp/stale.png")));
    } else {
        QCOMPARE(f.doc()->settings().title, titleBefore);
        QCOMPARE(f.doc()->modified(), changed);
        QVERIFY(QFileInfo::exists(f.app + QStringLiteral("temp/stale.png")));
    }
}

void TestMain::dropFile_data()
{
    QTest::addColumn<QStringList>("dragged"); // URLs; "FILE:" stands for the test folder
    QTest::addColumn<bool>("onPreview");      // dropped on the live preview's browser
    QTest::addColumn<QString>("opened");      // the file that opens, or none
    QTest::newRow("calendar") << QStringList{"FILE:a.xml"} << false << "a.xml";
    QTest::newRow("upper-case extension") << QStringList{"FILE:B.XML"} << false << "B.XML";
    QTest::newRow("first calendar among others")
        << QStringList{"FILE:notes.txt", "FILE:a.xml", "FILE:B.XML"} << false << "a.xml";
    QTest::newRow("not a calendar") << QStringList{"FILE:notes.txt"} << false << "";
    QTest::newRow("web address") << QStringList{"https://www.quillmoor.example/a.xml"} << false << "";
    QTest::newRow("calendar on the preview") << QStringList{"FILE:a.xml"} << true << "a.xml";
}

void TestMain::dropFile()
{
    QFETCH(QStringList, dragged);
    QFETCH(bool, onPreview);
    QFETCH(QString, opened);

    MainFixture f;
    f.start();
    QWidget* target = f.main.get();
    // On the customize page the browser is shown. Its focus proxy appears only after that, hence
    // QTRY, and that proxy is what receives the drag.
    if (onPreview) {
        f.main->pages()->setCurrentWidget(f.main->customizePage());
        // The widget of the browser that receives the drag.
        QTRY_VERIFY(f.main->livePreview()->focusProxy());
        target = f.main->livePreview()->focusProxy();
    }
    QList<QUrl> urls;
    for (const QString& entry : dragged) {
        // Entries without the FILE: prefix are used as URLs as they stand, such as the web address
        // row.
        if (!entry.startsWith(QLatin1String("FILE:"))) {
            urls << QUrl(entry);
            continue;
        }
        // Removes the five characters of "FILE:".
        const QString name = entry.mid(5);
        const QString path = f.dir.path() + QLatin1Char('/') + name;
        // Text files get notes. Each calendar is titled with its own file name, so after the drop
        // the title tells which file opened: "a.xml" in the row with three files.
        if (name.endsWith(QLatin1String(".txt")))
            writeFile(path, "notes");
        else
            writeCalendar(path, name);
        urls << QUrl::fromLocalFile(path);
    }
    QMimeData data;
    data.setUrls(urls);

    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Entering is accepted only when an openable calendar is among the URLs. In the three-file row
    // notes.txt is skipped and the first calendar, a.xml, wins over B.XML.
    QCOMPARE(enter.isAccepted(), !opened.isEmpty());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCOMPARE(drop.isAccepted(), !opened.isEmpty());

    if (opened.isEmpty()) {
        // Lets any queued open run before the check that nothing changed.
        QCoreApplication::processEvents();
        QCOMPARE(f.doc()->settings().title, QStringLiteral("My Calendar"));
    } else {
        // The open may be queued after the drop, hence QTRY_COMPARE. The folder is the test folder
        // with a trailing slash.
        QTRY_COMPARE(f.doc()->settings().title, opened);
        QCOMPARE(f.doc()->documentFolder(), withTrailingSlash(f.dir.path()));
    }
}

void TestMain::secondStartOpensFile()
{
    const QString key = QStringLiteral("datelark-test-open-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(key);
    QVERIFY(!first.activateRunningCopy());

    MainFixture f;
    f.start();
    // As at start-up: queued, so that the question runs outside the socket's handler.
    connect(&first, &SingleInstance::fileOpenRequested, f.main.get(), &MainWindow::openFile, Qt::QueuedConnection);
    QSignalSpy requested(&first, &SingleInstance::fileOpenRequested);
    // A name with a space, a percent sign, a line break and letters beyond ASCII.
    const QString path =
        writeCalendar(f.dir.path() + QStringLiteral("/Club 100%\nÜbersicht/fall.xml"), QStringLiteral("Opened"));
    f.makeChange(QStringLiteral("Unsaved work"));

    // The running copy asks about the unsaved work in a real box; No lets the file open.
    Dialogs::setTestMode(false);
    QString asked;
    QTimer answer;
    answer.setInterval(10);
    // Clicks No on any visible message box and keeps its text, so the question can be checked
    // afterwards.
    connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
        }
    });
    answer.start();

    SingleInstance second(key);
    // Hands the path to the running copy. Through the queued connection this reaches openFile.
    QVERIFY(second.activateRunningCopy({path}));
    QTRY_COMPARE(f.doc()->settings().title, QStringLiteral("Opened"));
    answer.stop();
    Dialogs::setTestMode(true);
    // One request only, carrying exactly the path that was sent.
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.at(0).at(0).toString(), path);
    QCOMPARE(asked, SaveQuestion);
    QVERIFY(!f.doc()->modified());
}

void TestMain::saveOnAFullDiskKeepsTheWork()
{
    MainFixture f;
    f.start();
    const QString target = f.dir.path() + QStringLiteral("/site/party.xml");
    QDir().mkpath(QFileInfo(target).absolutePath());
    // A first successful save gives the file a known content, which the failed save below must not
    // touch.
    f.makeChange(QStringLiteral("Saved"));
    Dialogs::setNextFileName(target);
    f.trigger("saveAction");
    QVERIFY(!f.doc()->modified());
    const QByteArray saved = readFile(target);
    QVERIFY(saved.contains("calendarlabel=\"Saved\""));
    Dialogs::clearRecords();

    f.makeChange(QStringLiteral("Unsaved work"));
    Dialogs::setNextFileName(target);
    {
        // The limit holds only for this Save and is lifted when the scope ends.
        NoRoomForFiles full;
        f.trigger("saveAction");
    }
    const QStringList shown = Dialogs::shownMessages();
    QCOMPARE(shown.size(), 1);
    // One message, carrying the system's description of EFBIG, "File too large".
    QVERIFY2(shown.first().contains(QLatin1String("File too large")), qPrintable(shown.first()));
    QVERIFY(f.doc()->modified());
    QCOMPARE(f.doc()->settings().title, QStringLiteral("Unsaved work"));
    // The earlier content is still there byte for byte, so the failed attempt did not truncate the
    // file.
    QCOMPARE(readFile(target), saved);
    // No hidden file matching .datelark-* is left in the folder after the failure.
    QCOMPARE(
        QDir(QFileInfo(target).absolutePath()).entryList({QStringLiteral(".datelark-*")}, QDir::Hidden | QDir::Files),
        QStringList());

    // With room again the same Save goes through.
    Dialogs::setNextFileName(target);
    // With room again the same target is saved in place, and the pending change is written.
    f.trigger("saveAction");
    QVERIFY(!f.doc()->modified());
    QVERIFY(readFile(target).contains("calendarlabel=\"Unsaved work\""));
}

QTEST_MAIN(TestMain)
#include "tst_mainwindow.moc"
