// "My Sites", the server profile wizard and the proxy settings, driven as the user does.
// With DATELARK_SHOTS set to a folder, also saves pictures of "My Sites" with two profiles
// and of the wizard's first page.
#include "publish/proxysettings.h"
#include "ui/publish/proxydialog.h"
#include "ui/publish/serverprofilewizard.h"

#include "publishfixture.h"
#include "realboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace publishtest;

namespace {

// The exact text that both the window and the wizard show when a name is refused. It is compared
// word for word against the recorded messages and against real message boxes, so the wording here
// must change together with the dialogs.
const QString DuplicateName = QStringLiteral("A site with that name already exists, please choose another one.");

// Returns the line edit open on the current node, or null when no node is current or the widget
// found is not a QLineEdit. It tries the item widget of column 0 first and falls back to the index
// widget at the current index. Callers treat null as "editor closed".
QLineEdit* nodeEditor(QTreeWidget* tree)
{
    QTreeWidgetItem* node = tree->currentItem();
    return node ? qobject_cast<QLineEdit*>(tree->itemWidget(node, 0) ? tree->itemWidget(node, 0)
                                                                     : tree->indexWidget(tree->currentIndex()))
                : nullptr;
}

// Types a new node name in place and confirms it with Enter.
void renameNode(QTreeWidget* tree, const QString& text)
{
    // F2 starts the in-place edit on the current item, so callers must make a node current first;
    // the assertion that follows fails if no editor appeared.
    QTest::keyClick(tree, Qt::Key_F2);
    QLineEdit* editor = nodeEditor(tree);
    QVERIFY2(editor, "F2 opened no editor");
    // Selecting the old name first makes the typed text replace it rather than be appended to it.
    // For example, "A" followed by typing "Other" gives "Other", not "AOther".
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the edit on its next turn, and the window checks the name on the turn
    // after, with the editor closed.
    QCoreApplication::processEvents();
    // The editor must already be gone after the first turn. The name check runs only on the next
    // turn, and it expects the editor to be closed by then.
    QVERIFY(!nodeEditor(tree));
    QCoreApplication::processEvents();
}

// Collects the captions of the top-level nodes in display order. An empty tree gives an empty
// list, which lets tests compare both the order and the count in one step.
QStringList nodeTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

} // namespace

// Drives the real windows with simulated clicks and keys. Every slot gets its own PublishFixture,
// and no test depends on state left behind by another.
class TestPublishServers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnlyForSavedDocument_data();
    void opensOnlyForSavedDocument();
    void emptyStoreStartsWizard();
    void showsProfilesAndEditsTheSelectedOne();
    void portAndTimeoutKeepLastNumber();
    void anonymousRule();
    void connectionTypeRule();
    void fieldsFollowTheConnectionType_data();
    void fieldsFollowTheConnectionType();
    void s3BucketAndPrefixEditTheFolder();
    void secureProfileShowsSftp();
    void deleteAsks_data();
    void deleteAsks();
    void renameAndDuplicates();
    void refusedRenameWithRealBoxes_data();
    void refusedRenameWithRealBoxes();
    void staysOnTopOfPreview();
    void addThroughWizardAfter100ms();
    void closeSavesCloseBoxDoesNot();
    void storeErrors();
    void browseFillsLocalFolder();
    void connectOpensUploadWindow();
    void uploadWindowTitleFollowsARename();
    void lineBreaksCannotBeEntered_data();
    void lineBreaksCannotBeEntered();
    void connectionTypeSaysWhatItEncrypts_data();
    void connectionTypeSaysWhatItEncrypts();
    void enterConnectsDoubleClickInEmptyTreeOnlyHides();
    void askedPasswordStaysForTheRun();
    void shots();

    void wizardPageOne();
    void wizardPageTwo();
    void wizardPageThree();
    void wizardPagesFourAndFive();
    void wizardConnectionTypeAndPort_data();
    void wizardConnectionTypeAndPort();
    void wizardCancel();
    void wizardMakesWebProfiles_data();
    void wizardMakesWebProfiles();

    void proxyLoadAndSave();
    void proxyTypeSelection_data();
    void proxyTypeSelection();
    void proxyCancelAndKeys();
    void proxyStoreErrors();

private:
    // Owned fixture. It is rebuilt by init before each test function, and before each row of a
    // data-driven one, then destroyed by cleanup.
    std::unique_ptr<PublishFixture> f;
};

void TestPublishServers::init()
{
    // A new fixture per test keeps stored profiles, open windows and recorded dialogs from leaking
    // into the next test or row.
    f = std::make_unique<PublishFixture>();
}

void TestPublishServers::cleanup()
{
    // Resetting here destroys the fixture's windows and store before the next test creates its
    // own.
    f.reset();
}

// The window opens only for a document that has been saved and has no unsaved changes; the other
// two rows expect no visible window.
void TestPublishServers::opensOnlyForSavedDocument_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("opens");
    QTest::newRow("never saved") << false << false << false;
    QTest::newRow("unsaved changes") << true << true << false;
    QTest::newRow("saved") << true << false << true;
}

void TestPublishServers::opensOnlyForSavedDocument()
{
    QFETCH(bool, saved);
    QFETCH(bool, modified);
    QFETCH(bool, opens);
    // Unlike emptyStoreStartsWizard, the store holds a profile here, so opening the window does
    // not also start the wizard.
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    if (saved)
        f->saveDocument();
    // The modified flag is set after any save, so the "unsaved changes" row ends up modified even
    // if saving cleared the flag.
    f->document->setModified(modified);
    f->main->showMySites({QStringLiteral("party.swf")});
    SitesDialog* w = f->made<SitesDialog>();
    // The window may not exist when it is refused, so the null check has to come before isVisible.
    QCOMPARE(w != nullptr && w->isVisible(), opens);
    if (opens) {
        QCOMPARE(w->windowTitle(), QStringLiteral("My Sites"));
        QCOMPARE(w->requiredFiles(), QStringList{QStringLiteral("party.swf")});
        // The window lives on: a second call shows the same one.
        w->close();
        f->main->showMySites({QStringLiteral("party.xml")});
        // The same object is returned again, and its required files are replaced by the new list
        // rather than extended with it.
        QCOMPARE(f->made<SitesDialog>(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->requiredFiles(), QStringList{QStringLiteral("party.xml")});
    }
}

void TestPublishServers::emptyStoreStartsWizard()
{
    bool wizardSeen = false;
    // Registers a handler for the next modal wizard: it rejects the wizard and sets wizardSeen.
    // QTRY_VERIFY follows because the wizard starts on a later turn, not inside openMySites.
    onNextModal<ServerProfileWizard>([](ServerProfileWizard* wizard) { wizard->reject(); }, &wizardSeen);
    SitesDialog* w = f->openMySites();
    QTRY_VERIFY(wizardSeen);
    QCOMPARE(profileTree(*w)->topLevelItemCount(), 0);
    QCOMPARE(w->selectedProfile(), -1);
    // With no profile there is nothing to edit, so each settings control, Browse, Delete and
    // Connect must be disabled. The object name in the message identifies the control that failed.
    for (QWidget* c :
         std::initializer_list<QWidget*>{hostEdit(*w), anonymousCheck(*w), protocolCombo(*w), timeoutUpButton(*w),
                                         browseButton(*w), deleteButton(*w), connectButton(*w)})
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    QVERIFY(addButton(*w)->isEnabled());
    QVERIFY(closeButton(*w)->isEnabled());
    // A rejected wizard leaves no profile waiting, so the new-profile timer must not be running.
    QVERIFY(!w->newProfileTimer().isActive());
}

void TestPublishServers::showsProfilesAndEditsTheSelectedOne()
{
    // From the values checked below, a fixture profile named N has user "user-N", password "pw-N",
    // port 21, passive mode on and "Save Password" on. The test then overrides some of its fields.
    ServerProfile a = PublishFixture::profile(QStringLiteral("Alpha"), QStringLiteral("alpha.example.com"));
    a.remoteFolder = QStringLiteral("/www");
    a.localFolder = QStringLiteral("/home/me/site");
    a.comment = QStringLiteral("first");
    a.keepAlive = true;
    a.timeout = 45;
    ServerProfile b = PublishFixture::profile(QStringLiteral("Beta"), QStringLiteral("beta.example.com"));
    b.protocol = FtpProtocol::FtpSsl;
    b.passiveMode = false;
    f->storeProfiles({a, b});
    SitesDialog* w = f->openMySites();
    QCOMPARE(nodeTexts(profileTree(*w)), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    // Opening selects nothing: the index is -1 and the boxes stay disabled until a node is made
    // current.
    QCOMPARE(w->selectedProfile(), -1);
    QVERIFY(!hostEdit(*w)->isEnabled());

    // Making a node current is enough to copy its record into the boxes; no click is needed.
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    QCOMPARE(w->selectedProfile(), 0);
    QVERIFY(hostEdit(*w)->isEnabled() && connectButton(*w)->isEnabled() && deleteButton(*w)->isEnabled());
    QCOMPARE(hostEdit(*w)->text(), QStringLiteral("alpha.example.com"));
    QCOMPARE(userNameEdit(*w)->text(), QStringLiteral("user-Alpha"));
    QCOMPARE(passwordEdit(*w)->text(), QStringLiteral("pw-Alpha"));
    QCOMPARE(passwordEdit(*w)->echoMode(), QLineEdit::Password);
    QCOMPARE(portEdit(*w)->text(), QStringLiteral("21"));
    QCOMPARE(timeoutEdit(*w)->text(), QStringLiteral("45"));
    QCOMPARE(remoteFolderEdit(*w)->text(), QStringLiteral("/www"));
    QCOMPARE(localFolderEdit(*w)->text(), QStringLiteral("/home/me/site"));
    QCOMPARE(commentEdit(*w)->text(), QStringLiteral("first"));
    QVERIFY(keepAliveCheck(*w)->isChecked());
    QVERIFY(passiveModeCheck(*w)->isChecked());
    QVERIFY(savePasswordCheck(*w)->isChecked());
    QCOMPARE(protocolCombo(*w)->currentText(), QStringLiteral("FTP"));

    // Showing the second profile copies it into the boxes without writing into either record.
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(1));
    QCOMPARE(w->selectedProfile(), 1);
    QCOMPARE(protocolCombo(*w)->currentText(), QStringLiteral("FTP + SSL"));
    QVERIFY(!passiveModeCheck(*w)->isChecked());
    // Record 0 must be unchanged after switching away from it, and record 1 keeps port 21 although
    // its type is FTP + SSL.
    QCOMPARE(w->profileList().at(0).host, QStringLiteral("alpha.example.com"));
    QCOMPARE(w->profileList().at(0).comment, QStringLiteral("first"));
    QCOMPARE(w->profileList().at(1).protocol, FtpProtocol::FtpSsl);
    QCOMPARE(w->profileList().at(1).port, 21);

    // Every box writes its field of the shown record.
    hostEdit(*w)->clear();
    // The host is typed key by key while the other boxes get setText. Both ways of changing a box
    // must write through to the record.
    QTest::keyClicks(hostEdit(*w), QStringLiteral("ftp.beta.org"));
    userNameEdit(*w)->setText(QStringLiteral("bob"));
    passwordEdit(*w)->setText(QStringLiteral("s3cret"));
    remoteFolderEdit(*w)->setText(QStringLiteral("/public_html"));
    localFolderEdit(*w)->setText(QStringLiteral("/tmp/site"));
    commentEdit(*w)->setText(QStringLiteral("note"));
    portEdit(*w)->setText(QStringLiteral("2121"));
    timeoutEdit(*w)->setText(QStringLiteral("30"));
    // Each click flips the box: passive mode goes from off to on, "Save Password" from on to off,
    // and "Keep Alive" from its default off to on.
    QTest::mouseClick(passiveModeCheck(*w), Qt::LeftButton);
    QTest::mouseClick(savePasswordCheck(*w), Qt::LeftButton);
    QTest::mouseClick(keepAliveCheck(*w), Qt::LeftButton);
    // A reference to record 1, read only after all the edits above, so it sees the values the
    // boxes wrote.
    const ServerProfile& r = w->profileList().at(1);
    QCOMPARE(r.host, QStringLiteral("ftp.beta.org"));
    QCOMPARE(r.userName, QStringLiteral("bob"));
    QCOMPARE(r.password, QStringLiteral("s3cret"));
    QCOMPARE(r.remoteFolder, QStringLiteral("/public_html"));
    QCOMPARE(r.localFolder, QStringLiteral("/tmp/site"));
    QCOMPARE(r.comment, QStringLiteral("note"));
    QCOMPARE(r.port, 2121);
    QCOMPARE(r.timeout, 30);
    QVERIFY(r.passiveMode);
    QVERIFY(!r.savePassword);
    QVERIFY(r.keepAlive);
    // ...and only that record.
    QCOMPARE(w->profileList().at(0).host, QStringLiteral("alpha.example.com"));
    QCOMPARE(w->profileList().at(0).userName, QStringLiteral("user-Alpha"));
}

void TestPublishServers::portAndTimeoutKeepLastNumber()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    // A non-const reference into the list. It stays valid here because no profile is added or
    // removed while the test runs.
    ServerProfile& r = w->profileList()[0];
    portEdit(*w)->setText(QStringLiteral("2100"));
    // "21x" is not a number, so the port keeps 2100, the last value that parsed. Clearing the box
    // also leaves 2100.
    portEdit(*w)->setText(QStringLiteral("21x"));
    QCOMPARE(r.port, 2100);
    portEdit(*w)->clear();
    QCOMPARE(r.port, 2100);
    // At most three characters fit in the timeout box.
    QCOMPARE(timeoutEdit(*w)->maxLength(), 3);
    timeoutEdit(*w)->setText(QStringLiteral("abc"));
    // Text that does not parse leaves the record's earlier timeout, 60, in place.
    QCOMPARE(r.timeout, 60);
    // The spin control steps from the box's number and stays within 5 to 120.
    timeoutEdit(*w)->setText(QStringLiteral("119"));
    // 119 stepped up gives 120, and a second step stays at 120. Later, 6 stepped down twice gives
    // 5 and then stays at 5.
    QTest::mouseClick(timeoutUpButton(*w), Qt::LeftButton);
    QCOMPARE(timeoutEdit(*w)->text(), QStringLiteral("120"));
    QTest::mouseClick(timeoutUpButton(*w), Qt::LeftButton);
    QCOMPARE(timeoutEdit(*w)->text(), QStringLiteral("120"));
    QCOMPARE(r.timeout, 120);
    timeoutEdit(*w)->setText(QStringLiteral("6"));
    QTest::mouseClick(timeoutDownButton(*w), Qt::LeftButton);
    QTest::mouseClick(timeoutDownButton(*w), Qt::LeftButton);
    QCOMPARE(timeoutEdit(*w)->text(), QStringLiteral("5"));
    QCOMPARE(r.timeout, 5);
}

void TestPublishServers::anonymousRule()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    const ServerProfile& r = w->profileList().at(0);
    // Checking "anonymous" writes the anonymous user name and AnonymousAddress both into the boxes
    // and into the record.
    QTest::mouseClick(anonymousCheck(*w), Qt::LeftButton);
    QVERIFY(r.anonymous);
    QCOMPARE(userNameEdit(*w)->text(), QStringLiteral("anonymous"));
    QCOMPARE(passwordEdit(*w)->text(), QString::fromLatin1(AnonymousAddress));
    QCOMPARE(r.userName, QStringLiteral("anonymous"));
    QCOMPARE(r.password, QString::fromLatin1(AnonymousAddress));
    // Clearing it keeps both texts, in the boxes and in the record.
    QTest::mouseClick(anonymousCheck(*w), Qt::LeftButton);
    QVERIFY(!r.anonymous);
    QCOMPARE(userNameEdit(*w)->text(), QStringLiteral("anonymous"));
    QCOMPARE(r.password, QString::fromLatin1(AnonymousAddress));
}

void TestPublishServers::connectionTypeRule()
{
    ServerProfile a = PublishFixture::profile(QStringLiteral("A"));
    ServerProfile odd = PublishFixture::profile(QStringLiteral("Odd"));
    // Seven types are listed at indexes 0 to 6, so 7 is a number no entry stands for.
    odd.protocol = FtpProtocol(7);
    f->storeProfiles({a, odd});
    SitesDialog* w = f->openMySites();
    // The window lists seven connection types; the last three are checked by their text.
    QCOMPARE(protocolCombo(*w)->count(), 7);
    QCOMPARE(protocolCombo(*w)->itemText(4), QStringLiteral("FTP + SSL Implicit"));
    QCOMPARE(protocolCombo(*w)->itemText(5), QStringLiteral("WebDAV"));
    QCOMPARE(protocolCombo(*w)->itemText(6), QStringLiteral("S3-compatible"));
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    const ServerProfile& r = w->profileList().at(0);
    // A custom port is replaced when the type changes. 2121 becomes 22 on SFTP (index 1), and 2222
    // becomes 21 on index 4 in this window.
    portEdit(*w)->setText(QStringLiteral("2121"));
    protocolCombo(*w)->setCurrentIndex(1);
    QCOMPARE(r.protocol, FtpProtocol::Sftp);
    QCOMPARE(portEdit(*w)->text(), QStringLiteral("22"));
    QCOMPARE(r.port, 22);
    portEdit(*w)->setText(QStringLiteral("2222"));
    protocolCombo(*w)->setCurrentIndex(4);
    QCOMPARE(r.protocol, FtpProtocol::FtpSslImplicit);
    QCOMPARE(portEdit(*w)->text(), QStringLiteral("21"));
    QCOMPARE(r.port, 21);

    // A number outside the list selects no entry and stays in the record.
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(1));
    // Showing the out-of-range profile selects no entry, and showing it must not write any entry's
    // type back into the record.
    QCOMPARE(protocolCombo(*w)->currentIndex(), -1);
    QCOMPARE(w->profileList().at(1).protocol, FtpProtocol(7));
}

// One row per kind of box set. FTP and SFTP share the FTP boxes, WebDAV has neither set, and S3
// swaps the port and folder for region, bucket and prefix.
void TestPublishServers::fieldsFollowTheConnectionType_data()
{
    QTest::addColumn<FtpProtocol>("protocol");
    QTest::addColumn<QString>("hostCaption");
    QTest::addColumn<QString>("userCaption");
    QTest::addColumn<bool>("ftpFields"); // anonymous, passive mode, port
    QTest::addColumn<bool>("bucket");    // region, bucket and prefix in place of port and folder
    QTest::newRow("FTP") << FtpProtocol::Ftp << "Host Name"
                         << "Username" << true << false;
    QTest::newRow("SFTP") << FtpProtocol::Sftp << "Host Name"
                          << "Username" << true << false;
    QTest::newRow("WebDAV") << FtpProtocol::WebDav << "Address"
                            << "Username" << false << false;
    QTest::newRow("S3") << FtpProtocol::S3 << "Endpoint"
                        << "Access Key ID" << false << true;
}

void TestPublishServers::fieldsFollowTheConnectionType()
{
    QFETCH(FtpProtocol, protocol);
    QFETCH(QString, hostCaption);
    QFETCH(QString, userCaption);
    QFETCH(bool, ftpFields);
    QFETCH(bool, bucket);
    // Listed in the order of their names.
    ServerProfile stored = PublishFixture::profile(QStringLiteral("A stored"));
    stored.protocol = protocol;
    ServerProfile other = PublishFixture::profile(QStringLiteral("B other"));
    // The other profile gets a different type, so switching between the two really changes which
    // boxes are shown.
    other.protocol = protocol == FtpProtocol::S3 ? FtpProtocol::Ftp : FtpProtocol::S3;
    f->storeProfiles({stored, other});
    SitesDialog* w = f->openMySites();
    // isVisible on child boxes only becomes true once the window is shown, so the test waits for
    // it to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const auto check = [&] {
        QCOMPARE(anonymousCheck(*w)->isVisible(), ftpFields);
        QCOMPARE(passiveModeCheck(*w)->isVisible(), ftpFields);
        QCOMPARE(portEdit(*w)->isVisible(), ftpFields);
        QCOMPARE(remoteFolderEdit(*w)->isVisible(), !bucket);
        for (QLineEdit* e : {regionEdit(*w), bucketEdit(*w), prefixEdit(*w)})
            QCOMPARE(e->isVisible(), bucket);
        QVERIFY(timeoutEdit(*w)->isVisible() && savePasswordCheck(*w)->isVisible());
        // Finds the visible label whose buddy is the box. Hidden labels are skipped, so only the
        // caption currently shown counts; if none is found, the result is an empty string.
        const auto captionOf = [w](QWidget* box) {
            for (const QLabel* l : w->findChildren<QLabel*>()) {
                if (l->buddy() == box && l->isVisible())
                    return l->text();
            }
            return QString();
        };
        QCOMPARE(captionOf(hostEdit(*w)), hostCaption);
        QCOMPARE(captionOf(userNameEdit(*w)), userCaption);
    };
    // Shown with a stored profile...
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(1));
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    check();
    // ... and when the user chooses the type for another profile.
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(1));
    // The combo entries carry the protocol number as item data, so findData picks the entry for
    // the row's type.
    protocolCombo(*w)->setCurrentIndex(protocolCombo(*w)->findData(int(protocol)));
    check();
    // Choosing a type in the combo writes it into the record that is shown.
    QCOMPARE(w->profileList().at(1).protocol, protocol);
}

void TestPublishServers::s3BucketAndPrefixEditTheFolder()
{
    ServerProfile s3 = PublishFixture::profile(QStringLiteral("Bucket"));
    s3.protocol = FtpProtocol::S3;
    s3.host = QStringLiteral("https://s3.example.com");
    s3.port = 0;
    s3.region = QStringLiteral("eu-west-1");
    // The folder is split at its first segment: "/my-site/cal" shows bucket "my-site" and prefix
    // "cal".
    s3.remoteFolder = QStringLiteral("/my-site/cal");
    ServerProfile ftp = PublishFixture::profile(QStringLiteral("Plain"));
    ftp.anonymous = true;
    f->storeProfiles({s3, ftp});
    SitesDialog* w = f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    QCOMPARE(regionEdit(*w)->text(), QStringLiteral("eu-west-1"));
    QCOMPARE(bucketEdit(*w)->text(), QStringLiteral("my-site"));
    QCOMPARE(prefixEdit(*w)->text(), QStringLiteral("cal"));
    // The keys are appended to "cal", giving prefix "cal/2026". With bucket "other" the folder
    // becomes "/other/cal/2026".
    QTest::keyClicks(prefixEdit(*w), QStringLiteral("/2026"));
    bucketEdit(*w)->setText(QStringLiteral("other"));
    regionEdit(*w)->setText(QStringLiteral("auto"));
    const ServerProfile& r = w->profileList().at(0);
    QCOMPARE(r.remoteFolder, QStringLiteral("/other/cal/2026"));
    QCOMPARE(r.region, QStringLiteral("auto"));
    // The folder box, although hidden for S3, shows the same composed path as the record.
    QCOMPARE(remoteFolderEdit(*w)->text(), r.remoteFolder);

    // An anonymous FTP profile turned into WebDAV loses the anonymous login and the FTP port.
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(1));
    protocolCombo(*w)->setCurrentIndex(protocolCombo(*w)->findData(int(FtpProtocol::WebDav)));
    // Switching to WebDAV clears the anonymous flag and sets the port to 0.
    QVERIFY(!w->profileList().at(1).anonymous);
    QCOMPARE(w->profileList().at(1).port, 0);

    // Saved with the secret in the keyring or cipher, the region as a value of the S3 profile only.
    QTest::mouseClick(closeButton(*w), Qt::LeftButton);
    // A separate ServerProfiles object reads the store file back, independent of the window's
    // memory.
    ServerProfiles again(f->storePath());
    again.load();
    QCOMPARE(again.list.at(0).remoteFolder, QStringLiteral("/other/cal/2026"));
    QCOMPARE(again.list.at(0).region, QStringLiteral("auto"));
    QCOMPARE(again.list.at(1).protocol, FtpProtocol::WebDav);
    // The raw store text holds exactly one "Region=" entry, the one written for the S3 profile.
    QCOMPARE(f->storeText().count(QStringLiteral("Region=")), 1);
}

void TestPublishServers::secureProfileShowsSftp()
{
    {
        // Writes a profile by hand with Protocol 2 and Secure 1. The store object goes out of
        // scope at the end of the block, before the window reads the profile.
        SettingsStore store(f->storePath());
        const QStringList key = profileKey() + QStringList{QStringLiteral("Old")};
        QVERIFY(store.writeStrings(key, {{QStringLiteral("ItemName"), QStringLiteral("Old")},
                                         {QStringLiteral("HostName"), QStringLiteral("old.example.com")},
                                         {QStringLiteral("Protocol"), QStringLiteral("2")},
                                         {QStringLiteral("Secure"), QStringLiteral("1")}}));
    }
    SitesDialog* w = f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    // The secure flag makes the combo show SFTP, while the record keeps protocol FtpSsl and the
    // flag.
    QCOMPARE(protocolCombo(*w)->currentText(), QStringLiteral("SFTP"));
    QCOMPARE(w->profileList().at(0).protocol, FtpProtocol::FtpSsl);
    QVERIFY(w->profileList().at(0).secure);
    // Choosing a type clears the flag.
    protocolCombo(*w)->setCurrentIndex(3);
    QCOMPARE(w->profileList().at(0).protocol, FtpProtocol::FtpSslData);
    QVERIFY(!w->profileList().at(0).secure);
}

// Only "No" keeps the profile; every other answer, Cancel included, deletes it.
void TestPublishServers::deleteAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("No keeps it") << int(QMessageBox::No) << false;
    QTest::newRow("Yes deletes") << int(QMessageBox::Yes) << true;
    QTest::newRow("any other answer deletes") << int(QMessageBox::Cancel) << true;
}

void TestPublishServers::deleteAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A")), PublishFixture::profile(QStringLiteral("B"))});
    SitesDialog* w = f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    // Queues the answer that the next message box returns, so no real box waits for the user.
    Dialogs::setNextAnswer(QMessageBox::StandardButton(answer));
    QTest::mouseClick(deleteButton(*w), Qt::LeftButton);
    QCOMPARE(Dialogs::shownMessages(),
             QStringList{QStringLiteral("Are you sure you want to delete the site profile A?")});
    // Opened after the click so it reads the store as the deletion left it.
    SettingsStore store(f->storePath());
    if (!deleted) {
        QCOMPARE(nodeTexts(profileTree(*w)), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(w->profileList().size(), 2);
        QVERIFY(store.keyExists(profileKey() + QStringList{QStringLiteral("A")}));
        return;
    }
    // The record, its node and its key go; the other node is selected and shown.
    QCOMPARE(nodeTexts(profileTree(*w)), QStringList{QStringLiteral("B")});
    QCOMPARE(w->profileList().size(), 1);
    QCOMPARE(w->profileList().at(0).name, QStringLiteral("B"));
    QVERIFY(!store.keyExists(profileKey() + QStringList{QStringLiteral("A")}));
    QVERIFY(store.keyExists(profileKey() + QStringList{QStringLiteral("B")}));
    QCOMPARE(w->selectedProfile(), 0);
    QCOMPARE(userNameEdit(*w)->text(), QStringLiteral("user-B"));

    // The Delete key in the tree does the same; deleting the last profile disables the settings.
    Dialogs::setNextAnswer(QMessageBox::Yes);
    QTest::keyClick(profileTree(*w), Qt::Key_Delete);
    QCOMPARE(w->profileList().size(), 0);
    QCOMPARE(profileTree(*w)->topLevelItemCount(), 0);
    QCOMPARE(w->selectedProfile(), -1);
    QVERIFY(!hostEdit(*w)->isEnabled());
    QVERIFY(!deleteButton(*w)->isEnabled());
    // Deleting the last profile removes its key, but the parent profile key stays.
    QVERIFY(store.keyExists(profileKey()));
}

void TestPublishServers::renameAndDuplicates()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A")), PublishFixture::profile(QStringLiteral("B"))});
    SitesDialog* w = f->openMySites();
    // The window must be exposed and the tree must have the focus before F2 can open an in-place
    // editor on it.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    profileTree(*w)->setFocus();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));

    // A new name: the old key goes, every profile is saved under its name.
    renameNode(profileTree(*w), QStringLiteral("Home/Site"));
    QCOMPARE(w->profileList().at(0).name, QStringLiteral("Home/Site"));
    QVERIFY(Dialogs::shownMessages().isEmpty());
    {
        // A default-constructed ServerProfiles reads the default store. The rename has already
        // been saved, so the old key "A" is gone and two profiles remain.
        ServerProfiles stored;
        stored.load();
        QCOMPARE(stored.list.size(), 2);
        QVERIFY(stored.contains(QStringLiteral("Home/Site")));
        QVERIFY(!stored.contains(QStringLiteral("A")));
    }

    // Another profile's name, and the profile's own unchanged name: refused, and the editor
    // opens again 100 ms later.
    for (const QString& name : {QStringLiteral("B"), QStringLiteral("Home/Site")}) {
        // Each pass starts with no recorded messages, so exactly one refusal must appear per pass.
        Dialogs::clearRecords();
        renameNode(profileTree(*w), name);
        QCOMPARE(Dialogs::shownMessages(), QStringList{DuplicateName});
        // A refusal starts a 100 ms single-shot timer that opens the editor again. QTRY waits for
        // it to fire, after which the timer must be inactive.
        QVERIFY(w->renameTimer().isActive());
        QCOMPARE(w->renameTimer().interval(), 100);
        QVERIFY(!nodeEditor(profileTree(*w)));
        QTRY_VERIFY(nodeEditor(profileTree(*w)) != nullptr);
        QVERIFY(!w->renameTimer().isActive());
        QCOMPARE(w->profileList().at(0).name, QStringLiteral("Home/Site"));
        // The record keeps the old name, while the node still shows what was typed until the user
        // edits it again.
        QCOMPARE(profileTree(*w)->topLevelItem(0)->text(0), name); // the node shows what was typed
        // Escape closes the reopened editor so the next pass, or the next rename, starts from a
        // closed editor.
        QTest::keyClick(nodeEditor(profileTree(*w)), Qt::Key_Escape);
    }
    // A name differing only in letter case is another name.
    Dialogs::clearRecords();
    // Renames the second node. Its lower-case variant is accepted, and the store then holds both
    // spellings.
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(1));
    renameNode(profileTree(*w), QStringLiteral("home/site"));
    QVERIFY(Dialogs::shownMessages().isEmpty());
    QCOMPARE(w->profileList().at(1).name, QStringLiteral("home/site"));
    ServerProfiles stored;
    stored.load();
    QCOMPARE(stored.list.size(), 2);
    QVERIFY(stored.contains(QStringLiteral("Home/Site")) && stored.contains(QStringLiteral("home/site")));
}

void TestPublishServers::refusedRenameWithRealBoxes_data()
{
    // Three ways a name is refused. The empty row presses Enter on the unchanged name "A", which
    // counts as taken.
    QTest::addColumn<QString>("typed"); // empty: Enter without changing the name
    QTest::newRow("unchanged name") << QString();
    QTest::newRow("another profile's name") << QStringLiteral("B");
    // The name of the wizard's profile, which is not yet saved, is taken as well.
    QTest::newRow("the wizard's new profile") << QStringLiteral("New Site");
}

// A refused name opens a real box: it takes the focus from the editor, runs its own event
// loop and is answered with Enter, as a user does.
void TestPublishServers::refusedRenameWithRealBoxes()
{
    QFETCH(QString, typed);
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A")), PublishFixture::profile(QStringLiteral("B"))});
    SitesDialog* w = f->openMySites();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // A profile just added with the wizard, not saved yet.
    onNextModal<ServerProfileWizard>([](ServerProfileWizard* z) {
        nameEdit(*z)->setText(QStringLiteral("New Site"));
        z->nextFromNamePage();
        userNameEdit(*z)->setText(QStringLiteral("carol"));
        z->nextFromLoginPage();
        hostEdit(*z)->setText(QStringLiteral("ftp.new.example"));
        z->nextFromHostPage();
        z->nextFromProxyPage();
        z->accept();
    });
    QTest::mouseClick(addButton(*w), Qt::LeftButton);
    QTRY_COMPARE(w->profileList().size(), 3);

    RealBoxes boxes;
    QTreeWidget* tree = profileTree(*w);
    bool editorUpWithBox = false;
    // Records whether the in-place editor was still open when the box appeared; the test requires
    // that it was not.
    boxes.onShown([&](QMessageBox* box) {
        editorUpWithBox = editorUpWithBox || nodeEditor(tree);
        saveShot(box, "my-sites-duplicate-name");
    });
    // The window must be active for the editor to get the focus, which is checked right after F2.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    tree->setFocus();
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::keyClick(tree, Qt::Key_F2);
    QLineEdit* editor = nodeEditor(tree);
    QVERIFY(editor);
    QCOMPARE(QApplication::focusWidget(), editor);
    if (!typed.isEmpty()) {
        // Ctrl+A selects the old name so the typed name replaces it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, typed);
    }
    QTest::keyClick(editor, Qt::Key_Return);

    // One box, shown after the editor has closed; then the editor opens again.
    QTRY_COMPARE(boxes.texts().size(), 1);
    QCOMPARE(boxes.texts().constFirst(), DuplicateName);
    QVERIFY(!editorUpWithBox);
    QTRY_VERIFY(nodeEditor(tree) != nullptr);
    saveShot(w, "my-sites-rename-again");
    // Waiting well past the 100 ms reopen timer proves that reopening the editor shows no second
    // box.
    QTest::qWait(300);
    QCOMPARE(boxes.texts().size(), 1);
    QCOMPARE(w->profileList().at(0).name, QStringLiteral("A"));

    // Escape gives up; "Close" saves every profile, the wizard's one too.
    QTest::keyClick(nodeEditor(tree), Qt::Key_Escape);
    QTRY_VERIFY(!nodeEditor(tree));
    QTest::mouseClick(closeButton(*w), Qt::LeftButton);
    // Close still shows no further box, and saving writes all three profiles, the wizard's unsaved
    // one included.
    QCOMPARE(boxes.texts().size(), 1);
    ServerProfiles stored;
    stored.load();
    QCOMPARE(stored.list.size(), 3);
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("New Site")})
        QVERIFY2(stored.contains(name), qPrintable(name));
}

void TestPublishServers::staysOnTopOfPreview()
{
    // Both publishing windows belong to the main window (so they stay over it and its
    // preview window) and ask the window manager to keep them on top; the preview does not.
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* sites = f->openMySites();
    RemoteServerDialog* server = f->main->remoteServerDialog();
    // The object name goes into the failure message to show which of the two windows broke the
    // rule.
    for (QWidget* w : {static_cast<QWidget*>(sites), static_cast<QWidget*>(server)}) {
        QVERIFY2(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint), qPrintable(w->objectName()));
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(f->main.get()));
        QVERIFY(w->isWindow());
    }
    const QString page = f->dir.filePath(QStringLiteral("site/party.html"));
    f->main->openPreviewWindow(page, 200, 220);
    auto* preview = f->main->findChild<QWidget*>(QStringLiteral("previewWindow"));
    QVERIFY(preview);
    QVERIFY(!preview->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Showing the preview after it leaves "My Sites" up.
    QVERIFY(sites->isVisible());
}

void TestPublishServers::addThroughWizardAfter100ms()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    bool seen = false;
    onNextModal<ServerProfileWizard>(
        [](ServerProfileWizard* z) {
            nameEdit(*z)->setText(QStringLiteral("New Site"));
            z->nextFromNamePage();
            userNameEdit(*z)->setText(QStringLiteral("carol"));
            passwordEdit(*z)->setText(QStringLiteral("pw"));
            savePasswordCheck(*z)->setChecked(false);
            z->nextFromLoginPage();
            hostEdit(*z)->setText(QStringLiteral("ftp.new.example"));
            remoteFolderEdit(*z)->setText(QStringLiteral("/htdocs"));
            z->nextFromHostPage();
            z->nextFromProxyPage();
            // Four "next" steps from page 1 land on page 5, the last page.
            QCOMPARE(z->currentPage(), 5);
            z->accept();
        },
        &seen);
    QTest::mouseClick(addButton(*w), Qt::LeftButton);
    QVERIFY(seen);
    // Not yet: the new-profile timer adds it.
    QCOMPARE(w->profileList().size(), 1);
    QVERIFY(w->newProfileTimer().isActive());
    // The wizard's result is added by a 100 ms timer, not at once. QTRY waits for the second
    // profile, and the timer must then be inactive.
    QCOMPARE(w->newProfileTimer().interval(), 100);
    QTRY_COMPARE(w->profileList().size(), 2);
    QVERIFY(!w->newProfileTimer().isActive());
    const ServerProfile& r = w->profileList().at(1);
    QCOMPARE(r.name, QStringLiteral("New Site"));
    QCOMPARE(r.host, QStringLiteral("ftp.new.example"));
    QCOMPARE(r.userName, QStringLiteral("carol"));
    QCOMPARE(r.password, QStringLiteral("pw"));
    QCOMPARE(r.remoteFolder, QStringLiteral("/htdocs"));
    QVERIFY(!r.savePassword);
    QVERIFY(!r.anonymous);
    QCOMPARE(r.port, 21);
    // A wizard-made profile gets timeout 120, not the 60 of the fixture profiles, and passive FTP
    // on port 21.
    QCOMPARE(r.timeout, 120);
    QVERIFY(r.passiveMode);
    QCOMPARE(r.protocol, FtpProtocol::Ftp);
    QCOMPARE(nodeTexts(profileTree(*w)), (QStringList{QStringLiteral("A"), QStringLiteral("New Site")}));
    // The new profile becomes the selected one, and its values fill the boxes.
    QCOMPARE(w->selectedProfile(), 1);
    QCOMPARE(hostEdit(*w)->text(), QStringLiteral("ftp.new.example"));
    QCOMPARE(timeoutEdit(*w)->text(), QStringLiteral("120"));
    // Only in memory until the next save.
    QVERIFY(!f->storeText().contains(QStringLiteral("New Site")));
}

void TestPublishServers::closeSavesCloseBoxDoesNot()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    commentEdit(*w)->setText(QStringLiteral("typed"));
    // close() stands for the title bar's close box: it hides the window without saving.
    w->close(); // the title bar's close box
    QVERIFY(!w->isVisible());
    QVERIFY(!f->storeText().contains(QStringLiteral("typed")));
    // Hidden, not gone: the change waits in memory.
    f->openMySites();
    QCOMPARE(w->profileList().at(0).comment, QStringLiteral("typed"));
    // Escape and the "Close" button both hide the window and save the profiles.
    QTest::keyClick(w, Qt::Key_Escape); // as "Close"
    QVERIFY(!w->isVisible());
    QVERIFY(f->storeText().contains(QStringLiteral("typed")));
    f->openMySites();
    commentEdit(*w)->setText(QStringLiteral("again"));
    QTest::mouseClick(closeButton(*w), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QVERIFY(f->storeText().contains(QStringLiteral("again")));
}

void TestPublishServers::storeErrors()
{
    // A profile whose port is not a number ends the loading there; the window still opens.
    {
        SettingsStore store(f->storePath());
        // The key names "1 good" and "2 bad" set the reading order. Reading stops at the bad port,
        // so only "Good" is listed and a single message names the bad text.
        QVERIFY(store.writeStrings(profileKey() + QStringList{QStringLiteral("1 good")},
                                   {{QStringLiteral("ItemName"), QStringLiteral("Good")}}));
        QVERIFY(store.writeStrings(profileKey() + QStringList{QStringLiteral("2 bad")},
                                   {{QStringLiteral("ItemName"), QStringLiteral("Bad")},
                                    {QStringLiteral("Port"), QStringLiteral("twenty-one")}}));
    }
    SitesDialog* w = f->openMySites();
    QVERIFY(w->isVisible());
    QCOMPARE(nodeTexts(profileTree(*w)), QStringList{QStringLiteral("Good")});
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    QVERIFY(Dialogs::shownMessages().at(0).contains(QStringLiteral("twenty-one")));

    // A store that cannot be written: "Error 1" on Close, nothing lost in memory.
    Dialogs::clearRecords();
    // From here on, writes to the store fail, so Close reports the error while memory keeps the
    // edit.
    f->blockStore();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    commentEdit(*w)->setText(QStringLiteral("kept"));
    QTest::mouseClick(closeButton(*w), Qt::LeftButton);
    // The number as users know it, then why.
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    QVERIFY2(Dialogs::shownMessages().first().startsWith(
                 QStringLiteral("Error 1: Could not save the server profiles. Cannot write ")),
             qPrintable(Dialogs::shownMessages().first()));
    QCOMPARE(w->profileList().at(0).comment, QStringLiteral("kept"));
}

void TestPublishServers::browseFillsLocalFolder()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    QCOMPARE(browseButton(*w)->toolTip(), QStringLiteral("Browse"));
    // An empty file name stands for a cancelled dialog, which leaves the local folder box empty.
    Dialogs::setNextFileName(QString()); // cancelled
    QTest::mouseClick(browseButton(*w), Qt::LeftButton);
    QCOMPARE(localFolderEdit(*w)->text(), QString());
    Dialogs::setNextFileName(QStringLiteral("/srv/calendar"));
    QTest::mouseClick(browseButton(*w), Qt::LeftButton);
    QCOMPARE(localFolderEdit(*w)->text(), QStringLiteral("/srv/calendar"));
    QCOMPARE(w->profileList().at(0).localFolder, QStringLiteral("/srv/calendar"));
    // Both Browse clicks opened a folder dialog, the cancelled one included.
    QCOMPARE(Dialogs::shownFileDialogs().size(), 2);
}

void TestPublishServers::connectOpensUploadWindow()
{
    // The host has spaces around it; the connect call checked below uses the trimmed name.
    ServerProfile a = PublishFixture::profile(QStringLiteral("A"), QStringLiteral("  a.example.com "));
    a.remoteFolder = QStringLiteral("/www");
    f->storeProfiles({a, PublishFixture::profile(QStringLiteral("B"))});
    // The required files given here are passed on to the upload window unchanged.
    SitesDialog* w = f->openMySites({QStringLiteral("party.swf"), QStringLiteral("party.xml")});
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    commentEdit(*w)->setText(QStringLiteral("before connect"));
    QTest::mouseClick(connectButton(*w), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    RemoteServerDialog* ftp = f->made<RemoteServerDialog>();
    QVERIFY(ftp && ftp->isVisible());
    QCOMPARE(ftp->windowTitle(), QStringLiteral("Remote Server - A"));
    QCOMPARE(ftp->requiredFiles(), (QStringList{QStringLiteral("party.swf"), QStringLiteral("party.xml")}));
    // The first call recorded by the fake client is the connect, and the remote path is the
    // profile's folder.
    QCOMPARE(f->lastClient()->calls.value(0), QStringLiteral("connect a.example.com"));
    QCOMPARE(f->lastClient()->remotePath(), QStringLiteral("/www"));
    // "Connect" saves the profiles.
    QVERIFY(f->storeText().contains(QStringLiteral("before connect")));

    // A second connection reuses the window and its client.
    f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(1));
    QTest::mouseClick(connectButton(*w), Qt::LeftButton);
    QCOMPARE(f->made<RemoteServerDialog>(), ftp);
    // Reusing the window also reuses its client, so no second client is made.
    QCOMPARE(f->clients.size(), 1);
    QCOMPARE(ftp->windowTitle(), QStringLiteral("Remote Server - B"));
}

void TestPublishServers::uploadWindowTitleFollowsARename()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A")), PublishFixture::profile(QStringLiteral("B"))});
    SitesDialog* w = f->openMySites();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    QTest::mouseClick(connectButton(*w), Qt::LeftButton);
    RemoteServerDialog* ftp = f->made<RemoteServerDialog>();
    QCOMPARE(ftp->windowTitle(), QStringLiteral("Remote Server - A"));

    // Connecting hid "My Sites", so it is shown again before the rename.
    f->openMySites();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(1));
    // Renaming profile B leaves the title alone; only renaming the profile the window is connected
    // to changes it.
    renameNode(profileTree(*w), QStringLiteral("Other"));
    QCOMPARE(ftp->windowTitle(), QStringLiteral("Remote Server - A")); // not this window's profile
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    renameNode(profileTree(*w), QStringLiteral("Club Site"));
    QCOMPARE(w->profileList().at(0).name, QStringLiteral("Club Site"));
    QCOMPARE(ftp->windowTitle(), QStringLiteral("Remote Server - Club Site"));
}

void TestPublishServers::lineBreaksCannotBeEntered_data()
{
    // Eight rows: each of four boxes, once in "My Sites" and once in the wizard. Row names are
    // built from the window and the object name.
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<QString>("box");
    for (const char* box : {"hostEdit", "userNameEdit", "passwordEdit", "remoteFolderEdit"}) {
        QTest::newRow(qPrintable(QStringLiteral("My Sites ") + QLatin1String(box)))
            << false << QString::fromLatin1(box);
        QTest::newRow(qPrintable(QStringLiteral("wizard ") + QLatin1String(box))) << true << QString::fromLatin1(box);
    }
}

void TestPublishServers::lineBreaksCannotBeEntered()
{
    QFETCH(bool, wizard);
    QFETCH(QString, box);
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    std::unique_ptr<ServerProfileWizard> z;
    // The wizard is built on the same window but never shown; its boxes are reached only by object
    // name.
    if (wizard)
        z = std::make_unique<ServerProfileWizard>(*w, w);
    QWidget* window = wizard ? static_cast<QWidget*>(z.get()) : w;
    QLineEdit* edit = child<QLineEdit>(window, qPrintable(box));
    edit->setText(QStringLiteral("ok"));
    // What a paste or an input method inserts.
    for (const QString& text :
         {QStringLiteral("\r\nDELE keep.txt"), QStringLiteral("\nPASS x"), QString(QChar(0)) + QStringLiteral("x")}) {
        // The cursor moves to the end without selecting, so insert appends to "ok" rather than
        // replacing it.
        edit->end(false);
        edit->insert(text);
        // Each insert is refused whole: the box still reads "ok", with none of the inserted text
        // and no stripped remainder.
        QCOMPARE(edit->text(), QStringLiteral("ok"));
    }
    if (!wizard) {
        const ServerProfile& r = w->profileList().at(0);
        // An empty result means none of the record's fields holds a character that could break the
        // protocol.
        QVERIFY(fieldBreakingProtocol(r).isEmpty());
    }
}

void TestPublishServers::connectionTypeSaysWhatItEncrypts_data()
{
    // Types 0 to 4 are the FTP family; each has its own note about what is encrypted.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("note");
    QTest::newRow("FTP") << 0 << "Nothing is encrypted: the password and the files travel in clear.";
    QTest::newRow("SFTP") << 1 << "The login and the files are encrypted (SSH).";
    QTest::newRow("FTP + SSL") << 2
                               << "Only the login and the commands are encrypted: the files travel in clear, where "
                                  "they can be read and changed on the way.";
    QTest::newRow("FTP + SSL + Data") << 3 << "The login, the commands and the files are encrypted.";
    QTest::newRow("FTP + SSL Implicit") << 4
                                        << "The login, the commands and the files are encrypted (from the first "
                                           "byte, port 990).";
}

void TestPublishServers::connectionTypeSaysWhatItEncrypts()
{
    QFETCH(int, type);
    QFETCH(QString, note);
    ServerProfile stored = PublishFixture::profile(QStringLiteral("Stored"));
    stored.protocol = FtpProtocol(type);
    ServerProfile other = PublishFixture::profile(QStringLiteral("Other"));
    // The other profile gets a different type, so the label text must change when the selection
    // switches.
    other.protocol = type == 0 ? FtpProtocol::Sftp : FtpProtocol::Ftp;
    // Profiles are listed by name, so "Other" is node 0 and "Stored" is node 1.
    f->storeProfiles({other, stored});
    SitesDialog* w = f->openMySites();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* label = child<QLabel>(w, "protocolNote");
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    QCOMPARE(label->text(), connectionTypeProtection(other.protocol));
    // Shown with a stored profile, and when the choice changes.
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(1));
    QCOMPARE(protocolCombo(*w)->currentText(), connectionTypeNames().at(type));
    QCOMPARE(label->text(), note);
    QVERIFY(label->isVisible());
    // Whole, though the window first showed the other type's shorter note.
    QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()) &&
                     label->geometry().bottom() < child<QLineEdit>(w, "remoteFolderEdit")->geometry().top(),
                 qPrintable(QStringLiteral("%1 px of %2, the next row at %3")
                                .arg(label->height())
                                .arg(label->heightForWidth(label->width()))
                                .arg(child<QLineEdit>(w, "remoteFolderEdit")->geometry().top())));
    QVERIFY(label->geometry().top() >= protocolCombo(*w)->geometry().bottom()); // under the choice
    // Switching to the other type and back must update the note each time and leave the record
    // with the row's type.
    protocolCombo(*w)->setCurrentIndex(int(other.protocol));
    protocolCombo(*w)->setCurrentIndex(type);
    QCOMPARE(label->text(), note);
    QCOMPARE(w->profileList().at(1).protocol, FtpProtocol(type)); // stored as before
}

void TestPublishServers::enterConnectsDoubleClickInEmptyTreeOnlyHides()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    commentEdit(*w)->setText(QStringLiteral("enter"));
    // A release without its press (the key closed another window) does nothing.
    QTest::keyRelease(portEdit(*w), Qt::Key_Return);
    QVERIFY(w->isVisible());
    // Enter in the port box connects and also saves the profiles, as the "Connect" button does.
    QTest::keyClick(portEdit(*w), Qt::Key_Return);
    QVERIFY(!w->isVisible());
    QVERIFY(f->made<RemoteServerDialog>());
    QCOMPARE(f->lastClient()->calls.value(0), QStringLiteral("connect ftp.example.com"));
    QVERIFY(f->storeText().contains(QStringLiteral("enter")));

    // A double click in the tree connects without saving.
    f->openMySites();
    commentEdit(*w)->setText(QStringLiteral("double"));
    const QRect node = profileTree(*w)->visualItemRect(profileTree(*w)->topLevelItem(0));
    // The double click lands at the centre of the first node.
    QTest::mouseDClick(profileTree(*w)->viewport(), Qt::LeftButton, {}, node.center());
    QVERIFY(!w->isVisible());
    // The double click made a second connect call but did not save the new comment.
    QCOMPARE(f->lastClient()->calls.count(QStringLiteral("connect ftp.example.com")), 2);
    QVERIFY(!f->storeText().contains(QStringLiteral("double")));

    // In an empty tree it only hides the window.
    f->openMySites();
    Dialogs::setNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(deleteButton(*w), Qt::LeftButton);
    QCOMPARE(profileTree(*w)->topLevelItemCount(), 0);
    // Remembers the number of calls so far; a double click in the empty tree must add none.
    const int calls = f->lastClient()->calls.size();
    QTest::mouseDClick(profileTree(*w)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!w->isVisible());
    QCOMPARE(f->lastClient()->calls.size(), calls);
}

void TestPublishServers::askedPasswordStaysForTheRun()
{
    ServerProfile a = PublishFixture::profile(QStringLiteral("A"));
    // An empty password with "Save Password" off makes Connect ask for it; setNextText supplies
    // the typed answer.
    a.password.clear();
    a.savePassword = false;
    f->storeProfiles({a});
    SitesDialog* w = f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    Dialogs::setNextText(QStringLiteral("typed-pw"));
    QTest::mouseClick(connectButton(*w), Qt::LeftButton);
    QCOMPARE(Dialogs::shownMessages(), QStringList{QStringLiteral("Password for user-A on ftp.example.com:")});
    QCOMPARE(w->profileList().at(0).password, QStringLiteral("typed-pw"));
    // Kept in memory, not in the store ("Save Password" is off).
    ServerProfiles stored;
    stored.load();
    QCOMPARE(stored.list.at(0).password, QString());
    // The next connection asks no more.
    Dialogs::clearRecords();
    f->openMySites();
    // The same window still has profile 0 selected, and the password typed earlier is reused
    // without a prompt.
    QTest::mouseClick(connectButton(*w), Qt::LeftButton);
    QVERIFY(Dialogs::shownMessages().isEmpty());
    QCOMPARE(f->lastClient()->calls.count(QStringLiteral("connect ftp.example.com")), 2);
}

void TestPublishServers::shots()
{
    // With the variable unset or empty, the whole test is skipped.
    const QString shots = qEnvironmentVariable("DATELARK_SHOTS");
    if (shots.isEmpty())
        QSKIP("DATELARK_SHOTS is not set");
    QDir().mkpath(shots);
    ServerProfile home = PublishFixture::profile(QStringLiteral("My Home Site"), QStringLiteral("ftp.myhomesite.com"));
    home.remoteFolder = QStringLiteral("/public_html/calendar");
    home.comment = QStringLiteral("Club calendar");
    ServerProfile club = PublishFixture::profile(QStringLiteral("Chess Club"), QStringLiteral("sftp.chessclub.org"));
    club.protocol = FtpProtocol::Sftp;
    club.port = 22;
    f->storeProfiles({home, club});
    SitesDialog* w = f->openMySites();
    profileTree(*w)->setCurrentItem(profileTree(*w)->topLevelItem(0));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Gives the window time to finish layout and painting before it is grabbed.
    QTest::qWait(200);
    QVERIFY(w->grab().save(shots + QStringLiteral("/my-sites.png")));

    bool seen = false;
    onNextModal<ServerProfileWizard>(
        [shots](ServerProfileWizard* z) {
            if (!QTest::qWaitForWindowExposed(z))
                qWarning("wizard not exposed");
            QTest::qWait(200);
            z->grab().save(shots + QStringLiteral("/wizard-page1.png"));
            // The other pages, for a look at their layout.
            nameEdit(*z)->setText(QStringLiteral("My Home Site 2"));
            z->nextFromNamePage();
            QTest::mouseClick(anonymousCheck(*z), Qt::LeftButton);
            z->grab().save(shots + QStringLiteral("/wizard-page2.png"));
            z->nextFromLoginPage();
            hostEdit(*z)->setText(QStringLiteral("ftp.myhomesite.com"));
            z->grab().save(shots + QStringLiteral("/wizard-page3.png"));
            z->nextFromHostPage();
            z->grab().save(shots + QStringLiteral("/wizard-page4.png"));
            z->nextFromProxyPage();
            z->grab().save(shots + QStringLiteral("/wizard-page5.png"));
            z->reject();
            z->reject();
        },
        &seen);
    QTest::mouseClick(addButton(*w), Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(QFileInfo::exists(shots + QStringLiteral("/wizard-page1.png")));

    // Proxy values are stored first so that the dialog in the picture shows them.
    ProxySettings proxy;
    proxy.host = QStringLiteral("proxy.example.net");
    proxy.port = QStringLiteral("1080");
    proxy.type = QStringLiteral("Socks5");
    saveProxy(proxy);
    onNextModal<ProxyDialog>(
        [shots](ProxyDialog* p) {
            QTest::qWait(200);
            p->grab().save(shots + QStringLiteral("/proxy.png"));
            p->reject();
        },
        &seen);
    QTest::mouseClick(proxyButton(*w), Qt::LeftButton);
    QVERIFY(seen);

    onNextModal<FilesToUploadDialog>(
        [shots](FilesToUploadDialog* r) {
            QTest::qWait(200);
            r->grab().save(shots + QStringLiteral("/files-to-upload.png"));
            r->close();
        },
        &seen);
    f->main->showRequiredFiles(*f->document);
    QVERIFY(seen);
}

// ---- the wizard ----------------------------------------------------------------------------

void TestPublishServers::wizardPageOne()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("Home"))});
    SitesDialog* w = f->openMySites();
    // The wizard is built and shown directly rather than through "Add", so no new-profile timer is
    // involved.
    ServerProfileWizard z(*w, w);
    z.show();
    QVERIFY(QTest::qWaitForWindowExposed(&z));
    QCOMPARE(z.windowTitle(), QStringLiteral("Server Profile Wizard"));
    // Pages are numbered from 1; a new wizard opens on the name page with the focus in the name
    // box.
    QCOMPARE(z.currentPage(), 1);
    QCOMPARE(pages(z)->currentWidget()->findChild<QLabel*>(QStringLiteral("stepTitle"))->text(),
             QStringLiteral("Server Profile Wizard (Step 1 of 5)"));
    QCOMPARE(QApplication::focusWidget(), nameEdit(z));
    QVERIFY(!nameNextButton(z)->isEnabled());
    // Enter with nothing typed does nothing.
    QTest::keyClick(nameEdit(z), Qt::Key_Return);
    QCOMPARE(z.currentPage(), 1);
    // A key released in the box enables "Next >>"; emptying the box disables it again.
    QTest::keyClicks(nameEdit(z), QStringLiteral("H"));
    QVERIFY(nameNextButton(z)->isEnabled());
    QTest::keyClick(nameEdit(z), Qt::Key_Backspace);
    QVERIFY(!nameNextButton(z)->isEnabled());
    // Pasted text: no key released, the button stays disabled, Enter still works.
    nameEdit(z)->setText(QStringLiteral("Home"));
    QVERIFY(!nameNextButton(z)->isEnabled());
    // Enter checks the name even while the button is disabled. "Home" is taken, so the message
    // appears and the page stays at 1.
    QTest::keyClick(nameEdit(z), Qt::Key_Return);
    QCOMPARE(Dialogs::shownMessages(), QStringList{DuplicateName});
    QCOMPARE(z.currentPage(), 1);
    // Another letter case is another name.
    nameEdit(z)->setText(QStringLiteral("home"));
    // The End key's release counts as a key released in the box and enables "Next >>" for the
    // pasted name.
    QTest::keyClick(nameEdit(z), Qt::Key_End);
    QVERIFY(nameNextButton(z)->isEnabled());
    QTest::mouseClick(nameNextButton(z), Qt::LeftButton);
    QCOMPARE(z.currentPage(), 2);
    // Moving on to page 2 adds no further message.
    QCOMPARE(Dialogs::shownMessages().size(), 1);
}

void TestPublishServers::wizardPageTwo()
{
    SitesDialog* w = f->openMySites();
    // An empty store would start the wizard through this timer; stopping it keeps that wizard out
    // of the test.
    w->newProfileTimer().stop();
    QTRY_VERIFY(!QApplication::activeModalWidget()); // the wizard of the empty store is not involved
    ServerProfileWizard z(*w, w);
    z.show();
    nameEdit(z)->setText(QStringLiteral("S"));
    z.nextFromNamePage();
    QCOMPARE(z.currentPage(), 2);
    QVERIFY(!anonymousCheck(z)->isChecked());
    QVERIFY(savePasswordCheck(z)->isChecked());
    QCOMPARE(passwordEdit(z)->echoMode(), QLineEdit::Password);
    userNameEdit(z)->setText(QStringLiteral("me"));
    // Checking "anonymous" fills the user name and a 13-character password ending in '@'.
    // Unchecking clears both boxes, unlike "My Sites", where the texts stay.
    QTest::mouseClick(anonymousCheck(z), Qt::LeftButton);
    QCOMPARE(userNameEdit(z)->text(), QStringLiteral("anonymous"));
    QCOMPARE(passwordEdit(z)->text().size(), 13);
    QVERIFY(passwordEdit(z)->text().endsWith(u'@'));
    QTest::mouseClick(anonymousCheck(z), Qt::LeftButton);
    QCOMPARE(userNameEdit(z)->text(), QString());
    QCOMPARE(passwordEdit(z)->text(), QString());
    // Enter in the boxes and check boxes acts as "Next >>", which checks nothing.
    for (QWidget* box :
         std::initializer_list<QWidget*>{userNameEdit(z), passwordEdit(z), anonymousCheck(z), savePasswordCheck(z)}) {
        // Each pass goes back to page 1 and forward again, so Enter is pressed on page 2 with that
        // box and must lead to page 3.
        z.backToNamePage();
        z.nextFromNamePage();
        QCOMPARE(z.currentPage(), 2);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(z.currentPage(), 3);
        z.backToLoginPage();
    }
    z.backToNamePage();
    QCOMPARE(z.currentPage(), 1);
}

void TestPublishServers::wizardPageThree()
{
    SitesDialog* w = f->openMySites();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    ServerProfileWizard z(*w, w);
    z.show();
    nameEdit(z)->setText(QStringLiteral("S"));
    z.nextFromNamePage();
    z.nextFromLoginPage();
    QCOMPARE(z.currentPage(), 3);
    // With no host the button is disabled. Both nextFromHostPage and Enter do nothing and leave
    // the wizard on page 3.
    QVERIFY(!hostNextButton(z)->isEnabled());
    z.nextFromHostPage();
    QTest::keyClick(remoteFolderEdit(z), Qt::Key_Return);
    QCOMPARE(z.currentPage(), 3);
    // Pasting enables "Next >>" at once here.
    hostEdit(z)->setText(QStringLiteral("ftp.site.com"));
    QVERIFY(hostNextButton(z)->isEnabled());
    hostEdit(z)->clear();
    QVERIFY(!hostNextButton(z)->isEnabled());
    QTest::keyClicks(hostEdit(z), QStringLiteral("ftp.site.com"));
    QTest::keyClick(remoteFolderEdit(z), Qt::Key_Return);
    QCOMPARE(z.currentPage(), 4);
    z.backToHostPage();
    QCOMPARE(z.currentPage(), 3);
    // Key_Enter, the keypad key, moves on just as Return does.
    QTest::keyClick(hostEdit(z), Qt::Key_Enter);
    QCOMPARE(z.currentPage(), 4);
}

// The port follows the connection type only while it holds the last type's default; the
// profile gets both.
void TestPublishServers::wizardConnectionTypeAndPort_data()
{
    // Steps run left to right. In the last row, SFTP sets 22, 2222 is typed, then 22 is typed
    // again; since 22 is SFTP's default, choosing type 4 moves the port to 990.
    QTest::addColumn<QString>("steps"); // "type N" chooses a type, "port N" types a port
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("port");
    QTest::newRow("FTP as it comes") << "" << 0 << 21;
    QTest::newRow("SFTP") << "type 1" << 1 << 22;
    QTest::newRow("implicit FTPS") << "type 4" << 4 << 990;
    QTest::newRow("explicit FTPS keeps 21") << "type 3" << 3 << 21;
    QTest::newRow("through SFTP and back") << "type 1,type 4,type 0" << 0 << 21;
    QTest::newRow("own port stays") << "port 2121,type 1" << 1 << 2121;
    // 2222 is not a default, so it stays through type 4 and type 0.
    QTest::newRow("own port after a type") << "type 1,port 2222,type 4,type 0" << 0 << 2222;
    QTest::newRow("the default typed again") << "type 1,port 2222,port 22,type 4" << 4 << 990;
}

void TestPublishServers::wizardConnectionTypeAndPort()
{
    QFETCH(QString, steps);
    QFETCH(int, protocol);
    QFETCH(int, port);
    f->storeProfiles({PublishFixture::profile(QStringLiteral("Home"))});
    SitesDialog* w = f->openMySites();
    // The count before the wizard, so the new profile can be found as the one added at the end.
    const int before = int(w->profileList().size());
    ServerProfileWizard z(*w, w);
    z.show();
    nameEdit(z)->setText(QStringLiteral("Typed"));
    z.nextFromNamePage();
    z.nextFromLoginPage();
    QCOMPARE(z.currentPage(), 3);
    auto* type = child<QComboBox>(&z, "protocolCombo");
    auto* portBox = child<QSpinBox>(&z, "portBox");
    // The wizard lists five types, fewer than the seven entries in "My Sites".
    QCOMPARE(type->count(), 5);
    QCOMPARE(type->currentText(), QStringLiteral("FTP"));
    QCOMPARE(portBox->value(), 21);
    for (const QString& step : steps.split(u',', Qt::SkipEmptyParts)) {
        // The number after the space; for example, "type 4" gives 4.
        const int n = step.section(u' ', 1).toInt();
        if (step.startsWith(QLatin1String("type"))) {
            type->setFocus();
            type->setCurrentIndex(n);
        } else {
            portBox->setFocus();
            // Selecting all makes the typed digits replace the port instead of being appended to
            // it.
            portBox->selectAll();
            QTest::keyClicks(portBox, QString::number(n));
        }
    }
    QCOMPARE(portBox->value(), port);
    QTest::keyClicks(hostEdit(z), QStringLiteral("ftp.site.com"));
    // Enter in the port box goes on, as in the other boxes of the page.
    QTest::keyClick(portBox, Qt::Key_Return);
    QCOMPARE(z.currentPage(), 4);
    z.nextFromProxyPage();
    z.accept();
    QTRY_COMPARE(int(w->profileList().size()), before + 1);
    const ServerProfile& r = w->profileList().constLast();
    QCOMPARE(r.name, QStringLiteral("Typed"));
    QCOMPARE(int(r.protocol), protocol);
    QCOMPARE(r.port, port);
    // "My Sites" selects the new profile and shows its type and port.
    QCOMPARE(protocolCombo(*w)->currentIndex(), protocol);
    QCOMPARE(portEdit(*w)->text(), QString::number(port));
}

void TestPublishServers::wizardPagesFourAndFive()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("Home"))});
    SitesDialog* w = f->openMySites();
    ServerProfileWizard z(*w, w);
    z.show();
    nameEdit(z)->setText(QStringLiteral("Home")); // already taken ...
    z.nextFromNamePage();
    QCOMPARE(z.currentPage(), 1);
    nameEdit(z)->setText(QStringLiteral("Club"));
    z.nextFromNamePage();
    QTest::mouseClick(anonymousCheck(z), Qt::LeftButton);
    z.nextFromLoginPage();
    hostEdit(z)->setText(QStringLiteral("ftp.club.org"));
    z.nextFromHostPage();
    QCOMPARE(z.currentPage(), 4);
    // The button text is compared exactly, double space included.
    QCOMPARE(noProxyButton(z)->text(), QStringLiteral("No, I don't even  know what that is."));

    // "Yes" opens the proxy settings and stays on this page.
    bool proxySeen = false;
    onNextModal<ProxyDialog>([](ProxyDialog* p) { p->reject(); }, &proxySeen);
    QTest::mouseClick(proxyButton(z), Qt::LeftButton);
    QVERIFY(proxySeen);
    QCOMPARE(z.currentPage(), 4);
    QTest::mouseClick(noProxyButton(z), Qt::LeftButton);
    QCOMPARE(z.currentPage(), 5);
    // Four Cancel buttons exist, and none of them sits on the last page, at index 4.
    QVERIFY(cancelButtons(z).size() == 4);
    for (QPushButton* b : cancelButtons(z))
        QVERIFY(!pages(z)->widget(4)->isAncestorOf(b));
    z.backToProxyPage();
    QCOMPARE(z.currentPage(), 4);
    QTest::mouseClick(proxyNextButton(z), Qt::LeftButton);
    QCOMPARE(z.currentPage(), 5);

    QTest::mouseClick(hostingPicture(z), Qt::LeftButton);
    // The fixture records opened links instead of opening them; one click opens the partner site
    // once.
    QCOMPARE(f->opened, QList<QUrl>{QUrl(ServerProfileWizard::hostingPartnerSite())});

    // "Finish" hands over the texts as they stand, without checking the name again.
    f->storeProfiles(
        {PublishFixture::profile(QStringLiteral("Home")), PublishFixture::profile(QStringLiteral("Club"))});
    QTest::mouseClick(finishButton(z), Qt::LeftButton);
    QVERIFY(!z.isVisible());
    QCOMPARE(z.result(), int(QDialog::Accepted));
    QVERIFY(w->newProfileTimer().isActive());
    // pendingProfile holds the wizard's result until the timer adds it to the list.
    QCOMPARE(w->pendingProfile.name, QStringLiteral("Club"));
    QCOMPARE(w->pendingProfile.host, QStringLiteral("ftp.club.org"));
    QCOMPARE(w->pendingProfile.userName, QStringLiteral("anonymous"));
    QCOMPARE(w->pendingProfile.password, QString::fromLatin1(WizardAnonymousPassword));
    QVERIFY(w->pendingProfile.anonymous);
    QVERIFY(w->pendingProfile.savePassword);
    QTRY_COMPARE(w->profileList().size(), 2);
}

void TestPublishServers::wizardCancel()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("Home"))});
    SitesDialog* w = f->openMySites();
    // Cancel is tried on each of pages 1 to 4, with a fresh wizard each time.
    for (int page = 1; page <= 4; ++page) {
        ServerProfileWizard z(*w, w);
        z.show();
        nameEdit(z)->setText(QStringLiteral("X"));
        hostEdit(z)->setText(QStringLiteral("h"));
        // Three steps reach page 4, so page N runs the first N-1 of them.
        const QList<std::function<void()>> forward{[&] { z.nextFromNamePage(); }, [&] { z.nextFromLoginPage(); },
                                                   [&] { z.nextFromHostPage(); }};
        for (int i = 1; i < page; ++i)
            forward.at(i - 1)();
        QCOMPARE(z.currentPage(), page);
        // The N-th Cancel button must belong to the page currently shown.
        QPushButton* cancel = cancelButtons(z).at(page - 1);
        QVERIFY(pages(z)->currentWidget()->isAncestorOf(cancel));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!z.isVisible());
        QCOMPARE(z.result(), int(QDialog::Rejected));
    }
    QVERIFY(!w->newProfileTimer().isActive());
    // 150 ms is longer than the 100 ms timer, so a profile added by mistake would already be in
    // the list.
    QTest::qWait(150);
    QCOMPARE(w->profileList().size(), 1);
}

// ---- the proxy settings --------------------------------------------------------------------

void TestPublishServers::wizardMakesWebProfiles_data()
{
    QTest::addColumn<FtpProtocol>("kind");
    QTest::newRow("WebDAV") << FtpProtocol::WebDav;
    QTest::newRow("S3") << FtpProtocol::S3;
}

void TestPublishServers::wizardMakesWebProfiles()
{
    QFETCH(FtpProtocol, kind);
    const bool s3 = kind == FtpProtocol::S3;
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    bool seen = false;
    onNextModal<ServerProfileWizard>(
        [s3, kind](ServerProfileWizard* z) {
            nameEdit(*z)->setText(QStringLiteral("Web"));
            // The kind is chosen on the first page, by its protocol number stored as item data.
            kindCombo(*z)->setCurrentIndex(kindCombo(*z)->findData(int(kind)));
            z->nextFromNamePage();
            // Web kinds have no anonymous login, so the box is hidden on the login page.
            QVERIFY(!anonymousCheck(*z)->isVisible());
            userNameEdit(*z)->setText(QStringLiteral("AKID"));
            passwordEdit(*z)->setText(QStringLiteral("secret"));
            z->nextFromLoginPage();
            QCOMPARE(remoteFolderEdit(*z)->isVisible(), !s3);
            QCOMPARE(bucketEdit(*z)->isVisible(), s3);
            hostEdit(*z)->setText(s3 ? QStringLiteral("https://s3.example.com")
                                     : QStringLiteral("https://dav.example.com/f"));
            if (s3) {
                // No bucket, no next page.
                QVERIFY(!hostNextButton(*z)->isEnabled());
                z->nextFromHostPage();
                QCOMPARE(z->currentPage(), 3);
                regionEdit(*z)->setText(QStringLiteral("eu-central-1"));
                bucketEdit(*z)->setText(QStringLiteral("site"));
                // Bucket "site" with prefix "cal/" becomes the folder "/site/cal", without the
                // trailing slash.
                prefixEdit(*z)->setText(QStringLiteral("cal/"));
            } else {
                remoteFolderEdit(*z)->setText(QStringLiteral("/www"));
            }
            QVERIFY(hostNextButton(*z)->isEnabled());
            z->nextFromHostPage();
            z->nextFromProxyPage();
            QCOMPARE(z->currentPage(), 5);
            z->accept();
        },
        &seen);
    QTest::mouseClick(addButton(*w), Qt::LeftButton);
    QVERIFY(seen);
    QTRY_COMPARE(w->profileList().size(), 2);
    const ServerProfile& r = w->profileList().at(1);
    QCOMPARE(r.protocol, kind);
    QCOMPARE(r.host, s3 ? QStringLiteral("https://s3.example.com") : QStringLiteral("https://dav.example.com/f"));
    QCOMPARE(r.remoteFolder, s3 ? QStringLiteral("/site/cal") : QStringLiteral("/www"));
    QCOMPARE(r.region, s3 ? QStringLiteral("eu-central-1") : QString());
    // Both web kinds store port 0.
    QCOMPARE(r.port, 0);
    QCOMPARE(r.password, QStringLiteral("secret"));
    QVERIFY(!r.anonymous);
    QCOMPARE(protocolCombo(*w)->currentText(), s3 ? QStringLiteral("S3-compatible") : QStringLiteral("WebDAV"));
    QCOMPARE(bucketEdit(*w)->isVisible(), s3);
}

void TestPublishServers::proxyLoadAndSave()
{
    ProxySettings stored;
    stored.host = QStringLiteral("proxy.lan");
    stored.login = QStringLiteral("pl");
    // A non-ASCII character checks that the password survives being stored and read back.
    stored.password = QStringLiteral("pr\u00F6xy pass");
    stored.port = QStringLiteral("1080");
    stored.type = QStringLiteral("Socks5");
    saveProxy(stored);

    // Each pass shows the stored values and saves them again with OK. The values must be the same
    // after three saves.
    for (int round = 0; round < 3; ++round) {
        ProxyDialog p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QCOMPARE(p.windowTitle(), QStringLiteral("Proxy Server"));
        QCOMPARE(QApplication::focusWidget(), hostEdit(p));
        QCOMPARE(hostEdit(p)->text(), QStringLiteral("proxy.lan"));
        QCOMPARE(loginEdit(p)->text(), QStringLiteral("pl"));
        QCOMPARE(passwordEdit(p)->text(), QStringLiteral("pr\u00F6xy pass"));
        QCOMPARE(passwordEdit(p)->echoMode(), QLineEdit::Password);
        QCOMPARE(portSpin(p)->text(), QStringLiteral("1080"));
        QCOMPARE(typeCombo(p)->currentText(), QStringLiteral("Socks5"));
        QTest::mouseClick(okButton(p), Qt::LeftButton);
        QVERIFY(!p.isVisible());
    }
    // The password is stored sealed, never in clear.
    QVERIFY(!f->storeText().contains(QStringLiteral("xy pass")));

    ProxyDialog p;
    p.show();
    hostEdit(p)->setText(QStringLiteral("web.proxy"));
    portSpin(p)->setText(QStringLiteral("3128"));
    // Index 2 is "Web Standard", which is the text checked after saving.
    typeCombo(p)->setCurrentIndex(2);
    QTest::mouseClick(okButton(p), Qt::LeftButton);
    const ProxySettings after = loadProxy();
    QCOMPARE(after.host, QStringLiteral("web.proxy"));
    QCOMPARE(after.port, QStringLiteral("3128"));
    QCOMPARE(after.type, QStringLiteral("Web Standard"));
    // The password box was left untouched, so OK keeps the stored password.
    QCOMPARE(after.password, QStringLiteral("pr\u00F6xy pass"));
    QCOMPARE(p.settings().host, QStringLiteral("web.proxy"));
}

void TestPublishServers::proxyTypeSelection_data()
{
    QTest::addColumn<QString>("storedType");
    QTest::addColumn<QString>("storedPort");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<QString>("shownPort");
    QTest::addColumn<QString>("savedType");
    // Indexes used by the rows: 0 for Socks4, 3 for Relay and 4 for Socks4a. Matching is case
    // sensitive, and a type that matches no entry is saved as empty.
    QTest::newRow("Socks4a") << "Socks4a"
                             << "1080" << 4 << "1080"
                             << "Socks4a";
    QTest::newRow("Relay is kept as stored") << "Relay"
                                             << "8080" << 3 << "8080"
                                             << "Relay";
    QTest::newRow("other letter case selects nothing") << "socks5"
                                                       << "1080" << -1 << "1080"
                                                       << "";
    QTest::newRow("unknown name") << "Magic"
                                  << "" << -1 << ""
                                  << "";
    QTest::newRow("empty port shows empty") << "Socks4"
                                            << "" << 0 << ""
                                            << "Socks4";
}

void TestPublishServers::proxyTypeSelection()
{
    QFETCH(QString, storedType);
    QFETCH(QString, storedPort);
    QFETCH(int, shownIndex);
    QFETCH(QString, shownPort);
    QFETCH(QString, savedType);
    ProxySettings stored;
    stored.type = storedType;
    stored.port = storedPort;
    saveProxy(stored);
    ProxyDialog p;
    // Five types are listed even before the dialog is shown.
    QCOMPARE(typeCombo(p)->count(), 5);
    p.show();
    QCOMPARE(typeCombo(p)->currentIndex(), shownIndex);
    QCOMPARE(portSpin(p)->text(), shownPort);
    QCOMPARE(portSpin(p)->minimum(), 0);
    // The port control accepts 0 to 30000.
    QCOMPARE(portSpin(p)->maximum(), 30000);
    QTest::mouseClick(okButton(p), Qt::LeftButton);
    const ProxySettings after = loadProxy();
    QCOMPARE(after.type, savedType);
    QCOMPARE(after.port, shownPort);
}

void TestPublishServers::proxyCancelAndKeys()
{
    // Opening alone makes the empty key; Cancel writes nothing.
    {
        ProxyDialog p;
        p.show();
        // With nothing stored, no type is selected and the port box is empty.
        QCOMPARE(typeCombo(p)->currentIndex(), -1);
        QCOMPARE(portSpin(p)->text(), QString());
        hostEdit(p)->setText(QStringLiteral("typed.proxy"));
        QTest::mouseClick(cancelButton(p), Qt::LeftButton);
        QVERIFY(!p.isVisible());
    }
    SettingsStore store(f->storePath());
    // Only opening the dialog created the proxy key; Cancel added no values to it.
    QVERIFY(store.keyExists(SettingsStore::path(keys::Proxy)));
    QVERIFY(store.valueNames(SettingsStore::path(keys::Proxy)).isEmpty());
    // Escape does not close the window; Enter is "Ok".
    ProxyDialog p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    hostEdit(p)->setText(QStringLiteral("enter.proxy"));
    QTest::keyClick(hostEdit(p), Qt::Key_Escape);
    QVERIFY(p.isVisible());
    QTest::keyClick(hostEdit(p), Qt::Key_Return);
    QVERIFY(!p.isVisible());
    QCOMPARE(loadProxy().host, QStringLiteral("enter.proxy"));
}

void TestPublishServers::proxyStoreErrors()
{
    // The store is blocked before the dialog is built, so the constructor reports Error 4 before
    // the dialog is even shown.
    f->blockStore();
    ProxyDialog p;
    QCOMPARE(Dialogs::shownMessages(), QStringList{QStringLiteral("Error 4: Could not open the proxy data.")});
    p.show();
    QCOMPARE(hostEdit(p)->text(), QString());
    hostEdit(p)->setText(QStringLiteral("h"));
    QTest::mouseClick(okButton(p), Qt::LeftButton);
    // OK reports Error 2 as the second message but still closes the dialog, and settings() keeps
    // the typed host.
    QCOMPARE(Dialogs::shownMessages().value(1), QStringLiteral("Error 2: Could not save the proxy data."));
    QVERIFY(!p.isVisible());
    QCOMPARE(p.settings().host, QStringLiteral("h"));
}

// Creates the application object and runs each private slot of the class in the order it is
// declared.
QTEST_MAIN(TestPublishServers)
#include "tst_sitesdialog.moc"
