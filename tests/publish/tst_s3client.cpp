// S3Client against s3rver on 127.0.0.1, behind a check that recomputes every request's
// Signature V4 and payload hash and refuses a wrong one.

#include "publish/s3client.h"
#include "publish/uploadrules.h"

#include "httpservers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace datelark;
using namespace datelark::test;

// Each slot makes its own S3Client against the one server started in initTestCase; the checks also
// read the server's check log, where a request with a bad signature or payload hash shows as
// REFUSED.
class TestS3Client : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    S3Server m_server;

    // The settings every slot connects with; only the secret can be swapped, which
    // refusesAWrongSecret does. The start folder holds a space, so bucket "site" and prefix "pre
    // fix" both have to be encoded.
    FtpConnectionSettings settings(const QString& secret = QString::fromLatin1(S3Server::SecretKey)) const
    {
        FtpConnectionSettings s;
        s.host = QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
        s.protocol = FtpProtocol::S3;
        s.region = QStringLiteral("eu-central-1");
        s.user = QString::fromLatin1(S3Server::AccessKey);
        s.password = secret;
        s.initialFolder = QStringLiteral("/site/pre fix");
        // Twenty seconds for each wait on the local server.
        s.timeoutSecs = 20;
        return s;
    }

    // Writes the bytes under local/ in the temporary folder and returns the path, or an empty path
    // if writing failed.
    QString localFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("local/") + name);
        return writeFile(path, bytes) ? path : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(m_server.start(m_dir.filePath(QStringLiteral("server")), &error), qPrintable(error));
    }

    void uploadsListsAndReplaces()
    {
        S3Client client;
        QSignalSpy listed(&client, &FtpClient::listReceived);
        // waitForDone blocks until the call's result is in; the log text is added to any error so
        // a refusal is seen at once.
        FtpResult r = client.waitForDone(client.connectToServer(settings()));
        QVERIFY2(r.ok(), qPrintable(r.errorText + m_server.checkLog()));
        QCOMPARE(client.state(), FtpState::Connected);
        // After connecting, the remote path is the start folder as given, space included.
        QCOMPARE(client.remotePath(), QStringLiteral("/site/pre fix"));

        // Names that need encoding in the path and in the listing's query.
        const QByteArray page = "<html>é</html>";
        // 300000 bytes of 0xff, which is not valid UTF-8.
        const QByteArray picture(300000, '\xff');
        const struct {
            QString key;
            QByteArray bytes;
            QString type;
        } files[] = {
            {QStringLiteral("cal/index.html"), page, QStringLiteral("text/html; charset=utf-8")},
            {QStringLiteral("cal/a b+c (1).jpg"), picture, QStringLiteral("image/jpeg")},
            {QStringLiteral("cal/sub/feed.ics"), "BEGIN:VCALENDAR", QStringLiteral("text/calendar")},
        };
        for (const auto& f : files) {
            // The same local file "f" is rewritten for each entry; the key is relative to the
            // start folder.
            r = client.waitForDone(client.upload(localFile(QStringLiteral("f"), f.bytes), f.key));
            QVERIFY2(r.ok(), qPrintable(r.errorText + m_server.checkLog()));
            // Inside the bucket, each key gets the prefix "pre fix/" in front.
            QCOMPARE(m_server.object(QStringLiteral("pre fix/") + f.key), f.bytes);
            // Each object's metadata must hold the content type expected for its name.
            QVERIFY2(m_server.metadata(QStringLiteral("pre fix/") + f.key).contains(f.type),
                     qPrintable(m_server.metadata(QStringLiteral("pre fix/") + f.key)));
        }
        // A second upload to an existing key replaces the object.
        QVERIFY(client.waitForDone(client.upload(localFile(QStringLiteral("g"), "<html/>"), files[0].key)).ok());
        QCOMPARE(m_server.object(QStringLiteral("pre fix/cal/index.html")), QByteArray("<html/>"));

        listed.clear();
        QVERIFY(client.waitForDone(client.listFolder(QStringLiteral("cal"))).ok());
        // One listReceived per listing, with the listed path as argument 0 and the entries as
        // argument 1.
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.at(0).at(0).toString(), QStringLiteral("/site/pre fix/cal"));
        QMap<QString, FtpEntry> byName;
        for (const FtpEntry& e : listed.at(0).at(1).value<QList<FtpEntry>>())
            byName.insert(e.name, e);
        QCOMPARE(byName.keys(),
                 (QStringList{QStringLiteral("a b+c (1).jpg"), QStringLiteral("index.html"), QStringLiteral("sub")}));
        QVERIFY(byName.value(QStringLiteral("sub")).isFolder);
        // 7 is the size of "<html/>", the replacement, not that of the first page.
        QCOMPARE(byName.value(QStringLiteral("index.html")).size, 7);
        QCOMPARE(byName.value(QStringLiteral("a b+c (1).jpg")).size, picture.size());

        QSignalSpy attributes(&client, &FtpClient::attributesReceived);
        // Relative to the folder listed last.
        QVERIFY(client.waitForDone(client.queryAttributes(QStringLiteral("a b+c (1).jpg"))).ok());
        QCOMPARE(attributes.size(), 1);
        QCOMPARE(attributes.at(0).at(0).value<FtpFileAttributes>().size, picture.size());
        // A name that does not exist still gives an ok result, but no attributesReceived is
        // emitted.
        QVERIFY(client.waitForDone(client.queryAttributes(QStringLiteral("none.xml"))).ok());
        QCOMPARE(attributes.size(), 1);

        listed.clear();
        QVERIFY(client.waitForDone(client.listFolder(QStringLiteral("/"))).ok());
        // Listing "/" gives buckets, and the first is "site".
        QCOMPARE(listed.at(0).at(1).value<QList<FtpEntry>>().value(0).name, QStringLiteral("site"));

        const QString log = m_server.checkLog();
        QVERIFY2(!log.contains(QLatin1String("REFUSED")), qPrintable(log));
        // In the path a space becomes %20, "+" becomes %2B and the parentheses become %28 and %29;
        // in the query the prefix's slashes become %2F.
        QVERIFY2(log.contains(QLatin1String("OK PUT /site/pre%20fix/cal/a%20b%2Bc%20%281%29.jpg")), qPrintable(log));
        QVERIFY2(log.contains(QLatin1String("list-type=2&prefix=pre%20fix%2Fcal%2F")), qPrintable(log));
    }

    // The server's own hash (the ETag of a single-part PUT) decides; no manifest is written.
    void uploadSendsOnlyWhatChanged()
    {
        // The local site folder: localFile writes under local/, so "../site/x" lands here as
        // m_dir/site/x.
        const QString local = m_dir.filePath(QStringLiteral("site"));
        const QStringList required{QStringLiteral("cal.xml"), QStringLiteral("cal.html"), QStringLiteral("pic.jpg")};
        localFile(QStringLiteral("../site/cal.xml"), "<calendar/>");
        localFile(QStringLiteral("../site/cal.html"), "<html/>");
        localFile(QStringLiteral("../site/pic.jpg"), QByteArray(50000, 'p'));
        S3Client client;
        QVERIFY(client.waitForDone(client.connectToServer(settings())).ok());
        const QString remote = QStringLiteral("/site/sync");
        QStringList log;
        const auto upload = [&] {
            log.clear();
            // uploadRequiredFiles sends the list from the local folder to the remote one and
            // returns a report; log collects each line's text for the checks below.
            return uploadRequiredFiles(client, required, local, remote,
                                       [&log](const UploadLogLine& l) { log << l.text; });
        };
        // The first run sends all three files; the second, with nothing changed, sends none.
        QCOMPARE(upload().summary(), QStringLiteral("Sent 3 files, 0 unchanged"));
        const UploadReport again = upload();
        QVERIFY2(again.summary() == QStringLiteral("Sent 0 files, 3 unchanged"),
                 qPrintable(log.join(u'\n') + m_server.checkLog()));
        QCOMPARE(m_server.object(QStringLiteral("sync/.datelark-sums")), QByteArray("<missing>"));

        // Another program puts as many other bytes under one name: its ETag tells.
        QVERIFY(client
                    .waitForDone(client.upload(localFile(QStringLiteral("other.jpg"), QByteArray(50000, 'o')),
                                               remote + QStringLiteral("/pic.jpg")))
                    .ok());
        // Same 50000-byte size but other bytes: only pic.jpg is sent again, exactly one line
        // starts "UPLOADING: ", and the local bytes are back on the server.
        QCOMPARE(upload().summary(), QStringLiteral("Sent 1 file, 2 unchanged"));
        QCOMPARE(log.filter(QStringLiteral("UPLOADING: ")).size(), 1);
        QCOMPARE(m_server.object(QStringLiteral("sync/pic.jpg")), QByteArray(50000, 'p'));
        QVERIFY(!m_server.checkLog().contains(QLatin1String("REFUSED")));
    }

    void refusesAWrongSecret()
    {
        S3Client client;
        const FtpResult r = client.waitForDone(client.connectToServer(settings(QStringLiteral("not the secret"))));
        // The bad secret comes out as FtpLoginFailed with the server's SignatureDoesNotMatch text,
        // and the client ends disconnected.
        QCOMPARE(r.errorCode, int(FtpLoginFailed));
        QVERIFY2(r.errorText.contains(QLatin1String("SignatureDoesNotMatch")), qPrintable(r.errorText));
        QCOMPARE(client.state(), FtpState::Disconnected);
        // The refused request is the GET on bucket "site" made while connecting.
        QVERIFY(m_server.checkLog().contains(QLatin1String("REFUSED GET /site?")));
    }
};

QTEST_GUILESS_MAIN(TestS3Client)
#include "tst_s3client.moc"
