// The colour settings dialog: loading, storing, the no-colour choice, themes and Cancel.
#include "document/calendartheme.h"
#include "ui/customize/coloursettingsdialog.h"
#include "ui/widgets/colourbuttons.h"
#include "util/conversions.h"

#include "eventsfixture.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

using namespace eventstest;

// Each test drives the one shared ColourSettingsDialog made by setUpWindows, opened modally as the
// main window opens it, and then checks the open document. Because init makes a fresh document,
// settings changed by one test do not reach the next.
class TestColourSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // A QPointer underneath, so this is null if the dialog has been deleted.
    ColourSettingsDialog* dialog() const { return windows().colours; }
    // The choosers carry their setting's attribute name as object name, so one string serves both
    // for finding the chooser and for attributeText.
    ColourDialogButton* chooser(const char* name) const { return child<ColourDialogButton>(dialog(), name); }

    // The user's way to no colour: the chooser's menu.
    void chooseNoColour(const char* name)
    {
        ColourDialogButton* c = chooser(name);
        // A click on a chooser that allows no colour opens its menu instead of the colour dialog.
        QTest::mouseClick(c, Qt::LeftButton);
        // QTRY_VERIFY keeps the event loop running until the menu is up, since the click opens it
        // only after events are processed.
        QTRY_VERIFY(c->choiceMenu()->isVisible());
        // Relies on the no-colour entry being the menu's first action.
        c->choiceMenu()->actions().at(0)->trigger();
        // Closed by hand so that no popup is left open when the dialog's button is clicked
        // afterwards.
        c->choiceMenu()->close();
    }

    // Opens the dialog as the main window does, runs the steps, and presses a button.
    void throughTheDialog(const std::function<void()>& steps, const char* button)
    {
        // The driver has to exist before showColourSettings, whose exec does not return until a
        // button closes the dialog; steps run inside that nested loop while the dialog is up, so
        // the reference captures stay valid.
        ModalDriver<ColourSettingsDialog> driver([&](ColourSettingsDialog* d) {
            steps();
            click(d, button);
        });
        dialog()->showColourSettings();
        // If the dialog never came up within the driver's five seconds, acted stays false and the
        // test stops here instead of hanging.
        QVERIFY(driver.acted());
    }

    QStringList allSettings() const
    {
        // One "name=text" entry per calendar attribute, in the order calendarAttributes gives, so
        // comparing two snapshots catches a change to any attribute, including those without a
        // chooser.
        QStringList out;
        for (const CalendarAttribute& a : CalendarDocument::calendarAttributes())
            out << a.name + u'=' + openDocument()->attributeText(a.name);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A null byte array, so no holidays.xml is written.
        setUpWindows(m_dir.path(), QByteArray());
    }

    void init()
    {
        Dialogs::clearRecords();
        // newDocument hands the dialog the new document and leaves it unmodified, which the tests
        // that check modified depend on.
        newDocument();
    }

    void opensOnTheFirstPageWithTheGradientsOn()
    {
        QList<Colour> gradients;
        int page = -1;
        throughTheDialog(
            [&] {
                page = child<QTabWidget>(dialog(), "settingsPages")->currentIndex();
                for (const char* name : {"dayupbkgradclr", "dayselbkgradclr", "eventupbkgradclr", "hdayupbkgradclr"})
                    gradients << chooser(name)->colour();
                // Leaving the dialog on page 3 gives the second opening something to prove: it
                // must start on page 0 again and not keep the last page.
                child<QTabWidget>(dialog(), "settingsPages")->setCurrentIndex(3);
            },
            "cancelButton");
        QCOMPARE(page, 0);
        // A new document shows the same value, 0xC0C0C0, in all four gradient choosers.
        QCOMPARE(gradients, (QList<Colour>{0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0}));
        throughTheDialog([&] { page = child<QTabWidget>(dialog(), "settingsPages")->currentIndex(); }, "cancelButton");
        QCOMPARE(page, 0);
    }

    // Each chooser shows its setting and stores it back.
    void everyChooserLoadsAndStores_data()
    {
        QTest::addColumn<QString>("setting");
        for (const char* s :
             {"bkfillclr", "titleformatcolor", "captionfontcolor", "captionfontbkcolor", "dayupbkfillclr",
              "dayupbkbdrcolor", "dayoverbkbdrcolor", "specialupbkfillclr", "dayselbkfillclr", "dayselbkbdrcolor",
              "eventupbkfillclr", "eventupbkbdrcolor", "hdayupbkfillclr", "hdayupbkbdrcolor", "dayupbkgradclr",
              "dayselbkgradclr", "eventupbkgradclr", "hdayupbkgradclr"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }

    void everyChooserLoadsAndStores()
    {
        QFETCH(QString, setting);
        CalendarDocument* d = openDocument();
        // Written as text in the 0x form; the chooser must read it back as the number 0x123456.
        d->setAttributeText(setting, QStringLiteral("0x123456"));
        Colour shown = 0;
        throughTheDialog(
            [&] {
                ColourDialogButton* c = chooser(qPrintable(setting));
                shown = c->colour();
                c->setColour(0xABCDEF);
            },
            "okButton");
        QCOMPARE(shown, Colour(0x123456));
        // Stored back as text with upper-case hex digits.
        QCOMPARE(d->attributeText(setting), QStringLiteral("0xABCDEF"));
    }

    void checkBoxesAndFonts()
    {
        CalendarDocument* d = openDocument();
        d->settings().transparent = true;
        d->settings().showViewer = false;
        // A font the machine lacks must be shown and kept under its stored name, not swapped for a
        // font that is present.
        d->settings().namesFont = QStringLiteral("A Font This Machine Lacks");
        d->settings().viewerFont = QStringLiteral("Arial");
        QString titleFont;
        bool transparent = false;
        throughTheDialog(
            [&] {
                titleFont = child<QComboBox>(dialog(), "titleformatfont")->currentText();
                transparent = child<QCheckBox>(dialog(), "transparent")->isChecked();
                // Each click toggles: transparent goes from true to false, and docaption turns
                // showViewer from false to true, as the checks below expect.
                click(dialog(), "transparent");
                click(dialog(), "docaption");
                auto* caption = child<QComboBox>(dialog(), "captionfont");
                // Selecting everything first makes the typed text replace the old name, so
                // viewerFont becomes exactly "Verdana".
                caption->lineEdit()->selectAll();
                QTest::keyClicks(caption->lineEdit(), QStringLiteral("Verdana"));
            },
            "okButton");
        QCOMPARE(titleFont, QStringLiteral("A Font This Machine Lacks"));
        QVERIFY(transparent);
        QVERIFY(!d->settings().transparent);
        QVERIFY(d->settings().showViewer);
        // namesFont keeps its name because its combo box was only read.
        QCOMPARE(d->settings().namesFont, QStringLiteral("A Font This Machine Lacks"));
        QCOMPARE(d->settings().viewerFont, QStringLiteral("Verdana"));
    }

    // No colour for a gradient turns it off and keeps the old colour; reopening shows no colour.
    void gradientNoColour()
    {
        CalendarDocument* d = openDocument();
        // Only the colour is set, so the gradient flag keeps its default, which the Day check
        // below shows to be on.
        d->settings().dayStyle(DayKind::EventDay).gradientColour = 0x00FF00;
        throughTheDialog([&] { chooseNoColour("eventupbkgradclr"); }, "okButton");
        QVERIFY(!d->settings().dayStyle(DayKind::EventDay).gradient);
        QCOMPARE(d->settings().dayStyle(DayKind::EventDay).gradientColour, Colour(0x00FF00));
        QVERIFY(d->settings().dayStyle(DayKind::Day).gradient);

        Colour reopened = 0;
        throughTheDialog(
            [&] {
                reopened = chooser("eventupbkgradclr")->colour();
                chooser("eventupbkgradclr")->setColour(0x0000FF);
            },
            "okButton");
        // The chooser shows no colour because the gradient is off, although 0x00FF00 is still
        // stored.
        QCOMPARE(reopened, NoColour);
        // Choosing a real colour turns the gradient back on.
        QVERIFY(d->settings().dayStyle(DayKind::EventDay).gradient);
        QCOMPARE(d->settings().dayStyle(DayKind::EventDay).gradientColour, Colour(0x0000FF));
    }

    void titleNoColourIsWrittenAsWhite()
    {
        CalendarDocument* d = openDocument();
        throughTheDialog([&] { chooseNoColour("titleformatcolor"); }, "okButton");
        QCOMPARE(d->settings().namesColour, NoColour);
        // In memory the title colour is NoColour, but the written XML carries 0xFFFFFF in its
        // place.
        QVERIFY(d->toXml().contains(QLatin1String("titleformatcolor=\"0xFFFFFF\"")));
        Colour reopened = 0;
        throughTheDialog([&] { reopened = chooser("titleformatcolor")->colour(); }, "cancelButton");
        // The dialog reads the document's settings, not the XML, so reopening still shows no
        // colour.
        QCOMPARE(reopened, NoColour);
    }

    void choosersWithoutNoColourOpenTheColourDialog()
    {
        // Custom slot 0 is set before opening, so the check below shows the colour dialog offers
        // the custom colours already set.
        QColorDialog::setCustomColor(0, QColor(0x11, 0x22, 0x33));
        QColor firstCustom;
        throughTheDialog(
            [&] {
                // Made inside steps and before the click, so it runs within the colour dialog's
                // own exec, nested inside the settings dialog's.
                ModalDriver<QColorDialog> picker([&](QColorDialog* p) {
                    firstCustom = QColorDialog::customColor(0);
                    p->setCurrentColor(QColor(0x80, 0x40, 0x20));
                    p->accept();
                });
                QTest::mouseClick(chooser("eventupbkfillclr"), Qt::LeftButton);
            },
            "okButton");
        QCOMPARE(firstCustom, QColor(0x11, 0x22, 0x33));
        // QColor(0x80, 0x40, 0x20) is stored as red, green and blue from the high byte down:
        // 0x804020.
        QCOMPARE(openDocument()->settings().dayStyle(DayKind::EventDay).fillColour, Colour(0x804020));
        // Read after the dialog has closed, which works because the dialog is kept and not
        // deleted.
        QVERIFY(!chooser("eventupbkfillclr")->allowsNoColour());
    }

    void okWithoutChangesMarksModified()
    {
        const QStringList before = allSettings();
        throughTheDialog([] {}, "okButton");
        // OK marks the document modified even though the snapshot shows every attribute unchanged.
        QVERIFY(openDocument()->modified());
        QCOMPARE(allSettings(), before);
    }

    void cancelKeepsEverything_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }

    void cancelKeepsEverything()
    {
        QFETCH(bool, closeBox);
        const QStringList before = allSettings();
        // The same abandoned changes are made in both rows, then given up through either the
        // Cancel button or the close box.
        ModalDriver<ColourSettingsDialog> driver([&](ColourSettingsDialog* d) {
            chooser("bkfillclr")->setColour(0x123456);
            chooseNoColour("dayupbkgradclr");
            click(d, "transparent");
            if (closeBox)
                d->close();
            else
                click(d, "cancelButton");
        });
        dialog()->showColourSettings();
        QVERIFY(driver.acted());
        QCOMPARE(allSettings(), before);
        // Still false, as newDocument left it.
        QVERIFY(!openDocument()->modified());
        // The next opening shows the document again, not the abandoned choices.
        Colour shown = 0;
        throughTheDialog([&] { shown = chooser("bkfillclr")->colour(); }, "cancelButton");
        // 0xFFFFFF is the new document's own bkfillclr, not the 0x123456 that was set and
        // abandoned.
        QCOMPARE(shown, Colour(0xFFFFFF));
    }

    // A theme chosen from the list shows in the choosers; OK sets all of it, also the day kinds
    // and settings that have no chooser, as one step that one undo takes back.
    void themeIsOneStep()
    {
        CalendarDocument* d = openDocument();
        d->setModified(false);
        const QString before = d->toXml();
        // Counted so the check below can show the theme adds exactly one step.
        const int steps = d->undoStack().count();
        QString shownFirst, shownAfter;
        Colour eventFill = 0;
        throughTheDialog(
            [&] {
                auto* themes = child<QComboBox>(dialog(), "themeList");
                // A new document's colours show the "Classic" entry.
                shownFirst = themes->currentText();
                // As the user picks it: from the first theme down with the keys.
                themes->setFocus();
                // The keys move through the list as a user would, so the dialog reacts as to a
                // real choice.
                QTest::keyClick(themes, Qt::Key_Home);
                while (themes->currentText() != QLatin1String("High Contrast"))
                    QTest::keyClick(themes, Qt::Key_Down);
                shownAfter = themes->currentText();
                // Read before OK: picking a theme shows its colours in the choosers straight away.
                eventFill = chooser("eventupbkfillclr")->colour();
            },
            "okButton");
        // Looked up by its id, while the list shows the theme's display name.
        const CalendarTheme* theme = findTheme(QStringLiteral("high-contrast"));
        QCOMPARE(shownFirst, QStringLiteral("Classic"));
        QCOMPARE(shownAfter, QStringLiteral("High Contrast"));
        QCOMPARE(eventFill, theme->dayStyles[std::size_t(DayKind::EventDay)].fillColour);
        QCOMPARE(matchingTheme(*d), theme);
        QCOMPARE(d->settings().defaultTextColour, theme->textColour);
        // Compares the whole day style, every field at once.
        QCOMPARE(d->settings().dayStyle(DayKind::TodayHovered), theme->dayStyles[std::size_t(DayKind::TodayHovered)]);
        QCOMPARE(d->undoStack().count(), steps + 1);
        QCOMPARE(d->undoStack().undoText(), QStringLiteral("Apply Theme"));
        QVERIFY(d->modified());
        d->undoStack().undo();
        // Undo brings the XML back exactly, and also modified, which was false when the snapshot
        // was taken.
        QCOMPARE(d->toXml(), before);
        QVERIFY(!d->modified());
        // Opened again, the list shows the theme the colours match, or "Custom".
        d->undoStack().redo();
        QString shown;
        throughTheDialog([&] { shown = child<QComboBox>(dialog(), "themeList")->currentText(); }, "cancelButton");
        QCOMPARE(shown, QStringLiteral("High Contrast"));
        // Changed straight in the document, which is enough for the colours to stop matching any
        // theme.
        d->settings().dayStyle(DayKind::WeekendHovered).fillColour = 0x123456;
        int index = 0;
        throughTheDialog(
            [&] {
                index = child<QComboBox>(dialog(), "themeList")->currentIndex();
                shown = child<QComboBox>(dialog(), "themeList")->currentText();
            },
            "cancelButton");
        // -1 means no entry is selected.
        QCOMPARE(index, -1);
        QCOMPARE(shown, QString()); // the placeholder "Custom" stands in the empty list
    }

    // A colour changed after choosing a theme wins over it; the rest of the theme stays.
    void editAfterATheme()
    {
        CalendarDocument* d = openDocument();
        int indexAfterEdit = 0;
        throughTheDialog(
            [&] {
                auto* themes = child<QComboBox>(dialog(), "themeList");
                // Emitting activated directly stands for the user picking the entry; findText
                // turns the display name into its index.
                Q_EMIT themes->activated(themes->findText(QStringLiteral("Violet")));
                chooser("dayupbkfillclr")->setColour(0x00FF00);
                // After a chooser is edited the list no longer claims the theme, so the index is
                // -1.
                indexAfterEdit = themes->currentIndex();
            },
            "okButton");
        QCOMPARE(indexAfterEdit, -1);
        const CalendarTheme* violet = findTheme(QStringLiteral("violet"));
        QCOMPARE(d->settings().dayStyle(DayKind::Day).fillColour, Colour(0x00FF00));
        // Day kinds that were not edited keep the theme's styles.
        QCOMPARE(d->settings().dayStyle(DayKind::Weekend), violet->dayStyles[std::size_t(DayKind::Weekend)]);
        QCOMPARE(d->settings().borderColour, violet->borderColour);
        QCOMPARE(d->settings().defaultTextFont, violet->textFont);
    }

    void cancelAfterAThemeKeepsEverything()
    {
        const QStringList before = allSettings();
        throughTheDialog(
            [&] {
                auto* themes = child<QComboBox>(dialog(), "themeList");
                // The theme changes every chooser, yet Cancel must leave the document as it was.
                Q_EMIT themes->activated(themes->findText(QStringLiteral("Dark")));
            },
            "cancelButton");
        QCOMPARE(allSettings(), before);
        QVERIFY(!openDocument()->modified());
    }
};

// QTEST_MAIN makes the QApplication that the widgets need and runs every private slot in turn,
// each test between init calls.
QTEST_MAIN(TestColourSettings)
#include "tst_coloursettingsdialog.moc"
