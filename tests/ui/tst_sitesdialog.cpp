// "My Sites", the server profile wizard and the proxy settings, driven as the user does.
// With DATELARK_SHOTS set to a folder, also saves pictures of "My Sites" with two profiles
// and of the wizard's first page.
#include "publishfixture.h"

#include "proxysettings.h"
#include "publish/proxydialog.h"
#include "publish/serverprofilewizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace publishtest;

namespace {

const QString DuplicateName = QStringLiteral("A site with that name already exists, please choose another one.");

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
    QTest::keyClick(tree, Qt::Key_F2);
    QLineEdit* editor = nodeEditor(tree);
    QVERIFY2(editor, "F2 opened no editor");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the edit on its next turn.
    QCoreApplication::processEvents();
    QVERIFY(!nodeEditor(tree));
}

QStringList nodeTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

} // namespace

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
    void secureProfileShowsSftp();
    void deleteAsks_data();
    void deleteAsks();
    void renameAndDuplicates();
    void addThroughWizardAfter100ms();
    void closeSavesCloseBoxDoesNot();
    void storeErrors();
    void browseFillsLocalFolder();
    void connectOpensUploadWindow();
    void enterConnectsDoubleClickInEmptyTreeOnlyHides();
    void askedPasswordStaysForTheRun();
    void shots();

    void wizardPageOne();
    void wizardPageTwo();
    void wizardPageThree();
    void wizardPagesFourAndFive();
    void wizardCancel();

    void proxyLoadAndSave();
    void proxyTypeSelection_data();
    void proxyTypeSelection();
    void proxyCancelAndKeys();
    void proxyStoreErrors();

private:
    std::unique_ptr<PublishFixture> f;
};

void TestPublishServers::init()
{
    f = std::make_unique<PublishFixture>();
}

void TestPublishServers::cleanup()
{
    f.reset();
}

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
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    if (saved)
        f->saveDocument();
    f->document->setModified(modified);
    f->main->showMySites({QStringLiteral("party.swf")});
    SitesDialog* w = f->made<SitesDialog>();
    QCOMPARE(w != nullptr && w->isVisible(), opens);
    if (opens) {
        QCOMPARE(w->windowTitle(), QStringLiteral("My Sites"));
        QCOMPARE(w->requiredFiles(), QStringList{QStringLiteral("party.swf")});
        // The window lives on: a second call shows the same one.
        w->close();
        f->main->showMySites({QStringLiteral("party.xml")});
        QCOMPARE(f->made<SitesDialog>(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->requiredFiles(), QStringList{QStringLiteral("party.xml")});
    }
}

void TestPublishServers::emptyStoreStartsWizard()
{
    bool wizardSeen = false;
    onNextModal<ServerProfileWizard>([](ServerProfileWizard* wizard) { wizard->Button12Click(); }, &wizardSeen);
    SitesDialog* w = f->openMySites();
    QTRY_VERIFY(wizardSeen);
    QCOMPARE(w->tvServers->topLevelItemCount(), 0);
    QCOMPARE(w->selectedServer(), -1);
    for (QWidget* c : std::initializer_list<QWidget*>{w->txtHostName, w->chkAnonymous, w->protocolDrop, w->timeoutUp,
                                                      w->SpeedButton1, w->btnDelete, w->btnOk})
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    QVERIFY(w->btnAdd->isEnabled());
    QVERIFY(w->Button2->isEnabled());
    QVERIFY(!w->newProfileTimer().isActive());
}

void TestPublishServers::showsProfilesAndEditsTheSelectedOne()
{
    ServerProfile a = PublishFixture::profile(QStringLiteral("Alpha"), QStringLiteral("alpha.example.com"));
    a.HostDirName = QStringLiteral("/www");
    a.LocalDirName = QStringLiteral("/home/me/site");
    a.Comment = QStringLiteral("first");
    a.UseNoop = true;
    a.Timeout = 45;
    ServerProfile b = PublishFixture::profile(QStringLiteral("Beta"), QStringLiteral("beta.example.com"));
    b.Protocol = 2;
    b.PassiveMode = false;
    f->storeProfiles({a, b});
    SitesDialog* w = f->openMySites();
    QCOMPARE(nodeTexts(w->tvServers), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    QCOMPARE(w->selectedServer(), -1);
    QVERIFY(!w->txtHostName->isEnabled());

    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    QCOMPARE(w->selectedServer(), 0);
    QVERIFY(w->txtHostName->isEnabled() && w->btnOk->isEnabled() && w->btnDelete->isEnabled());
    QCOMPARE(w->txtHostName->text(), QStringLiteral("alpha.example.com"));
    QCOMPARE(w->txtUsername->text(), QStringLiteral("user-Alpha"));
    QCOMPARE(w->txtPassword->text(), QStringLiteral("pw-Alpha"));
    QCOMPARE(w->txtPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(w->txtPort->text(), QStringLiteral("21"));
    QCOMPARE(w->txtTimeout->text(), QStringLiteral("45"));
    QCOMPARE(w->txtHostDirName->text(), QStringLiteral("/www"));
    QCOMPARE(w->txtLocalDirName->text(), QStringLiteral("/home/me/site"));
    QCOMPARE(w->txtComment->text(), QStringLiteral("first"));
    QVERIFY(w->noop->isChecked());
    QVERIFY(w->chkPassiveMode->isChecked());
    QVERIFY(w->chkSavePassword->isChecked());
    QCOMPARE(w->protocolDrop->currentText(), QStringLiteral("FTP"));

    // Showing the second profile copies it into the boxes without writing into either record.
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(1));
    QCOMPARE(w->selectedServer(), 1);
    QCOMPARE(w->protocolDrop->currentText(), QStringLiteral("FTP + SSL"));
    QVERIFY(!w->chkPassiveMode->isChecked());
    QCOMPARE(w->serverList().at(0).HostName, QStringLiteral("alpha.example.com"));
    QCOMPARE(w->serverList().at(0).Comment, QStringLiteral("first"));
    QCOMPARE(w->serverList().at(1).Protocol, 2);
    QCOMPARE(w->serverList().at(1).Port, 21);

    // Every box writes its field of the shown record.
    w->txtHostName->clear();
    QTest::keyClicks(w->txtHostName, QStringLiteral("ftp.beta.org"));
    w->txtUsername->setText(QStringLiteral("bob"));
    w->txtPassword->setText(QStringLiteral("s3cret"));
    w->txtHostDirName->setText(QStringLiteral("/public_html"));
    w->txtLocalDirName->setText(QStringLiteral("/tmp/site"));
    w->txtComment->setText(QStringLiteral("note"));
    w->txtPort->setText(QStringLiteral("2121"));
    w->txtTimeout->setText(QStringLiteral("30"));
    QTest::mouseClick(w->chkPassiveMode, Qt::LeftButton);
    QTest::mouseClick(w->chkSavePassword, Qt::LeftButton);
    QTest::mouseClick(w->noop, Qt::LeftButton);
    const ServerProfile& r = w->serverList().at(1);
    QCOMPARE(r.HostName, QStringLiteral("ftp.beta.org"));
    QCOMPARE(r.Username, QStringLiteral("bob"));
    QCOMPARE(r.Password, QStringLiteral("s3cret"));
    QCOMPARE(r.HostDirName, QStringLiteral("/public_html"));
    QCOMPARE(r.LocalDirName, QStringLiteral("/tmp/site"));
    QCOMPARE(r.Comment, QStringLiteral("note"));
    QCOMPARE(r.Port, 2121);
    QCOMPARE(r.Timeout, 30);
    QVERIFY(r.PassiveMode);
    QVERIFY(!r.SavePassword);
    QVERIFY(r.UseNoop);
    // ...and only that record.
    QCOMPARE(w->serverList().at(0).HostName, QStringLiteral("alpha.example.com"));
    QCOMPARE(w->serverList().at(0).Username, QStringLiteral("user-Alpha"));
}

void TestPublishServers::portAndTimeoutKeepLastNumber()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    ServerProfile& r = w->serverList()[0];
    w->txtPort->setText(QStringLiteral("2100"));
    w->txtPort->setText(QStringLiteral("21x"));
    QCOMPARE(r.Port, 2100);
    w->txtPort->clear();
    QCOMPARE(r.Port, 2100);
    QCOMPARE(w->txtTimeout->maxLength(), 3);
    w->txtTimeout->setText(QStringLiteral("abc"));
    QCOMPARE(r.Timeout, 60);
    // The spin control steps from the box's number and stays within 5 to 120.
    w->txtTimeout->setText(QStringLiteral("119"));
    QTest::mouseClick(w->timeoutUp, Qt::LeftButton);
    QCOMPARE(w->txtTimeout->text(), QStringLiteral("120"));
    QTest::mouseClick(w->timeoutUp, Qt::LeftButton);
    QCOMPARE(w->txtTimeout->text(), QStringLiteral("120"));
    QCOMPARE(r.Timeout, 120);
    w->txtTimeout->setText(QStringLiteral("6"));
    QTest::mouseClick(w->timeoutDown, Qt::LeftButton);
    QTest::mouseClick(w->timeoutDown, Qt::LeftButton);
    QCOMPARE(w->txtTimeout->text(), QStringLiteral("5"));
    QCOMPARE(r.Timeout, 5);
}

void TestPublishServers::anonymousRule()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    const ServerProfile& r = w->serverList().at(0);
    QTest::mouseClick(w->chkAnonymous, Qt::LeftButton);
    QVERIFY(r.Anonymous);
    QCOMPARE(w->txtUsername->text(), QStringLiteral("anonymous"));
    QCOMPARE(w->txtPassword->text(), QString::fromLatin1(AnonymousAddress));
    QCOMPARE(r.Username, QStringLiteral("anonymous"));
    QCOMPARE(r.Password, QString::fromLatin1(AnonymousAddress));
    // Clearing it keeps both texts, in the boxes and in the record.
    QTest::mouseClick(w->chkAnonymous, Qt::LeftButton);
    QVERIFY(!r.Anonymous);
    QCOMPARE(w->txtUsername->text(), QStringLiteral("anonymous"));
    QCOMPARE(r.Password, QString::fromLatin1(AnonymousAddress));
}

void TestPublishServers::connectionTypeRule()
{
    ServerProfile a = PublishFixture::profile(QStringLiteral("A"));
    ServerProfile odd = PublishFixture::profile(QStringLiteral("Odd"));
    odd.Protocol = 7;
    f->storeProfiles({a, odd});
    SitesDialog* w = f->openMySites();
    QCOMPARE(w->protocolDrop->count(), 5);
    QCOMPARE(w->protocolDrop->itemText(4), QStringLiteral("FTP + SSL Implicit"));
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    const ServerProfile& r = w->serverList().at(0);
    w->txtPort->setText(QStringLiteral("2121"));
    w->protocolDrop->setCurrentIndex(1);
    QCOMPARE(r.Protocol, 1);
    QCOMPARE(w->txtPort->text(), QStringLiteral("22"));
    QCOMPARE(r.Port, 22);
    w->txtPort->setText(QStringLiteral("2222"));
    w->protocolDrop->setCurrentIndex(4);
    QCOMPARE(r.Protocol, 4);
    QCOMPARE(w->txtPort->text(), QStringLiteral("21"));
    QCOMPARE(r.Port, 21);

    // A number outside the list selects no entry and stays in the record.
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(1));
    QCOMPARE(w->protocolDrop->currentIndex(), -1);
    QCOMPARE(w->serverList().at(1).Protocol, 7);
}

void TestPublishServers::secureProfileShowsSftp()
{
    {
        SettingsStore store(f->storePath());
        const QStringList key = profileKey() + QStringList{QStringLiteral("Old")};
        QVERIFY(store.writeStrings(key, {{QStringLiteral("ItemName"), QStringLiteral("Old")},
                                         {QStringLiteral("HostName"), QStringLiteral("old.example.com")},
                                         {QStringLiteral("Protocol"), QStringLiteral("2")},
                                         {QStringLiteral("Secure"), QStringLiteral("1")}}));
    }
    SitesDialog* w = f->openMySites();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    QCOMPARE(w->protocolDrop->currentText(), QStringLiteral("SFTP"));
    QCOMPARE(w->serverList().at(0).Protocol, 2);
    QVERIFY(w->serverList().at(0).Secure);
    // Choosing a type clears the flag.
    w->protocolDrop->setCurrentIndex(3);
    QCOMPARE(w->serverList().at(0).Protocol, 3);
    QVERIFY(!w->serverList().at(0).Secure);
}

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
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    Dialogs::setNextAnswer(QMessageBox::StandardButton(answer));
    QTest::mouseClick(w->btnDelete, Qt::LeftButton);
    QCOMPARE(Dialogs::shownMessages(),
             QStringList{QStringLiteral("Are you sure you want to delete the site profile A?")});
    SettingsStore store(f->storePath());
    if (!deleted) {
        QCOMPARE(nodeTexts(w->tvServers), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(w->serverList().size(), 2);
        QVERIFY(store.keyExists(profileKey() + QStringList{QStringLiteral("A")}));
        return;
    }
    // The record, its node and its key go; the other node is selected and shown.
    QCOMPARE(nodeTexts(w->tvServers), QStringList{QStringLiteral("B")});
    QCOMPARE(w->serverList().size(), 1);
    QCOMPARE(w->serverList().at(0).ItemName, QStringLiteral("B"));
    QVERIFY(!store.keyExists(profileKey() + QStringList{QStringLiteral("A")}));
    QVERIFY(store.keyExists(profileKey() + QStringList{QStringLiteral("B")}));
    QCOMPARE(w->selectedServer(), 0);
    QCOMPARE(w->txtUsername->text(), QStringLiteral("user-B"));

    // The Delete key in the tree does the same; deleting the last profile disables the settings.
    Dialogs::setNextAnswer(QMessageBox::Yes);
    QTest::keyClick(w->tvServers, Qt::Key_Delete);
    QCOMPARE(w->serverList().size(), 0);
    QCOMPARE(w->tvServers->topLevelItemCount(), 0);
    QCOMPARE(w->selectedServer(), -1);
    QVERIFY(!w->txtHostName->isEnabled());
    QVERIFY(!w->btnDelete->isEnabled());
    QVERIFY(store.keyExists(profileKey()));
}

void TestPublishServers::renameAndDuplicates()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A")), PublishFixture::profile(QStringLiteral("B"))});
    SitesDialog* w = f->openMySites();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->tvServers->setFocus();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));

    // A new name: the old key goes, every profile is saved under its name.
    renameNode(w->tvServers, QStringLiteral("Home/Site"));
    QCOMPARE(w->serverList().at(0).ItemName, QStringLiteral("Home/Site"));
    QVERIFY(Dialogs::shownMessages().isEmpty());
    {
        ServerProfiles stored;
        stored.loadServers();
        QCOMPARE(stored.serverList.size(), 2);
        QVERIFY(stored.serverExists(QStringLiteral("Home/Site")));
        QVERIFY(!stored.serverExists(QStringLiteral("A")));
    }

    // Another profile's name, and the profile's own unchanged name: refused, and the editor
    // opens again 100 ms later.
    for (const QString& name : {QStringLiteral("B"), QStringLiteral("Home/Site")}) {
        Dialogs::clearRecords();
        renameNode(w->tvServers, name);
        QCOMPARE(Dialogs::shownMessages(), QStringList{DuplicateName});
        QVERIFY(w->renameTimer().isActive());
        QCOMPARE(w->renameTimer().interval(), 100);
        QVERIFY(!nodeEditor(w->tvServers));
        QTRY_VERIFY(nodeEditor(w->tvServers) != nullptr);
        QVERIFY(!w->renameTimer().isActive());
        QCOMPARE(w->serverList().at(0).ItemName, QStringLiteral("Home/Site"));
        QCOMPARE(w->tvServers->topLevelItem(0)->text(0), name); // the node shows what was typed
        QTest::keyClick(nodeEditor(w->tvServers), Qt::Key_Escape);
    }
    // A name differing only in letter case is another name.
    Dialogs::clearRecords();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(1));
    renameNode(w->tvServers, QStringLiteral("home/site"));
    QVERIFY(Dialogs::shownMessages().isEmpty());
    QCOMPARE(w->serverList().at(1).ItemName, QStringLiteral("home/site"));
    ServerProfiles stored;
    stored.loadServers();
    QCOMPARE(stored.serverList.size(), 2);
    QVERIFY(stored.serverExists(QStringLiteral("Home/Site")) && stored.serverExists(QStringLiteral("home/site")));
}

void TestPublishServers::addThroughWizardAfter100ms()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    bool seen = false;
    onNextModal<ServerProfileWizard>(
        [](ServerProfileWizard* z) {
            z->eNickname->setText(QStringLiteral("New Site"));
            z->Button4Click();
            z->eUser->setText(QStringLiteral("carol"));
            z->ePass->setText(QStringLiteral("pw"));
            z->cSavePass->setChecked(false);
            z->Button1Click();
            z->eHost->setText(QStringLiteral("ftp.new.example"));
            z->eRemotePath->setText(QStringLiteral("/htdocs"));
            z->Button3Click();
            z->Button8Click();
            QCOMPARE(z->currentPage(), 5);
            z->Button11Click();
        },
        &seen);
    QTest::mouseClick(w->btnAdd, Qt::LeftButton);
    QVERIFY(seen);
    // Not yet: the new-profile timer adds it.
    QCOMPARE(w->serverList().size(), 1);
    QVERIFY(w->newProfileTimer().isActive());
    QCOMPARE(w->newProfileTimer().interval(), 100);
    QTRY_COMPARE(w->serverList().size(), 2);
    QVERIFY(!w->newProfileTimer().isActive());
    const ServerProfile& r = w->serverList().at(1);
    QCOMPARE(r.ItemName, QStringLiteral("New Site"));
    QCOMPARE(r.HostName, QStringLiteral("ftp.new.example"));
    QCOMPARE(r.Username, QStringLiteral("carol"));
    QCOMPARE(r.Password, QStringLiteral("pw"));
    QCOMPARE(r.HostDirName, QStringLiteral("/htdocs"));
    QVERIFY(!r.SavePassword);
    QVERIFY(!r.Anonymous);
    QCOMPARE(r.Port, 21);
    QCOMPARE(r.Timeout, 120);
    QVERIFY(r.PassiveMode);
    QCOMPARE(r.Protocol, 0);
    QCOMPARE(nodeTexts(w->tvServers), (QStringList{QStringLiteral("A"), QStringLiteral("New Site")}));
    QCOMPARE(w->selectedServer(), 1);
    QCOMPARE(w->txtHostName->text(), QStringLiteral("ftp.new.example"));
    QCOMPARE(w->txtTimeout->text(), QStringLiteral("120"));
    // Only in memory until the next save.
    QVERIFY(!f->storeText().contains(QStringLiteral("New Site")));
}

void TestPublishServers::closeSavesCloseBoxDoesNot()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    w->txtComment->setText(QStringLiteral("typed"));
    w->close(); // the title bar's close box
    QVERIFY(!w->isVisible());
    QVERIFY(!f->storeText().contains(QStringLiteral("typed")));
    // Hidden, not gone: the change waits in memory.
    f->openMySites();
    QCOMPARE(w->serverList().at(0).Comment, QStringLiteral("typed"));
    QTest::keyClick(w, Qt::Key_Escape); // as "Close"
    QVERIFY(!w->isVisible());
    QVERIFY(f->storeText().contains(QStringLiteral("typed")));
    f->openMySites();
    w->txtComment->setText(QStringLiteral("again"));
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QVERIFY(f->storeText().contains(QStringLiteral("again")));
}

void TestPublishServers::storeErrors()
{
    // A profile whose port is not a number ends the loading there; the window still opens.
    {
        SettingsStore store(f->storePath());
        QVERIFY(store.writeStrings(profileKey() + QStringList{QStringLiteral("1 good")},
                                   {{QStringLiteral("ItemName"), QStringLiteral("Good")}}));
        QVERIFY(store.writeStrings(profileKey() + QStringList{QStringLiteral("2 bad")},
                                   {{QStringLiteral("ItemName"), QStringLiteral("Bad")},
                                    {QStringLiteral("Port"), QStringLiteral("twenty-one")}}));
    }
    SitesDialog* w = f->openMySites();
    QVERIFY(w->isVisible());
    QCOMPARE(nodeTexts(w->tvServers), QStringList{QStringLiteral("Good")});
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    QVERIFY(Dialogs::shownMessages().at(0).contains(QStringLiteral("twenty-one")));

    // A store that cannot be written: "Error 1" on Close, nothing lost in memory.
    Dialogs::clearRecords();
    f->blockStore();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    w->txtComment->setText(QStringLiteral("kept"));
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QCOMPARE(Dialogs::shownMessages(), QStringList{QStringLiteral("Error 1: Could not save the server profiles.")});
    QCOMPARE(w->serverList().at(0).Comment, QStringLiteral("kept"));
}

void TestPublishServers::browseFillsLocalFolder()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    QCOMPARE(w->SpeedButton1->toolTip(), QStringLiteral("Browse"));
    Dialogs::setNextFileName(QString()); // cancelled
    QTest::mouseClick(w->SpeedButton1, Qt::LeftButton);
    QCOMPARE(w->txtLocalDirName->text(), QString());
    Dialogs::setNextFileName(QStringLiteral("/srv/calendar"));
    QTest::mouseClick(w->SpeedButton1, Qt::LeftButton);
    QCOMPARE(w->txtLocalDirName->text(), QStringLiteral("/srv/calendar"));
    QCOMPARE(w->serverList().at(0).LocalDirName, QStringLiteral("/srv/calendar"));
    QCOMPARE(Dialogs::shownFileDialogs().size(), 2);
}

void TestPublishServers::connectOpensUploadWindow()
{
    ServerProfile a = PublishFixture::profile(QStringLiteral("A"), QStringLiteral("  a.example.com "));
    a.HostDirName = QStringLiteral("/www");
    f->storeProfiles({a, PublishFixture::profile(QStringLiteral("B"))});
    SitesDialog* w = f->openMySites({QStringLiteral("party.swf"), QStringLiteral("party.xml")});
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    w->txtComment->setText(QStringLiteral("before connect"));
    QTest::mouseClick(w->btnOk, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    RemoteServerDialog* ftp = f->made<RemoteServerDialog>();
    QVERIFY(ftp && ftp->isVisible());
    QCOMPARE(ftp->windowTitle(), QStringLiteral("Remote Server - A"));
    QCOMPARE(ftp->requiredFiles(), (QStringList{QStringLiteral("party.swf"), QStringLiteral("party.xml")}));
    QCOMPARE(f->lastClient()->calls.value(0), QStringLiteral("connect a.example.com"));
    QCOMPARE(f->lastClient()->remotePath(), QStringLiteral("/www"));
    // "Connect" saves the profiles.
    QVERIFY(f->storeText().contains(QStringLiteral("before connect")));

    // A second connection reuses the window and its client.
    f->openMySites();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(1));
    QTest::mouseClick(w->btnOk, Qt::LeftButton);
    QCOMPARE(f->made<RemoteServerDialog>(), ftp);
    QCOMPARE(f->clients.size(), 1);
    QCOMPARE(ftp->windowTitle(), QStringLiteral("Remote Server - B"));
}

void TestPublishServers::enterConnectsDoubleClickInEmptyTreeOnlyHides()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("A"))});
    SitesDialog* w = f->openMySites();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    w->txtComment->setText(QStringLiteral("enter"));
    // A release without its press (the key closed another window) does nothing.
    QTest::keyRelease(w->txtPort, Qt::Key_Return);
    QVERIFY(w->isVisible());
    QTest::keyClick(w->txtPort, Qt::Key_Return);
    QVERIFY(!w->isVisible());
    QVERIFY(f->made<RemoteServerDialog>());
    QCOMPARE(f->lastClient()->calls.value(0), QStringLiteral("connect ftp.example.com"));
    QVERIFY(f->storeText().contains(QStringLiteral("enter")));

    // A double click in the tree connects without saving.
    f->openMySites();
    w->txtComment->setText(QStringLiteral("double"));
    const QRect node = w->tvServers->visualItemRect(w->tvServers->topLevelItem(0));
    QTest::mouseDClick(w->tvServers->viewport(), Qt::LeftButton, {}, node.center());
    QVERIFY(!w->isVisible());
    QCOMPARE(f->lastClient()->calls.count(QStringLiteral("connect ftp.example.com")), 2);
    QVERIFY(!f->storeText().contains(QStringLiteral("double")));

    // In an empty tree it only hides the window.
    f->openMySites();
    Dialogs::setNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(w->btnDelete, Qt::LeftButton);
    QCOMPARE(w->tvServers->topLevelItemCount(), 0);
    const int calls = f->lastClient()->calls.size();
    QTest::mouseDClick(w->tvServers->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!w->isVisible());
    QCOMPARE(f->lastClient()->calls.size(), calls);
}

void TestPublishServers::askedPasswordStaysForTheRun()
{
    ServerProfile a = PublishFixture::profile(QStringLiteral("A"));
    a.Password.clear();
    a.SavePassword = false;
    f->storeProfiles({a});
    SitesDialog* w = f->openMySites();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    Dialogs::setNextText(QStringLiteral("typed-pw"));
    QTest::mouseClick(w->btnOk, Qt::LeftButton);
    QCOMPARE(Dialogs::shownMessages(), QStringList{QStringLiteral("Password for user-A on ftp.example.com:")});
    QCOMPARE(w->serverList().at(0).Password, QStringLiteral("typed-pw"));
    // Kept in memory, not in the store ("Save Password" is off).
    ServerProfiles stored;
    stored.loadServers();
    QCOMPARE(stored.serverList.at(0).Password, QString());
    // The next connection asks no more.
    Dialogs::clearRecords();
    f->openMySites();
    QTest::mouseClick(w->btnOk, Qt::LeftButton);
    QVERIFY(Dialogs::shownMessages().isEmpty());
    QCOMPARE(f->lastClient()->calls.count(QStringLiteral("connect ftp.example.com")), 2);
}

void TestPublishServers::shots()
{
    const QString shots = qEnvironmentVariable("DATELARK_SHOTS");
    if (shots.isEmpty())
        QSKIP("DATELARK_SHOTS is not set");
    QDir().mkpath(shots);
    ServerProfile home = PublishFixture::profile(QStringLiteral("My Home Site"), QStringLiteral("ftp.myhomesite.com"));
    home.HostDirName = QStringLiteral("/public_html/calendar");
    home.Comment = QStringLiteral("Club calendar");
    ServerProfile club = PublishFixture::profile(QStringLiteral("Chess Club"), QStringLiteral("sftp.chessclub.org"));
    club.Protocol = 1;
    club.Port = 22;
    f->storeProfiles({home, club});
    SitesDialog* w = f->openMySites();
    w->tvServers->setCurrentItem(w->tvServers->topLevelItem(0));
    QVERIFY(QTest::qWaitForWindowExposed(w));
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
            z->eNickname->setText(QStringLiteral("My Home Site 2"));
            z->Button4Click();
            QTest::mouseClick(z->cAnon, Qt::LeftButton);
            z->grab().save(shots + QStringLiteral("/wizard-page2.png"));
            z->Button1Click();
            z->eHost->setText(QStringLiteral("ftp.myhomesite.com"));
            z->grab().save(shots + QStringLiteral("/wizard-page3.png"));
            z->Button3Click();
            z->grab().save(shots + QStringLiteral("/wizard-page4.png"));
            z->Button8Click();
            z->grab().save(shots + QStringLiteral("/wizard-page5.png"));
            z->Button12Click();
            z->reject();
        },
        &seen);
    QTest::mouseClick(w->btnAdd, Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(QFileInfo::exists(shots + QStringLiteral("/wizard-page1.png")));

    ProxySettings proxy;
    proxy.proxyHostName = QStringLiteral("proxy.example.net");
    proxy.proxyPort = QStringLiteral("1080");
    proxy.proxyType = QStringLiteral("Socks5");
    saveProxy(proxy);
    onNextModal<ProxyDialog>(
        [shots](ProxyDialog* p) {
            QTest::qWait(200);
            p->grab().save(shots + QStringLiteral("/proxy.png"));
            p->Button2Click();
        },
        &seen);
    QTest::mouseClick(w->button12, Qt::LeftButton);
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
    ServerProfileWizard z(*w, w);
    z.show();
    QVERIFY(QTest::qWaitForWindowExposed(&z));
    QCOMPARE(z.windowTitle(), QStringLiteral("Server Profile Wizard"));
    QCOMPARE(z.currentPage(), 1);
    QCOMPARE(z.pages->currentWidget()->findChild<QLabel*>(QStringLiteral("stepTitle"))->text(),
             QStringLiteral("Server Profile Wizard (Step 1 of 5)"));
    QCOMPARE(QApplication::focusWidget(), z.eNickname);
    QVERIFY(!z.Button4->isEnabled());
    // Enter with nothing typed does nothing.
    QTest::keyClick(z.eNickname, Qt::Key_Return);
    QCOMPARE(z.currentPage(), 1);
    // A key released in the box enables "Next >>"; emptying the box disables it again.
    QTest::keyClicks(z.eNickname, QStringLiteral("H"));
    QVERIFY(z.Button4->isEnabled());
    QTest::keyClick(z.eNickname, Qt::Key_Backspace);
    QVERIFY(!z.Button4->isEnabled());
    // Pasted text: no key released, the button stays disabled, Enter still works.
    z.eNickname->setText(QStringLiteral("Home"));
    QVERIFY(!z.Button4->isEnabled());
    QTest::keyClick(z.eNickname, Qt::Key_Return);
    QCOMPARE(Dialogs::shownMessages(), QStringList{DuplicateName});
    QCOMPARE(z.currentPage(), 1);
    // Another letter case is another name.
    z.eNickname->setText(QStringLiteral("home"));
    QTest::keyClick(z.eNickname, Qt::Key_End);
    QVERIFY(z.Button4->isEnabled());
    QTest::mouseClick(z.Button4, Qt::LeftButton);
    QCOMPARE(z.currentPage(), 2);
    QCOMPARE(Dialogs::shownMessages().size(), 1);
}

void TestPublishServers::wizardPageTwo()
{
    SitesDialog* w = f->openMySites();
    w->newProfileTimer().stop();
    QTRY_VERIFY(!QApplication::activeModalWidget()); // the wizard of the empty store is not involved
    ServerProfileWizard z(*w, w);
    z.show();
    z.eNickname->setText(QStringLiteral("S"));
    z.Button4Click();
    QCOMPARE(z.currentPage(), 2);
    QVERIFY(!z.cAnon->isChecked());
    QVERIFY(z.cSavePass->isChecked());
    QCOMPARE(z.ePass->echoMode(), QLineEdit::Password);
    z.eUser->setText(QStringLiteral("me"));
    QTest::mouseClick(z.cAnon, Qt::LeftButton);
    QCOMPARE(z.eUser->text(), QStringLiteral("anonymous"));
    QCOMPARE(z.ePass->text().size(), 13);
    QVERIFY(z.ePass->text().endsWith(u'@'));
    QTest::mouseClick(z.cAnon, Qt::LeftButton);
    QCOMPARE(z.eUser->text(), QString());
    QCOMPARE(z.ePass->text(), QString());
    // Enter in the boxes and check boxes acts as "Next >>", which checks nothing.
    for (QWidget* box : std::initializer_list<QWidget*>{z.eUser, z.ePass, z.cAnon, z.cSavePass}) {
        z.Button2Click();
        z.Button4Click();
        QCOMPARE(z.currentPage(), 2);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(z.currentPage(), 3);
        z.Button5Click();
    }
    z.Button2Click();
    QCOMPARE(z.currentPage(), 1);
}

void TestPublishServers::wizardPageThree()
{
    SitesDialog* w = f->openMySites();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    ServerProfileWizard z(*w, w);
    z.show();
    z.eNickname->setText(QStringLiteral("S"));
    z.Button4Click();
    z.Button1Click();
    QCOMPARE(z.currentPage(), 3);
    QVERIFY(!z.Button3->isEnabled());
    z.Button3Click();
    QTest::keyClick(z.eRemotePath, Qt::Key_Return);
    QCOMPARE(z.currentPage(), 3);
    // Pasting enables "Next >>" at once here.
    z.eHost->setText(QStringLiteral("ftp.site.com"));
    QVERIFY(z.Button3->isEnabled());
    z.eHost->clear();
    QVERIFY(!z.Button3->isEnabled());
    QTest::keyClicks(z.eHost, QStringLiteral("ftp.site.com"));
    QTest::keyClick(z.eRemotePath, Qt::Key_Return);
    QCOMPARE(z.currentPage(), 4);
    z.Button9Click();
    QCOMPARE(z.currentPage(), 3);
    QTest::keyClick(z.eHost, Qt::Key_Enter);
    QCOMPARE(z.currentPage(), 4);
}

void TestPublishServers::wizardPagesFourAndFive()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("Home"))});
    SitesDialog* w = f->openMySites();
    ServerProfileWizard z(*w, w);
    z.show();
    z.eNickname->setText(QStringLiteral("Home")); // already taken ...
    z.Button4Click();
    QCOMPARE(z.currentPage(), 1);
    z.eNickname->setText(QStringLiteral("Club"));
    z.Button4Click();
    QTest::mouseClick(z.cAnon, Qt::LeftButton);
    z.Button1Click();
    z.eHost->setText(QStringLiteral("ftp.club.org"));
    z.Button3Click();
    QCOMPARE(z.currentPage(), 4);
    QCOMPARE(z.Button6->text(), QStringLiteral("No, I don't even  know what that is."));

    // "Yes" opens the proxy settings and stays on this page.
    bool proxySeen = false;
    onNextModal<ProxyDialog>([](ProxyDialog* p) { p->Button2Click(); }, &proxySeen);
    QTest::mouseClick(z.Button7, Qt::LeftButton);
    QVERIFY(proxySeen);
    QCOMPARE(z.currentPage(), 4);
    QTest::mouseClick(z.Button6, Qt::LeftButton);
    QCOMPARE(z.currentPage(), 5);
    QVERIFY(z.cancelButtons.size() == 4);
    for (QPushButton* b : std::as_const(z.cancelButtons))
        QVERIFY(!z.pages->widget(4)->isAncestorOf(b));
    z.Button10Click();
    QCOMPARE(z.currentPage(), 4);
    QTest::mouseClick(z.Button8, Qt::LeftButton);
    QCOMPARE(z.currentPage(), 5);

    QTest::mouseClick(z.Image11, Qt::LeftButton);
    QCOMPARE(f->opened, QList<QUrl>{QUrl(ServerProfileWizard::hostingPartnerSite())});

    // "Finish" hands over the texts as they stand, without checking the name again.
    f->storeProfiles(
        {PublishFixture::profile(QStringLiteral("Home")), PublishFixture::profile(QStringLiteral("Club"))});
    QTest::mouseClick(z.Button11, Qt::LeftButton);
    QVERIFY(!z.isVisible());
    QCOMPARE(z.result(), int(QDialog::Accepted));
    QVERIFY(w->newProfileTimer().isActive());
    QCOMPARE(w->pendingServer.ItemName, QStringLiteral("Club"));
    QCOMPARE(w->pendingServer.HostName, QStringLiteral("ftp.club.org"));
    QCOMPARE(w->pendingServer.Username, QStringLiteral("anonymous"));
    QCOMPARE(w->pendingServer.Password, QString::fromLatin1(WizardAnonymousPassword));
    QVERIFY(w->pendingServer.Anonymous);
    QVERIFY(w->pendingServer.SavePassword);
    QTRY_COMPARE(w->serverList().size(), 2);
}

void TestPublishServers::wizardCancel()
{
    f->storeProfiles({PublishFixture::profile(QStringLiteral("Home"))});
    SitesDialog* w = f->openMySites();
    for (int page = 1; page <= 4; ++page) {
        ServerProfileWizard z(*w, w);
        z.show();
        z.eNickname->setText(QStringLiteral("X"));
        z.eHost->setText(QStringLiteral("h"));
        const QList<std::function<void()>> forward{[&] { z.Button4Click(); }, [&] { z.Button1Click(); },
                                                   [&] { z.Button3Click(); }};
        for (int i = 1; i < page; ++i)
            forward.at(i - 1)();
        QCOMPARE(z.currentPage(), page);
        QPushButton* cancel = z.cancelButtons.at(page - 1);
        QVERIFY(z.pages->currentWidget()->isAncestorOf(cancel));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!z.isVisible());
        QCOMPARE(z.result(), int(QDialog::Rejected));
    }
    QVERIFY(!w->newProfileTimer().isActive());
    QTest::qWait(150);
    QCOMPARE(w->serverList().size(), 1);
}

// ---- the proxy settings --------------------------------------------------------------------

void TestPublishServers::proxyLoadAndSave()
{
    ProxySettings stored;
    stored.proxyHostName = QStringLiteral("proxy.lan");
    stored.proxyLogin = QStringLiteral("pl");
    stored.proxyPassword = QStringLiteral("pr\u00F6xy pass");
    stored.proxyPort = QStringLiteral("1080");
    stored.proxyType = QStringLiteral("Socks5");
    saveProxy(stored);

    for (int round = 0; round < 3; ++round) {
        ProxyDialog p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QCOMPARE(p.windowTitle(), QStringLiteral("Proxy Server"));
        QCOMPARE(QApplication::focusWidget(), p.hostNameEdit);
        QCOMPARE(p.hostNameEdit->text(), QStringLiteral("proxy.lan"));
        QCOMPARE(p.loginEdit->text(), QStringLiteral("pl"));
        QCOMPARE(p.passwordEdit->text(), QStringLiteral("pr\u00F6xy pass"));
        QCOMPARE(p.passwordEdit->echoMode(), QLineEdit::Password);
        QCOMPARE(p.portSpin->text(), QStringLiteral("1080"));
        QCOMPARE(p.typeDrop->currentText(), QStringLiteral("Socks5"));
        QTest::mouseClick(p.okButton, Qt::LeftButton);
        QVERIFY(!p.isVisible());
    }
    // The password is stored sealed, never in clear.
    QVERIFY(!f->storeText().contains(QStringLiteral("xy pass")));

    ProxyDialog p;
    p.show();
    p.hostNameEdit->setText(QStringLiteral("web.proxy"));
    p.portSpin->setText(QStringLiteral("3128"));
    p.typeDrop->setCurrentIndex(2);
    QTest::mouseClick(p.okButton, Qt::LeftButton);
    const ProxySettings after = loadProxy();
    QCOMPARE(after.proxyHostName, QStringLiteral("web.proxy"));
    QCOMPARE(after.proxyPort, QStringLiteral("3128"));
    QCOMPARE(after.proxyType, QStringLiteral("Web Standard"));
    QCOMPARE(after.proxyPassword, QStringLiteral("pr\u00F6xy pass"));
    QCOMPARE(p.settings.proxyHostName, QStringLiteral("web.proxy"));
}

void TestPublishServers::proxyTypeSelection_data()
{
    QTest::addColumn<QString>("storedType");
    QTest::addColumn<QString>("storedPort");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<QString>("shownPort");
    QTest::addColumn<QString>("savedType");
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
    stored.proxyType = storedType;
    stored.proxyPort = storedPort;
    saveProxy(stored);
    ProxyDialog p;
    QCOMPARE(p.typeDrop->count(), 5);
    p.show();
    QCOMPARE(p.typeDrop->currentIndex(), shownIndex);
    QCOMPARE(p.portSpin->text(), shownPort);
    QCOMPARE(p.portSpin->minimum(), 0);
    QCOMPARE(p.portSpin->maximum(), 30000);
    QTest::mouseClick(p.okButton, Qt::LeftButton);
    const ProxySettings after = loadProxy();
    QCOMPARE(after.proxyType, savedType);
    QCOMPARE(after.proxyPort, shownPort);
}

void TestPublishServers::proxyCancelAndKeys()
{
    // Opening alone makes the empty key; Cancel writes nothing.
    {
        ProxyDialog p;
        p.show();
        QCOMPARE(p.typeDrop->currentIndex(), -1);
        QCOMPARE(p.portSpin->text(), QString());
        p.hostNameEdit->setText(QStringLiteral("typed.proxy"));
        QTest::mouseClick(p.cancelButton, Qt::LeftButton);
        QVERIFY(!p.isVisible());
    }
    SettingsStore store(f->storePath());
    QVERIFY(store.keyExists(SettingsStore::path(proxyKeyPath())));
    QVERIFY(store.valueNames(SettingsStore::path(proxyKeyPath())).isEmpty());
    // Escape does not close the window; Enter is "Ok".
    ProxyDialog p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    p.hostNameEdit->setText(QStringLiteral("enter.proxy"));
    QTest::keyClick(p.hostNameEdit, Qt::Key_Escape);
    QVERIFY(p.isVisible());
    QTest::keyClick(p.hostNameEdit, Qt::Key_Return);
    QVERIFY(!p.isVisible());
    QCOMPARE(loadProxy().proxyHostName, QStringLiteral("enter.proxy"));
}

void TestPublishServers::proxyStoreErrors()
{
    f->blockStore();
    ProxyDialog p;
    QCOMPARE(Dialogs::shownMessages(), QStringList{QStringLiteral("Error 4: Could not open the proxy data.")});
    p.show();
    QCOMPARE(p.hostNameEdit->text(), QString());
    p.hostNameEdit->setText(QStringLiteral("h"));
    QTest::mouseClick(p.okButton, Qt::LeftButton);
    QCOMPARE(Dialogs::shownMessages().value(1), QStringLiteral("Error 2: Could not save the proxy data."));
    QVERIFY(!p.isVisible());
    QCOMPARE(p.settings.proxyHostName, QStringLiteral("h"));
}

QTEST_MAIN(TestPublishServers)
#include "tst_sitesdialog.moc"
