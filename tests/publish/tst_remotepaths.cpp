// Paths, names and addresses on the server, without a server or libcurl.

#include "publish/curlhttpclient.h"
#include "publish/remotepaths.h"

#include <QtTest>

using namespace datelark;

// Qt Test runs each private slot as a test; a slot named X_data fills a table of rows, and slot X
// then runs once per row. It reads the columns with QFETCH, and QTEST compares its result against
// the named column.
class TestRemotePaths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resolve_data();
    void resolve();
    void hostNames_data();
    void hostNames();
    void remoteNames();
    void urls_data();
    void urls();
    void webAddresses_data();
    void webAddresses();
    void uploadRenames_data();
    void uploadRenames();
};

void TestRemotePaths::resolve_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resolved");
    // Rows pin the rules of resolveRemotePath: an absolute path ignores the base, "." is dropped
    // and ".." removes one folder. For example, "/www/cal" with "./../img/./b.png" goes to "/www",
    // then gives "/www/img/b.png".
    QTest::newRow("relative") << "/www"
                              << "cal/a.xml"
                              << "/www/cal/a.xml";
    QTest::newRow("absolute") << "/www"
                              << "/other/a.xml"
                              << "/other/a.xml";
    QTest::newRow("dot and dot-dot") << "/www/cal"
                                     << "./../img/./b.png"
                                     << "/www/img/b.png";
    // ".." never climbs above "/": "../../x" from "/" gives "/x", and ".." alone stays "/".
    QTest::newRow("above the root") << "/"
                                    << "../../x"
                                    << "/x";
    QTest::newRow("parent of root") << "/"
                                    << ".."
                                    << "/";
    // A trailing slash is dropped and doubled slashes collapse, so results contain no empty
    // segments.
    QTest::newRow("trailing slash") << "/www"
                                    << "cal/"
                                    << "/www/cal";
    QTest::newRow("doubled slashes") << "/www"
                                     << "a//b"
                                     << "/www/a/b";
    // A base without a leading slash stays relative: "home/bob" with "../x" gives "home/x", and an
    // empty base gives "a" with no slash added.
    QTest::newRow("relative login folder") << "home/bob"
                                           << "../x"
                                           << "home/x";
    QTest::newRow("empty relative base") << ""
                                         << "a"
                                         << "a";
}

void TestRemotePaths::resolve()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QTEST(resolveRemotePath(base, path), "resolved");
}

void TestRemotePaths::hostNames_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");
    // Names, IPv4 and IPv6 literals pass; a blank anywhere, a scheme prefix or an empty string
    // fails.
    QTest::newRow("name") << "ftp.example-1.com" << true;
    QTest::newRow("ipv4") << "127.0.0.1" << true;
    QTest::newRow("ipv6") << "::1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank inside") << "bad host" << false;
    QTest::newRow("leading blank") << " ftp.example.com" << false;
    QTest::newRow("url") << "ftp://example.com" << false;
    // A 254-character name is refused, so whatever length limit applies lies below that.
    QTest::newRow("too long") << QString(254, u'a') << false;
}

void TestRemotePaths::hostNames()
{
    QFETCH(QString, host);
    QTEST(isValidHostName(host), "valid");
}

void TestRemotePaths::remoteNames()
{
    // Non-ASCII letters, blanks, "&" and "/" are accepted, while CR/LF, tab and DEL are refused.
    // The CR/LF row shows why: such a name would end the FTP command line and start another one,
    // here DELE.
    QVERIFY(isValidRemoteName(QStringLiteral("/www/Grüße & co.xml")));
    QVERIFY(!isValidRemoteName(QStringLiteral("a.xml\r\nDELE b.xml")));
    QVERIFY(!isValidRemoteName(QStringLiteral("a\tb")));
    QVERIFY(!isValidRemoteName(QStringLiteral("a") + QChar(0x7F)));
}

void TestRemotePaths::urls_data()
{
    QTest::addColumn<FtpProtocol>("protocol");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QByteArray>("url");
    // FTP: "%2F" makes the path absolute, the login folder is the start otherwise.
    QTest::newRow("ftp absolute folder") << FtpProtocol::Ftp << "h"
                                         << "/www/cal" << true << QByteArray("ftp://h:21/%2Fwww/cal/");
    // A folder URL always ends in a slash and a file URL never does, so the root "/" becomes
    // "%2F/".
    QTest::newRow("ftp root") << FtpProtocol::Ftp << "h"
                              << "/" << true << QByteArray("ftp://h:21/%2F/");
    // A relative path stays under the login folder, and blanks are percent-encoded as %20.
    QTest::newRow("ftp relative file") << FtpProtocol::Ftp << "h"
                                       << "cal/a b.xml" << false << QByteArray("ftp://h:21/cal/a%20b.xml");
    // "#", "?" and "%" are escaped so they are read as part of the name, not as fragment, query or
    // escape.
    QTest::newRow("ftp escaped name") << FtpProtocol::Ftp << "h"
                                      << "/x/#?%.xml" << false << QByteArray("ftp://h:21/%2Fx/%23%3F%25.xml");
    // Explicit TLS keeps the ftp scheme and port 21; only implicit TLS switches to ftps and port
    // 990.
    QTest::newRow("explicit tls") << FtpProtocol::FtpSslData << "h"
                                  << "/" << true << QByteArray("ftp://h:21/%2F/");
    QTest::newRow("implicit tls") << FtpProtocol::FtpSslImplicit << "h"
                                  << "/a" << false << QByteArray("ftps://h:990/%2F/a");
    // SFTP paths need no "%2F" because the path after the host is already absolute; an empty path
    // means the home folder "~/".
    QTest::newRow("sftp absolute") << FtpProtocol::Sftp << "h"
                                   << "/www/a.xml" << false << QByteArray("sftp://h:22/www/a.xml");
    QTest::newRow("sftp home") << FtpProtocol::Sftp << "h"
                               << "" << true << QByteArray("sftp://h:22/~/");
    // An IPv6 host is put in brackets so its colons are not read as the port separator.
    QTest::newRow("ipv6 host") << FtpProtocol::Ftp << "::1"
                               << "/" << true << QByteArray("ftp://[::1]:21/%2F/");
}

void TestRemotePaths::urls()
{
    QFETCH(FtpProtocol, protocol);
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(bool, folder);
    // defaultPort picks the port, serverUrl builds scheme, host and port, and remoteUrl appends
    // the encoded path, so each row checks all three together.
    QTEST(remoteUrl(serverUrl(protocol, host, defaultPort(protocol)), protocol, path, folder), "url");
}

void TestRemotePaths::webAddresses_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("origin"); // empty: not a web address
    // A bare host gets https.
    QTest::newRow("no scheme is https") << "dav.example.com" << 0 << QByteArray("https://dav.example.com");
    // Blanks are trimmed, scheme and host are lower-cased and the path is dropped, leaving only
    // the origin.
    QTest::newRow("scheme in lower case")
        << " HTTP://Dav.Example.com/site " << 0 << QByteArray("http://dav.example.com");
    QTest::newRow("port of the address") << "http://h:8080/x" << 0 << QByteArray("http://h:8080");
    QTest::newRow("port of the profile") << "https://h" << 8443 << QByteArray("https://h:8443");
    // The profile's port is used only when the address has none: 81 beats 82 here, while 8443
    // fills in above.
    QTest::newRow("the address's port wins") << "http://h:81" << 82 << QByteArray("http://h:81");
    QTest::newRow("ipv6") << "http://[::1]:9000/dav" << 0 << QByteArray("http://[::1]:9000");
    // Port 443 stays in the origin even though it is https's default.
    QTest::newRow("ipv6, port of the profile") << "https://[fe80::1]" << 443 << QByteArray("https://[fe80::1]:443");
    // Non-web schemes and a missing host give an empty QUrl, which the test maps to an empty
    // QByteArray.
    QTest::newRow("ftp is not one") << "ftp://h" << 0 << QByteArray();
    QTest::newRow("no host") << "https://" << 0 << QByteArray();
}

void TestRemotePaths::webAddresses()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    const QUrl url = webAddress(host);
    // The origin is rebuilt from the scheme plus hostAndPort, so the rows check both webAddress's
    // parsing and hostAndPort's port choice and brackets.
    QTEST(url.isEmpty() ? QByteArray() : url.scheme().toLatin1() + "://" + hostAndPort(url, port), "origin");
}

void TestRemotePaths::uploadRenames_data()
{
    QTest::addColumn<FtpProtocol>("protocol");
    QTest::addColumn<bool>("moveAside");
    QTest::addColumn<QByteArrayList>("commands");
    // Without moving aside, FTP sends just the RNFR/RNTO pair, naming both files without their
    // folder.
    QTest::newRow("ftp") << FtpProtocol::Ftp << false << QByteArrayList{"RNFR .a b.xml.part", "RNTO a b.xml"};
    // The old file is moved aside, not removed: a refused rename can put it back.
    QTest::newRow("ftp onto a refusing server")
        << FtpProtocol::FtpSsl << true
        << QByteArrayList{"*DELE /www/.a b.xml.old", "*RNFR /www/a b.xml", "*RNTO /www/.a b.xml.old",
                          "RNFR /www/.a b.xml.part", "RNTO /www/a b.xml",  "*DELE /www/.a b.xml.old"};
    // SFTP names whole paths, quoted, and cannot rename onto an existing file.
    QTest::newRow("sftp") << FtpProtocol::Sftp << false
                          << QByteArrayList{
                                 "*rm \"/www/.a b.xml.old\"", "*rename \"/www/a b.xml\" \"/www/.a b.xml.old\"",
                                 "rename \"/www/.a b.xml.part\" \"/www/a b.xml\"", "*rm \"/www/.a b.xml.old\""};
}

void TestRemotePaths::uploadRenames()
{
    QFETCH(FtpProtocol, protocol);
    QFETCH(bool, moveAside);
    // "../a b.xml" against "/www/cal" resolves to "/www/a b.xml". The temp name is that file name
    // with a leading dot and ".part", in the same folder.
    const UploadNames names = uploadNames(QStringLiteral("/www/cal"), QStringLiteral("../a b.xml"));
    QCOMPARE(names.target, QStringLiteral("/www/a b.xml"));
    QCOMPARE(names.folder, QStringLiteral("/www"));
    QCOMPARE(names.tempPath, QStringLiteral("/www/.a b.xml.part"));
    QTEST(renameCommands(protocol, names, moveAside), "commands");
    // A relative login folder keeps the names relative; quotes and backslashes are escaped.
    const UploadNames relative = uploadNames(QString(), QStringLiteral("say \"hi\\\".xml"));
    // With an empty login folder the temp path has no folder part.
    QCOMPARE(relative.tempPath, QStringLiteral(".say \"hi\\\".xml.part"));
    // Index 2 is the main rename, after the rm and move-aside; inside the quotes each '"' becomes
    // '\"' and each '\' becomes '\\'.
    QCOMPARE(renameCommands(FtpProtocol::Sftp, relative, false).at(2),
             QByteArray("rename \".say \\\"hi\\\\\\\".xml.part\" \"say \\\"hi\\\\\\\".xml\""));
    // restoreCommands renames ".old" back onto the target, with both steps starred.
    QCOMPARE(restoreCommands(FtpProtocol::Ftp, names),
             (QByteArrayList{"*RNFR /www/.a b.xml.old", "*RNTO /www/a b.xml"}));
}

// A main with a QCoreApplication and no GUI; the moc include is needed because a Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestRemotePaths)
#include "tst_remotepaths.moc"
