// WebDavClient against Apache's mod_dav on 127.0.0.1, with Basic and Digest logins.

#include "publish/uploadmanifest.h"
#include "publish/uploadrules.h"
#include "publish/webdavclient.h"

#include "httpservers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace datelark;
using namespace datelark::test;

class TestWebDavClient : public QObject {
    Q_OBJECT

private:
    // Holds the server roots ("server", "rclone"), uploaded sources under "local/" and generated
    // sites under "sites/"; it lives for the whole test case, so files left by one test are still
    // there in the next.
    QTemporaryDir m_dir;
    ApacheDav m_server;
    RcloneDav m_rclone;
    const QString m_user = QStringLiteral("site");
    // The password has a colon, a space and a non-ASCII letter, so both Basic and Digest logins
    // must carry it through intact.
    const QString m_password = QStringLiteral("pa:ss wörd");

    // Builds WebDAV settings whose host URL ends in the login as its path segment; an empty
    // password falls back to m_password, so this helper cannot ask for an empty one.
    FtpConnectionSettings settings(const QString& login, int port = 0, const QString& password = QString()) const
    {
        FtpConnectionSettings s;
        s.host = QStringLiteral("http://127.0.0.1:%1/%2").arg(port ? port : m_server.port()).arg(login);
        s.protocol = FtpProtocol::WebDav;
        s.user = m_user;
        s.password = password.isEmpty() ? m_password : password;
        s.timeoutSecs = 20;
        return s;
    }

    // Returns the written path, or an empty string if writing failed; a name starting "../sites/"
    // reaches out of local/ and overwrites a file of a generated site.
    QString localFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("local/") + name);
        return writeFile(path, bytes) ? path : QString();
    }

private Q_SLOTS:
    // Runs once before every test; if either server fails to start, its error text is reported and
    // no test runs. Both servers share one user and password.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(m_server.start(m_dir.filePath(QStringLiteral("server")), m_user, m_password, &error),
                 qPrintable(error));
        QVERIFY2(m_rclone.start(m_dir.filePath(QStringLiteral("rclone")), m_user, m_password, &error),
                 qPrintable(error));
    }

    // "apache" (Basic login below /basic) or "rclone" (its root): the settings and where the
    // server keeps a remote path's file.
    FtpConnectionSettings serverSettings(const QString& server, QString* files, int port = 0) const
    {
        if (server == QLatin1String("apache")) {
            *files = m_server.files();
            return settings(QStringLiteral("basic"), port);
        }
        *files = m_rclone.files();
        FtpConnectionSettings s = settings(QString(), port ? port : m_rclone.port());
        s.host = QStringLiteral("http://127.0.0.1:%1").arg(port ? port : m_rclone.port());
        return s;
    }

    // A site of three files in a folder of its own.
    QString makeSite(const QString& name)
    {
        // pic.jpg at 150000 bytes is the only file over 100000, the figure the relay tests pass,
        // and it is the file those tests expect to fail.
        const QString folder = m_dir.filePath(QStringLiteral("sites/") + name);
        QDir().mkpath(folder);
        for (const auto& [file, bytes] :
             {std::pair{"cal.xml", QByteArray("<calendar/>")}, std::pair{"cal.html", QByteArray("<html></html>")},
              std::pair{"pic.jpg", QByteArray(150000, 'p')}}) {
            QFile f(folder + u'/' + QLatin1String(file));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        return folder;
    }

    // Each row picks the path segment of the login, and so the login scheme; refusesAWrongPassword
    // reuses these rows.
    void uploadsIntoMissingFoldersAndReplaces_data()
    {
        QTest::addColumn<QString>("login");
        QTest::newRow("basic") << QStringLiteral("basic");
        QTest::newRow("digest") << QStringLiteral("digest");
    }

    void uploadsIntoMissingFoldersAndReplaces()
    {
        QFETCH(QString, login);
        WebDavClient client;
        QStringList commands;
        connect(&client, &FtpClient::commandSent, [&](const QString& c) { commands << c; });
        QSignalSpy listed(&client, &FtpClient::listReceived);
        // A successful connect also lists once, which the spy counts before it is cleared.
        QCOMPARE(client.waitForDone(client.connectToServer(settings(login))).errorText, QString());
        QCOMPARE(client.state(), FtpState::Connected);
        QCOMPARE(listed.size(), 1);

        // Three levels are missing on the server, one of them with a space, so at least three
        // MKCOL requests must precede the upload.
        const QString folder = QStringLiteral("/%1/cal endar/deep").arg(login);
        const QString target = folder + QStringLiteral("/events.xml");
        const QByteArray first(70000, 'a');
        FtpResult r = client.waitForDone(client.upload(localFile(QStringLiteral("one.xml"), first), target));
        QVERIFY2(r.ok(), qPrintable(r.errorText));
        QCOMPARE(fileBytes(m_server.files() + target), first);
        QVERIFY(commands.filter(QStringLiteral("MKCOL")).size() >= 3);
        // The MOVE shows the bytes go to another name first and are then moved onto the target;
        // the listing below checks no such name remains.
        QVERIFY(!commands.filter(QStringLiteral("MOVE")).isEmpty());

        // The replacement is 11 bytes against 70000, so any leftover tail of the first upload
        // would fail the comparison.
        const QByteArray second = "<calendar/>";
        r = client.waitForDone(client.upload(localFile(QStringLiteral("two.xml"), second), target));
        QVERIFY2(r.ok(), qPrintable(r.errorText));
        QCOMPARE(fileBytes(m_server.files() + target), second);

        listed.clear();
        QVERIFY(client.waitForDone(client.listFolder(folder)).ok());
        QCOMPARE(listed.size(), 1);
        const auto entries = listed.at(0).at(1).value<QList<FtpEntry>>();
        QCOMPARE(entries.size(), 1); // no temporary file left behind
        QCOMPARE(entries.at(0).name, QStringLiteral("events.xml"));
        QCOMPARE(entries.at(0).size, second.size());
        QVERIFY(entries.at(0).modified.isValid());

        // ".." is taken from the folder listed last, here "/login/cal endar", whose only entry
        // must be the folder "deep".
        QVERIFY(client.waitForDone(client.listFolder(QStringLiteral(".."))).ok());
        const auto parent = listed.last().at(1).value<QList<FtpEntry>>();
        QCOMPARE(parent.size(), 1);
        QVERIFY(parent.at(0).isFolder);
        QCOMPARE(parent.at(0).name, QStringLiteral("deep"));

        QSignalSpy attributes(&client, &FtpClient::attributesReceived);
        QVERIFY(client.waitForDone(client.queryAttributes(target)).ok());
        QCOMPARE(attributes.size(), 1);
        QCOMPARE(attributes.at(0).at(0).value<FtpFileAttributes>().size, second.size());
        // A missing file still counts as success but emits no attributes, so the spy stays at one.
        QVERIFY(client.waitForDone(client.queryAttributes(folder + QStringLiteral("/missing.xml"))).ok());
        QCOMPARE(attributes.size(), 1);
        QVERIFY(client.waitForDone(client.disconnectFromServer()).ok());
        QCOMPARE(client.state(), FtpState::Disconnected);
    }

    void refusesAWrongPassword_data() { uploadsIntoMissingFoldersAndReplaces_data(); }

    void uploadSendsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("apache") << QStringLiteral("apache");
        QTest::newRow("rclone") << QStringLiteral("rclone");
    }

    // Runs the sync on both backends: a first pass sends all three files and leaves the manifest,
    // a second sends nothing, then one local edit and one remote deletion must send exactly those
    // two.
    void uploadSendsOnlyWhatChanged()
    {
        QFETCH(QString, server);
        QString files;
        const FtpConnectionSettings s = serverSettings(server, &files);
        const QString local = makeSite(QStringLiteral("sync-") + server);
        const QString remote = QStringLiteral("/sync");
        const QStringList required{QStringLiteral("cal.xml"), QStringLiteral("cal.html"), QStringLiteral("pic.jpg")};
        WebDavClient client;
        QVERIFY(client.waitForDone(client.connectToServer(s)).ok());
        QStringList log;
        const auto upload = [&] {
            log.clear();
            // The callback gathers each log line's text so the UNCHANGED lines can be counted.
            return uploadRequiredFiles(client, required, local, remote,
                                       [&log](const UploadLogLine& l) { log << l.text; });
        };
        UploadReport r = upload();
        QCOMPARE(r.failed, 0);
        QCOMPARE(r.summary(), QStringLiteral("Sent 3 files, 0 unchanged"));
        QVERIFY(QFileInfo::exists(files + remote + u'/' + QLatin1String(ManifestName)));

        r = upload();
        QCOMPARE(r.summary(), QStringLiteral("Sent 0 files, 3 unchanged"));
        QCOMPARE(log.filter(QStringLiteral("UNCHANGED: ")).size(), 3);

        // Overwrites the site's own cal.xml through the "../sites" path of localFile.
        localFile(QStringLiteral("../sites/sync-") + server + QStringLiteral("/cal.xml"), "<calendar>1</calendar>");
        // Deleting the server copy checks that a file missing remotely is sent again although the
        // manifest still lists it.
        QVERIFY(QFile::remove(files + remote + QStringLiteral("/pic.jpg")));
        r = upload();
        QCOMPARE(r.summary(), QStringLiteral("Sent 2 files, 1 unchanged"));
        QCOMPARE(fileBytes(files + remote + QStringLiteral("/cal.xml")), QByteArray("<calendar>1</calendar>"));
        QCOMPARE(fileBytes(files + remote + QStringLiteral("/pic.jpg")), QByteArray(150000, 'p'));

        UploadOptions all;
        all.sendAll = true;
        // sendAll ignores the manifest and sends all three files again; the log callback does
        // nothing here.
        r = uploadRequiredFiles(
            client, required, local, remote, [](auto&) {}, {}, all);
        QCOMPARE(r.summary(), QStringLiteral("Sent 3 files, 0 unchanged"));
    }

    void droppedConnectionIsRetriedOnce_data() { uploadSendsOnlyWhatChanged_data(); }

    void droppedConnectionIsRetriedOnce()
    {
        QFETCH(QString, server);
        QString files;
        // The relay forwards to whichever backend this row tests.
        const int target = server == QLatin1String("apache") ? m_server.port() : m_rclone.port();
        CuttingRelay relay;
        // libcurl itself sends a request once more when a reused connection dies: the second
        // cut is ours to retry.
        QVERIFY(relay.start(target, 100000, 2));
        WebDavClient client;
        QVERIFY(client.waitForDone(client.connectToServer(serverSettings(server, &files, relay.port()))).ok());
        QStringList replies;
        connect(&client, &FtpClient::replyReceived, [&](const QString&, int, const QString& t) { replies << t; });
        // 600000 bytes is well above the 100000 passed to the relay, so the upload runs into both
        // cuts.
        const QByteArray bytes(600000, 'r');
        const QString path = QStringLiteral("/retry/big.jpg");
        const FtpResult r = client.waitForDone(client.upload(localFile(QStringLiteral("big.jpg"), bytes), path));
        QVERIFY2(r.ok(), qPrintable(r.errorText + u'\n' + replies.join(u'\n')));
        // Exactly two cuts: one resent by libcurl, one by the client, which reports it in a single
        // reply line.
        QCOMPARE(relay.cuts(), 2);
        QCOMPARE(fileBytes(files + path), bytes);
        QCOMPARE(replies.filter(QStringLiteral("The connection dropped; sending big.jpg once more.")).size(), 1);
    }

    void cutEveryTimeFailsAndTheNextUploadCompletes_data() { uploadSendsOnlyWhatChanged_data(); }

    // A clean upload first, then pic.jpg grows to 300000 bytes and a stale part file is planted;
    // through a relay that keeps cutting, only pic.jpg fails and the old copy stays, and a later
    // direct upload sends just that file and leaves no part file behind.
    void cutEveryTimeFailsAndTheNextUploadCompletes()
    {
        QFETCH(QString, server);
        QString files;
        const FtpConnectionSettings direct = serverSettings(server, &files);
        const QString local = makeSite(QStringLiteral("cut-") + server);
        const QString remote = QStringLiteral("/cutsite");
        const QStringList required{QStringLiteral("cal.xml"), QStringLiteral("cal.html"), QStringLiteral("pic.jpg")};
        {
            WebDavClient client;
            QVERIFY(client.waitForDone(client.connectToServer(direct)).ok());
            // All three files must arrive here, since later counts assume the remote site is
            // complete.
            QCOMPARE(uploadRequiredFiles(client, required, local, remote, [](auto&) {}).sent, 3);
        }
        const QByteArray oldPicture = fileBytes(files + remote + QStringLiteral("/pic.jpg"));
        // A new picture, different in size and content, so the next run must send it.
        localFile(QStringLiteral("../sites/cut-") + server + QStringLiteral("/pic.jpg"), QByteArray(300000, 'q'));
        // A temporary name an earlier cut left behind.
        {
            QFile part(files + remote + QStringLiteral("/.cal.html.part"));
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write("<ht");
        }

        CuttingRelay relay;
        QVERIFY(
            relay.start(direct.host.contains(QStringLiteral("/basic")) ? m_server.port() : m_rclone.port(), 100000));
        QString ignored;
        WebDavClient cut;
        QVERIFY(cut.waitForDone(cut.connectToServer(serverSettings(server, &ignored, relay.port()))).ok());
        QStringList log;
        UploadReport r =
            uploadRequiredFiles(cut, required, local, remote, [&log](const UploadLogLine& l) { log << l.text; });
        // Only pic.jpg, over 100000 bytes, fails; the two small files still go through the relay.
        QCOMPARE(r.failed, 1);
        QVERIFY2(log.filter(QStringLiteral("FAILED: pic.jpg: The connection to the server was lost")).size() == 1,
                 qPrintable(log.join(u'\n')));
        QVERIFY(relay.cuts() >= 2); // tried once more
        QCOMPARE(fileBytes(files + remote + QStringLiteral("/pic.jpg")), oldPicture);

        WebDavClient client;
        QVERIFY(client.waitForDone(client.connectToServer(direct)).ok());
        log.clear();
        r = uploadRequiredFiles(client, required, local, remote, [&log](const UploadLogLine& l) { log << l.text; });
        // The manifest was updated for the files that arrived, so only pic.jpg is still due.
        QCOMPARE(r.summary(), QStringLiteral("Sent 1 file, 2 unchanged"));
        QCOMPARE(fileBytes(files + remote + QStringLiteral("/pic.jpg")), QByteArray(300000, 'q'));
        // Hidden files are included because the part names start with a dot.
        QCOMPARE(QDir(files + remote).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList());
    }

    void refusesAWrongPassword()
    {
        QFETCH(QString, login);
        WebDavClient client;
        // Passing port 0 keeps the Apache port while the wrong password replaces m_password.
        const FtpResult r = client.waitForDone(client.connectToServer(settings(login, 0, QStringLiteral("wrong"))));
        QCOMPARE(r.errorCode, int(FtpLoginFailed));
        // A refused login leaves the client disconnected, not half connected.
        QCOMPARE(client.state(), FtpState::Disconnected);
    }

    void missingProxyIsNamed_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("web") << QStringLiteral("Web Standard");
        QTest::newRow("socks") << QStringLiteral("Socks5");
    }

    // Told as for FTP: which proxy did not answer, and what to do.
    void missingProxyIsNamed()
    {
        QFETCH(QString, type);
        // The proxy points at a port from freePort(), with no proxy started on it.
        FtpConnectionSettings s = settings(QStringLiteral("basic"));
        s.proxy.host = QStringLiteral("127.0.0.1");
        s.proxy.port = QString::number(freePort());
        s.proxy.type = type;
        WebDavClient client;
        const FtpResult r = client.waitForDone(client.connectToServer(s));
        QCOMPARE(r.errorCode, int(FtpProxyFailed));
        const QString expected =
            QStringLiteral("The proxy server 127.0.0.1:%1 (%2) did not answer").arg(s.proxy.port, type);
        QVERIFY2(r.errorText.startsWith(expected), qPrintable(r.errorText));
    }

    // A replacement far larger than the relay's 200000 cuts fails and must leave the earlier page
    // untouched on the server.
    void cutUploadLeavesTheOldFile()
    {
        const QString target = QStringLiteral("/basic/cut/page.html");
        const QByteArray old = "<p>old</p>";
        {
            WebDavClient client;
            QVERIFY(client.waitForDone(client.connectToServer(settings(QStringLiteral("basic")))).ok());
            QVERIFY(client.waitForDone(client.upload(localFile(QStringLiteral("old.html"), old), target)).ok());
        }
        CuttingRelay relay;
        QVERIFY(relay.start(m_server.port(), 200000));
        WebDavClient client;
        QVERIFY(client.waitForDone(client.connectToServer(settings(QStringLiteral("basic"), relay.port()))).ok());
        const FtpResult r =
            client.waitForDone(client.upload(localFile(QStringLiteral("big.html"), QByteArray(2000000, 'x')), target));
        QVERIFY(!r.ok());
        QVERIFY(relay.cuts() >= 1); // libcurl tries a request cut on a reused connection once more
        QCOMPARE(fileBytes(m_server.files() + target), old);
    }
};

// Runs the tests with a non-GUI application object; the moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWebDavClient)
#include "tst_webdavclient.moc"
