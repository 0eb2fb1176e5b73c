// The user's store, the password cipher, the server profiles and the proxy settings.
#include "publish/passwordcipher.h"
#include "publish/proxysettings.h"
#include "publish/serverprofiles.h"
#include "util/errors.h"
#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include "testprofiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace datelark;
using datelark::test::makeProfile;

// Each slot gets a new temporary folder from init; the store file, the key file and the redirected
// config folder all live in it, so no slot sees another slot's data.
class TestStore : public QObject {
    Q_OBJECT

private:
    // Under "store/", a folder not made in advance; slots that write without mkpath show the store
    // creates it on first write.
    QString storePath() const { return m_dir->filePath(QStringLiteral("store/Datelark.ini")); }
    QString keyPath() const { return m_dir->filePath(QStringLiteral("store/datelark.key")); }
    // A store whose folder is a file: nothing can be written there.
    QString blockedStorePath() const
    {
        // Creates an empty plain file and returns a path beneath it; a file cannot hold entries,
        // so making the store's folder or file there fails.
        const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
        QFile f(blocker);
        f.open(QIODevice::WriteOnly);
        return blocker + QStringLiteral("/Datelark.ini");
    }
    // The store file's raw text, for checks on what must never appear in it, such as clear
    // passwords; empty if the file does not exist.
    QString allStoreText() const
    {
        QFile f(storePath());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    // The key path of a profile whose stored key name is name, below profileKey().
    QStringList profileKeyOf(const QString& name) const { return profileKey() + QStringList{name}; }
    // Port 21; slots change the other fields where they need to.
    static ServerProfile profile(const QString& name, const QString& host = QStringLiteral("ftp.example.com"))
    {
        return makeProfile(name, host, 21, 120);
    }

    // A pointer so init can put a new folder in place before each slot; the old folder is removed
    // when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    void init();

    // SettingsStore
    void valueNamesIgnoreLetterCase();
    void keyNamesAreSingleAndCaseSensitive();
    void deleteKeyTouchesOnlyThatKey();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void failedWriteIsNotSeenLater();

    // Cipher
    void cipherRoundTrip_data();
    void cipherRoundTrip();
    void cipherKeyFileIsPrivate();
    void damagedStoredFormsGiveEmptyPassword_data();
    void damagedStoredFormsGiveEmptyPassword();
    void damagedKeyFileIsReplaced();

    // Profiles
    void missingValuesTakeDefaults();
    void valueNamesOfAnyCaseAreRead();
    void profilesRoundTrip();
    void passwordNotSavedIsEmpty();
    void bookmarksAfterGapAreKept();
    void untitledProfiles();
    void deleteAndRenameTouchOnlyTheirKey();
    void awkwardNamesStayApart();
    void unwritableStoreRaisesError1();
    void badPortStopsLoadingAtThatProfile();
    void findByExactName();
    void lineBreaksAreNotStored_data();
    void lineBreaksAreNotStored();
    void existingKindsStayByteIdentical();
    void webKindsRoundTrip_data();
    void webKindsRoundTrip();
    void bucketAndPrefixOfS3Folder_data();
    void bucketAndPrefixOfS3Folder();

    // Proxy
    void proxyRoundTrip();
    void proxyKeyCreatedOnLoad();
    void proxyErrors();
};

void TestStore::init()
{
    // Replacing the pointer destroys the previous slot's folder and its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Anything that falls back to the user's folders lands in the test's own.
    qputenv("XDG_CONFIG_HOME", m_dir->filePath(QStringLiteral("xdg")).toUtf8());
}

void TestStore::valueNamesIgnoreLetterCase()
{
    SettingsStore store(storePath());
    const QStringList key{QStringLiteral("Software"), QStringLiteral("Test")};
    QVERIFY(store.writeString(key, QStringLiteral("Port"), QStringLiteral("21")));
    QCOMPARE(store.readString(key, QStringLiteral("port")), QStringLiteral("21"));
    QVERIFY(store.hasValue(key, QStringLiteral("PORT")));
    // Writing under another letter case replaces the value instead of adding a second one.
    QVERIFY(store.writeString(key, QStringLiteral("PORT"), QStringLiteral("2121")));
    // Only the latest spelling, "PORT", is listed.
    QCOMPARE(store.valueNames(key), QStringList{QStringLiteral("PORT")});
    // A second instance on the same file reads the new value.
    SettingsStore reread(storePath());
    QCOMPARE(reread.readString(key, QStringLiteral("Port")), QStringLiteral("2121"));
    QVERIFY(store.deleteValue(key, QStringLiteral("pOrT")));
    // reread was opened before the delete and still no longer sees the value, so an instance holds
    // no copy of the file made at opening.
    QVERIFY(!reread.hasValue(key, QStringLiteral("Port")));
}

void TestStore::keyNamesAreSingleAndCaseSensitive()
{
    SettingsStore store(storePath());
    const QStringList root{QStringLiteral("Root")};
    // Names with both slash kinds, a pair differing only in letter case, non-ASCII letters and
    // INI-like characters; each must stay one key name.
    const QStringList names{QStringLiteral("b\\c"), QStringLiteral("a/b"),      QStringLiteral("Site"),
                            QStringLiteral("site"), QStringLiteral("Ünï cødé"), QStringLiteral("100% ~^ [x]=y;z")};
    for (const QString& n : names)
        QVERIFY(store.writeString(root + QStringList{n}, QStringLiteral("v"), n));
    SettingsStore reread(storePath());
    const QStringList listed = reread.subKeys(root);
    // Six names give six keys: "Site" and "site" stay apart, and neither slash nor backslash
    // splits a name.
    QCOMPARE(listed.size(), names.size());
    for (const QString& n : names)
        QCOMPARE(reread.readString(root + QStringList{n}, QStringLiteral("v")), n);
    // Stable order: the same listing every time, letter case only breaking ties.
    QCOMPARE(reread.subKeys(root), listed);
    QVERIFY(listed.indexOf(QStringLiteral("a/b")) < listed.indexOf(QStringLiteral("b\\c")));
    // Neither slash made a nested key: there is no "a" or "b" under the root.
    QVERIFY(!reread.keyExists(root + QStringList{QStringLiteral("b")}));
    QVERIFY(!reread.keyExists(root + QStringList{QStringLiteral("a")}));
}

void TestStore::deleteKeyTouchesOnlyThatKey()
{
    SettingsStore store(storePath());
    const QStringList root{QStringLiteral("P")};
    // Four names that begin with "Site" or differ from it only in letter case.
    for (const QString& n :
         {QStringLiteral("Site"), QStringLiteral("Site 2"), QStringLiteral("Site/x"), QStringLiteral("site")})
        QVERIFY(store.writeString(root + QStringList{n}, QStringLiteral("v"), QStringLiteral("1")));
    QVERIFY(store.writeString(root + QStringList{QStringLiteral("Site"), QStringLiteral("Child")}, QStringLiteral("v"),
                              QStringLiteral("1")));
    // Deleting "Site" takes its child key with it and leaves every neighbour.
    QVERIFY(store.deleteKey(root + QStringList{QStringLiteral("Site")}));
    // "site" sorts before "Site 2", since letters are compared without case first.
    QCOMPARE(store.subKeys(root),
             (QStringList{QStringLiteral("site"), QStringLiteral("Site 2"), QStringLiteral("Site/x")}));
    QVERIFY(!store.keyExists(root + QStringList{QStringLiteral("Site"), QStringLiteral("Child")}));
    QVERIFY(store.keyExists(root));
    // An empty path is refused instead of clearing the whole store.
    QVERIFY(!store.deleteKey({})); // never the whole store
    // An empty key still exists once created.
    QVERIFY(store.createKey(root + QStringList{QStringLiteral("Empty")}));
    // createKey makes a key with no values, and a new instance still finds it, so empty keys reach
    // the file.
    QVERIFY(SettingsStore(storePath()).keyExists(root + QStringList{QStringLiteral("Empty")}));
}

void TestStore::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    // An empty value must not read back as the default that readString is given.
    QTest::newRow("empty") << QString();
    QTest::newRow("comma") << QStringLiteral("Hello, world");
    // Text in the shape QSettings uses for QVariant values in INI files; it must come back as
    // plain text.
    QTest::newRow("variant-like") << QStringLiteral("@Variant(\\0\\0)");
    QTest::newRow("quotes and equals") << QStringLiteral("a \"b\" = c; d");
    QTest::newRow("spaces around") << QStringLiteral("  padded  ");
    // Line breaks and surrounding spaces must survive the file format unchanged.
    QTest::newRow("line breaks") << QStringLiteral("one\r\ntwo");
    QTest::newRow("non-ascii") << QStringLiteral("Grüße 日本 €");
    QTest::newRow("backslashes") << QStringLiteral("C:\\sites\\cal");
}

void TestStore::valuesRoundTrip()
{
    QFETCH(QString, value);
    {
        SettingsStore store(storePath());
        QVERIFY(store.writeString({QStringLiteral("K")}, QStringLiteral("Comment"), value));
    }
    SettingsStore store(storePath());
    // Read under another letter case with "missing" as the default: the empty row passes only if
    // the stored empty value is found.
    QCOMPARE(store.readString({QStringLiteral("K")}, QStringLiteral("comment"), QStringLiteral("missing")), value);
}

void TestStore::failedWriteIsNotSeenLater()
{
    const QString path = blockedStorePath();
    SettingsStore store(path);
    // Failed writes return false, and neither the failing instance nor a new one shows the value
    // or the key afterwards.
    QVERIFY(!store.writeString({QStringLiteral("K")}, QStringLiteral("v"), QStringLiteral("1")));
    QVERIFY(!store.createKey({QStringLiteral("K2")}));
    QVERIFY(!store.hasValue({QStringLiteral("K")}, QStringLiteral("v")));
    QVERIFY(!store.keyExists({QStringLiteral("K2")}));
    SettingsStore other(path);
    QVERIFY(!other.keyExists({QStringLiteral("K")}));
}

void TestStore::cipherRoundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("empty") << QString();
    QTest::newRow("ascii") << QStringLiteral("s3cret pass!");
    QTest::newRow("non-ascii") << QStringLiteral("pässwörd-日本-€");
    QTest::newRow("long") << QString(500, u'x');
}

void TestStore::cipherRoundTrip()
{
    QFETCH(QString, password);
    const PasswordCipher cipher(keyPath());
    const QString stored = cipher.encrypt(password);
    // Every stored form starts with "dl1:" and holds only printable ASCII from 0x21 to 0x7E, so no
    // spaces, line breaks or control characters go into the store.
    QVERIFY(stored.startsWith(QLatin1String("dl1:")));
    for (QChar c : stored)
        QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7F, "stored form must be printable");
    // The clear password never appears inside its stored form.
    if (!password.isEmpty())
        QVERIFY(!stored.contains(password));
    QCOMPARE(cipher.decrypt(stored), password);
    // A fresh nonce each time: the same password never gives the same text twice.
    QVERIFY(cipher.encrypt(password) != stored);
    // A new cipher on the same key file reads the text, so the key lives in the file, not in the
    // object.
    QCOMPARE(PasswordCipher(keyPath()).decrypt(stored), password);
}

void TestStore::cipherKeyFileIsPrivate()
{
    const PasswordCipher cipher(keyPath());
    // With no key file yet, decrypting gives an empty password.
    QCOMPARE(cipher.decrypt(QStringLiteral("dl1:AAAA")), QString());
    QVERIFY2(!QFile::exists(keyPath()), "deciphering never makes a key");
    // Encrypting makes the key file: 32 bytes, readable and writable by its owner only.
    cipher.encrypt(QStringLiteral("x"));
    QFile key(keyPath());
    QCOMPARE(key.size(), 32);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(keyPath()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    // A key file opened up by someone is closed again on use.
    QVERIFY(::chmod(QFile::encodeName(keyPath()).constData(), 0644) == 0);
    // The next encrypt and decrypt work with the key file at 0644 and leave its mode at 0600
    // again.
    QCOMPARE(cipher.decrypt(cipher.encrypt(QStringLiteral("y"))), QStringLiteral("y"));
    QCOMPARE(::stat(QFile::encodeName(keyPath()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    // The default cipher keeps its key in the user's config folder.
    encryptPassword(QStringLiteral("z"));
    // encryptPassword, with no cipher object, keeps its key under XDG_CONFIG_HOME, which init
    // pointed into the slot's folder.
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("xdg/Quillmoor Software/datelark.key"))));
}

void TestStore::damagedStoredFormsGiveEmptyPassword_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("empty") << QStringLiteral("empty");
    QTest::newRow("no prefix") << QStringLiteral("noprefix");
    QTest::newRow("not base64") << QStringLiteral("garbage");
    QTest::newRow("truncated") << QStringLiteral("truncated");
    QTest::newRow("flipped byte") << QStringLiteral("flipped");
    QTest::newRow("other key") << QStringLiteral("otherkey");
    QTest::newRow("clear text") << QStringLiteral("clear");
}

void TestStore::damagedStoredFormsGiveEmptyPassword()
{
    QFETCH(QString, damage);
    const PasswordCipher cipher(keyPath());
    const QString good = cipher.encrypt(QStringLiteral("password"));
    QString stored;
    // Each row spoils a good stored form differently: the prefix dropped, text that is not base64,
    // the first 20 characters only, one bit flipped, another key, or the clear password. Every one
    // must decrypt to an empty string.
    if (damage == QLatin1String("noprefix"))
        stored = good.mid(4);
    else if (damage == QLatin1String("garbage"))
        stored = QStringLiteral("dl1:!!not base64!!");
    else if (damage == QLatin1String("truncated"))
        stored = good.left(20);
    else if (damage == QLatin1String("flipped")) {
        // Decodes the part after "dl1:", flips the lowest bit of its last byte and encodes it
        // again, so only one bit differs from the good form.
        QByteArray raw = QByteArray::fromBase64(good.mid(4).toLatin1());
        raw[raw.size() - 1] = char(raw.at(raw.size() - 1) ^ 1);
        stored = QStringLiteral("dl1:") + QString::fromLatin1(raw.toBase64());
    } else if (damage == QLatin1String("otherkey"))
        stored = PasswordCipher(m_dir->filePath(QStringLiteral("other.key"))).encrypt(QStringLiteral("password"));
    else if (damage == QLatin1String("clear"))
        stored = QStringLiteral("password");
    QCOMPARE(cipher.decrypt(stored), QString());
}

void TestStore::damagedKeyFileIsReplaced()
{
    // The key file holds 5 bytes instead of the 32 a key has.
    QDir().mkpath(QFileInfo(keyPath()).absolutePath());
    QFile key(keyPath());
    QVERIFY(key.open(QIODevice::WriteOnly));
    key.write("short");
    key.close();
    const PasswordCipher cipher(keyPath());
    // With that file nothing decrypts; the given string is only a well-formed "dl1:" text.
    QCOMPARE(cipher.decrypt(QStringLiteral("dl1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")), QString());
    // Encrypting replaces the short file with a new 32-byte key, and the result reads back.
    const QString stored = cipher.encrypt(QStringLiteral("pw"));
    QCOMPARE(QFileInfo(keyPath()).size(), 32);
    QCOMPARE(cipher.decrypt(stored), QStringLiteral("pw"));
}

void TestStore::missingValuesTakeDefaults()
{
    {
        SettingsStore store(storePath());
        // "key-a" gets only a host name, "key-b" no values at all.
        QVERIFY(store.writeString(profileKeyOf(QStringLiteral("key-a")), QStringLiteral("HostName"),
                                  QStringLiteral("ftp.a.com")));
        QVERIFY(store.createKey(profileKeyOf(QStringLiteral("key-b"))));
    }
    ServerProfiles p(storePath(), keyPath());
    p.load();
    // Both keys load as profiles, the empty one included, in key order.
    QCOMPARE(p.list.size(), 2);
    const ServerProfile& a = p.list.at(0);
    QCOMPARE(a.name, QStringLiteral("ftp.a.com")); // the host name, not the key's name
    // Missing values give port 21, timeout 60, plain FTP, no password and no bookmarks.
    QCOMPARE(a.port, 21);
    QCOMPARE(a.timeout, 60);
    QCOMPARE(a.protocol, FtpProtocol::Ftp);
    QCOMPARE(a.passiveMode, false); // missing flag reads false, unlike a new record
    QCOMPARE(a.password, QString());
    QVERIFY(a.bookmarks.isEmpty());
    // The empty key loads with an empty name and an empty host.
    QCOMPARE(p.list.at(1).name, QString());
    QCOMPARE(p.list.at(1).host, QString());
    QCOMPARE(ServerProfile().passiveMode, true);
}

void TestStore::valueNamesOfAnyCaseAreRead()
{
    {
        SettingsStore store(storePath());
        // Value names in any letter case are read as the names the loader looks for.
        QVERIFY(store.writeStrings(profileKeyOf(QStringLiteral("x")),
                                   {{QStringLiteral("ITEMNAME"), QStringLiteral("Mine")},
                                    {QStringLiteral("hostname"), QStringLiteral("h")},
                                    {QStringLiteral("Port"), QStringLiteral("2121")},
                                    {QStringLiteral("passivemode"), QStringLiteral("1")},
                                    {QStringLiteral("anonymous"), QStringLiteral("true")},
                                    {QStringLiteral("PROTOCOL"), QStringLiteral("3")}}));
    }
    ServerProfiles p(storePath(), keyPath());
    p.load();
    QCOMPARE(p.list.size(), 1);
    QCOMPARE(p.list.at(0).name, QStringLiteral("Mine"));
    QCOMPARE(p.list.at(0).port, 2121);
    // "1" turns passive mode on.
    QCOMPARE(p.list.at(0).passiveMode, true);
    QCOMPARE(p.list.at(0).anonymous, false); // only exactly "1" is true
    // Protocol number 3 reads as FtpSslData.
    QCOMPARE(p.list.at(0).protocol, FtpProtocol::FtpSslData);
}

void TestStore::profilesRoundTrip()
{
    ServerProfile s = profile(QStringLiteral("My Home Site"));
    s.userName = QStringLiteral("joe");
    s.password = QStringLiteral("pa55wörd");
    s.savePassword = true;
    s.remoteFolder = QStringLiteral("/public_html");
    s.localFolder = QStringLiteral("/home/joe/site");
    s.comment = QStringLiteral("main, site");
    s.port = 990;
    s.timeout = 30;
    s.protocol = FtpProtocol::FtpSslImplicit;
    s.anonymous = true;
    s.passiveMode = false;
    s.secure = true;
    s.keepAlive = true;
    s.bookmarks = {QStringLiteral("/a"), QStringLiteral("/b")};
    {
        ServerProfiles p(storePath(), keyPath());
        // A second plain profile, so saving and loading must keep both apart and in order.
        p.list = {s, profile(QStringLiteral("Second"))};
        p.save();
    }
    ServerProfiles p(storePath(), keyPath());
    p.load();
    QCOMPARE(p.list.size(), 2);
    const ServerProfile& r = p.list.at(0);
    QCOMPARE(r.name, s.name);
    QCOMPARE(r.host, s.host);
    QCOMPARE(r.userName, s.userName);
    QCOMPARE(r.password, s.password);
    QCOMPARE(r.remoteFolder, s.remoteFolder);
    QCOMPARE(r.localFolder, s.localFolder);
    QCOMPARE(r.comment, s.comment);
    QCOMPARE(r.port, 990);
    QCOMPARE(r.timeout, 30);
    QCOMPARE(r.protocol, FtpProtocol::FtpSslImplicit);
    QCOMPARE(r.anonymous, true);
    QCOMPARE(r.passiveMode, false);
    QCOMPARE(r.savePassword, true);
    QCOMPARE(r.secure, true);
    QCOMPARE(r.keepAlive, true);
    QCOMPARE(r.bookmarks, s.bookmarks);
    // Flags and numbers as the store's text; the password never in clear.
    SettingsStore raw(storePath());
    const QStringList key = profileKeyOf(QStringLiteral("My Home Site"));
    // Flags are stored as "1" and "0", the port as decimal text.
    QCOMPARE(raw.readString(key, QStringLiteral("Anonymous")), QStringLiteral("1"));
    QCOMPARE(raw.readString(key, QStringLiteral("PassiveMode")), QStringLiteral("0"));
    QCOMPARE(raw.readString(key, QStringLiteral("Port")), QStringLiteral("990"));
    // The password is stored as cipher text; neither the start of its clear form nor its
    // percent-encoded form appears anywhere in the file.
    QVERIFY(raw.readString(key, QStringLiteral("Password")).startsWith(QLatin1String("dl1:")));
    QVERIFY(!allStoreText().contains(QStringLiteral("pa55")));
    QVERIFY(!allStoreText().contains(QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("pa55wörd")))));
}

void TestStore::passwordNotSavedIsEmpty()
{
    ServerProfile s = profile(QStringLiteral("NoSave"));
    s.password = QStringLiteral("typed-only");
    s.savePassword = false;
    ServerProfiles p(storePath(), keyPath());
    p.list = {s};
    p.save();
    QCOMPARE(p.list.at(0).password, QStringLiteral("typed-only")); // memory keeps it
    SettingsStore raw(storePath());
    // The Password value is written, empty, rather than left out.
    QVERIFY(raw.hasValue(profileKeyOf(QStringLiteral("NoSave")), QStringLiteral("Password")));
    QCOMPARE(raw.readString(profileKeyOf(QStringLiteral("NoSave")), QStringLiteral("Password")), QString());
    QVERIFY(!allStoreText().contains(QStringLiteral("typed-only")));
    ServerProfiles again(storePath(), keyPath());
    again.load();
    // Loading gives an empty password.
    QCOMPARE(again.list.at(0).password, QString());
}

void TestStore::lineBreaksAreNotStored_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // Each row hides a second command behind a line break or a NUL in one field; none of it may
    // reach the store.
    QTest::newRow("host CR LF") << "host name" << QStringLiteral("ftp.example.com\r\nDELE keep.txt");
    QTest::newRow("user LF") << "user name" << QStringLiteral("bob\nPASS x\nDELE keep.txt");
    QTest::newRow("user CR") << "user name" << QStringLiteral("bob\rDELE keep.txt");
    QTest::newRow("password NUL") << "password" << QStringLiteral("pw") + QChar(0) + QStringLiteral("DELE keep.txt");
    QTest::newRow("remote folder") << "remote folder" << QStringLiteral("/www\r\nDELE keep.txt");
}

void TestStore::lineBreaksAreNotStored()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    ServerProfile bad = profile(QStringLiteral("Bad"));
    // "Bad" is given a password so the password row has one to replace.
    bad.savePassword = true;
    bad.password = QStringLiteral("pw");
    if (field == QLatin1String("host name"))
        bad.host = value;
    else if (field == QLatin1String("user name"))
        bad.userName = value;
    else if (field == QLatin1String("password"))
        bad.password = value;
    else
        bad.remoteFolder = value;
    ServerProfiles p(storePath(), keyPath());
    p.list = {bad, profile(QStringLiteral("Good"))};
    QString message;
    // save() reports the broken field by throwing DatelarkError; the message names the field and
    // the site.
    try {
        p.save();
    } catch (const DatelarkError& e) {
        message = e.message();
    }
    QCOMPARE(message, protocolBreakMessage(field, QStringLiteral("Bad")));
    QVERIFY(message.startsWith(QStringLiteral("The %1 of the site \"Bad\" holds a line break").arg(field)));
    ServerProfiles again(storePath(), keyPath());
    again.load();
    QCOMPARE(again.list.size(), 1); // the other profile is written all the same
    QCOMPARE(again.list.at(0).name, QStringLiteral("Good"));
    // The hidden command is nowhere in the file.
    QVERIFY(!allStoreText().contains(QStringLiteral("DELE")));
}

void TestStore::bookmarksAfterGapAreKept()
{
    const QStringList key = profileKeyOf(QStringLiteral("Gap"));
    {
        SettingsStore store(storePath());
        // Bookmark 1 is missing, leaving a gap before Bookmark 2.
        QVERIFY(store.writeStrings(key, {{QStringLiteral("ItemName"), QStringLiteral("Gap")},
                                         {QStringLiteral("Bookmark 0"), QStringLiteral("/zero")},
                                         {QStringLiteral("Bookmark 2"), QStringLiteral("/two")}}));
    }
    ServerProfiles p(storePath(), keyPath());
    p.load();
    // Reading stops at the first gap, so /two is not loaded.
    QCOMPARE(p.list.at(0).bookmarks, QStringList{QStringLiteral("/zero")});
    p.list[0].bookmarks.clear();
    // Saving with no bookmarks removes Bookmark 0 but leaves Bookmark 2, never read, in place.
    p.save();
    SettingsStore raw(storePath());
    QVERIFY(!raw.hasValue(key, QStringLiteral("Bookmark 0")));
    QCOMPARE(raw.readString(key, QStringLiteral("Bookmark 2")), QStringLiteral("/two"));
}

void TestStore::untitledProfiles()
{
    ServerProfiles p(storePath(), keyPath());
    // Two profiles without a name, told apart only by host.
    p.list = {profile(QStringLiteral("Named")), profile(QString(), QStringLiteral("host.b")),
              profile(QString(), QStringLiteral("host.c"))};
    p.save();
    SettingsStore raw(storePath());
    // Unnamed profiles are stored under "Untitled " followed by their position in the list: 1 and
    // 2 here.
    QCOMPARE(raw.subKeys(profileKey()),
             (QStringList{QStringLiteral("Named"), QStringLiteral("Untitled 1"), QStringLiteral("Untitled 2")}));
    {
        ServerProfiles again(storePath(), keyPath());
        again.load();
        QCOMPARE(again.list.size(), 3);
        // "ItemName" exists and is empty: the name stays empty, not the host name.
        QCOMPARE(again.list.at(1).name, QString());
        // Only "ItemName" being absent makes the loader fall back to the host, as
        // missingValuesTakeDefaults shows.
        QCOMPARE(again.list.at(1).host, QStringLiteral("host.b"));
    }
    // The named profile goes; the unnamed ones move up and are stored under their new
    // positions, without leaving their old keys behind to be read twice.
    p.remove(0);
    p.save();
    // After position 0 goes, host.b and host.c sit at 0 and 1 and are stored as "Untitled 0" and
    // "Untitled 1"; "Untitled 2" is gone.
    QCOMPARE(SettingsStore(storePath()).subKeys(profileKey()),
             (QStringList{QStringLiteral("Untitled 0"), QStringLiteral("Untitled 1")}));
    ServerProfiles again(storePath(), keyPath());
    again.load();
    QCOMPARE(again.list.size(), 2);
    QCOMPARE(again.list.at(0).host, QStringLiteral("host.b"));
    QCOMPARE(again.list.at(1).host, QStringLiteral("host.c"));
    // Deleting an unnamed profile removes its own key only.
    again.remove(0);
    // remove() writes at once: with no save() call, the key of position 0 is already gone from the
    // file.
    QCOMPARE(SettingsStore(storePath()).subKeys(profileKey()), QStringList{QStringLiteral("Untitled 1")});
}

void TestStore::deleteAndRenameTouchOnlyTheirKey()
{
    ServerProfiles p(storePath(), keyPath());
    p.list = {profile(QStringLiteral("Alpha")), profile(QStringLiteral("Beta")), profile(QStringLiteral("Gamma"))};
    p.save();
    // An unsaved change of another profile is not written by delete.
    p.list[2].host = QStringLiteral("unsaved.example.com");
    // remove() writes at once and removes Beta's key, while the host change to Gamma stays in
    // memory only.
    p.remove(1);
    QCOMPARE(p.list.size(), 2);
    // The list closes up: Gamma moves to position 1.
    QCOMPARE(p.list.at(1).name, QStringLiteral("Gamma"));
    SettingsStore raw(storePath());
    QCOMPARE(raw.subKeys(profileKey()), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
    QCOMPARE(raw.readString(profileKeyOf(QStringLiteral("Gamma")), QStringLiteral("HostName")),
             QStringLiteral("ftp.example.com"));

    // rename writes at once, under the new key name.
    p.rename(0, QStringLiteral("Alpha Site"));
    QCOMPARE(p.list.at(0).name, QStringLiteral("Alpha Site"));
    QCOMPARE(raw.subKeys(profileKey()), (QStringList{QStringLiteral("Alpha Site"), QStringLiteral("Gamma")}));
    // Renaming saves every profile.
    QCOMPARE(raw.readString(profileKeyOf(QStringLiteral("Gamma")), QStringLiteral("HostName")),
             QStringLiteral("unsaved.example.com"));

    p.remove(0);
    p.remove(0);
    QVERIFY(p.list.isEmpty());
    // Removing every profile leaves the profiles key itself, empty.
    QVERIFY(raw.keyExists(profileKey()));
    QVERIFY(raw.subKeys(profileKey()).isEmpty());
    p.remove(5); // out of range: nothing happens
}

void TestStore::awkwardNamesStayApart()
{
    ServerProfiles p(storePath(), keyPath());
    // Names differing only in letter case, or holding a backslash or a slash.
    p.list = {profile(QStringLiteral("Site"), QStringLiteral("one")),
              profile(QStringLiteral("site"), QStringLiteral("two")),
              profile(QStringLiteral("a\\b"), QStringLiteral("three")),
              profile(QStringLiteral("c/d"), QStringLiteral("four"))};
    p.save();
    QCOMPARE(SettingsStore(storePath()).subKeys(profileKey()).size(), 4);
    ServerProfiles again(storePath(), keyPath());
    again.load();
    QCOMPARE(again.list.size(), 4);
    for (const ServerProfile& s : p.list) {
        // indexOf matches the exact name, so each of the four finds its own host.
        const int i = again.indexOf(s.name);
        QVERIFY2(i >= 0, qPrintable(s.name));
        QCOMPARE(again.list.at(i).host, s.host);
    }
    // Removing "site" leaves "Site" in the store.
    again.remove(again.indexOf(QStringLiteral("site")));
    ServerProfiles third(storePath(), keyPath());
    third.load();
    QCOMPARE(third.list.size(), 3);
    QVERIFY(third.contains(QStringLiteral("Site")));
}

void TestStore::unwritableStoreRaisesError1()
{
    // The store path lies beneath a plain file, so save() cannot write it.
    ServerProfiles p(blockedStorePath(), keyPath());
    p.list = {profile(QStringLiteral("A"))};
    try {
        p.save();
        QFAIL("no error");
    } catch (const DatelarkError& e) {
        // The number stays as users know it; the reason follows it.
        const QString head = QStringLiteral("Error 1: Could not save the server profiles. ");
        // The message keeps "Error 1" and its set text, followed by a reason.
        QVERIFY2(e.message().startsWith(head) && e.message().size() > head.size(), qPrintable(e.message()));
    }
    // The failed save leaves the list in memory as it was and writes no profiles key.
    QCOMPARE(p.list.size(), 1);
    QVERIFY(!p.store().keyExists(profileKey()));
}

void TestStore::badPortStopsLoadingAtThatProfile()
{
    {
        SettingsStore store(storePath());
        // Three keys whose names sort as A, B and C; B's port is not a number.
        QVERIFY(
            store.writeString(profileKeyOf(QStringLiteral("A good")), QStringLiteral("ItemName"), QStringLiteral("A")));
        QVERIFY(store.writeStrings(
            profileKeyOf(QStringLiteral("B bad")),
            {{QStringLiteral("ItemName"), QStringLiteral("B")}, {QStringLiteral("Port"), QStringLiteral("21x")}}));
        QVERIFY(store.writeString(profileKeyOf(QStringLiteral("C after")), QStringLiteral("ItemName"),
                                  QStringLiteral("C")));
    }
    ServerProfiles p(storePath(), keyPath());
    try {
        // Loading throws on B's port.
        p.load();
        QFAIL("no error");
    } catch (const DatelarkError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("'21x' is not a valid integer value")), qPrintable(e.message()));
    }
    // Only A, read before B, is kept; C is never reached.
    QCOMPARE(p.list.size(), 1);
    QCOMPARE(p.list.at(0).name, QStringLiteral("A"));
}

void TestStore::findByExactName()
{
    ServerProfiles p(storePath(), keyPath());
    // Two profiles share "Home"; indexOf gives the first.
    p.list = {profile(QStringLiteral("Home")), profile(QStringLiteral("Work")), profile(QStringLiteral("Home"))};
    QCOMPARE(p.indexOf(QStringLiteral("Home")), 0);
    QCOMPARE(p.indexOf(QStringLiteral("Work")), 1);
    // Matching is case-sensitive, and an empty name is never found.
    QCOMPARE(p.indexOf(QStringLiteral("home")), -1);
    QVERIFY(p.contains(QStringLiteral("Work")));
    QVERIFY(!p.contains(QStringLiteral("WORK")));
    QVERIFY(!p.contains(QString()));
}

void TestStore::proxyRoundTrip()
{
    ProxySettings in;
    in.host = QStringLiteral("proxy.lan");
    in.login = QStringLiteral("me");
    in.password = QStringLiteral("proxy-sëcret");
    in.port = QStringLiteral("1080");
    in.type = QStringLiteral("Socks5");
    // saveProxy and loadProxy get the store and key paths explicitly here, not the user's default
    // ones.
    saveProxy(in, storePath(), keyPath());
    for (int i = 0; i < 3; ++i) { // survives any number of openings and saves
        const ProxySettings out = loadProxy(storePath(), keyPath());
        QCOMPARE(out.host, in.host);
        QCOMPARE(out.login, in.login);
        QCOMPARE(out.password, in.password);
        QCOMPARE(out.port, in.port);
        QCOMPARE(out.type, in.type);
        saveProxy(out, storePath(), keyPath());
    }
    const QStringList key = SettingsStore::path(keys::Proxy);
    SettingsStore raw(storePath());
    // The type is stored by its name; the password only as cipher text.
    QCOMPARE(raw.readString(key, QStringLiteral("proxytype")), QStringLiteral("Socks5"));
    QVERIFY(raw.readString(key, QStringLiteral("proxypassword")).startsWith(QLatin1String("dl1:")));
    QVERIFY(!allStoreText().contains(QStringLiteral("proxy-s")));
}

void TestStore::proxyKeyCreatedOnLoad()
{
    // Loading from an empty store gives all-empty settings that isSet() reports as unset, and
    // makes the proxy key.
    const ProxySettings p = loadProxy(storePath(), keyPath());
    QVERIFY(p.host.isEmpty() && p.password.isEmpty() && p.type.isEmpty());
    QVERIFY(!p.isSet());
    QVERIFY(SettingsStore(storePath()).keyExists(SettingsStore::path(keys::Proxy)));
    // The proxy type names in their set order.
    QCOMPARE(proxyTypeNames(),
             (QStringList{QStringLiteral("Socks4"), QStringLiteral("Socks5"), QStringLiteral("Web Standard"),
                          QStringLiteral("Relay"), QStringLiteral("Socks4a")}));
}

void TestStore::proxyErrors()
{
    // A store path beneath a plain file makes both load and save fail, each with its own numbered
    // message.
    const QString blocked = blockedStorePath();
    try {
        loadProxy(blocked, keyPath());
        QFAIL("no error");
    } catch (const DatelarkError& e) {
        QCOMPARE(e.message(), QStringLiteral("Error 4: Could not open the proxy data."));
    }
    try {
        saveProxy(ProxySettings{}, blocked, keyPath());
        QFAIL("no error");
    } catch (const DatelarkError& e) {
        QCOMPARE(e.message(), QStringLiteral("Error 2: Could not save the proxy data."));
    }
}

void TestStore::existingKindsStayByteIdentical()
{
    // Written by the program before WebDAV and S3 profiles existed; one profile holds a type
    // number off the list, flags, a comment and bookmarks.
    const QString fixture = QStringLiteral(DATELARK_TEST_DATA "/profiles/existing-kinds.ini");
    // The store folder has to exist before QFile::copy can put the fixture into it.
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    QVERIFY(QFile::copy(fixture, storePath()));
    // QFile::copy carries the fixture's permissions over; owner read and write let save() rewrite
    // the copy.
    QFile::setPermissions(storePath(), QFile::ReadOwner | QFile::WriteOwner);
    {
        ServerProfiles p(storePath(), keyPath());
        p.load();
        QCOMPARE(p.list.size(), 6);
        QCOMPARE(p.list.at(5).protocol, FtpProtocol(9));
        // Loading and saving with no change must give back the fixture byte for byte, with no
        // Region added to the older kinds.
        p.save();
    }
    QFile before(fixture);
    QVERIFY(before.open(QIODevice::ReadOnly));
    QCOMPARE(allStoreText(), QString::fromUtf8(before.readAll()));
    QVERIFY(!allStoreText().contains(QStringLiteral("Region")));
}

void TestStore::webKindsRoundTrip_data()
{
    QTest::addColumn<FtpProtocol>("protocol");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("storedRegion"); // the Region value; "-" for none
    // Rows: WebDAV with and without a region given, S3 with a region, and S3 with an empty region,
    // which is still written as an empty value.
    QTest::newRow("webdav") << FtpProtocol::WebDav << "https://dav.example.com:8443/site"
                            << ""
                            << "-";
    QTest::newRow("webdav, region ignored") << FtpProtocol::WebDav << "http://dav.example.com"
                                            << "eu-west-1"
                                            << "-";
    QTest::newRow("s3") << FtpProtocol::S3 << "https://s3.eu-central-1.amazonaws.com"
                        << "eu-central-1"
                        << "eu-central-1";
    QTest::newRow("s3, default region") << FtpProtocol::S3 << "http://127.0.0.1:9000"
                                        << ""
                                        << "";
}

void TestStore::webKindsRoundTrip()
{
    QFETCH(FtpProtocol, protocol);
    QFETCH(QString, host);
    QFETCH(QString, region);
    QFETCH(QString, storedRegion);
    ServerProfile s = profile(QStringLiteral("Web"), host);
    // Port 0: the address is a URL in host.
    s.port = 0;
    s.protocol = protocol;
    s.region = region;
    s.userName = QStringLiteral("AKIDEXAMPLE");
    s.password = QStringLiteral("wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY");
    s.savePassword = true;
    s.remoteFolder = QStringLiteral("/site/calendar");
    {
        ServerProfiles p(storePath(), keyPath());
        p.list = {s};
        p.save();
    }
    // The secret never in clear, as a password.
    QVERIFY(!allStoreText().contains(QStringLiteral("wJalrXUtnFEMI")));
    SettingsStore raw(storePath());
    const QStringList key = profileKeyOf(QStringLiteral("Web"));
    // The protocol is stored as its number.
    QCOMPARE(raw.readString(key, QStringLiteral("Protocol")), QString::number(int(protocol)));
    // A Region value exists only for S3 profiles, empty or not.
    QCOMPARE(raw.hasValue(key, QStringLiteral("Region")), storedRegion != QLatin1String("-"));
    if (storedRegion != QLatin1String("-"))
        QCOMPARE(raw.readString(key, QStringLiteral("Region")), storedRegion);
    ServerProfiles p(storePath(), keyPath());
    p.load();
    QCOMPARE(p.list.size(), 1);
    const ServerProfile& r = p.list.at(0);
    QCOMPARE(r.protocol, protocol);
    QCOMPARE(r.host, host);
    QCOMPARE(r.password, s.password);
    QCOMPARE(r.remoteFolder, s.remoteFolder);
    // A WebDAV profile reads back with no region even if one was set before saving.
    QCOMPARE(r.region, protocol == FtpProtocol::S3 ? region : QString());
    // settingsForProfile carries protocol, host and region over into the connection settings.
    const FtpConnectionSettings c = settingsForProfile(r, r.userName, r.password, ProxySettings{});
    QCOMPARE(c.protocol, protocol);
    QCOMPARE(c.host, host);
    QCOMPARE(c.region, r.region);

    // Turned into an FTP profile, it leaves no Region behind.
    p.list[0].protocol = FtpProtocol::Ftp;
    // Saved as FTP, the profile loses its Region value.
    p.save();
    QVERIFY(!SettingsStore(storePath()).hasValue(key, QStringLiteral("Region")));
}

void TestStore::bucketAndPrefixOfS3Folder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("bucket");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("joined");
    // Rows: a bucket alone; a bucket with a two-part prefix; spaces, a doubled slash and a
    // trailing slash cleaned away; an empty folder.
    QTest::newRow("bucket") << "/site"
                            << "site"
                            << ""
                            << "/site";
    QTest::newRow("prefix") << "/site/cal/2026"
                            << "site"
                            << "cal/2026"
                            << "/site/cal/2026";
    QTest::newRow("untidy") << " site//cal/ "
                            << "site"
                            << "cal"
                            << "/site/cal";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void TestStore::bucketAndPrefixOfS3Folder()
{
    QFETCH(QString, folder);
    // The first path part becomes the bucket and the rest the prefix; s3RemoteFolder joins them
    // back as "/bucket/prefix", or "/bucket" when the prefix is empty.
    const BucketAndPrefix b = bucketAndPrefix(folder);
    QTEST(b.bucket, "bucket");
    QTEST(b.prefix, "prefix");
    QTEST(s3RemoteFolder(b.bucket, b.prefix), "joined");
}

QTEST_GUILESS_MAIN(TestStore)
#include "tst_serverprofiles.moc"
