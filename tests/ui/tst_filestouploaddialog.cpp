// "Files to Upload": the list, the folder link, the HTML code and its copy, "Upload Now", and
// the hooks through which the program opens the publishing windows.
#include "ui/help/aboutdialog.h"
#include "ui/seams/apphooks.h"

#include "publishfixture.h"

#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace publishtest;

namespace {

// Item texts in list order, so the tests compare order as well as content.
QStringList listed(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The code box holds lines, whatever line ends the code came with.
QString lines(QString text)
{
    // Replacing CRLF with LF lets embedCode() be compared with the box's plain text.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Each test function gets a fresh PublishFixture in init, and cleanup destroys it, so no document,
// dialog or record carries over.
class TestPublishReqFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listFolderAndCode();
    void onlyPlainNamesAreListed();
    void missingPictureIsReportedNotListed();
    void listIsRebuiltOnEveryOpening();
    void folderLinkOpensTheFolder();
    void copyTakesTheWholeCode();
    void uploadNow_data();
    void uploadNow();
    void mainWindowOwnsTheWindows();
    void neverSavedDocumentIsSavedFirstAndShownOnce();

private:
    std::unique_ptr<PublishFixture> f;
};

void TestPublishReqFiles::init()
{
    // Built anew before every test function.
    f = std::make_unique<PublishFixture>();
}

void TestPublishReqFiles::cleanup()
{
    // Reset after each, before the next init builds another.
    f.reset();
}

void TestPublishReqFiles::listFolderAndCode()
{
    f->saveDocument(QStringLiteral("party.xml"));
    // A background file from the test data adds one media file to the list.
    f->document->setBackgroundImage(QStringLiteral(DATELARK_TEST_DATA "/../../data/tips.txt"));
    f->document->copyMediaFiles(f->document->documentFolder()); // as Save copies it
    bool seen = false;
    QString code;
    QStringList files;
    QString folder;
    // Results are copied out and asserted after showRequiredFiles returns. A failing check inside
    // the lambda would return from the lambda only. seen proves the window opened.
    onNextModal<FilesToUploadDialog>(
        [&](FilesToUploadDialog* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Files to Upload"));
            QCOMPARE(w->size(), QSize(642, 342));
            code = htmlCode(*w)->toPlainText();
            files = listed(fileList(*w));
            folder = folderLink(*w)->text();
            w->close();
        },
        &seen);
    f->main->showRequiredFiles(*f->document);
    QVERIFY(seen);
    // The document's own files come first, in this order, then the media file tips.txt.
    QCOMPARE(files, (QStringList{QStringLiteral("party.swf"), QStringLiteral("party.html"), QStringLiteral("party.xml"),
                                 QStringLiteral("swfobject.js"), QStringLiteral("tips.txt")}));
    QCOMPARE(folder, f->document->documentFolder());
    QVERIFY(!code.isEmpty());
    // The box holds exactly the document's embed code, line ends aside.
    QCOMPARE(code, lines(f->document->embedCode()));
    QVERIFY(code.contains(QStringLiteral("party.swf")));
}

void TestPublishReqFiles::onlyPlainNamesAreListed()
{
    f->saveDocument(QStringLiteral("club.xml"));
    const QString source = QStringLiteral(DATELARK_TEST_DATA "/../../data/tips.txt");
    // Both files have their names overridden with a drive colon and a backslash, which the window
    // leaves out.
    f->document->setBackgroundImage(source);
    f->document->setBackgroundImageFile(QStringLiteral("C:back.jpg"));
    f->document->setMouseOverSound(source);
    f->document->setMouseOverSoundFile(QStringLiteral("sounds\\click.mp3"));
    // Files of these names are there (legal names here), so the document lists them.
    for (const QString& name : {QStringLiteral("C:back.jpg"), QStringLiteral("sounds\\click.mp3")})
        QFile(f->document->documentFolder() + name).open(QIODevice::WriteOnly);
    QStringList files;
    onNextModal<FilesToUploadDialog>([&](FilesToUploadDialog* w) {
        files = listed(fileList(*w));
        w->close();
    });
    // The window is opened only after the files exist, so the document counts them as present.
    f->main->showRequiredFiles(*f->document);
    // The document still lists them; the window shows plain names only.
    QVERIFY(f->document->requiredFiles().contains(QStringLiteral("C:back.jpg")));
    QVERIFY(f->document->requiredFiles().contains(QStringLiteral("sounds\\click.mp3")));
    // The window shows only the four plain names.
    QCOMPARE(files, (QStringList{QStringLiteral("club.swf"), QStringLiteral("club.html"), QStringLiteral("club.xml"),
                                 QStringLiteral("swfobject.js")}));
    // A name with extra dots is listed, but one with a slash is not.
    QVERIFY(FilesToUploadDialog::isListed(QStringLiteral("club.fall.xml")));
    QVERIFY(!FilesToUploadDialog::isListed(QStringLiteral("media/clip.flv")));
}

void TestPublishReqFiles::missingPictureIsReportedNotListed()
{
    // A stored site makes the refusal come from the missing file, not from a missing profile.
    f->storeProfiles({PublishFixture::profile(QStringLiteral("Home"))});
    f->saveDocument(QStringLiteral("party.xml"));
    f->document->setBackgroundImage(QStringLiteral("sky.jpg")); // named, but not in the folder
    QStringList files;
    QString missing;
    onNextModal<FilesToUploadDialog>([&](FilesToUploadDialog* w) {
        files = listed(fileList(*w));
        auto* label = w->findChild<QLabel*>(QStringLiteral("missingFiles"));
        // The text counts only while the label is visible. A hidden or absent label gives an empty
        // string.
        missing = label && label->isVisible() ? label->text() : QString();
        // Records are cleared so the count below covers just the upload click's message.
        Dialogs::clearRecords();
        QTest::mouseClick(uploadButton(*w), Qt::LeftButton);
        QVERIFY(w->isVisible()); // "Upload Now" refuses and the window stays
        w->close();
    });
    f->main->showRequiredFiles(*f->document);
    QVERIFY(!files.contains(QStringLiteral("sky.jpg")));
    QVERIFY2(missing.contains(QStringLiteral("\"sky.jpg\" is not in the folder")), qPrintable(missing));
    // A single message names the missing picture, and no sites window is made.
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    QVERIFY(Dialogs::shownMessages().constFirst().contains(QStringLiteral("sky.jpg")));
    QVERIFY(!f->made<SitesDialog>());
    // "Publish" of the main window refuses too.
    Dialogs::clearRecords();
    // Publish from the main window is refused the same way, with one new message.
    f->main->publish();
    QVERIFY(!f->made<SitesDialog>());
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    QVERIFY(Dialogs::shownMessages().constFirst().contains(QStringLiteral("sky.jpg")));
}

void TestPublishReqFiles::listIsRebuiltOnEveryOpening()
{
    f->saveDocument(QStringLiteral("one.xml"));
    QList<QStringList> seen;
    // The same lambda records each opening, so the two lists can be compared.
    const auto record = [&](FilesToUploadDialog* w) {
        seen << listed(fileList(*w));
        w->close();
    };
    onNextModal<FilesToUploadDialog>(record);
    f->main->showRequiredFiles(*f->document);
    f->document->setDocumentName(QStringLiteral("two.xml"));
    // Without the script embed, swfobject.js drops out. The second opening lists three names,
    // under the new document name.
    f->document->settings().embedWithScript = false;
    onNextModal<FilesToUploadDialog>(record);
    f->main->showRequiredFiles(*f->document);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0).size(), 4);
    QCOMPARE(seen.at(1),
             (QStringList{QStringLiteral("two.swf"), QStringLiteral("two.html"), QStringLiteral("two.xml")}));
    // The window made once still shows code rebuilt for the second opening.
    QCOMPARE(htmlCode(*f->made<FilesToUploadDialog>())->toPlainText(), lines(f->document->embedCode()));
}

void TestPublishReqFiles::folderLinkOpensTheFolder()
{
    f->saveDocument();
    onNextModal<FilesToUploadDialog>([](FilesToUploadDialog* w) {
        // The folder label looks like a link: pointing hand, bold, underlined and wrapping.
        QCOMPARE(folderLink(*w)->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(folderLink(*w)->font().bold() && folderLink(*w)->font().underline());
        QVERIFY(folderLink(*w)->wordWrap());
        // The click leaves the window open and records the folder's URL in f->opened.
        QTest::mouseClick(folderLink(*w), Qt::LeftButton);
        QVERIFY(w->isVisible());
        w->close();
    });
    f->main->showRequiredFiles(*f->document);
    QCOMPARE(f->opened, QList<QUrl>{QUrl::fromLocalFile(f->document->documentFolder())});
}

void TestPublishReqFiles::copyTakesTheWholeCode()
{
    f->saveDocument();
    QString selected;
    onNextModal<FilesToUploadDialog>([&](FilesToUploadDialog* w) {
        // The user had selected a few characters only.
        QTextCursor part(htmlCode(*w)->document());
        part.setPosition(3);
        part.setPosition(9, QTextCursor::KeepAnchor);
        htmlCode(*w)->setTextCursor(part);
        QTest::mouseClick(copyButton(*w), Qt::LeftButton);
        selected = htmlCode(*w)->textCursor().selectedText();
        QVERIFY(w->isVisible());
        w->close();
    });
    // Clearing the clipboard keeps stale text from passing the check below.
    QApplication::clipboard()->clear();
    f->main->showRequiredFiles(*f->document);
    const QString code = lines(f->document->embedCode());
    QVERIFY(code.size() > 20);
    QCOMPARE(QApplication::clipboard()->text(), code);
    // Copy takes the whole code and selects all of it. selectedText() returns line breaks as
    // U+2029, so they become LF before comparing.
    QCOMPARE(selected.replace(QChar::ParagraphSeparator, u'\n'), code);
}

void TestPublishReqFiles::uploadNow_data()
{
    // Either way, Upload Now closes the window.
    QTest::addColumn<bool>("modified");
    QTest::newRow("saved") << false;
    QTest::newRow("unsaved changes") << true;
}

void TestPublishReqFiles::uploadNow()
{
    QFETCH(bool, modified);
    f->storeProfiles({PublishFixture::profile(QStringLiteral("Home"))});
    f->saveDocument(QStringLiteral("party.xml"));
    bool stillOpen = true;
    onNextModal<FilesToUploadDialog>([&](FilesToUploadDialog* w) {
        // Marking the document modified while the window is open makes the check happen at the
        // click.
        if (modified)
            f->document->setModified(true);
        QTest::mouseClick(uploadButton(*w), Qt::LeftButton);
        stillOpen = w->isVisible();
    });
    f->main->showRequiredFiles(*f->document);
    QVERIFY(!stillOpen);
    SitesDialog* servers = f->made<SitesDialog>();
    if (modified) {
        // With unsaved changes no sites window is made.
        QVERIFY(!servers);
        return;
    }
    // A saved document opens the sites window with its four files and the single stored profile.
    QVERIFY(servers && servers->isVisible());
    QCOMPARE(servers->requiredFiles(), (QStringList{QStringLiteral("party.swf"), QStringLiteral("party.html"),
                                                    QStringLiteral("party.xml"), QStringLiteral("swfobject.js")}));
    QCOMPARE(profileTree(*servers)->topLevelItemCount(), 1);
}

void TestPublishReqFiles::mainWindowOwnsTheWindows()
{
    MainWindow* main = f->main.get();
    // The window is made once for the run, and its parent is the main window.
    FilesToUploadDialog* w = main->filesToUploadDialog();
    QCOMPARE(w->parentWidget(), main);
    // Made once for the run.
    QCOMPARE(main->filesToUploadDialog(), w);

    f->saveDocument(QStringLiteral("hook.xml"));
    bool seen = false;
    onNextModal<FilesToUploadDialog>([](FilesToUploadDialog* d) { d->close(); }, &seen);
    main->showRequiredFiles(*f->document);
    QVERIFY(seen);
    f->storeProfiles({PublishFixture::profile(QStringLiteral("Home"))});
    // showMySites opens the sites window as a visible child of the main window.
    main->showMySites({QStringLiteral("hook.swf")});
    QVERIFY(f->made<SitesDialog>() && f->made<SitesDialog>()->isVisible());
    QCOMPARE(f->made<SitesDialog>()->parentWidget(), main);
}

// A document host whose save dialog answers with a path.
class SavingHost : public DocumentHost {
public:
    // Keeps a reference to the main window, so the host must not outlive it.
    explicit SavingHost(MainWindow& main) : main(main) {}
    MainWindow& main;
    // Returned for every save prompt. The second host leaves it empty, which the test treats as a
    // cancelled save dialog.
    QString path;
    // Counts the calls, showing that the window is asked for only once.
    int shown = 0;
    QString chooseSaveFileName(const QString&, const QString&) override { return path; }
    // Counts the call, then forwards it to the real main window.
    void showRequiredFiles(CalendarDocument& document) override
    {
        ++shown;
        main.showRequiredFiles(document);
    }
};

void TestPublishReqFiles::neverSavedDocumentIsSavedFirstAndShownOnce()
{
    // The player the save copies.
    const QString app = f->dir.filePath(QStringLiteral("app2/"));
    // Player files are copied into a separate application folder so that a document made for it
    // can save.
    QDir().mkpath(app + QStringLiteral("swf"));
    QFile::copy(QStringLiteral(DATELARK_APP_DIR "/swf/ravirareda.diz"), app + QStringLiteral("swf/ravirareda.diz"));
    QFile::copy(QStringLiteral(DATELARK_APP_DIR "/swfobject.js"), app + QStringLiteral("swfobject.js"));
    SavingHost host(*f->main);
    host.path = f->dir.filePath(QStringLiteral("out/fresh.xml"));
    QDir().mkpath(f->dir.filePath(QStringLiteral("out")));
    // The document has never been saved and uses the saving host.
    CalendarDocument doc(AppFolders::forApplicationFolder(app), &host);
    // The window is pointed at this document before it is shown.
    f->main->filesToUploadDialog()->setDocument(&doc);
    int opened = 0;
    QString code;
    const std::function<void(FilesToUploadDialog*)> close = [&](FilesToUploadDialog* w) {
        ++opened;
        code = htmlCode(*w)->toPlainText();
        w->close();
    };
    onNextModal<FilesToUploadDialog>(close);
    // The unsaved document is saved to the host's path first, then the window is shown exactly
    // once.
    f->main->showRequiredFiles(doc);
    QCOMPARE(host.shown, 1);
    QCOMPARE(opened, 1);
    QVERIFY(QFileInfo::exists(f->dir.filePath(QStringLiteral("out/fresh.xml"))));
    QVERIFY(code.contains(QStringLiteral("fresh.swf")));
    // After a short wait, no modal window may remain.
    QTest::qWait(100);
    QVERIFY(!QApplication::activeModalWidget());

    // A save dialog that is cancelled: the document's message and an empty code box.
    SavingHost cancelling(*f->main);
    // A host with an empty path stands for a cancelled save.
    CalendarDocument unsaved(AppFolders::forApplicationFolder(app), &cancelling);
    f->main->filesToUploadDialog()->setDocument(&unsaved);
    onNextModal<FilesToUploadDialog>(close);
    // The window still opens, with an empty code box.
    f->main->showRequiredFiles(unsaved);
    QCOMPARE(opened, 2);
    QCOMPARE(code, QString());
    // Pointing the window back at the fixture's document keeps it from holding either local
    // document once this function returns.
    f->main->filesToUploadDialog()->setDocument(f->document);
}

// QTEST_MAIN runs each private slot in order, with init and cleanup around each test function.
QTEST_MAIN(TestPublishReqFiles)
#include "tst_filestouploaddialog.moc"
