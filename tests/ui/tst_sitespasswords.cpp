// "My Sites" keeps a typed password where its label says: in the keyring when one answers,
// enciphered in the settings file when none does. Run directly it has no keyring; the
// keyring run goes through tests/publish/keyring/run.sh.
#include "publishfixture.h"
#include "testkeyring.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace publishtest;
using datelark::test::expectKeyring;
using datelark::test::keyringEntry;

class TestSitesPasswords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void passwordKeptWhereTheWindowSays();
};

void TestSitesPasswords::passwordKeptWhereTheWindowSays()
{
    PublishFixture f;
    ServerProfile site = PublishFixture::profile(QStringLiteral("Home Page"));
    // Starting with no saved password means any password found later can only have come from the
    // one typed in the window.
    site.savePassword = false;
    site.password.clear();
    f.storeProfiles({site});
    SitesDialog* w = f.openMySites();
    QCOMPARE(passwordPlaceLabel(*w)->text(),
             expectKeyring() ? QStringLiteral("Passwords are kept in the system keyring.")
                             : QStringLiteral("Passwords are kept enciphered in your settings file."));

    const QString typed = QStringLiteral("typed-Pa55word");
    // Selecting the only profile makes the password edit and the Save Password box act on "Home
    // Page"; closing the window is what writes the profile.
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    QTest::keyClicks(passwordEdit(*w), typed);
    savePasswordCheck(*w)->setChecked(true);
    QTest::mouseClick(closeButton(*w), Qt::LeftButton);
    QVERIFY(!w->isVisible());

    const QStringList key = profileKey() + QStringList{QStringLiteral("Home Page")};
    const QString stored = SettingsStore(f.storePath()).readString(key, keys::profile::Password);
    // This checks the raw text of the file, so neither branch may keep the typed password in plain
    // form.
    QVERIFY2(!f.storeText().contains(typed), "the password is in the settings file");
    if (expectKeyring()) {
        // With a keyring, the settings file holds only the marker, and the password sits in the
        // keyring under the site service and the profile name.
        QCOMPARE(stored, QString(PasswordVault::KeyringMarker));
        QCOMPARE(keyringEntry(PasswordVault::siteService(), QStringLiteral("Home Page")), std::optional(typed));
    } else {
        // Without a keyring, only the prefix of the enciphered value is checked.
        QVERIFY(stored.startsWith(QLatin1String("dl1:")));
    }
    // A fresh load must give back the plain password from whichever place holds it.
    ServerProfiles reloaded;
    reloaded.load();
    QCOMPARE(reloaded.list.value(0).password, typed);

    // "Save Password" cleared: gone from both places.
    f.openMySites();
    savePasswordCheck(*w)->setChecked(false);
    QTest::mouseClick(closeButton(*w), Qt::LeftButton);
    QCOMPARE(SettingsStore(f.storePath()).readString(key, keys::profile::Password), QString());
    // The keyring entry is checked for absence in both runs.
    QCOMPARE(keyringEntry(PasswordVault::siteService(), QStringLiteral("Home Page")), std::nullopt);
}

QTEST_MAIN(TestSitesPasswords)
#include "tst_sitespasswords.moc"
