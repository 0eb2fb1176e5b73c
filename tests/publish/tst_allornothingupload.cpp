// An upload that fails part-way leaves every file on the server as it was, for FTP, WebDAV
// (Apache and rclone) and S3: the connection is cut, every time, just before a chosen request
// of the sending or of the putting in place, and the next upload completes.

#include "publish/curlftpclient.h"
#include "publish/s3client.h"
#include "publish/uploadrules.h"
#include "publish/webdavclient.h"

#include "httpservers.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace datelark;
using namespace datelark::test;

// Runs the FTP, Apache, rclone and S3 servers once for all rows; each row uploads into its own
// server folder and local folder so rows never see each other's files.
class TestAllOrNothingUpload : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    PyFtpServer m_ftp;
    ApacheDav m_apache;
    RcloneDav m_rclone;
    S3Server m_s3;
    const QString m_user = QStringLiteral("site");
    const QString m_password = QStringLiteral("Secr3t-Pass");

    // Any kind other than ftp, apache or rclone is treated as S3.
    int serverPort(const QString& kind) const
    {
        if (kind == QLatin1String("ftp"))
            return m_ftp.port();
        if (kind == QLatin1String("apache"))
            return m_apache.port();
        if (kind == QLatin1String("rclone"))
            return m_rclone.port();
        return m_s3.port();
    }

    FtpConnectionSettings settings(const QString& kind, int port) const
    {
        if (kind == QLatin1String("ftp"))
            return loopbackConnection(port, FtpProtocol::Ftp, m_user, m_password, 15);
        FtpConnectionSettings s;
        s.timeoutSecs = 15;
        if (kind == QLatin1String("s3")) {
            s.host = QStringLiteral("http://127.0.0.1:%1").arg(port);
            s.protocol = FtpProtocol::S3;
            s.user = QString::fromLatin1(S3Server::AccessKey);
            s.password = QString::fromLatin1(S3Server::SecretKey);
            return s;
        }
        s.host = QStringLiteral("http://127.0.0.1:%1%2")
                     .arg(port)
                     .arg(kind == QLatin1String("apache") ? QStringLiteral("/basic") : QString());
        s.protocol = FtpProtocol::WebDav;
        s.user = m_user;
        s.password = m_password;
        return s;
    }

    // Returns null when connecting fails, so each caller checks the result before using it. The
    // FTP client keeps its store file inside the temporary folder.
    std::unique_ptr<FtpClient> connectedClient(const QString& kind, int port)
    {
        std::unique_ptr<FtpClient> client;
        if (kind == QLatin1String("ftp")) {
            CurlFtpClientOptions o;
            o.storePath = m_dir.filePath(QStringLiteral("config/Datelark.ini"));
            client = std::make_unique<CurlFtpClient>(o);
        } else if (kind == QLatin1String("s3")) {
            client = std::make_unique<S3Client>();
        } else {
            client = std::make_unique<WebDavClient>();
        }
        const FtpResult r = client->waitForDone(client->connectToServer(settings(kind, port)));
        return r.ok() ? std::move(client) : nullptr;
    }

    // Every file of the folder, as the server gives it; temporary names under "hidden".
    static QMap<QString, QByteArray> site(FtpClient& client, const QString& folder, QStringList* hidden)
    {
        QList<FtpEntry> entries;
        // The listing arrives through listReceived while listFolder runs; the connection is
        // removed afterwards so later listings cannot write into the gone local list.
        const auto c = QObject::connect(&client, &FtpClient::listReceived,
                                        [&entries](const QString&, const QList<FtpEntry>& e) { entries = e; });
        const FtpResult listed = client.waitForDone(client.listFolder(folder));
        QObject::disconnect(c);
        QMap<QString, QByteArray> files;
        // A failed listing gives an empty map, which differs from any uploaded site.
        if (!listed.ok())
            return files;
        QTemporaryDir local;
        for (const FtpEntry& e : entries) {
            if (e.isFolder)
                continue;
            // Names ending in .part or .old are collected in hidden and not downloaded.
            if (e.name.endsWith(QLatin1String(".part")) || e.name.endsWith(QLatin1String(".old"))) {
                *hidden << e.name;
                continue;
            }
            const QString copy = local.filePath(e.name);
            if (client.waitForDone(client.download(folder + u'/' + e.name, copy)).ok())
                files.insert(e.name, fileBytes(copy));
            else
                files.insert(e.name, "(unreadable)");
        }
        return files;
    }

    void writeSite(const QString& folder, char fill)
    {
        const QList<QPair<QString, int>> files{
            {QStringLiteral("cal.xml"), 3000}, {QStringLiteral("cal.html"), 2000}, {QStringLiteral("pic.jpg"), 90000}};
        // Each file is size copies of fill followed by its name, e.g. cal.xml is 3000 bytes of
        // fill plus 7 bytes; fill 'a' and 'b' versions differ in every file.
        for (const auto& [name, size] : files) {
            QDir().mkpath(folder);
            QFile f(folder + u'/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(size, fill) + name.toUtf8());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        // The FTP root must exist before pyftpdlib starts.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("ftp"))));
        QVERIFY2(m_ftp.start(PyFtpServer::Plain, m_dir.filePath(QStringLiteral("ftp")), m_user, m_password, {}, &error),
                 qPrintable(error));
        QVERIFY2(m_apache.start(m_dir.filePath(QStringLiteral("apache")), m_user, m_password, &error),
                 qPrintable(error));
        QVERIFY2(m_rclone.start(m_dir.filePath(QStringLiteral("rclone")), m_user, m_password, &error),
                 qPrintable(error));
        QVERIFY2(m_s3.start(m_dir.filePath(QStringLiteral("s3")), &error), qPrintable(error));
    }

    void cutLeavesEveryFileAsItWas_data()
    {
        // Each kind gets four rows: the cut comes before sending the 2nd or 3rd file, or before
        // putting the 2nd or 3rd in place.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cutBefore"); // the request the relay never lets through
        // Files go out as pic.jpg, cal.html, cal.xml. Sending a file is a STOR or PUT of its
        // temporary name; putting it in place is a rename (FTP RNFR, WebDAV MOVE) or an S3
        // copy of that name.
        const QString stor = QStringLiteral("^STOR \\.%1\\.part");
        // Allows an optional path before the dotted temporary name.
        const QString rename = QStringLiteral("^RNFR (?:[^\\r\\n]*/)?\\.%1\\.part");
        const QString put = QStringLiteral("^PUT [^ ]*/\\.%1\\.part ");
        const QString move = QStringLiteral("^MOVE [^ ]*/\\.%1\\.part ");
        // For S3 the cut is matched on the copy request's header line that names the temporary
        // object.
        const QString copy = QStringLiteral("^x-amz-copy-source: [^\\r\\n]*/\\.%1\\.part");
        const QList<QPair<QString, QString>> kinds{{QStringLiteral("ftp"), stor + u'|' + rename},
                                                   {QStringLiteral("apache"), put + u'|' + move},
                                                   {QStringLiteral("rclone"), put + u'|' + move},
                                                   {QStringLiteral("s3"), put + u'|' + copy}};
        for (const auto& [kind, patterns] : kinds) {
            // No pattern contains '|' itself, so section splits each pair into the send and
            // put-in-place patterns. %1 takes the escaped name: ftp sending cal.html gives ^STOR
            // \.cal\.html\.part.
            const QString send = patterns.section(u'|', 0, 0), commit = patterns.section(u'|', 1, 1);
            const QString html = QStringLiteral("cal\\.html"), xml = QStringLiteral("cal\\.xml");
            QTest::addRow("%s: sending the 2nd file", qPrintable(kind)) << kind << send.arg(html);
            QTest::addRow("%s: sending the 3rd file", qPrintable(kind)) << kind << send.arg(xml);
            QTest::addRow("%s: putting the 2nd file in place", qPrintable(kind)) << kind << commit.arg(html);
            QTest::addRow("%s: putting the 3rd file in place", qPrintable(kind)) << kind << commit.arg(xml);
        }
    }

    void cutLeavesEveryFileAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cutBefore);
        // For the row "ftp: sending the 2nd file" the tag is "sending the 2nd file" and the folder
        // /aon-sending-the-2nd-file; S3 folders go under /site/.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).section(u':', 1).simplified();
        const QString folder = (kind == QLatin1String("s3") ? QStringLiteral("/site/") : QStringLiteral("/")) +
                               QStringLiteral("aon-") + QString(tag).replace(u' ', u'-');
        const QString local = m_dir.filePath(QStringLiteral("local/") + kind + u'/' + tag);
        const QStringList required{QStringLiteral("cal.xml"), QStringLiteral("cal.html"), QStringLiteral("pic.jpg")};
        writeSite(local, 'a');
        // The FTP folder is made on the server's disk, directly under the FTP root.
        if (kind == QLatin1String("ftp")) // the FTP upload makes no folders
            QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("ftp")) + folder));
        QStringList log;
        const auto logTo = [&log](const UploadLogLine& l) { log << l.text; };

        // The direct client bypasses the relay; its complete first upload gives the reference
        // state before.
        std::unique_ptr<FtpClient> direct = connectedClient(kind, serverPort(kind));
        QVERIFY(direct);
        QVERIFY2(uploadRequiredFiles(*direct, required, local, folder, logTo).failed == 0, qPrintable(log.join(u'\n')));
        QStringList hidden;
        const QMap<QString, QByteArray> before = site(*direct, folder, &hidden);
        for (const QString& name : required)
            QCOMPARE(before.value(name), fileBytes(local + u'/' + name));

        // Every file changes, so any file put in place by the cut upload would show in the
        // comparison.
        writeSite(local, 'b'); // every file changes
        CuttingRelay relay;
        // The relay forwards to the real server and cuts the connection at the first request
        // matching cutBefore; cuts() >= 1 proves the row really cut.
        QVERIFY(relay.startCuttingAt(serverPort(kind), QRegularExpression(cutBefore)));
        {
            // The cut client lives only in this block and is destroyed before the next upload.
            std::unique_ptr<FtpClient> cut = connectedClient(kind, relay.port());
            QVERIFY(cut);
            log.clear();
            const UploadReport r = uploadRequiredFiles(*cut, required, local, folder, logTo);
            QVERIFY2(relay.cuts() >= 1, qPrintable(log.join(u'\n')));
            QVERIFY2(r.failed > 0, qPrintable(log.join(u'\n')));
            hidden.clear();
            // Read through the direct client; map equality means the same visible names with the
            // same bytes. Temporary names left by the cut are collected but not compared here.
            QCOMPARE(site(*direct, folder, &hidden), before);
            QCOMPARE(r.sent, 0);
            // Said once, at the end: after a failed send, or after a failed putting in place
            // that named the file.
            QVERIFY2(log.last().startsWith(QStringLiteral("The upload did not complete")) &&
                         log.last().endsWith(QStringLiteral("every file on the server was left as it was.")),
                     qPrintable(log.join(u'\n')));
        }

        // The next upload clears what the cut left and puts every file in place.
        log.clear();
        // Through the direct client all three changed files must be sent with no failure, and no
        // .part or .old name may remain.
        const UploadReport again = uploadRequiredFiles(*direct, required, local, folder, logTo);
        QVERIFY2(again.failed == 0, qPrintable(log.join(u'\n')));
        QCOMPARE(again.sent, 3);
        hidden.clear();
        const QMap<QString, QByteArray> after = site(*direct, folder, &hidden);
        for (const QString& name : required)
            QCOMPARE(after.value(name), fileBytes(local + u'/' + name));
        QCOMPARE(hidden, QStringList());
        // What was put in place counts as unchanged: the manifest, or S3's ETag of a copy.
        QCOMPARE(uploadRequiredFiles(*direct, required, local, folder, logTo).summary(),
                 QStringLiteral("Sent 0 files, 3 unchanged"));
    }
};

// Provides main for a test without a GUI application; QtTest runs initTestCase first, then each
// row of the data function.
QTEST_GUILESS_MAIN(TestAllOrNothingUpload)
#include "tst_allornothingupload.moc"
