// "Remote Server" with its real libcurl client against servers on 127.0.0.1: the road from
// "My Sites" through "Connect" into a folder and "Upload Files Here", the bytes on the server,
// a wrong password, an unknown host, an untrusted certificate, a server that never answers,
// and a server killed during an upload followed by a retry.
// With DATELARK_SHOTS set to a folder, also saves pictures of the window after the upload.
#include "calendardocument.h"
#include "dialogs.h"
#include "mainwindow.h"
#include "proxysettings.h"
#include "publish/remoteserverdialog.h"
#include "publish/sitesdialog.h"
#include "serverprofiles.h"
#include "settingsstore.h"
#include "testservers.h"
#include "uploadrules.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace datelark;
using namespace datelark::ui;
using namespace datelark::test;

namespace {

QStringList viewNames(const QTreeWidget* view)
{
    QStringList names;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        names << view->topLevelItem(i)->text(0);
    return names;
}

} // namespace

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

private:
    ServerProfile profile(const QString& name, int port, int protocol = 0) const
    {
        ServerProfile p;
        p.ItemName = name;
        p.HostName = QStringLiteral("127.0.0.1");
        p.Username = m_user;
        p.Password = m_password;
        p.SavePassword = true;
        p.PassiveMode = true;
        p.Port = port;
        p.Protocol = protocol;
        p.Timeout = 10;
        return p;
    }
    // The upload window once "Connect" or a test has made it.
    RemoteServerDialog* window() const
    {
        return m_main->findChild<RemoteServerDialog*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QTemporaryDir m_work;
    TestCertificates m_certs;
    QString m_root;
    QString m_user = QStringLiteral("dluser");
    QString m_password = QStringLiteral("Wind0w-Pass");
    PyFtpServer m_plain;
    SavedCalendar m_calendar;
    std::unique_ptr<CalendarDocument> m_document;
    std::unique_ptr<SettingsStore> m_registry;
    std::unique_ptr<MainWindow> m_main; // owns "My Sites" and "Remote Server"
};

void TestWindowUpload::initTestCase()
{
    QVERIFY(m_work.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_work.filePath(QStringLiteral("xdg"))));
    Dialogs::setTestMode(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QString error;
    QVERIFY2(m_certs.make(m_work.filePath(QStringLiteral("certs")), &error), qPrintable(error));
    m_root = m_work.filePath(QStringLiteral("root"));
    QVERIFY(writePatternFile(m_root + QStringLiteral("/site/calendar/old.flv"), 7, 9));
    QVERIFY(writePatternFile(m_root + QStringLiteral("/site/index.html"), 100));
    QVERIFY2(m_plain.start(PyFtpServer::Plain, m_root, m_user, m_password, {}, &error), qPrintable(error));

    m_calendar = makeSavedCalendar(m_work.filePath(QStringLiteral("cal")), 3 * 1024 * 1024 + 5, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(writePatternFile(m_calendar.folder + QStringLiteral("media/old.flv"), 300, 1));
    QVERIFY(writePatternFile(m_calendar.folder + QStringLiteral("media/new.flv"), 300, 2));
    m_calendar.requiredFiles << QStringLiteral("media/old.flv") << QStringLiteral("media/new.flv");

    m_registry = std::make_unique<SettingsStore>(m_work.filePath(QStringLiteral("registry.ini")));
    m_main = std::make_unique<MainWindow>(*m_registry);

    // The saved calendar is the open document.
    documentLoading = true;
    m_document = std::make_unique<CalendarDocument>(AppFolders::forApplicationFolder(QStringLiteral(DATELARK_APP_DIR)));
    documentLoading = false;
    m_document->setDocumentFolder(m_calendar.folder);
    m_document->setDocumentName(QStringLiteral("club events.xml"));
    m_document->setModified(false);
    setCurrentDocument(m_document.get());
}

void TestWindowUpload::cleanup()
{
    Dialogs::clearRecords();
    if (window())
        window()->close();
}

void TestWindowUpload::cleanupTestCase()
{
    m_main.reset();
    setCurrentDocument(nullptr);
}

void TestWindowUpload::connectBrowseAndUpload()
{
    ServerProfile site = profile(QStringLiteral("Local FTP"), m_plain.port());
    site.HostDirName = QStringLiteral("/site");
    ServerProfiles stored;
    stored.serverList = {site};
    stored.saveServers();

    // "My Sites", the profile, "Connect".
    m_main->showMySites(m_calendar.requiredFiles);
    SitesDialog* sites = m_main->findChild<SitesDialog*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(sites && sites->isVisible());
    sites->tvServers->setCurrentItem(sites->tvServers->topLevelItem(0));
    QTest::mouseClick(sites->btnOk, Qt::LeftButton);
    QVERIFY(!sites->isVisible());
    RemoteServerDialog* w = window();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->statusLine->text(), QStringLiteral("Connected"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Remote Server - Local FTP"));
    QCOMPARE(w->pathLine->text(), QStringLiteral("Remote Path: /site"));
    QCOMPARE(viewNames(w->remoteView),
             (QStringList{QStringLiteral(".."), QStringLiteral("calendar"), QStringLiteral("index.html")}));
    QVERIFY(w->loglistview->toPlainText().contains(QStringLiteral("PASS ****")));
    QVERIFY(!w->loglistview->toPlainText().contains(m_password));

    // Into the folder the calendar belongs in.
    w->remoteView->setCurrentItem(w->remoteView->topLevelItem(1));
    QTest::keyClick(w->remoteView, Qt::Key_Return);
    QTRY_COMPARE(w->pathLine->text(), QStringLiteral("Remote Path: /site/calendar"));
    QTRY_COMPARE(viewNames(w->remoteView), (QStringList{QStringLiteral(".."), QStringLiteral("old.flv")}));

    QTest::mouseClick(w->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(w->statusLine->text(), QStringLiteral("Done."));
    QVERIFY(!w->fileProgress->isVisible());
    for (const QString& entry : std::as_const(m_calendar.requiredFiles)) {
        const QString name = remoteFileName(entry);
        const QString onServer = m_root + QStringLiteral("/site/calendar/") + name;
        if (name == QLatin1String("old.flv")) {
            QCOMPARE(QFileInfo(onServer).size(), 7); // there before: kept
            continue;
        }
        QVERIFY2(fileBytes(onServer) == fileBytes(m_calendar.folder + entry), qPrintable(name));
    }
    QVERIFY(w->progressLine->text().endsWith(QStringLiteral(" complete")));
    // The view shows the folder with the files.
    QTRY_VERIFY(viewNames(w->remoteView).contains(QStringLiteral("club events.html")));
    QVERIFY(viewNames(w->remoteView).contains(QStringLiteral("backdrop.jpg")));

    const QString shots = qEnvironmentVariable("DATELARK_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        w->resize(620, 460);
        QTest::qWait(300);
        QVERIFY(w->grab().save(shots + QStringLiteral("/remote-server.png")));
        w->tabs->setCurrentIndex(1);
        QTest::qWait(300);
        QVERIFY(w->grab().save(shots + QStringLiteral("/remote-server-log.png")));
        w->tabs->setCurrentIndex(0);
    }
}

void TestWindowUpload::wrongPasswordAndUnknownHost()
{
    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    ServerProfile wrong = profile(QStringLiteral("Wrong"), m_plain.port());
    wrong.Password = QStringLiteral("not-it");
    QVERIFY(!w->connectServer(wrong));
    QCOMPARE(w->statusLine->text(), QStringLiteral("Error Connecting"));
    QVERIFY(Dialogs::shownMessages().contains(QString::fromLatin1(LoginErrorMessage)));

    Dialogs::clearRecords();
    ServerProfile nowhere = profile(QStringLiteral("Nowhere"), 21);
    nowhere.HostName = QStringLiteral("no-such-host.invalid");
    QVERIFY(!w->connectServer(nowhere));
    QCOMPARE(w->statusLine->text(), QStringLiteral("Error Connecting"));
    QCOMPARE(Dialogs::shownMessages(), QStringList{QString::fromLatin1(SiteNotFoundMessage)});
    QVERIFY(w->loglistview->toPlainText().contains(QStringLiteral("Host not found.")));
}

void TestWindowUpload::untrustedCertificateIsAsked()
{
    QString error;
    PyFtpServer tls;
    QVERIFY2(tls.start(PyFtpServer::Explicit, m_root, m_user, m_password, m_certs.selfSignedBoth, &error),
             qPrintable(error));
    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    ServerProfile p = profile(QStringLiteral("TLS"), tls.port(), 2);
    Dialogs::setNextAnswer(QMessageBox::No);
    QVERIFY(!w->connectServer(p));
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    const QString question = Dialogs::shownMessages().at(0);
    QVERIFY2(question.contains(QStringLiteral("SHA-256 fingerprint")) &&
                 question.contains(QStringLiteral("Issuer: ")) && question.contains(QStringLiteral("Valid: ")),
             qPrintable(question));
    // Nothing of the login went out before the answer.
    QVERIFY(!w->loglistview->toPlainText().contains(QStringLiteral("USER ")));
    QCOMPARE(w->statusLine->text(), QStringLiteral("Error Connecting"));

    Dialogs::clearRecords();
    Dialogs::setNextAnswer(QMessageBox::Yes);
    QVERIFY(w->connectServer(p));
    QCOMPARE(w->statusLine->text(), QStringLiteral("Connected"));
    // Remembered: not asked again.
    Dialogs::clearRecords();
    QVERIFY(w->connectServer(p));
    QVERIFY(Dialogs::shownMessages().isEmpty());
    w->close();
}

void TestWindowUpload::silentServerEndsWithAMessage()
{
    QTcpServer silent; // accepts and never says a word
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    ServerProfile p = profile(QStringLiteral("Silent"), silent.serverPort());
    p.Timeout = 2;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!w->connectServer(p));
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(w->statusLine->text(), QStringLiteral("Error Connecting"));
    QVERIFY2(w->loglistview->toPlainText().contains(QStringLiteral("did not answer")),
             qPrintable(w->loglistview->toPlainText()));
}

void TestWindowUpload::relayProxyIsNotSupported()
{
    // The proxy settings of the proxy window apply; a "Relay" is refused, not ignored.
    ProxySettings relay;
    relay.proxyHostName = QStringLiteral("127.0.0.1");
    relay.proxyPort = QStringLiteral("9");
    relay.proxyType = QStringLiteral("Relay");
    saveProxy(relay);
    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    ServerProfile p = profile(QStringLiteral("Relayed"), m_plain.port());
    QVERIFY(!w->connectServer(p));
    saveProxy(ProxySettings());
    QCOMPARE(w->statusLine->text(), QStringLiteral("Error Connecting"));
    QVERIFY2(w->loglistview->toPlainText().contains(QStringLiteral("\"Relay\" is not supported")),
             qPrintable(w->loglistview->toPlainText()));
    QVERIFY(w->connectServer(p));
}

void TestWindowUpload::serverKilledDuringUploadThenRetry()
{
    QString error;
    const SavedCalendar cal = makeSavedCalendar(m_work.filePath(QStringLiteral("cal-killed")), 4 * 1024 * 1024, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString root = m_work.filePath(QStringLiteral("killroot"));
    QDir().mkpath(root);
    PyFtpServer slow;
    QVERIFY2(slow.start(PyFtpServer::Plain, root, m_user, m_password, {}, &error, 256 * 1024), qPrintable(error));
    const int port = slow.port();

    RemoteServerDialog* w = m_main->remoteServerDialog();
    w->show();
    w->setRequiredFiles(cal.requiredFiles, cal.folder);
    ServerProfile p = profile(QStringLiteral("Killed"), port);
    QVERIFY(w->connectServer(p));
    // The big picture goes first (the list's last entry); the server dies while it travels.
    QTimer::singleShot(800, [&slow] { slow.stop(); });
    QTest::mouseClick(w->RzBitBtn1, Qt::LeftButton);
    QVERIFY2(w->statusLine->text().startsWith(QStringLiteral("Done with errors: ")), qPrintable(w->statusLine->text()));
    QVERIFY(w->loglistview->toPlainText().contains(QStringLiteral("FAILED: backdrop.jpg")));
    // Never a truncated file under the real name.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/backdrop.jpg")));

    PyFtpServer again;
    QVERIFY2(again.start(PyFtpServer::Plain, root, m_user, m_password, {}, &error, 0, port), qPrintable(error));
    QVERIFY(w->connectServer(p));
    QTest::mouseClick(w->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(w->statusLine->text(), QStringLiteral("Done."));
    for (const QString& entry : cal.requiredFiles)
        QVERIFY2(fileBytes(root + u'/' + entry) == fileBytes(cal.folder + entry), qPrintable(entry));
}

QTEST_MAIN(TestWindowUpload)
#include "tst_remoteserverupload.moc"
