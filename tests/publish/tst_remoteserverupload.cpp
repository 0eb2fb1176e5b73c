// "Remote Server" with its real libcurl client against servers on 127.0.0.1: the road from
// "My Sites" through "Connect" into a folder and "Upload Files Here", the bytes on the server,
// a wrong password, an unknown host, an untrusted certificate, a server that never answers,
// and a server killed during an upload followed by a retry.
// With DATELARK_SHOTS set to a folder, also saves pictures of the window after the upload.
#include "document/calendardocument.h"
#include "publish/proxysettings.h"
#include "publish/serverprofiles.h"
#include "publish/uploadrules.h"
#include "ui/mainwindow.h"
#include "ui/publish/publishwindows.h"
#include "ui/publish/remoteserverdialog.h"
#include "ui/publish/sitesdialog.h"
#include "ui/seams/dialogs.h"
#include "util/settingsstore.h"

#include "../ui/publishwidgets.h"
#include "httpservers.h"
#include "testprofiles.h"
#include "testservers.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTcpServer>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace datelark;
using namespace datelark::ui;
using namespace datelark::test;

namespace {

// Collects the first-column text of every top-level row in order, so a whole listing, ".." row
// included, can be compared with one QCOMPARE.
QStringList viewNames(const QTreeWidget* view)
{
    QStringList names;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        names << view->topLevelItem(i)->text(0);
    return names;
}

} // namespace

// Every slot drives the one MainWindow that initTestCase builds, beside the plain FTP server
// started there. cleanup closes the upload window between slots, and remoteServerDialog() hands
// back the same window object, so a slot may meet a window already made by an earlier slot, with
// that slot's client still in it.
class TestWindowUpload : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void connectBrowseAndUpload();
    void wrongPasswordAndUnknownHost();
    void untrustedCertificateIsAsked();
    void silentServerEndsWithAMessage();
    void relayProxyIsNotSupported();
    void serverKilledDuringUploadThenRetry();
    void missingStartFolderIsReported();
    void doubleClickShowsTheFolderItOpens();
    void webProfilesConnectAndUpload_data();
    void webProfilesConnectAndUpload();

private:
    ServerProfile profile(const QString& name, int port, FtpProtocol protocol = FtpProtocol::Ftp) const
    {
        ServerProfile p = makeProfile(name, QStringLiteral("127.0.0.1"), port, 10);
        p.userName = m_user;
        p.password = m_password;
        p.savePassword = true;
        p.passiveMode = true;
        p.protocol = protocol;
        return p;
    }
    // The upload window once "Connect" or a test has made it.
    RemoteServerDialog* window() const
    {
        // Looks only at direct children of the main window, so the result is null until the dialog
        // has been made; cleanup relies on that to skip closing when no slot has opened it yet.
        return m_main->findChild<RemoteServerDialog*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Holds every file the run makes: certificates, the FTP root, the calendar, the settings file
    // and the redirected config folder.
    QTemporaryDir m_work;
    TestCertificates m_certs;
    // The folder m_plain serves; slots check what arrived by reading files under it directly from
    // disk.
    QString m_root;
    QString m_user = QStringLiteral("dluser");
    QString m_password = QStringLiteral("Wind0w-Pass");
    // Started once in initTestCase and serving m_root for every slot that connects with plain FTP.
    PyFtpServer m_plain;
    SavedCalendar m_calendar;
    // Declared before m_main, and members are destroyed in reverse order, so the settings the
    // window was built on outlive the window.
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<MainWindow> m_main; // owns "My Sites" and "Remote Server"
};

void TestWindowUpload::initTestCase()
{
    QVERIFY(m_work.isValid());
    // Points the user's config folder into m_work, so settings saved with no explicit path, such
    // as stored.save() and saveProxy below, stay inside the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_work.filePath(QStringLiteral("xdg"))));
    // The slots then read what was shown through Dialogs::shownMessages and choose answers to
    // questions through Dialogs::setNextAnswer.
    Dialogs::setTestMode(true);
    // Sets the default locale for the whole run, whatever the machine's own, since the checks
    // compare English texts.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QString error;
    QVERIFY2(m_certs.make(m_work.filePath(QStringLiteral("certs")), &error), qPrintable(error));
    m_root = m_work.filePath(QStringLiteral("root"));
    // The server's site/calendar starts with a 7-byte old.flv; connectBrowseAndUpload later
    // expects that size to survive the upload.
    QVERIFY(writePatternFile(m_root + QStringLiteral("/site/calendar/old.flv"), 7, 9));
    QVERIFY(writePatternFile(m_root + QStringLiteral("/site/index.html"), 100));
    // The empty argument is where a certificate goes; untrustedCertificateIsAsked starts its own
    // server with one.
    QVERIFY2(m_plain.start(PyFtpServer::Plain, m_root, m_user, m_password, {}, &error), qPrintable(error));

    m_calendar = makeSavedCalendar(m_work.filePath(QStringLiteral("cal")), 3 * 1024 * 1024 + 5, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The local media files are 300 bytes each, unlike the server's 7-byte old.flv, so a replaced
    // file would show in its size.
    QVERIFY(writePatternFile(m_calendar.folder + QStringLiteral("media/old.flv"), 300, 1));
    QVERIFY(writePatternFile(m_calendar.folder + QStringLiteral("media/new.flv"), 300, 2));
    // Both media files join the calendar's upload list, so one upload meets a name already on the
    // server and a name that is new.
    m_calendar.requiredFiles << QStringLiteral("media/old.flv") << QStringLiteral("media/new.flv");

    m_settings = std::make_unique<SettingsStore>(m_work.filePath(QStringLiteral("settings.ini")));
    m_main = std::make_unique<MainWindow>(*m_settings);

    // The saved calendar is the open document.
    CalendarDocument& document = m_main->replaceDocument(
        std::make_unique<CalendarDocument>(AppFolders::forApplicationFolder(QStringLiteral(DATELARK_APP_DIR))));
    // The document's folder is the saved calendar's folder; the upload later reads its local files
    // from there.
    document.setDocumentFolder(m_calendar.folder);
    document.setDocumentName(QStringLiteral("club events.xml"));
    document.setModified(false);
}

void TestWindowUpload::cleanup()
{
    // Each slot starts with no recorded messages, which checks such as shownMessages().size() == 1
    // depend on, and with no upload window open.
    Dialogs::clearRecords();
    if (window())
        window()->close();
}

void TestWindowUpload::cleanupTestCase()
{
    m_main.reset();
}

void TestWindowUpload::connectBrowseAndUpload()
{
    // Stored so "My Sites" lists it; /site is the folder Connect should open first.
    ServerProfile site = profile(QStringLiteral("Local FTP"), m_plain.port());
    site.remoteFolder = QStringLiteral("/site");
    ServerProfiles stored;
    stored.list = {site};
    stored.save();

    // "My Sites", the profile, "Connect".
    m_main->showMySites(m_calendar.requiredFiles);
    // showMySites takes the upload list; the sites dialog it shows is a direct child of the main
    // window.
    SitesDialog* sites = m_main->findChild<SitesDialog*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(sites && sites->isVisible());
    // Selects the only stored profile, the one saved above.
    profileTree(*sites)->setCurrentItem(profileTree(*sites)->topLevelItem(0));
    QTest::mouseClick(connectButton(*sites), Qt::LeftButton);
    // Connect hides "My Sites" and shows the upload window with the connection already made, so
    // the checks below read the state at once.
    QVERIFY(!sites->isVisible());
    RemoteServerDialog* w = window();
    QVERIFY(w && w->isVisible());
    QCOMPARE(statusLine(*w)->text(), QStringLiteral("Connected"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Remote Server - Local FTP"));
    QCOMPARE(pathLine(*w)->text(), QStringLiteral("Remote Path: /site"));
    // The listing of /site: ".." first, then the folder and the file written in initTestCase.
    QCOMPARE(viewNames(remoteView(*w)),
             (QStringList{QStringLiteral(".."), QStringLiteral("calendar"), QStringLiteral("index.html")}));
    // The login appears in the log with the password masked as "****", and the real password
    // appears nowhere in it.
    QVERIFY(logView(*w)->toPlainText().contains(QStringLiteral("PASS ****")));
    QVERIFY(!logView(*w)->toPlainText().contains(m_password));

    // Into the folder the calendar belongs in.
    remoteView(*w)->setCurrentItem(remoteView(*w)->topLevelItem(1));
    // Row 0 is "..", so row 1 is the "calendar" folder; Return opens it, and the QTRY checks wait
    // because path and listing may change only once the event loop runs.
    QTest::keyClick(remoteView(*w), Qt::Key_Return);
    QTRY_COMPARE(pathLine(*w)->text(), QStringLiteral("Remote Path: /site/calendar"));
    QTRY_COMPARE(viewNames(remoteView(*w)), (QStringList{QStringLiteral(".."), QStringLiteral("old.flv")}));

    // The click returns only when the upload has ended, which is why the status is read straight
    // after it.
    QTest::mouseClick(uploadButton(*w), Qt::LeftButton);
    QCOMPARE(statusLine(*w)->text(), QStringLiteral("Done."));
    QVERIFY(!fileProgress(*w)->isVisible());
    for (const QString& entry : std::as_const(m_calendar.requiredFiles)) {
        const QString name = remoteFileName(entry);
        const QString onServer = m_root + QStringLiteral("/site/calendar/") + name;
        // old.flv was on the server before; the test expects it left at 7 bytes, not replaced by
        // the 300-byte local one.
        if (name == QLatin1String("old.flv")) {
            QCOMPARE(QFileInfo(onServer).size(), 7); // there before: kept
            continue;
        }
        // Every other required file must match its local copy byte for byte.
        QVERIFY2(fileBytes(onServer) == fileBytes(m_calendar.folder + entry), qPrintable(name));
    }
    QVERIFY(progressLine(*w)->text().endsWith(QStringLiteral(" complete")));
    // The view shows the folder with the files.
    QTRY_VERIFY(viewNames(remoteView(*w)).contains(QStringLiteral("club events.html")));
    // club events.html and backdrop.jpg come from the saved calendar, not from initTestCase, so
    // finding them shows the folder was listed again after the upload.
    QVERIFY(viewNames(remoteView(*w)).contains(QStringLiteral("backdrop.jpg")));

    // Pictures are taken only when the variable names a folder; the set size and the short waits
    // let layout and painting settle before each grab.
    const QString shots = qEnvironmentVariable("DATELARK_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        w->resize(620, 460);
        QTest::qWait(300);
        QVERIFY(w->grab().save(shots + QStringLiteral("/remote-server.png")));
        // Tab 1 is pictured as well, then tab 0 is shown again.
        tabs(*w)->setCurrentIndex(1);
        QTest::qWait(300);
        QVERIFY(w->grab().save(shots + QStringLiteral("/remote-server-log.png")));
        tabs(*w)->setCurrentIndex(0);
    }
}

void TestWindowUpload::wrongPasswordAndUnknownHost()
{
    // remoteServerDialog() gives the upload window without going through "My Sites", so this slot
    // calls connectToServer directly.
    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    ServerProfile wrong = profile(QStringLiteral("Wrong"), m_plain.port());
    wrong.password = QStringLiteral("not-it");
    // A failed connect returns false and leaves "Error Connecting" as the status.
    QVERIFY(!w->connectToServer(wrong));
    QCOMPARE(statusLine(*w)->text(), QStringLiteral("Error Connecting"));
    QVERIFY(Dialogs::shownMessages().contains(QString::fromLatin1(LoginErrorMessage)));

    Dialogs::clearRecords();
    // The .invalid top-level domain never resolves, so the port is never used; exactly one
    // message, the site-not-found one, must be shown.
    ServerProfile nowhere = profile(QStringLiteral("Nowhere"), 21);
    nowhere.host = QStringLiteral("no-such-host.invalid");
    QVERIFY(!w->connectToServer(nowhere));
    QCOMPARE(statusLine(*w)->text(), QStringLiteral("Error Connecting"));
    QCOMPARE(Dialogs::shownMessages(), QStringList{QString::fromLatin1(SiteNotFoundMessage)});
    QVERIFY(logView(*w)->toPlainText().contains(QStringLiteral("Host not found.")));
}

void TestWindowUpload::untrustedCertificateIsAsked()
{
    QString error;
    PyFtpServer tls;
    // Explicit TLS with a self-signed certificate, which the client has to ask about before it
    // logs in.
    QVERIFY2(tls.start(PyFtpServer::Explicit, m_root, m_user, m_password, m_certs.selfSignedBoth, &error),
             qPrintable(error));
    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    ServerProfile p = profile(QStringLiteral("TLS"), tls.port(), FtpProtocol::FtpSsl);
    // The first answer is No: the connect must fail after one question that names the fingerprint,
    // the issuer and the validity.
    Dialogs::setNextAnswer(QMessageBox::No);
    QVERIFY(!w->connectToServer(p));
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    const QString question = Dialogs::shownMessages().at(0);
    QVERIFY2(question.contains(QStringLiteral("SHA-256 fingerprint")) &&
                 question.contains(QStringLiteral("Issuer: ")) && question.contains(QStringLiteral("Valid: ")),
             qPrintable(question));
    // Nothing of the login went out before the answer.
    QVERIFY(!logView(*w)->toPlainText().contains(QStringLiteral("USER ")));
    QCOMPARE(statusLine(*w)->text(), QStringLiteral("Error Connecting"));

    Dialogs::clearRecords();
    // Yes accepts the certificate and lets the login finish.
    Dialogs::setNextAnswer(QMessageBox::Yes);
    QVERIFY(w->connectToServer(p));
    QCOMPARE(statusLine(*w)->text(), QStringLiteral("Connected"));
    // Remembered: not asked again.
    Dialogs::clearRecords();
    QVERIFY(w->connectToServer(p));
    QVERIFY(Dialogs::shownMessages().isEmpty());
    w->close();
}

void TestWindowUpload::missingStartFolderIsReported()
{
    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    ServerProfile p = profile(QStringLiteral("Astray"), m_plain.port());
    p.remoteFolder = QStringLiteral("/no-such-folder");
    // A start folder the server refuses does not fail the connect: the window opens "/" and says
    // so in one message quoting the server's 550 answer.
    QVERIFY(w->connectToServer(p));
    QCOMPARE(pathLine(*w)->text(), QStringLiteral("Remote Path: /"));
    const QStringList shown = Dialogs::shownMessages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.at(0).startsWith(QStringLiteral("The folder \"/no-such-folder\" could not be opened (the server "
                                                   "answered \"550 ")),
             qPrintable(shown.at(0)));
    QVERIFY(shown.at(0).endsWith(QStringLiteral("\"/\" is open instead.")));
    // The log names the folder that was tried, and "Access denied" must not appear in it.
    QVERIFY(logView(*w)->toPlainText().contains(QStringLiteral("\"/no-such-folder\"")));
    QVERIFY(!logView(*w)->toPlainText().contains(QStringLiteral("Access denied")));
    w->close();
}

void TestWindowUpload::doubleClickShowsTheFolderItOpens()
{
    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    // The window must be on screen before painted() grabs it from the screen.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Written after the server started; the listings below show that the server lists m_root as it
    // is at the time of each request.
    QVERIFY(writePatternFile(m_root + QStringLiteral("/clicks/inner/one.txt"), 5));
    QVERIFY(writePatternFile(m_root + QStringLiteral("/clicks/top.txt"), 5));
    ServerProfile p = profile(QStringLiteral("Clicks"), m_plain.port());
    p.remoteFolder = QStringLiteral("/clicks");
    QVERIFY(w->connectToServer(p));
    QTreeWidget* view = remoteView(*w);
    // Finds the row by its exact text and clicks at the center of its rectangle, in viewport
    // coordinates.
    const auto doubleClick = [view](const QString& name) {
        const QList<QTreeWidgetItem*> rows = view->findItems(name, Qt::MatchExactly);
        QVERIFY2(!rows.isEmpty(), qPrintable(name));
        const QPoint at = view->visualItemRect(rows.first()).center();
        // A double click as the window system delivers it: press, release, press, double click.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    };
    // What the view shows (painted as the screen has it) is the listing of the path shown.
    const auto painted = [w, view] {
        // A grab of the window as the screen has it, compared with a fresh render of the viewport
        // alone.
        const QImage screen = w->screen()->grabWindow(w->winId()).toImage();
        const QImage fresh = view->viewport()->grab().toImage();
        // mapTo gives logical pixels while the screen grab is in device pixels, so the origin is
        // scaled by the device pixel ratio.
        const QPoint origin = view->viewport()->mapTo(w, QPoint(0, 0)) * w->devicePixelRatio();
        // Both images are converted to RGB32 so a format difference alone does not fail the
        // comparison.
        return screen.copy(QRect(origin, fresh.size())).convertToFormat(QImage::Format_RGB32) ==
               fresh.convertToFormat(QImage::Format_RGB32);
    };
    // Five rounds in and out, each checking path, listing and screen, so a stale paint after any
    // double click is caught.
    for (int round = 0; round < 5; ++round) {
        doubleClick(QStringLiteral("inner"));
        QTRY_COMPARE(pathLine(*w)->text(), QStringLiteral("Remote Path: /clicks/inner"));
        QCOMPARE(viewNames(view), (QStringList{QStringLiteral(".."), QStringLiteral("one.txt")}));
        // QTRY retries until the screen matches; the round number names the round that failed.
        QTRY_VERIFY2(painted(), qPrintable(QString::number(round)));
        doubleClick(QStringLiteral(".."));
        QTRY_COMPARE(pathLine(*w)->text(), QStringLiteral("Remote Path: /clicks"));
        QCOMPARE(viewNames(view),
                 (QStringList{QStringLiteral(".."), QStringLiteral("inner"), QStringLiteral("top.txt")}));
        QTRY_VERIFY2(painted(), qPrintable(QString::number(round)));
    }
    w->close();
}

void TestWindowUpload::silentServerEndsWithAMessage()
{
    // The operating system completes connections to a listening socket, so the client connects but
    // never receives a greeting.
    QTcpServer silent; // accepts and never says a word
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    ServerProfile p = profile(QStringLiteral("Silent"), silent.serverPort());
    // Two-second timeout; the 20-second bound on the elapsed time leaves room for slow machines
    // while still catching a wait without end.
    p.timeout = 2;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!w->connectToServer(p));
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(statusLine(*w)->text(), QStringLiteral("Error Connecting"));
    QVERIFY2(logView(*w)->toPlainText().contains(QStringLiteral("did not answer")),
             qPrintable(logView(*w)->toPlainText()));
}

void TestWindowUpload::relayProxyIsNotSupported()
{
    // The proxy settings of the proxy window apply; a "Relay" is refused, not ignored.
    ProxySettings relay;
    // Only the type matters to this check: the connect has to fail on "Relay" itself.
    relay.host = QStringLiteral("127.0.0.1");
    relay.port = QStringLiteral("9");
    relay.type = QStringLiteral("Relay");
    // Saved with no path, into the store in the redirected config folder that the window reads.
    saveProxy(relay);
    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    ServerProfile p = profile(QStringLiteral("Relayed"), m_plain.port());
    QVERIFY(!w->connectToServer(p));
    // Reset before the checks, so a failing check cannot leave the relay set for the slots after
    // it.
    saveProxy(ProxySettings());
    QCOMPARE(statusLine(*w)->text(), QStringLiteral("Error Connecting"));
    QVERIFY2(logView(*w)->toPlainText().contains(QStringLiteral("\"Relay\" is not supported")),
             qPrintable(logView(*w)->toPlainText()));
    // With the proxy cleared, the same profile connects.
    QVERIFY(w->connectToServer(p));
}

void TestWindowUpload::serverKilledDuringUploadThenRetry()
{
    QString error;
    // A fresh calendar and an empty server root of its own, so stopping this server mid-upload
    // leaves m_plain and m_root untouched.
    const SavedCalendar cal = makeSavedCalendar(m_work.filePath(QStringLiteral("cal-killed")), 4 * 1024 * 1024, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString root = m_work.filePath(QStringLiteral("killroot"));
    QDir().mkpath(root);
    PyFtpServer slow;
    QVERIFY2(slow.start(PyFtpServer::Plain, root, m_user, m_password, {}, &error, 256 * 1024), qPrintable(error));
    const int port = slow.port();

    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    // Replaces the window's upload list with this calendar's files and its folder.
    w->setRequiredFiles(cal.requiredFiles, cal.folder);
    ServerProfile p = profile(QStringLiteral("Killed"), port);
    QVERIFY(w->connectToServer(p));
    // The big picture goes first (the list's last entry); the server dies while it travels.
    QTimer::singleShot(800, [&slow] { slow.stop(); });
    // singleShot needs the event loop, so the timer set above can fire only while the upload
    // started by this click is running; it stops the server 800 ms after being set.
    QTest::mouseClick(uploadButton(*w), Qt::LeftButton);
    // A failing file does not end the upload: the status starts "Done with errors: " and the log
    // names the file.
    QVERIFY2(statusLine(*w)->text().startsWith(QStringLiteral("Done with errors: ")),
             qPrintable(statusLine(*w)->text()));
    QVERIFY(logView(*w)->toPlainText().contains(QStringLiteral("FAILED: backdrop.jpg")));
    // Never a truncated file under the real name.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/backdrop.jpg")));

    PyFtpServer again;
    // Restarted on the same port, so the profile p, built with that port, still reaches it.
    QVERIFY2(again.start(PyFtpServer::Plain, root, m_user, m_password, {}, &error, 0, port), qPrintable(error));
    QVERIFY(w->connectToServer(p));
    QTest::mouseClick(uploadButton(*w), Qt::LeftButton);
    // After the retry every file, backdrop.jpg included, must be on the server with its local
    // bytes.
    QCOMPARE(statusLine(*w)->text(), QStringLiteral("Done."));
    for (const QString& entry : cal.requiredFiles)
        QVERIFY2(fileBytes(root + u'/' + entry) == fileBytes(cal.folder + entry), qPrintable(entry));
}

void TestWindowUpload::webProfilesConnectAndUpload_data()
{
    QTest::addColumn<FtpProtocol>("protocol");
    QTest::newRow("WebDAV") << FtpProtocol::WebDav;
    QTest::newRow("S3") << FtpProtocol::S3;
}

void TestWindowUpload::webProfilesConnectAndUpload()
{
    QFETCH(FtpProtocol, protocol);
    const bool s3 = protocol == FtpProtocol::S3;
    ApacheDav dav;
    S3Server bucket;
    QString error;
    // Port 0: a web profile carries its address, port included, as a URL in host.
    ServerProfile site = profile(QStringLiteral("Web"), 0, protocol);
    if (s3) {
        QVERIFY2(bucket.start(m_work.filePath(QStringLiteral("s3")), &error), qPrintable(error));
        site.host = QStringLiteral("http://127.0.0.1:%1").arg(bucket.port());
        site.userName = QString::fromLatin1(S3Server::AccessKey);
        site.password = QString::fromLatin1(S3Server::SecretKey);
        site.region = QStringLiteral("us-east-1");
        // The first path part is the bucket and the rest the prefix, so the files are read back
        // from bucket keys under "cal/".
        site.remoteFolder = QStringLiteral("/site/cal");
    } else {
        // Made before the server starts, which gives its folder to the server's user.
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("dav/www/cal"))));
        QVERIFY2(dav.start(m_work.filePath(QStringLiteral("dav")), m_user, m_password, &error), qPrintable(error));
        // The WebDAV address is the URL with the /basic path; uploaded files are read back from
        // dav.files() under /cal.
        site.host = QStringLiteral("http://127.0.0.1:%1/basic").arg(dav.port());
        site.remoteFolder = QStringLiteral("/cal");
    }
    // An FTP profile first: the window then changes its client for the web profile.
    RemoteServerDialog* w = m_main->remoteServerDialog();
    // Set before connecting, so the upload below sends the calendar's list.
    w->setRequiredFiles(m_calendar.requiredFiles, m_calendar.folder);
    w->show();
    ServerProfile ftp = profile(QStringLiteral("Local FTP"), m_plain.port());
    QVERIFY(w->connectToServer(ftp));
    // Only the pointer's identity is used: once the web profile has connected, client() must be a
    // different object.
    const FtpClient* ftpClient = w->client();
    QVERIFY(w->connectToServer(site));
    QVERIFY(w->client() != ftpClient);
    QCOMPARE(statusLine(*w)->text(), QStringLiteral("Connected"));
    QCOMPARE(pathLine(*w)->text(), QStringLiteral("Remote Path: ") + site.remoteFolder);
    // The log shows the web client's first request, a bucket listing for S3 and a PROPFIND for
    // WebDAV, and never the secret.
    QVERIFY(logView(*w)->toPlainText().contains(s3 ? QStringLiteral("GET /site?") : QStringLiteral("PROPFIND ")));
    QVERIFY(!logView(*w)->toPlainText().contains(site.password));

    QTest::mouseClick(uploadButton(*w), Qt::LeftButton);
    for (const QString& entry : std::as_const(m_calendar.requiredFiles)) {
        const QString name = remoteFileName(entry);
        const QByteArray sent =
            s3 ? bucket.object(QStringLiteral("cal/") + name) : fileBytes(dav.files() + QStringLiteral("/cal/") + name);
        QVERIFY2(sent == fileBytes(m_calendar.folder + entry), qPrintable(name));
    }
    QTRY_VERIFY(viewNames(remoteView(*w)).contains(QStringLiteral("club events.html")));
    if (s3)
        QVERIFY2(!bucket.checkLog().contains(QStringLiteral("REFUSED")), qPrintable(bucket.checkLog()));
    w->close();
    // Closing disconnects the client; QTRY because the state changes only later.
    QTRY_COMPARE(w->client()->state(), FtpState::Disconnected);
}

QTEST_MAIN(TestWindowUpload)
#include "tst_remoteserverupload.moc"
