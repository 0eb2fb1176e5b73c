// The windows' languages: each built-in translation loads and changes the main window's texts,
// Qt's own texts follow where Debian's translations are installed, English stays as written,
// the messages of the lower layers reach the boxes translated, and Help > Language stores the
// choice for the next start.
#include "ui/publish/sitesdialog.h"
#include "ui/uilanguage.h"
#include "util/settingskeys.h"

#include "mainfixture.h"
#include "publishfixture.h"

#include <QHeaderView>
#include <QLayout>
#include <QLibraryInfo>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

using namespace maintest;

namespace {

void removeTranslators()
{
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

QString fileMenuTitle(const MainFixture& f)
{
    auto* menu = f.main->findChild<QMenu*>(QStringLiteral("fileMenu"));
    return menu ? menu->title() : QString();
}

QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { removeTranslators(); }

    void translationChangesMainWindow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("eventsTab");
        QTest::addColumn<QString>("qtCancel");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("&Datei") << QStringLiteral("&Speichern")
                                << QStringLiteral("Termine") << QStringLiteral("Abbrechen");
        QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("&Fichier") << QStringLiteral("&Enregistrer")
                                << QStringLiteral("\u00C9v\u00E9nements") << QStringLiteral("Annuler");
        QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("&Archivo") << QStringLiteral("&Guardar")
                                 << QStringLiteral("Eventos") << QStringLiteral("Cancelar");
        QTest::newRow("Italian") << QStringLiteral("it") << QStringLiteral("&File") << QStringLiteral("&Salva")
                                 << QStringLiteral("Eventi") << QStringLiteral("Annulla");
        QTest::newRow("Dutch") << QStringLiteral("nl") << QStringLiteral("&Bestand") << QStringLiteral("Op&slaan")
                               << QStringLiteral("Activiteiten") << QStringLiteral("Annuleren");
        QTest::newRow("Brazilian Portuguese")
            << QStringLiteral("pt_BR") << QStringLiteral("&Arquivo") << QStringLiteral("&Salvar")
            << QStringLiteral("Eventos") << QStringLiteral("Cancelar");
        QTest::newRow("Polish") << QStringLiteral("pl") << QStringLiteral("&Plik") << QStringLiteral("&Zapisz")
                                << QStringLiteral("Wydarzenia") << QStringLiteral("Anuluj");
        QTest::newRow("Japanese") << QStringLiteral("ja") << QStringLiteral("\u30D5\u30A1\u30A4\u30EB(&F)")
                                  << QStringLiteral("\u4FDD\u5B58(&S)") << QStringLiteral("\u4E88\u5B9A")
                                  << QStringLiteral("\u30AD\u30E3\u30F3\u30BB\u30EB");
    }

    void translationChangesMainWindow()
    {
        QFETCH(QString, code);
        QFETCH(QString, fileMenu);
        QFETCH(QString, save);
        QFETCH(QString, eventsTab);
        QFETCH(QString, qtCancel);
        QVERIFY(QFileInfo::exists(QStringLiteral(":/i18n/datelark_%1.qm").arg(code)));
        QCOMPARE(installTranslations(code), code);

        MainFixture f;
        f.start(false);
        QCOMPARE(fileMenuTitle(f), fileMenu);
        QCOMPARE(f.main->findChild<QAction*>(QStringLiteral("saveAction"))->text(), save);
        QCOMPARE(f.main->findChild<QTabWidget*>(QStringLiteral("pages"))->tabText(0), eventsTab);
        // Toolbar captions carry no menu mnemonic (Japanese writes it "(&S)" after the word).
        const QRegularExpression mnemonic(QStringLiteral("\\(\\w\\)|&"));
        for (const QToolBar* bar : f.main->findChildren<QToolBar*>())
            for (const QToolButton* button : bar->findChildren<QToolButton*>())
                QVERIFY2(!button->text().contains(mnemonic), qPrintable(button->text()));

        // Qt's buttons and dialogs speak the same language when Debian's translations are there.
        const QString qtFile =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(code);
        if (QFileInfo::exists(qtFile))
            QCOMPARE(::qtCancel(), qtCancel);
    }

    // A broken calendar: the reader's message and the XML parser's description, both in German.
    void brokenCalendarSpeaksTheLanguage()
    {
        QCOMPARE(installTranslations(QStringLiteral("de")), QStringLiteral("de"));
        MainFixture f;
        f.start(false);
        const QString path = f.dir.path() + QStringLiteral("/broken.xml");
        writeFile(path, "<events><day date=\"1/2/2030\">unclosed");
        Dialogs::clearRecords();
        Dialogs::setNextFileName(path);
        f.trigger("openAction");
        QCOMPARE(Dialogs::shownMessages(),
                 (QStringList{QStringLiteral("Diese Datei kann in Quillmoor Datelark nicht ge\u00F6ffnet werden!"),
                              QStringLiteral("Die Datei ist keine g\u00FCltige XML-Datei: Start- und End-Tag passen "
                                             "nicht zusammen (bei Byte 36).")}));
    }

    // My Sites shows what a connection type encrypts (its test checks the note is this text);
    // the sentences live in the publishing layer's table of types.
    void connectionTypeNoteSpeaksTheLanguage()
    {
        QCOMPARE(installTranslations(QStringLiteral("de")), QStringLiteral("de"));
        QCOMPARE(connectionTypeProtection(FtpProtocol::Sftp),
                 QStringLiteral("Die Anmeldung und die Dateien sind verschl\u00FCsselt (SSH)."));
        removeTranslators();
        QCOMPARE(connectionTypeProtection(FtpProtocol::Sftp),
                 QStringLiteral("The login and the files are encrypted (SSH)."));
    }

    // The upload window tells an unknown host by the client's text, which is translated too.
    void unknownHostSpeaksTheLanguage()
    {
        QCOMPARE(installTranslations(QStringLiteral("de")), QStringLiteral("de"));
        publishtest::PublishFixture f;
        RemoteServerDialog w;
        w.show();
        Dialogs::clearRecords();
        static_cast<test::ScriptedFtpClient*>(w.client())->failConnect = FtpHostNotFound;
        ServerProfile site = publishtest::PublishFixture::profile(QStringLiteral("Club"));
        QVERIFY(!w.connectToServer(site));
        QCOMPARE(
            Dialogs::shownMessages(),
            QStringList{QStringLiteral("Website nicht gefunden. Pr\u00FCfen Sie, ob Sie mit dem Internet verbunden "
                                       "sind und der Hostname richtig geschrieben ist.")});
        QVERIFY(test::logView(w)->toPlainText().contains(QStringLiteral("Host nicht gefunden.")));
    }

    // The menu lists a translation for each language built in, and nothing else.
    void everyLanguageHasItsTranslation()
    {
        QStringList listed;
        for (const UiLanguage& language : uiLanguages())
            listed << QStringLiteral("datelark_%1.qm").arg(language.code);
        QStringList built = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("datelark_*.qm")});
        listed.sort();
        built.sort();
        QCOMPARE(built, listed);
        QCOMPARE(listed.size(), 8);
    }

    void englishKeepsTheTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("English chosen") << QStringLiteral("en");
        QTest::newRow("a language without translation") << QStringLiteral("sw");
    }

    void englishKeepsTheTexts()
    {
        QFETCH(QString, code);
        QCOMPARE(installTranslations(code), QString());
        MainFixture f;
        f.start(false);
        QCOMPARE(fileMenuTitle(f), QStringLiteral("&File"));
        QCOMPARE(f.main->findChild<QTabWidget*>(QStringLiteral("pages"))->tabText(0), QStringLiteral("Events"));
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
    }

    // Longer translations get room: the events list's repeat column holds its words and My Sites
    // its Add and Delete buttons, in every language.
    void layoutsHoldTheTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << QStringLiteral("en");
        for (const UiLanguage& language : uiLanguages())
            QTest::newRow(qPrintable(language.name)) << language.code;
    }

    void layoutsHoldTheTexts()
    {
        QFETCH(QString, code);
        installTranslations(code);
        MainFixture f;
        // My Sites reads the sites of this test's own store, never the user's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(f.dir.path() + QStringLiteral("/xdg")));
        f.start(false);
        auto* list = f.main->findChild<QTableWidget*>(QStringLiteral("eventList"));
        QVERIFY(list);
        const int cell = list->horizontalHeader()->sectionSize(1) -
                         2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (const QString& words : {EventsPage::tr("Daily"), EventsPage::tr("Weekly"), EventsPage::tr("Monthly"),
                                     EventsPage::tr("Yearly"), EventsPage::tr("%n days", nullptr, 31)})
            QVERIFY2(list->fontMetrics().horizontalAdvance(words) <= cell, qPrintable(words));

        SitesDialog* sites = f.main->sitesDialog();
        sites->layout()->activate();
        for (const char* name : {"addButton", "deleteButton", "connectButton", "closeButton", "proxyButton"}) {
            auto* button = sites->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
    }

    // The date format list speaks the language; the calendar file keeps the pattern the
    // player reads.
    void dateFormatStoredInEnglish()
    {
        QCOMPARE(installTranslations(QStringLiteral("de")), QStringLiteral("de"));
        MainFixture f;
        f.start();
        auto* formats = f.panel()->findChild<QComboBox*>(QStringLiteral("dateFormatList"));
        QVERIFY(formats);
        QCOMPARE(formats->itemText(1), QStringLiteral("TT/MM/JJ"));
        f.doc()->settings().dateFormat = QStringLiteral("dd/mm/yy");
        f.panel()->showSettings(*f.doc());
        QCOMPARE(formats->currentIndex(), 1);
        formats->setCurrentIndex(0);
        QCOMPARE(f.doc()->settings().dateFormat, QStringLiteral("mm/dd/yy"));
        QVERIFY(f.doc()->toXml().contains(QStringLiteral("dateformat=\"mm/dd/yy\"")));
    }

    // English counts read right under any language: the plural file goes in first.
    void englishCountsReadRight_data()
    {
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << 1 << QStringLiteral("Sent 1 file, 3 unchanged");
        QTest::newRow("four") << 4 << QStringLiteral("Sent 4 files, 3 unchanged");
    }

    void englishCountsReadRight()
    {
        QFETCH(int, sent);
        QFETCH(QString, expected);
        installTranslations(QStringLiteral("en"));
        const QString text = QCoreApplication::translate("datelark::ui::RemoteServerDialog",
                                                         "Sent %n file(s), %1 unchanged", "upload summary", sent);
        QCOMPARE(text.arg(3), expected);
    }

    // The choice is stored for the next start, says so, and leaves the open windows as they are.
    void languageMenuStoresTheChoice()
    {
        MainFixture f;
        f.start(false);
        auto* system = f.main->findChild<QAction*>(QStringLiteral("languageAction_system"));
        QVERIFY(system);
        QVERIFY(system->isChecked());

        Dialogs::clearRecords();
        f.trigger("languageAction_pt_BR");
        QCOMPARE(chosenUiLanguage(*f.settings), QStringLiteral("pt_BR"));
        QCOMPARE(
            SettingsStore(f.settings->fileName()).readString(SettingsStore::path(keys::MainWindow), keys::UiLanguage),
            QStringLiteral("pt_BR"));
        QCOMPARE(Dialogs::shownMessages(),
                 QStringList{QStringLiteral("The new language is used the next time you start Quillmoor Datelark.")});
        QCOMPARE(fileMenuTitle(f), QStringLiteral("&File"));
        QVERIFY(f.main->findChild<QAction*>(QStringLiteral("languageAction_pt_BR"))->isChecked());
        QVERIFY(!system->isChecked());

        // Choosing the language already chosen changes nothing and says nothing.
        Dialogs::clearRecords();
        f.trigger("languageAction_pt_BR");
        QVERIFY(Dialogs::shownMessages().isEmpty());

        // The next start finds the choice: the menu shows it, and the windows speak it.
        f.trigger("languageAction_system");
        QCOMPARE(chosenUiLanguage(*f.settings), QString());
        f.trigger("languageAction_ja");
        MainFixture next;
        next.settings = std::make_unique<SettingsStore>(f.settings->fileName());
        QCOMPARE(installTranslations(chosenUiLanguage(*next.settings)), QStringLiteral("ja"));
        next.start(false);
        QVERIFY(next.main->findChild<QAction*>(QStringLiteral("languageAction_ja"))->isChecked());
        QCOMPARE(fileMenuTitle(next), QStringLiteral("\u30D5\u30A1\u30A4\u30EB(&F)"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
