// WebDavClient against Apache's mod_dav on 127.0.0.1, with Basic and Digest logins.

#include "httpservers.h"
#include "webdavclient.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace datelark;
using namespace datelark::test;

class TestWebDavClient : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ApacheDav m_server;
    const QString m_user = QStringLiteral("site");
    const QString m_password = QStringLiteral("pa:ss wörd");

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

    QString localFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("local/") + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(m_server.start(m_dir.filePath(QStringLiteral("server")), m_user, m_password, &error),
                 qPrintable(error));
    }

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
        QCOMPARE(client.waitForDone(client.connectToServer(settings(login))).errorText, QString());
        QCOMPARE(client.state(), FtpState::Connected);
        QCOMPARE(listed.size(), 1);

        const QString folder = QStringLiteral("/%1/cal endar/deep").arg(login);
        const QString target = folder + QStringLiteral("/events.xml");
        const QByteArray first(70000, 'a');
        FtpResult r = client.waitForDone(client.upload(localFile(QStringLiteral("one.xml"), first), target));
        QVERIFY2(r.ok(), qPrintable(r.errorText));
        QCOMPARE(fileBytes(m_server.files() + target), first);
        QVERIFY(commands.filter(QStringLiteral("MKCOL")).size() >= 3);
        QVERIFY(!commands.filter(QStringLiteral("MOVE")).isEmpty());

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

        QVERIFY(client.waitForDone(client.listFolder(QStringLiteral(".."))).ok());
        const auto parent = listed.last().at(1).value<QList<FtpEntry>>();
        QCOMPARE(parent.size(), 1);
        QVERIFY(parent.at(0).isFolder);
        QCOMPARE(parent.at(0).name, QStringLiteral("deep"));

        QSignalSpy attributes(&client, &FtpClient::attributesReceived);
        QVERIFY(client.waitForDone(client.queryAttributes(target)).ok());
        QCOMPARE(attributes.size(), 1);
        QCOMPARE(attributes.at(0).at(0).value<FtpFileAttributes>().size, second.size());
        QVERIFY(client.waitForDone(client.queryAttributes(folder + QStringLiteral("/missing.xml"))).ok());
        QCOMPARE(attributes.size(), 1);
        QVERIFY(client.waitForDone(client.disconnectFromServer()).ok());
        QCOMPARE(client.state(), FtpState::Disconnected);
    }

    void refusesAWrongPassword_data() { uploadsIntoMissingFoldersAndReplaces_data(); }

    void refusesAWrongPassword()
    {
        QFETCH(QString, login);
        WebDavClient client;
        const FtpResult r = client.waitForDone(client.connectToServer(settings(login, 0, QStringLiteral("wrong"))));
        QCOMPARE(r.errorCode, int(FtpLoginFailed));
        QCOMPARE(client.state(), FtpState::Disconnected);
    }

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

QTEST_GUILESS_MAIN(TestWebDavClient)
#include "tst_webdavclient.moc"
