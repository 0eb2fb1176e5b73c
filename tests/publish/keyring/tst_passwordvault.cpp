// Saved passwords in the system keyring, and the key-file cipher where no keyring answers.
// Run by run.sh: DATELARK_EXPECT_KEYRING=1 inside a private session with gnome-keyring-daemon,
// 0 with no session bus; the same cases then check the keyring or the fallback.

#include "publish/passwordvault.h"
#include "publish/proxysettings.h"
#include "publish/serverprofiles.h"
#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include "testkeyring.h"
#include "testprofiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace datelark;
using datelark::test::expectKeyring;
using datelark::test::keyringEntry;

// Each test slot gets a fresh temporary folder holding the settings file and the cipher's key
// file; the same checks run against the keyring or the fallback depending on expectKeyring().
class TestPasswordVault : public QObject {
    Q_OBJECT

    QString storePath() const { return m_dir->filePath(QStringLiteral("Datelark.ini")); }
    // The key file the fallback cipher uses when no keyring answers.
    QString keyPath() const { return m_dir->filePath(QStringLiteral("datelark.key")); }
    // The raw Password value under the profile's key: the marker, cipher text or empty.
    QString storedPassword(const QString& profile) const
    {
        return SettingsStore(storePath()).readString(profileKey() + QStringList{profile}, keys::profile::Password);
    }
    QByteArray storeBytes() const
    {
        QFile f(storePath());
        // An empty array when the settings file cannot be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The site's password is where the vault says, and never in clear in the settings file.
    void verifySaved(const QString& profile, const QString& password) const
    {
        QVERIFY2(!storeBytes().contains(password.toUtf8()), "the password is in the settings file");
        if (expectKeyring()) {
            // Keyring mode: the settings file keeps only the marker and the real password sits in
            // the site service under the profile's name.
            QCOMPARE(storedPassword(profile), QString(PasswordVault::KeyringMarker));
            QCOMPARE(keyringEntry(PasswordVault::siteService(), profile), std::optional<QString>(password));
        } else {
            // Fallback mode: "dl1:" cipher text that the key file decrypts back to the password.
            QVERIFY(storedPassword(profile).startsWith(QLatin1String("dl1:")));
            QCOMPARE(PasswordCipher(keyPath()).decrypt(storedPassword(profile)), password);
        }
    }
    // Reloads from the store first, so the index reflects what was saved, not what is in memory.
    int indexAfterLoad(ServerProfiles& profiles, const QString& name)
    {
        profiles.load();
        return profiles.indexOf(name);
    }

    std::optional<QTemporaryDir> m_dir;

private Q_SLOTS:
    // Runs before every test; emplace destroys the previous temporary folder with its files before
    // making a new one.
    void init() { m_dir.emplace(); }

    void reportsWhereItKeepsPasswords();
    void siteSavedLoadedRenamedRemoved();
    void clearingSavePasswordForgetsIt();
    void oldCipherTextReadAndMigrated();
    void unnamedProfilesFollowTheirKeys();
    void unreadableEntryKeptOnSave();
    void proxyPasswordKeptApart();
    void cliAddUsesTheSamePath();
};

void TestPasswordVault::reportsWhereItKeepsPasswords()
{
    // The vault made directly and the one ServerProfiles builds must reach the same answer.
    const PasswordVault vault(PasswordVault::siteService(), keyPath());
    QCOMPARE(vault.usesKeyring(), expectKeyring());
    QCOMPARE(ServerProfiles(storePath(), keyPath()).vault().usesKeyring(), expectKeyring());
    // An entry the keyring never had reads as the empty password, also through the marker.
    QCOMPARE(vault.read(QStringLiteral("nobody"), PasswordVault::KeyringMarker), QString());
}

void TestPasswordVault::siteSavedLoadedRenamedRemoved()
{
    // Non-ASCII, a space and a colon, to check the password survives encoding both ways.
    const QString password = QStringLiteral("s3cr\u00e9t pass:word");
    {
        ServerProfiles profiles(storePath(), keyPath());
        ServerProfile s = test::makeProfile(QStringLiteral("My Site"), QStringLiteral("ftp.example.org"), 21, 60);
        s.password = password;
        s.savePassword = true;
        profiles.list.append(s);
        // Saved without a password, so one profile remains after the removal below.
        profiles.list.append(test::makeProfile(QStringLiteral("Other"), QStringLiteral("other.example.org"), 21, 60));
        profiles.save();
    }
    verifySaved(QStringLiteral("My Site"), password);

    ServerProfiles loaded(storePath(), keyPath());
    const int index = indexAfterLoad(loaded, QStringLiteral("My Site"));
    QVERIFY(index >= 0);
    QCOMPARE(loaded.list.at(index).password, password);

    // Renaming must move the stored password to the new name and drop the old keyring entry.
    loaded.rename(index, QStringLiteral("Renamed"));
    verifySaved(QStringLiteral("Renamed"), password);
    QCOMPARE(keyringEntry(PasswordVault::siteService(), QStringLiteral("My Site")), std::nullopt);
    ServerProfiles afterRename(storePath(), keyPath());
    // value() gives a default profile when the name is not found, so a lost profile fails on the
    // password rather than crashing.
    QCOMPARE(afterRename.list.value(indexAfterLoad(afterRename, QStringLiteral("Renamed"))).password, password);

    afterRename.remove(afterRename.indexOf(QStringLiteral("Renamed")));
    QCOMPARE(keyringEntry(PasswordVault::siteService(), QStringLiteral("Renamed")), std::nullopt);
    ServerProfiles afterRemove(storePath(), keyPath());
    QCOMPARE(indexAfterLoad(afterRemove, QStringLiteral("Renamed")), -1);
    QCOMPARE(afterRemove.list.size(), 1);
}

void TestPasswordVault::clearingSavePasswordForgetsIt()
{
    ServerProfiles profiles(storePath(), keyPath());
    ServerProfile s = test::makeProfile(QStringLiteral("Site"), QStringLiteral("h"), 21, 60);
    s.password = QStringLiteral("forget me");
    s.savePassword = true;
    profiles.list.append(s);
    profiles.save();
    verifySaved(QStringLiteral("Site"), QStringLiteral("forget me"));

    // Clearing savePassword and saving must empty the stored value and delete the keyring entry.
    profiles.list[0].savePassword = false;
    profiles.save();
    QCOMPARE(storedPassword(QStringLiteral("Site")), QString());
    QCOMPARE(keyringEntry(PasswordVault::siteService(), QStringLiteral("Site")), std::nullopt);
    ServerProfiles loaded(storePath(), keyPath());
    QCOMPARE(loaded.list.value(indexAfterLoad(loaded, QStringLiteral("Site"))).password, QString());
}

void TestPasswordVault::oldCipherTextReadAndMigrated()
{
    // As an earlier version left it: the cipher's text in the settings file.
    const QString old = PasswordCipher(keyPath()).encrypt(QStringLiteral("from before"));
    // Written straight through SettingsStore, so the profile looks as if no vault had ever touched
    // it.
    const QStringList key = profileKey() + QStringList{QStringLiteral("Old Site")};
    QVERIFY(SettingsStore(storePath())
                .writeStrings(key, {{keys::profile::ItemName, QStringLiteral("Old Site")},
                                    {keys::profile::HostName, QStringLiteral("old.example.org")},
                                    {keys::profile::SavePassword, QStringLiteral("1")},
                                    {keys::profile::Password, old}}));

    ServerProfiles profiles(storePath(), keyPath());
    const int index = indexAfterLoad(profiles, QStringLiteral("Old Site"));
    QVERIFY(index >= 0);
    QCOMPARE(profiles.list.at(index).password, QStringLiteral("from before"));
    QCOMPARE(storedPassword(QStringLiteral("Old Site")), old); // reading alone changes nothing

    // Saving moves the old cipher text to where the vault now keeps passwords.
    profiles.save();
    verifySaved(QStringLiteral("Old Site"), QStringLiteral("from before"));
    // Without a keyring the key file still decrypts the password, so the rest applies only in
    // keyring mode.
    if (!expectKeyring())
        return;
    // Moved, so a lost key file no longer matters.
    QVERIFY(QFile::remove(keyPath()));
    ServerProfiles again(storePath(), keyPath());
    QCOMPARE(again.list.value(indexAfterLoad(again, QStringLiteral("Old Site"))).password,
             QStringLiteral("from before"));
}

void TestPasswordVault::unnamedProfilesFollowTheirKeys()
{
    // Unnamed profiles are stored as "Untitled N" by position; removing the first moves the
    // second into its key, and its password must move along.
    ServerProfiles profiles(storePath(), keyPath());
    // Two unnamed profiles, stored as "Untitled 0" and "Untitled 1".
    for (const char* pw : {"first", "second"}) {
        ServerProfile s = test::makeProfile(QString(), QStringLiteral("h"), 21, 60);
        s.password = QString::fromLatin1(pw);
        s.savePassword = true;
        profiles.list.append(s);
    }
    profiles.save();
    verifySaved(QStringLiteral("Untitled 1"), QStringLiteral("second"));
    // Removing the first leaves "second" at position 0, so it is saved under "Untitled 0".
    profiles.remove(0);
    profiles.save();
    verifySaved(QStringLiteral("Untitled 0"), QStringLiteral("second"));
    // The key the second profile left behind must not keep its password.
    QCOMPARE(keyringEntry(PasswordVault::siteService(), QStringLiteral("Untitled 1")), std::nullopt);
    ServerProfiles loaded(storePath(), keyPath());
    loaded.load();
    QCOMPARE(loaded.list.size(), 1);
    QCOMPARE(loaded.list.at(0).password, QStringLiteral("second"));
}

void TestPasswordVault::unreadableEntryKeptOnSave()
{
    // Saved with a keyring that this run cannot reach (a login without a desktop session):
    // saving the profiles again must not replace the pointer with an empty password.
    const QStringList key = profileKey() + QStringList{QStringLiteral("Elsewhere")};
    // Only the marker is written, and no keyring entry exists for it.
    QVERIFY(SettingsStore(storePath())
                .writeStrings(key, {{keys::profile::ItemName, QStringLiteral("Elsewhere")},
                                    {keys::profile::SavePassword, QStringLiteral("1")},
                                    {keys::profile::Password, PasswordVault::KeyringMarker}}));
    ServerProfiles profiles(storePath(), keyPath());
    profiles.load();
    // The unreadable entry loads as an empty password, as an absent keyring entry does.
    QCOMPARE(profiles.list.value(0).password, QString());
    profiles.save();
    // Saving without a new password keeps the marker as it was.
    QCOMPARE(storedPassword(QStringLiteral("Elsewhere")), QString(PasswordVault::KeyringMarker));
    // A password typed in its place is stored as any other.
    profiles.list[0].password = QStringLiteral("typed again");
    profiles.save();
    verifySaved(QStringLiteral("Elsewhere"), QStringLiteral("typed again"));
}

void TestPasswordVault::proxyPasswordKeptApart()
{
    // A site named like the proxy's key must not share its entry.
    ServerProfiles profiles(storePath(), keyPath());
    // Named "Proxy", the same name the proxy's keyring entry uses.
    ServerProfile s = test::makeProfile(QStringLiteral("Proxy"), QStringLiteral("h"), 21, 60);
    s.password = QStringLiteral("site pw");
    s.savePassword = true;
    profiles.list.append(s);
    profiles.save();

    ProxySettings proxy;
    proxy.host = QStringLiteral("proxy.example.org");
    proxy.type = proxyTypeNames().at(1);
    proxy.password = QStringLiteral("proxy pw");
    saveProxy(proxy, storePath(), keyPath());
    QVERIFY(!storeBytes().contains("proxy pw"));
    const QString stored =
        SettingsStore(storePath()).readString(SettingsStore::path(keys::Proxy), keys::proxy::Password);
    if (expectKeyring()) {
        QCOMPARE(stored, QString(PasswordVault::KeyringMarker));
        // The proxy's entry lives under a separate service, so the site's "Proxy" entry is checked
        // unchanged afterwards.
        QCOMPARE(keyringEntry(PasswordVault::proxyService(), QStringLiteral("Proxy")),
                 std::optional<QString>(QStringLiteral("proxy pw")));
    } else {
        QVERIFY(stored.startsWith(QLatin1String("dl1:")));
    }
    QCOMPARE(loadProxy(storePath(), keyPath()).password, QStringLiteral("proxy pw"));
    verifySaved(QStringLiteral("Proxy"), QStringLiteral("site pw"));
}

void TestPasswordVault::cliAddUsesTheSamePath()
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the CLI at the temporary folder, so its settings and key file land there instead of
    // the user's.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->path());
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(DATELARK_APP_DIR "/datelark-cli"),
              {QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("Cli Site"), QStringLiteral("--host"),
               QStringLiteral("ftp.example.org"), QStringLiteral("--password-stdin")});
    // The password goes through stdin followed by a newline; closing the channel ends the input.
    cli.write("cli-Pa55word\n");
    cli.closeWriteChannel();
    QVERIFY(cli.waitForFinished(60000));
    // The CLI's stderr becomes the failure message.
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());

    // The CLI's own store and key file in that config folder.
    const QString folder = m_dir->filePath(QStringLiteral("Quillmoor Software/"));
    const QString store = folder + QStringLiteral("Datelark.ini");
    QFile f(store);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!f.readAll().contains("cli-Pa55word"));
    // Loaded with the CLI's own key file, so the fallback's cipher text decrypts here too.
    ServerProfiles profiles(store, folder + QStringLiteral("datelark.key"));
    QCOMPARE(profiles.list.value(indexAfterLoad(profiles, QStringLiteral("Cli Site"))).password,
             QStringLiteral("cli-Pa55word"));
    const QString stored = SettingsStore(store).readString(profileKey() + QStringList{QStringLiteral("Cli Site")},
                                                           keys::profile::Password);
    if (expectKeyring())
        QCOMPARE(stored, QString(PasswordVault::KeyringMarker));
    else
        QVERIFY(stored.startsWith(QLatin1String("dl1:")));
}

QTEST_GUILESS_MAIN(TestPasswordVault)
#include "tst_passwordvault.moc"
