// The settings panel of the "Customize" page: each control writes its setting, marks the
// document changed and refreshes the live preview or not; the border rules; the name lists;
// filling the panel from an opened file; the background picture conversion.
#include "document/backgroundpicture.h"
#include "ui/widgets/colourbuttons.h"

#include "mainfixture.h"
#include "realboxes.h"

#include <QCalendarWidget>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QWebEnginePage>

using namespace maintest;

namespace {

void writeJpeg(const QString& path, bool progressive)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x66, 0x99));
    QImageWriter writer(path, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot write %s", qPrintable(path));
}

void writeTransparentPng(const QString& path)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(0, 0, 20, 30, Qt::red);
    p.end();
    if (!image.save(path, "png"))
        qFatal("cannot write %s", qPrintable(path));
}

// Opens the in-place editor of a name, types the new text and presses Enter.
void editName(QListWidget* list, int row, const QString& text)
{
    // The lists are on the "Advanced" page: the user shows it first.
    auto* panel = qobject_cast<SettingsPanel*>(list->window()->findChild<SettingsPanel*>());
    // A failed QVERIFY here returns from this helper only; Qt Test still records the failure for
    // the calling case.
    QVERIFY(panel);
    // Index 1 of the panel is the page that holds the name lists; they are edited only while that
    // page is current.
    panel->setCurrentIndex(1);
    // Switching pages takes effect through the event loop, so the test polls until the list is
    // shown before it clicks.
    QTRY_VERIFY(list->isVisible());
    // A click on the name opens its editor.
    QListWidgetItem* item = list->item(row);
    // A single click on an unselected name opens its in-place editor; the click lands on the
    // centre of the item's rectangle inside the viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    // The item editor is a QLineEdit under the viewport. Only a visible one counts, so a hidden
    // line edit there does not read as an open editor.
    auto openEditor = [list]() -> QLineEdit* {
        for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    };
    // The editor opens after the click has been handled, so the test waits for it before typing.
    QTRY_VERIFY(openEditor());
    QLineEdit* editor = openEditor();
    // Selecting everything first makes the new text replace the old name instead of being added to
    // it.
    editor->selectAll();
    editor->setText(text);
    // Return commits the edit. The panel then cleans or refuses the text and writes it to the
    // document.
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor closing shows that the commit has finished, so checks made after this see the
    // written value.
    QTRY_VERIFY(!openEditor());
    // Only emptiness is compared, because the panel may clean the typed text: "Lun.di" becomes
    // "Lundi". Callers check the exact text themselves.
    QCOMPARE(item->text().isEmpty(), text.isEmpty());
    // Going back to the first page leaves the panel as the next steps and cases expect to find it.
    panel->setCurrentIndex(0);
}

// Collects the texts of all rows in order, so a whole list can be compared before and after an
// edit.
QStringList itemsOf(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// Qt Test class that drives the real main window through one shared fixture. It counts live
// preview refreshes per case and checks what each settings control writes into the current
// document.
class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase once before every case, init before each case and each data row,
    // and cleanupTestCase once at the end.
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Each X_data slot fills a table, and Qt Test then runs the matching slot once per row,
    // reading the row with QFETCH or QTEST.
    void controlWritesSetting_data();
    void controlWritesSetting();
    void unchangedTitleDoesNothing();
    void titleAppliedWithoutTheButton_data();
    void titleAppliedWithoutTheButton();
    void emptyNameRefused_data();
    void emptyNameRefused();
    void handlersIdleWhileLoading();
    void upcomingCountIsOneStepPerNumber();
    void visitorViewsShownFromFile();
    void eventsCalendarFollowsTheWeekStart();
    void languageSetsNamesAndFormatInOneStep_data();
    void languageSetsNamesAndFormatInOneStep();
    void borderRules_data();
    void borderRules();
    void borderAsDrawn_data();
    void borderAsDrawn();
    void namesEditOnlyWhenAsked();
    void dayNames_data();
    void dayNames();
    void showSettingsFromFile_data();
    void showSettingsFromFile();
    void backgroundPicture_data();
    void backgroundPicture();
    void conversionDialogShowsPicture();
    void progressiveMarker_data();
    void progressiveMarker();
    void splitNames_data();
    void splitNames();
    void soundAndPictureShown();

private:
    // Asks the fixture each time, because New and Open replace the document, so a stored pointer
    // would go stale.
    CalendarDocument* doc() const { return m_f->doc(); }
    SettingsPanel* panel() const { return m_f->panel(); }
    // Counts how often the live preview requested navigation since the spy was last created. The
    // cases treat each request as one refresh.
    int refreshes() const { return int(m_navigations->size()); }

    // Owns the running main window for the whole run; it is created in initTestCase and destroyed
    // in cleanupTestCase.
    std::unique_ptr<MainFixture> m_f;
    // Created anew in init, so every case and data row starts counting refreshes from zero.
    std::unique_ptr<QSignalSpy> m_navigations;
    // Folder of the sample files. It ends in a slash so file names can be appended directly.
    QString m_files;
};

void TestSettings::initTestCase()
{
    // One main window serves every case; init gives each case a fresh document rather than a fresh
    // window.
    m_f = std::make_unique<MainFixture>();
    m_f->start();
    // The Customize page is made current so the settings panel and its controls are shown and can
    // take clicks.
    m_f->main->pages()->setCurrentWidget(m_f->main->customizePage());
    m_files = m_f->dir.path() + QStringLiteral("/files/");
    QDir().mkpath(m_files);
    // Two JPEGs of equal content that differ only in scan mode; the background cases expect only
    // the progressive one to need conversion.
    writeJpeg(m_files + QStringLiteral("baseline.jpg"), false);
    writeJpeg(m_files + QStringLiteral("progressive.jpg"), true);
    writeTransparentPng(m_files + QStringLiteral("half.png"));
    // A file with a picture's extension but text content, for the paths where the picture cannot
    // be read.
    writeFile(m_files + QStringLiteral("broken.jpg"), "this is not a picture at all");
    // The sound chooser only needs a file with this name to exist; its content is a few bytes.
    writeFile(m_files + QStringLiteral("click.mp3"), "ID3");
}

void TestSettings::cleanupTestCase()
{
    // The spy watches an object owned by the main window, so it is destroyed first and never
    // outlives what it watches.
    m_navigations.reset();
    m_f.reset();
}

// Every case starts from a fresh, unchanged document.
void TestSettings::init()
{
    // With test mode on, file choices come from setNextFileName and messages are recorded in
    // shownMessages.
    Dialogs::setTestMode(true);
    if (doc())
        doc()->setModified(false); // the last case's change: New asks nothing
    // New replaces the document. Without the line above, an unsaved change from the previous case
    // could make New ask first.
    m_f->trigger("newAction");
    QVERIFY(doc());
    QVERIFY(!doc()->modified());
    // The spy is made after New, so the refresh that New itself causes is not counted in the case.
    m_navigations = std::make_unique<QSignalSpy>(m_f->main->livePreview(), &PreviewBrowser::navigationRequested);
}

void TestSettings::controlWritesSetting_data()
{
    // The control column names a branch of the chain in controlWritesSetting, and setting is the
    // document attribute read back. Expected is that attribute's text, and refreshed tells whether
    // exactly one preview refresh must follow.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("refreshed");

    // For the size rows the text read back is width x height, then the preset: index 1 gives
    // 400x440 with preset 1.
    QTest::newRow("size Medium") << "size 1"
                                 << "size"
                                 << "400x440 1" << true;
    QTest::newRow("size Large") << "size 2"
                                << "size"
                                << "600x660 2" << true;
    QTest::newRow("date format") << "dateformat 1"
                                 << "dateformat"
                                 << "dd/mm/yy" << true;
    QTest::newRow("week starts on Monday") << "weekstart 1"
                                           << "weekstart"
                                           << "monday" << true;
    // A checkbox click toggles the setting, and a fresh document starts unticked, so "t" is
    // expected.
    QTest::newRow("event titles in the days") << "daytitles"
                                              << "daytitles"
                                              << "t" << true;
    QTest::newRow("the month's events") << "eventlist 1"
                                        << "eventlist"
                                        << "month" << true;
    QTest::newRow("upcoming events") << "eventlist 2"
                                     << "eventlist"
                                     << "upcoming" << true;
    QTest::newRow("title with Apply") << "title"
                                      << "calendarlabel"
                                      << "Club Events" << true;
    // Choosing a sound stores its bare file name, not the full path the dialog returned.
    QTest::newRow("sound chosen") << "sound"
                                  << "mouseoversound"
                                  << "click.mp3" << true;
    // Removing gives an empty attribute, and temp.xml must then hold mouseoversound="".
    QTest::newRow("sound removed") << "sound removed"
                                   << "mouseoversound"
                                   << "" << true;
    QTest::newRow("baseline background") << "background"
                                         << "bkimage"
                                         << "baseline.jpg" << true;
    QTest::newRow("background removed") << "background removed"
                                        << "bkimage"
                                        << "" << true;
    // The chosen colour is written as 0x followed by six upper-case hex digits.
    QTest::newRow("border colour") << "border colour"
                                   << "bordercolor"
                                   << "0x12AB34" << true;
    QTest::newRow("transition") << "transition 3"
                                << "transition"
                                << "3" << true;
    QTest::newRow("active content off") << "active content"
                                        << "useclickactivatescript"
                                        << "f" << true;
    // Row 4 holds May in the default English list; the whole comma-joined list is expected, with
    // only that name changed.
    QTest::newRow("month renamed") << "month"
                                   << "months"
                                   << "January,February,March,April,Mai,June,July,August,September,October,"
                                      "November,December"
                                   << true;
}

void TestSettings::controlWritesSetting()
{
    QFETCH(QString, control);
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    QFETCH(bool, refreshed);

    // The preview's working copy of the calendar. Its content before the change is kept so a case
    // without a refresh can show that the file did not change.
    const QString tempXml = m_f->app + QStringLiteral("temp/temp.xml");
    const QByteArray before = readFile(tempXml);
    SettingsPanel* p = panel();
    // mid(5) skips "size ", so "size 2" selects index 2; the eventlist branch below skips ten
    // characters the same way.
    if (control.startsWith(QLatin1String("size "))) {
        child<QComboBox>(p, "sizeList")->setCurrentIndex(control.mid(5).toInt());
    } else if (control == QLatin1String("dateformat 1")) {
        child<QComboBox>(p, "dateFormatList")->setCurrentIndex(1);
    } else if (control == QLatin1String("weekstart 1")) {
        child<QComboBox>(p, "weekStartList")->setCurrentIndex(1);
    } else if (control == QLatin1String("daytitles")) {
        child<QCheckBox>(p, "dayTitlesBox")->click();
    } else if (control.startsWith(QLatin1String("eventlist "))) {
        child<QComboBox>(p, "eventListList")->setCurrentIndex(control.mid(10).toInt());
    } else if (control == QLatin1String("title")) {
        child<QLineEdit>(p, "titleEdit")->setText(QStringLiteral("Club Events"));
        QTest::mouseClick(child<QPushButton>(p, "applyTitleButton"), Qt::LeftButton);
    } else if (control == QLatin1String("sound")) {
        // The next file dialog answers with this path, so the Browse click completes without user
        // input.
        Dialogs::setNextFileName(m_files + QStringLiteral("click.mp3"));
        QTest::mouseClick(child<QPushButton>(p, "soundBrowseButton"), Qt::LeftButton);
    } else if (control == QLatin1String("sound removed")) {
        // A sound is set first so the remove button has something to clear.
        doc()->setMouseOverSound(m_files + QStringLiteral("click.mp3"));
        QTest::mouseClick(child<QToolButton>(p, "removeSoundButton"), Qt::LeftButton);
    } else if (control == QLatin1String("background")) {
        Dialogs::setNextFileName(m_files + QStringLiteral("baseline.jpg"));
        QTest::mouseClick(child<QPushButton>(p, "backgroundBrowseButton"), Qt::LeftButton);
    } else if (control == QLatin1String("background removed")) {
        // Both the source path and the stored file name are set, and removal must clear the file
        // name as well.
        doc()->setBackgroundImage(m_files + QStringLiteral("baseline.jpg"));
        doc()->setImageFile(QStringLiteral("baseline.jpg"));
        QTest::mouseClick(child<QToolButton>(p, "removeBackgroundButton"), Qt::LeftButton);
        QVERIFY(doc()->imageFile().isEmpty());
    } else if (control == QLatin1String("border colour")) {
        // pickColour acts as a choice from the button's menu; the check after it confirms that the
        // button shows the colour as well.
        child<ColourMenuButton>(p, "borderColourPicker")->pickColour(QColor(0x12, 0xAB, 0x34));
        QCOMPARE(child<ColourMenuButton>(p, "borderColourPicker")->colour(), QColor(0x12, 0xAB, 0x34));
    } else if (control == QLatin1String("transition 3")) {
        child<QComboBox>(p, "transitionList")->setCurrentIndex(3);
    } else if (control == QLatin1String("active content")) {
        child<QCheckBox>(p, "activeContentBox")->click();
    } else if (control == QLatin1String("month")) {
        editName(child<QListWidget>(p, "monthList"), 4, QStringLiteral("Mai"));
    } else {
        QFAIL("unknown control");
    }

    // Size changes three values at once, so it is compared as one composed string. Every other
    // setting is compared by its attribute text.
    const QString actual =
        setting == QLatin1String("size")
            ? QStringLiteral("%1x%2 %3").arg(doc()->width()).arg(doc()->height()).arg(doc()->sizePreset())
            : doc()->attributeText(setting);
    QCOMPARE(actual, expected);
    // Every control must mark the document changed, even when it only removes something.
    QVERIFY(doc()->modified());
    QCOMPARE(refreshes(), refreshed ? 1 : 0);
    // No control may show a message box for a valid change.
    QVERIFY(Dialogs::shownMessages().isEmpty());
    // A refresh rewrote the preview files with the change.
    const QString inFile = setting == QLatin1String("size") ? QStringLiteral("w=\"%1\"").arg(doc()->width())
                                                            : QStringLiteral("%1=\"%2\"").arg(setting, expected);
    // A refresh must have rewritten temp.xml with the new value. Without one, the file must stay
    // byte for byte as it was.
    if (refreshed)
        QVERIFY(readFile(tempXml).contains(inFile.toUtf8()));
    else
        QCOMPARE(readFile(tempXml), before);
}

void TestSettings::unchangedTitleDoesNothing()
{
    // The title box still holds the document's title, so Apply finds nothing to change.
    QTest::mouseClick(child<QPushButton>(panel(), "applyTitleButton"), Qt::LeftButton);
    QVERIFY(!doc()->modified());
    QCOMPARE(refreshes(), 0);
    // Row 2 already reads Tuesday in the default Sunday-first list. Committing the same text must
    // not count as an edit.
    editName(child<QListWidget>(panel(), "dayList"), 2, QStringLiteral("Tuesday")); // the same name again
    QVERIFY(!doc()->modified());
    QCOMPARE(refreshes(), 0);
}

void TestSettings::titleAppliedWithoutTheButton_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Enter in the box") << "enter";
    QTest::newRow("Save with the edit pending") << "save";
    QTest::newRow("Preview with the edit pending") << "preview";
}

// Text typed into the title box stays pending until Return, Apply, Save or Preview takes it. Each
// row checks one of the paths without the button.
void TestSettings::titleAppliedWithoutTheButton()
{
    QFETCH(QString, command);
    auto* title = child<QLineEdit>(panel(), "titleEdit");
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("Spring Fair"));
    // Typing alone writes nothing; the document still holds the default title.
    QCOMPARE(doc()->settings().title, QStringLiteral("My Calendar"));
    const QString saved = m_f->dir.path() + QStringLiteral("/titled/fair.xml");
    if (command == QLatin1String("enter")) {
        QTest::keyClick(title, Qt::Key_Return);
        // Return applies the title and refreshes the preview once.
        QCOMPARE(refreshes(), 1);
    } else if (command == QLatin1String("save")) {
        // The save dialog answers with a path in a folder of its own, which must exist before
        // saving.
        QDir().mkpath(QFileInfo(saved).absolutePath());
        Dialogs::setNextFileName(saved);
        m_f->trigger("saveAction");
        // The saved file holds the pending title, and saving clears the changed flag.
        QVERIFY(readFile(saved).contains("calendarlabel=\"Spring Fair\""));
        QVERIFY(!doc()->modified());
    } else {
        m_f->trigger("previewAction");
        // Preview writes the pending title into temp.xml; the preview window is then closed so it
        // does not remain open for later cases.
        QVERIFY(readFile(m_f->app + QStringLiteral("temp/temp.xml")).contains("calendarlabel=\"Spring Fair\""));
        m_f->main->previewWindow()->close();
    }
    // Whichever path was taken, the document and the box agree on the new title.
    QCOMPARE(doc()->settings().title, QStringLiteral("Spring Fair"));
    QCOMPARE(title->text(), QStringLiteral("Spring Fair"));
    QVERIFY(Dialogs::shownMessages().isEmpty());
}

void TestSettings::emptyNameRefused_data()
{
    // Each row names a list, the row to clear, the name that row must keep and the message that
    // must be shown.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("month") << "monthList" << 4 << "May"
                           << "A month name cannot be empty.";
    QTest::newRow("day") << "dayList" << 0 << "Sunday"
                         << "A day name cannot be empty.";
    // This row types three blanks, which must be refused just like an empty name.
    QTest::newRow("day of blanks only") << "dayList" << 6 << "Saturday"
                                        << "A day name cannot be empty.";
}

// The box opens from the list's editor: answered for real, after the editor has closed.
void TestSettings::emptyNameRefused()
{
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Lists are found by object name, so the QString from the table is turned into a char pointer.
    auto* names = child<QListWidget>(panel(), qPrintable(list));
    const QStringList before = itemsOf(names);
    panel()->setCurrentIndex(1);
    QTRY_VERIFY(names->isVisible());
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(row)).center());
    QLineEdit* editor = nullptr;
    // findChild returns the first line edit, so the test waits until that one exists and is
    // visible. The assignment keeps it for the steps below.
    QTRY_VERIFY((editor = names->viewport()->findChild<QLineEdit*>()) && editor->isVisible());
    editor->selectAll();
    // QString(count, char): three blanks for the "blanks" row, an empty string otherwise.
    editor->setText(QString(QLatin1String(QTest::currentDataTag()).contains(QLatin1String("blanks")) ? 3 : 0, u' '));
    // RealBoxes answers the real message box and records its text, so it must exist before Return
    // triggers the box.
    RealBoxes boxes;
    QTest::keyClick(editor, Qt::Key_Return);
    // The box opens only after the editor has closed, so its text is polled for.
    QTRY_COMPARE(boxes.texts(), QStringList{message});
    // After the refusal the row shows its old name again, and no other row changed.
    QCOMPARE(names->item(row)->text(), name);
    QCOMPARE(itemsOf(names), before);
    QVERIFY(!doc()->modified());
    QCOMPARE(refreshes(), 0);
    panel()->setCurrentIndex(0);
}

void TestSettings::handlersIdleWhileLoading()
{
    // Showing a document that differs in every control (as opening one does) writes nothing
    // back into the current document.
    CalendarDocument other(doc()->folders());
    other.setSizePreset(2);
    other.settings().dateFormat = QStringLiteral("dd/mm/yy");
    other.settings().transition = 2;
    other.settings().weekStart = WeekStart::Monday;
    other.settings().dayTitles = true;
    other.settings().eventList = EventList::Upcoming;
    other.settings().listCount.value = 3;
    other.settings().solidBorder = false;
    other.settings().dashedBorder = false;
    other.settings().embedWithScript = false;
    other.settings().title = QStringLiteral("Other");
    other.settings().monthNames.replace(QStringLiteral("May"), QStringLiteral("Mai"));
    // showSettings fills the controls from the other document. Handlers that react to those
    // changes must not write back into the current one.
    panel()->showSettings(other);
    // The controls did change: Large, Monday and the other title are shown.
    QCOMPARE(child<QComboBox>(panel(), "sizeList")->currentIndex(), 2);
    QCOMPARE(child<QComboBox>(panel(), "weekStartList")->currentIndex(), 1);
    QCOMPARE(child<QLineEdit>(panel(), "titleEdit")->text(), QStringLiteral("Other"));
    // The current document keeps the defaults of a new calendar: preset 0, mm/dd/yy, transition 0,
    // Sunday first, a count of 10, dashed border and script embedding on.
    QCOMPARE(doc()->sizePreset(), 0);
    QCOMPARE(doc()->settings().dateFormat, QStringLiteral("mm/dd/yy"));
    QCOMPARE(doc()->settings().transition, 0);
    QCOMPARE(doc()->settings().weekStart, WeekStart::Sunday);
    QVERIFY(!doc()->settings().dayTitles);
    QCOMPARE(doc()->settings().eventList, EventList::None);
    QCOMPARE(doc()->settings().listCount.value, 10);
    QVERIFY(doc()->settings().dashedBorder);
    QVERIFY(doc()->settings().embedWithScript);
    QCOMPARE(doc()->settings().title, QStringLiteral("My Calendar"));
    QVERIFY(!doc()->settings().monthNames.contains(QStringLiteral("Mai")));
    // Neither changed flag nor refresh, since showing values is not an edit.
    QVERIFY(!doc()->modified());
    QCOMPARE(refreshes(), 0);
}

void TestSettings::upcomingCountIsOneStepPerNumber()
{
    auto* count = child<QSpinBox>(panel(), "listCountBox");
    // The count box is enabled only while the event list is set to upcoming.
    QVERIFY(!count->isEnabled()); // only the upcoming list has a count
    // Index 2 of the event list is upcoming, as in the controlWritesSetting rows.
    child<QComboBox>(panel(), "eventListList")->setCurrentIndex(2);
    QVERIFY(count->isEnabled());
    // Undo steps are counted from here, so each committed number must add exactly one.
    const int steps = doc()->undoStack().count();
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("25"));
    // Typed digits stay in the box; nothing is written until the value is committed.
    QCOMPARE(doc()->settings().listCount.value, 10); // nothing while typing
    // Return commits 25 as a single undo step with its own name.
    QTest::keyClick(count, Qt::Key_Return);
    QCOMPARE(doc()->settings().listCount.value, 25);
    QCOMPARE(doc()->undoStack().count(), steps + 1);
    QCOMPARE(doc()->undoStack().undoText(), QStringLiteral("Change Upcoming Events Shown"));
    // One arrow step goes from 25 to 26 and adds its own undo step, so two in all.
    QTest::keyClick(count, Qt::Key_Up);
    QCOMPARE(doc()->settings().listCount.value, 26);
    QCOMPARE(doc()->undoStack().count(), steps + 2);
    // The written line has three leading blanks and a CRLF ending, and the exact text is matched.
    QVERIFY(readFile(m_f->app + QStringLiteral("temp/temp.xml")).contains("   listcount=\"26\"\r\n"));
    // Beyond the range the box stops; the file never holds a count the player would refuse.
    count->selectAll();
    // 250 lies beyond the box's range, so only the bounds are checked, not the value that results.
    QTest::keyClicks(count, QStringLiteral("250"));
    QTest::keyClick(count, Qt::Key_Return);
    QVERIFY(doc()->settings().listCount.value >= ListCount::Minimum);
    QVERIFY(doc()->settings().listCount.value <= ListCount::Maximum);
}

void TestSettings::visitorViewsShownFromFile()
{
    const QString path = m_files + QStringLiteral("views.xml");
    // A minimal file with only width, day titles, an upcoming list and a count of 7.
    writeFile(path, "<?xml version=\"1.0\"?>\r\n<events><quillmoorcalendar><calendar w=\"200\" daytitles=\"t\" "
                    "eventlist=\"upcoming\" listcount=\"7\"/></quillmoorcalendar></events>");
    Dialogs::setNextFileName(path);
    m_f->trigger("openAction");
    QVERIFY(Dialogs::shownMessages().isEmpty());
    QVERIFY(child<QCheckBox>(panel(), "dayTitlesBox")->isChecked());
    QCOMPARE(child<QComboBox>(panel(), "eventListList")->currentIndex(), 2);
    QCOMPARE(child<QSpinBox>(panel(), "listCountBox")->value(), 7);
    QVERIFY(child<QSpinBox>(panel(), "listCountBox")->isEnabled());
    // Opening a file fills the panel without marking the document changed.
    QVERIFY(!doc()->modified());
    // A new calendar shows the defaults again.
    m_f->trigger("newAction");
    QVERIFY(!child<QCheckBox>(panel(), "dayTitlesBox")->isChecked());
    QCOMPARE(child<QComboBox>(panel(), "eventListList")->currentIndex(), 0);
    QCOMPARE(child<QSpinBox>(panel(), "listCountBox")->value(), 10);
    QVERIFY(!child<QSpinBox>(panel(), "listCountBox")->isEnabled());
}

void TestSettings::eventsCalendarFollowsTheWeekStart()
{
    // The events page's calendar widget must follow the document's week start.
    auto* calendar = child<QCalendarWidget>(m_f->main->eventsPage(), "calendar");
    auto* list = child<QComboBox>(panel(), "weekStartList");
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);
    // Index 2 of the week start list is Saturday.
    list->setCurrentIndex(2);
    QCOMPARE(doc()->settings().weekStart, WeekStart::Saturday);
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Saturday);

    // An opened file shows its week start in both, and showing it changes nothing.
    const QString path = m_files + QStringLiteral("monday.xml");
    writeFile(path, "<?xml version=\"1.0\"?>\r\n<events><quillmoorcalendar>"
                    "<calendar w=\"200\" weekstart=\"monday\"/></quillmoorcalendar></events>");
    // The change above is cleared so Open replaces the document without asking first.
    doc()->setModified(false);
    Dialogs::setNextFileName(path);
    m_f->trigger("openAction");
    QVERIFY(Dialogs::shownMessages().isEmpty());
    // Index 1 is Monday; the file's value reaches both the list and the calendar widget.
    QCOMPARE(list->currentIndex(), 1);
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
    QCOMPARE(doc()->settings().weekStart, WeekStart::Monday);
    QVERIFY(!doc()->modified());

    // A new calendar starts on Sunday again.
    m_f->trigger("newAction");
    // Index 0 is Sunday, the default of a new calendar.
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);
}

void TestSettings::languageSetsNamesAndFormatInOneStep_data()
{
    // Each row gives the index in the language list, the tag that gets stored, the first month and
    // day names, and the date format that choice sets.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("firstMonth");
    QTest::addColumn<QString>("firstDay");
    QTest::addColumn<QString>("format");
    QTest::newRow("German") << 1 << "de"
                            << "Januar"
                            << "Sonntag"
                            << "dd/mm/yy";
    // The Polish row expects the forms a name takes when it stands alone.
    QTest::newRow("Polish: names as they stand alone") << 7 << "pl" << QString::fromUtf8("styczeń") << "niedziela"
                                                       << "dd/mm/yy";
    // The Japanese row keeps mm/dd/yy.
    QTest::newRow("Japanese: year first keeps month first")
        << 8 << "ja" << QString::fromUtf8("1月") << QString::fromUtf8("日曜日") << "mm/dd/yy";
}

void TestSettings::languageSetsNamesAndFormatInOneStep()
{
    QFETCH(int, index);
    QFETCH(QString, tag);
    QFETCH(QString, firstMonth);
    QFETCH(QString, firstDay);
    QFETCH(QString, format);
    auto* list = child<QComboBox>(panel(), "languageList");
    // Nine languages, with English first and current in a new calendar.
    QCOMPARE(list->count(), 9);
    QCOMPARE(list->currentText(), QStringLiteral("English"));
    const int steps = doc()->undoStack().count();
    // One choice writes language, month names, day names and date format together.
    list->setCurrentIndex(index);
    QCOMPARE(doc()->settings().language, tag);
    QCOMPARE(doc()->settings().monthNames.section(u',', 0, 0), firstMonth);
    QCOMPARE(doc()->settings().dayNames.section(u',', 0, 0), firstDay);
    QCOMPARE(doc()->settings().dateFormat, format);
    QCOMPARE(child<QListWidget>(panel(), "monthList")->item(0)->text(), firstMonth);
    QCOMPARE(child<QListWidget>(panel(), "dayList")->item(0)->text(), firstDay);
    QCOMPARE(child<QComboBox>(panel(), "dateFormatList")->currentText(), format);
    // All four values form one undo step and cause one refresh, so a single undo takes them all
    // back.
    QCOMPARE(doc()->undoStack().count(), steps + 1);
    QCOMPARE(refreshes(), 1);

    // Undo restores the empty language, the default names and mm/dd/yy, and moves the list and the
    // name lists back as well.
    doc()->undoStack().undo();
    QCOMPARE(doc()->settings().language, QString());
    QCOMPARE(doc()->settings().monthNames, CalendarSettings().monthNames);
    QCOMPARE(doc()->settings().dayNames, CalendarSettings().dayNames);
    QCOMPARE(doc()->settings().dateFormat, QStringLiteral("mm/dd/yy"));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(child<QListWidget>(panel(), "monthList")->item(0)->text(), QStringLiteral("January"));
    // Redo sets the language again and shows it in the list.
    doc()->undoStack().redo();
    QCOMPARE(doc()->settings().language, tag);
    QCOMPARE(list->currentIndex(), index);
    QCOMPARE(doc()->settings().dateFormat, format);
}

void TestSettings::borderRules_data()
{
    // Rows give the starting flags, the boxes clicked in order, and then the flags and tick states
    // that must result.
    QTest::addColumn<bool>("solidBefore");
    QTest::addColumn<bool>("dashedBefore");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<bool>("dashed");
    QTest::addColumn<bool>("showBorderTicked");
    QTest::addColumn<bool>("dashedTicked");

    const QStringList show{QStringLiteral("show")}, dash{QStringLiteral("dashed")};
    QTest::newRow("tick Show Border") << false << false << show << true << false << true << false;
    // Unticking Show Border while dashed is on clears both flags and both boxes.
    QTest::newRow("untick Show Border unticks Dashed") << false << true << show << false << false << false << false;
    QTest::newRow("untick solid Show Border") << true << false << show << false << false << false << false;
    // Ticking Dashed with no border at all turns on the solid flag as well, so both boxes end up
    // ticked.
    QTest::newRow("tick Dashed ticks Show Border") << false << false << dash << true << true << true << true;
    QTest::newRow("tick Dashed keeps solid") << true << false << dash << true << true << true << true;
    QTest::newRow("untick Dashed") << true << true << dash << true << false << true << false;
    // Starting from dashed only, two Dashed clicks end with dashed on and solid still off, yet
    // Show Border is ticked.
    QTest::newRow("untick and tick Dashed keeps solid off")
        << false << true << (dash + dash) << false << true << true << true;
    // Show Border first clears both flags; Dashed then sets solid and dashed together.
    QTest::newRow("Show Border off then Dashed on") << false << true << (show + dash) << true << true << true << true;
}

void TestSettings::borderRules()
{
    QFETCH(bool, solidBefore);
    QFETCH(bool, dashedBefore);
    QFETCH(QStringList, clicks);

    // The flags are set directly and then shown, so the boxes match the starting state without the
    // document being changed.
    doc()->settings().solidBorder = solidBefore;
    doc()->settings().dashedBorder = dashedBefore;
    panel()->showSettings(*doc());

    // Each click lands 8 pixels from the box's left edge, at half the height of Show Border, so it
    // falls on the check indicator.
    for (const QString& click : clicks)
        QTest::mouseClick(click == QLatin1String("show") ? child<QCheckBox>(panel(), "showBorderBox")
                                                         : child<QCheckBox>(panel(), "dashedBox"),
                          Qt::LeftButton, {}, QPoint(8, child<QCheckBox>(panel(), "showBorderBox")->height() / 2));

    QTEST(doc()->settings().solidBorder, "solid");
    QTEST(doc()->settings().dashedBorder, "dashed");
    QTEST(child<QCheckBox>(panel(), "showBorderBox")->isChecked(), "showBorderTicked");
    QTEST(child<QCheckBox>(panel(), "dashedBox")->isChecked(), "dashedTicked");
    QVERIFY(doc()->modified());
    // Every click is one change, so one refresh per click.
    QCOMPARE(refreshes(), int(clicks.size()));
}

// What the two boxes show for each combination of the file's flags, on the table the
// player's drawing is tested on: "Show Border" is ticked exactly when a border is drawn,
// "Dashed" exactly when it is drawn dashed.
void TestSettings::borderAsDrawn_data()
{
    QTest::addColumn<bool>("solid");
    QTest::addColumn<bool>("dashed");
    QTest::addColumn<QString>("drawn");
    // The same table that tests the player's drawing, read from the test data folder.
    QFile file(QStringLiteral(DATELARK_TEST_DATA "/border-rule.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("rows")).toArray();
    // Two true or false flags give four combinations, so the table must have exactly four rows.
    QCOMPARE(rows.size(), 4);
    for (const QJsonValue& v : rows) {
        const QJsonObject row = v.toObject();
        const bool solid = row.value(QStringLiteral("bordersolid")).toBool();
        const bool dashed = row.value(QStringLiteral("borderdashed")).toBool();
        const QString drawn = row.value(QStringLiteral("drawn")).toString();
        // The table's own panel columns say the same as its drawing column.
        QCOMPARE(row.value(QStringLiteral("showBorder")).toBool(), drawn != QLatin1String("none"));
        QCOMPARE(row.value(QStringLiteral("dashed")).toBool(), drawn == QLatin1String("dashed"));
        // Each row is named by its flags, for example "bordersolid=t borderdashed=f".
        QTest::addRow("bordersolid=%s borderdashed=%s", solid ? "t" : "f", dashed ? "t" : "f")
            << solid << dashed << drawn;
    }
}

void TestSettings::borderAsDrawn()
{
    QFETCH(bool, solid);
    QFETCH(bool, dashed);
    QFETCH(QString, drawn);
    // Opened from a file, so the panel starts from what the last case left.
    const QString path = m_files + QStringLiteral("border.xml");
    // The file holds only the two border flags, written as t or f.
    writeFile(path, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<events><quillmoorcalendar>"
                                   "<calendar bordersolid=\"%1\" borderdashed=\"%2\"/></quillmoorcalendar></events>")
                        .arg(QLatin1String(solid ? "t" : "f"), QLatin1String(dashed ? "t" : "f"))
                        .toUtf8());
    Dialogs::setNextFileName(path);
    m_f->trigger("openAction");
    QVERIFY(Dialogs::shownMessages().isEmpty());
    QCOMPARE(doc()->settings().solidBorder, solid);
    QCOMPARE(doc()->settings().dashedBorder, dashed);
    // Show Border is ticked unless nothing is drawn; Dashed is ticked only when the border is
    // drawn dashed.
    QCOMPARE(child<QCheckBox>(panel(), "showBorderBox")->isChecked(), drawn != QLatin1String("none"));
    QCOMPARE(child<QCheckBox>(panel(), "dashedBox")->isChecked(), drawn == QLatin1String("dashed"));
    // Filling the boxes from the file must not count as an edit.
    QVERIFY(!doc()->modified());
}

// Showing the "Advanced" page and moving into a list opens no editor; a click, F2 and a
// double click do.
void TestSettings::namesEditOnlyWhenAsked()
{
    auto* months = child<QListWidget>(panel(), "monthList");
    auto* days = child<QListWidget>(panel(), "dayList");
    const auto openEditor = [](QListWidget* list) -> QLineEdit* {
        for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    };
    // The window must be active so that focus changes and key presses reach the lists.
    m_f->main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f->main.get()));
    panel()->setCurrentIndex(1);
    QTRY_VERIFY(months->isVisible());
    // TabFocusReason makes the focus look as if Tab had moved it there.
    months->setFocus(Qt::TabFocusReason);
    // The short wait gives any editor that focus might open time to show before the check.
    QTest::qWait(50);
    QVERIFY(!openEditor(months));
    QVERIFY(months->hasFocus());
    // Saves a picture of the Advanced page for inspection.
    saveShot(months, "advanced-page");
    // Moving between names with the arrow keys must not open an editor either.
    QTest::keyClick(months, Qt::Key_Down); // moving through the names
    days->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);
    QVERIFY(!openEditor(months));
    QVERIFY(!openEditor(days));

    // A single click on a name that is not selected.
    QTest::mouseClick(months->viewport(), Qt::LeftButton, {}, months->visualItemRect(months->item(2)).center());
    QTRY_VERIFY(openEditor(months));
    QCOMPARE(openEditor(months)->text(), QStringLiteral("March"));
    // Escape closes the editor without writing anything.
    QTest::keyClick(openEditor(months), Qt::Key_Escape);
    QTRY_VERIFY(!openEditor(months));
    // F2 on the current name.
    days->setCurrentRow(3);
    days->setFocus();
    QTest::keyClick(days, Qt::Key_F2);
    QTRY_VERIFY(openEditor(days));
    QCOMPARE(openEditor(days)->text(), QStringLiteral("Wednesday"));
    QTest::keyClick(openEditor(days), Qt::Key_Escape);
    QTRY_VERIFY(!openEditor(days));
    // Two editors were opened and cancelled, and the document is unchanged.
    QVERIFY(!doc()->modified());
    panel()->setCurrentIndex(0);
}

void TestSettings::dayNames_data()
{
    // Typed is the text entered for Monday; shown is what the list and the document get after
    // cleaning.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full stop") << "Lun.di"
                               << "Lundi";
    QTest::newRow("comma") << "Lun,di"
                           << "Lundi";
    // Several full stops and commas mixed together are all removed: "L.u,n.,di" becomes "Lundi".
    QTest::newRow("both, several") << "L.u,n.,di"
                                   << "Lundi";
    // "Mon.day" cleans to Monday, the name the row already had.
    QTest::newRow("cleaned to the old name") << "Mon.day"
                                             << "Monday";
}

void TestSettings::dayNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Row 1 is Monday in the default Sunday-first list.
    editName(child<QListWidget>(panel(), "dayList"), 1, typed);
    QCOMPARE(child<QListWidget>(panel(), "dayList")->item(1)->text(), shown);
    // The document stores the seven names joined by commas, with the cleaned name second.
    QCOMPARE(doc()->settings().dayNames,
             QStringLiteral("Sunday,%1,Tuesday,Wednesday,Thursday,Friday,Saturday").arg(shown));
    // A typed comma never splits a name, so there are still seven days.
    QCOMPARE(child<QListWidget>(panel(), "dayList")->count(), 7);
    // A name that cleans to the one the document had changes nothing.
    const bool changed = shown != QLatin1String("Monday");
    QCOMPARE(doc()->modified(), changed);
    QCOMPARE(refreshes(), changed ? 1 : 0);
}

void TestSettings::showSettingsFromFile_data()
{
    // Attributes is pasted into the calendar element of the opened file; the other columns are
    // what the panel must then show.
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<int>("dateIndex");
    QTest::addColumn<bool>("showBorder");
    QTest::addColumn<bool>("dashed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("months");
    QTest::addColumn<int>("transition");
    QTest::addColumn<bool>("activeContent");
    QTest::addColumn<QString>("colour");

    // Twelve one-letter names, one per month.
    const QStringList twelve = QStringLiteral("a b c d e f g h i j k l").split(QLatin1Char(' '));
    // w="400" selects size index 1 and dd/mm/yy date index 1. Both border flags off untick both
    // boxes, and 0xFF8000 shows as #ff8000.
    QTest::newRow("medium, day first, no border")
        << R"(w="400" h="300" dateformat="dd/mm/yy" bordersolid="f" borderdashed="f" calendarlabel="Club" months="a,b,c,d,e,f,g,h,i,j,k,l" transition="2" useclickactivatescript="t" bordercolor="0xFF8000")"
        << 1 << 1 << false << false << "Club" << twelve << 2 << true << "#ff8000";
    // The capitalised format matches index 0. The blank in "a b" splits it into two names, so
    // three names result.
    QTest::newRow("capital month first, solid border")
        << R"(w="600" dateformat="MM/DD/YY" bordersolid="t" borderdashed="f" months="a b,c")" << 2 << 0 << true << false
        << "" << QStringList{"a", "b", "c"} << 0 << false << "#000000";
    // An unknown format selects nothing (-1). Dashed alone still ticks Show Border, the quoted
    // name keeps its blank, and a trailing comma adds an empty name.
    QTest::newRow("unknown date format, dashed border")
        << R"(w="200" dateformat="yyyy-mm-dd" borderdashed="t" months="&quot;New Moon&quot;,Feb,")" << 0 << -1 << true
        << true << "" << QStringList{"New Moon", "Feb", ""} << 0 << false << "#000000";
    // Width 500 matches no size, so index 0 stays. With no months attribute the list is empty.
    QTest::newRow("odd width keeps Small") << R"(w="500" h="300" transition="1")" << 0 << -1 << false << false << ""
                                           << QStringList() << 1 << false << "#000000";
}

void TestSettings::showSettingsFromFile()
{
    QFETCH(QString, attributes);
    QFETCH(QStringList, months);
    // The previous document showed both border boxes ticked and the first date format.
    QVERIFY(child<QCheckBox>(panel(), "showBorderBox")->isChecked());
    QCOMPARE(child<QComboBox>(panel(), "dateFormatList")->currentIndex(), 0);

    const QString path = m_files + QStringLiteral("opened.xml");
    writeFile(path, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<events><quillmoorcalendar>"
                                   "<calendar %1/></quillmoorcalendar></events>")
                        .arg(attributes)
                        .toUtf8());
    Dialogs::setNextFileName(path);
    m_f->trigger("openAction");
    QVERIFY(Dialogs::shownMessages().isEmpty());

    SettingsPanel* p = panel();
    QTEST(child<QComboBox>(p, "sizeList")->currentIndex(), "sizeIndex");
    QTEST(child<QComboBox>(p, "dateFormatList")->currentIndex(), "dateIndex");
    // The events page's date format follows the file too, with the same index.
    QTEST(m_f->main->eventsPage()->dateFormatIndex(), "dateIndex");
    QTEST(child<QCheckBox>(p, "showBorderBox")->isChecked(), "showBorder");
    QTEST(child<QCheckBox>(p, "dashedBox")->isChecked(), "dashed");
    QTEST(child<QLineEdit>(p, "titleEdit")->text(), "title");
    QCOMPARE(itemsOf(child<QListWidget>(p, "monthList")), months);
    QTEST(child<QComboBox>(p, "transitionList")->currentIndex(), "transition");
    QTEST(child<QCheckBox>(p, "activeContentBox")->isChecked(), "activeContent");
    QTEST(child<ColourMenuButton>(p, "borderColourPicker")->colour().name(), "colour");
    // Filling the panel wrote nothing back.
    QVERIFY(!doc()->modified());
    QCOMPARE(refreshes(), 2); // the fresh document's and the reader's own
}

void TestSettings::backgroundPicture_data()
{
    QTest::addColumn<QString>("picture");
    // The first file answer chooses the picture. For converted pictures a second answer goes to
    // the save dialog.
    QTest::addColumn<QString>("saveAs"); // answer of the conversion save dialog; empty cancels
    QTest::addColumn<bool>("converts");
    QTest::addColumn<QString>("bkimage");
    QTest::addColumn<int>("errors");

    // A baseline JPEG is used as it is: one file dialog and no message.
    QTest::newRow("baseline JPEG as it is") << "baseline.jpg" << QString() << false << "baseline.jpg" << 0;
    QTest::newRow("progressive JPEG converted") << "progressive.jpg"
                                                << "prog-conv.jpg" << true << "prog-conv.jpg" << 0;
    QTest::newRow("PNG converted") << "half.png"
                                   << "half-conv.jpg" << true << "half-conv.jpg" << 0;
    // A cancelled conversion leaves no picture file name, and the case still counts as a change
    // with a refresh.
    QTest::newRow("PNG, conversion cancelled") << "half.png" << QString() << true << "" << 0;
    QTest::newRow("unreadable, conversion cancelled") << "broken.jpg" << QString() << true << "" << 0;
    // When conversion of an unreadable file fails, the earlier picture old.jpg stays, one error is
    // shown and nothing counts as a change.
    QTest::newRow("unreadable, conversion fails") << "broken.jpg"
                                                  << "broken-conv.jpg" << true << "old.jpg" << 1;
}

void TestSettings::backgroundPicture()
{
    QFETCH(QString, picture);
    QFETCH(QString, saveAs);
    QFETCH(bool, converts);
    QFETCH(QString, bkimage);
    QFETCH(int, errors);

    // The calendar had a picture before.
    writeJpeg(m_files + QStringLiteral("old.jpg"), false);
    doc()->setBackgroundImage(m_files + QStringLiteral("old.jpg"));

    // The answers are queued in the order the dialogs open: open first, then save, where an empty
    // name cancels.
    Dialogs::setNextFileName(m_files + picture);
    if (converts)
        Dialogs::setNextFileName(saveAs.isEmpty() ? QString() : m_files + saveAs);
    QTest::mouseClick(child<QPushButton>(panel(), "backgroundBrowseButton"), Qt::LeftButton);

    const QStringList shown = Dialogs::shownMessages();
    // The conversion prompt appears exactly when the picture needs converting.
    QCOMPARE(shown.contains(QStringLiteral("This image must be converted to work in Quillmoor Datelark\r\n"
                                           "Please choose where you want to save the converted version.")),
             converts);
    // Messages are the one prompt plus any errors. File dialogs are two with conversion, one
    // without.
    QCOMPARE(int(shown.size()), (converts ? 1 : 0) + errors);
    QCOMPARE(Dialogs::shownFileDialogs().size(), converts ? 2 : 1);
    QCOMPARE(doc()->backgroundImageFile(), bkimage);
    // Only a background change without errors marks the document and refreshes the preview.
    QCOMPARE(doc()->modified(), errors == 0);
    QCOMPARE(refreshes(), errors == 0 ? 1 : 0);

    if (converts && !saveAs.isEmpty() && errors == 0) {
        const QString converted = m_files + saveAs;
        // The converted file must be a baseline JPEG, and the document now takes its source from
        // it.
        QCOMPARE(backgroundPictureKind(converted), BackgroundPictureKind::BaselineJpeg);
        QCOMPARE(doc()->backgroundImageSource(), converted);
        if (picture.endsWith(QLatin1String(".png"))) {
            // The transparent half turns white, not black.
            const QImage image(converted);
            // Conversion keeps the picture's 40 by 30 size.
            QCOMPARE(image.size(), QSize(40, 30));
            // x=35 lies in the transparent right half, which must turn near white. x=5 lies in the
            // red left half, which must stay red.
            QVERIFY(qGray(image.pixel(35, 15)) > 240);
            QVERIFY(qRed(image.pixel(5, 15)) > 200 && qGreen(image.pixel(5, 15)) < 60);
        }
        // The converted picture is also copied into the preview's temp folder.
        QVERIFY(QFileInfo::exists(m_f->app + QStringLiteral("temp/") + saveAs)); // in the preview set
    }
}

// The real dialogs of a conversion: the save dialog shows the highlighted picture beside its
// file list, and the picture being converted when the highlighted file is none.
void TestSettings::conversionDialogShowsPicture()
{
    RealBoxes boxes; // the conversion message, answered with Enter
    // What the preview label showed: the picture's size and the colour of one pixel near its left
    // edge.
    struct Seen {
        QSize size;
        QRgb left = 0;
    };
    QList<Seen> seen;
    bool beside = false;
    // Reads the label's pixmap. A null picture gives an invalid size and colour 0.
    const auto shown = [](QLabel* preview) {
        const QImage image = preview->pixmap().toImage();
        return Seen{image.size(), image.isNull() ? QRgb(0) : image.pixel(2, image.height() / 2)};
    };
    const QString target = m_files + QStringLiteral("converted.jpg");
    // The handler for the open dialog queues the handler for the save dialog, because the save
    // dialog appears only after the open dialog has been accepted.
    answerNextModal<QFileDialog>(
        [&](QFileDialog* open) {
            answerNextModal<QFileDialog>(
                [&](QFileDialog* save) {
                    auto* preview = save->findChild<QLabel*>(QStringLiteral("picturePreview"));
                    // Without a visible preview the save is cancelled, and the checks below then
                    // fail on the count of pictures seen.
                    if (!preview || !preview->isVisible()) {
                        save->reject();
                        return;
                    }
                    // Qt's dialog names its two file views so.
                    for (const char* name : {"listView", "treeView"}) {
                        auto* view = save->findChild<QAbstractItemView*>(QLatin1String(name));
                        if (view && view->isVisible())
                            beside = preview->mapTo(save, QPoint(0, 0)).x() >=
                                     view->mapTo(save, QPoint(view->width(), 0)).x();
                    }
                    // Nothing is highlighted yet, so the preview shows the picture being
                    // converted.
                    seen << shown(preview);
                    saveShot(save, "conversion-save-dialog");
                    // Emitting currentChanged acts as if the user had highlighted baseline.jpg.
                    Q_EMIT save->currentChanged(m_files + QStringLiteral("baseline.jpg"));
                    seen << shown(preview);
                    // broken.jpg is no picture, so the preview must fall back to the picture being
                    // converted.
                    Q_EMIT save->currentChanged(m_files + QStringLiteral("broken.jpg"));
                    seen << shown(preview);
                    // The name typed into the dialog's file name box.
                    auto* name = save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    if (name)
                        name->setText(target);
                    static_cast<QDialog*>(save)->accept(); // as "Save" does
                },
                [](QFileDialog* d) { return d->acceptMode() == QFileDialog::AcceptSave; });
            // The open dialog returns half.png, which starts the conversion prompt and then the
            // save dialog.
            open->selectFile(m_files + QStringLiteral("half.png"));
            static_cast<QDialog*>(open)->accept();
        },
        [](QFileDialog* d) { return d->acceptMode() == QFileDialog::AcceptOpen; });
    // The click starts the whole chain; the handlers run while each modal dialog is open.
    QTest::mouseClick(child<QPushButton>(panel(), "backgroundBrowseButton"), Qt::LeftButton);

    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("This image must be converted to work in Quillmoor Datelark\r\n"
                                                       "Please choose where you want to save the converted version.")});
    QCOMPARE(seen.size(), 3);
    QVERIFY(beside);
    // The picture being converted (red on its left), the highlighted one (blue), and the
    // picture being converted again for a file that is no picture.
    QCOMPARE(seen.at(0).size, QSize(40, 30));
    // half.png is red on its left, so the first pixel seen is full red.
    QCOMPARE(qRed(seen.at(0).left), 255);
    QCOMPARE(seen.at(1).size, QSize(64, 48));
    // baseline.jpg was filled mostly blue with little red.
    QVERIFY(qBlue(seen.at(1).left) > 0x80 && qRed(seen.at(1).left) < 0x60);
    // For broken.jpg the preview shows half.png again, at 40 by 30.
    QCOMPARE(seen.at(2).size, QSize(40, 30));
    QCOMPARE(doc()->backgroundImageSource(), target);
    QCOMPARE(backgroundPictureKind(target), BackgroundPictureKind::BaselineJpeg);
}

void TestSettings::progressiveMarker_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("progressive");
    // Shared start of the first two rows: the start of a JPEG followed by an APP0 segment.
    const QByteArray app0("\xFF\xD8\xFF\xE0\x00\x04\xAB\xCD", 8);
    QTest::newRow("SOF0 after APP0") << app0 + QByteArray("\xFF\xC0\x00\x02", 4) << false;
    QTest::newRow("SOF2 after APP0") << app0 + QByteArray("\xFF\xC2\x00\x02", 4) << true;
    // A segment whose payload looks like a progressive marker is skipped by its length.
    QTest::newRow("SOF2 bytes inside a segment")
        << QByteArray("\xFF\xD8\xFF\xE1\x00\x06\xFF\xC2\x00\x00\xFF\xC0\x00\x02", 14) << false;
    // A DHT segment before SOF2 is skipped, and SOF2 then marks the file progressive.
    QTest::newRow("DHT before SOF2") << QByteArray("\xFF\xD8\xFF\xC4\x00\x03\x00\xFF\xC2\x00\x02", 11) << true;
    // Data that does not start as a JPEG, and data that ends before any frame marker, both count
    // as not progressive.
    QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1A\n", 8) << false;
    QTest::newRow("truncated") << QByteArray("\xFF\xD8\xFF", 3) << false;
}

void TestSettings::progressiveMarker()
{
    QFETCH(QByteArray, data);
    // The check works on the raw bytes, with no file involved.
    QTEST(isProgressiveJpeg(data), "progressive");
}

void TestSettings::splitNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    // Empty text gives no items at all, not one empty item.
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("plain") << "Jan,Feb" << QStringList{"Jan", "Feb"};
    // Outside quotes a blank separates names just as a comma does.
    QTest::newRow("blank splits") << "New Moon,Feb" << QStringList{"New", "Moon", "Feb"};
    QTest::newRow("quoted keeps blank") << "\"New Moon\",Feb" << QStringList{"New Moon", "Feb"};
    // Inside quotes a doubled quote gives one quote character.
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",x" << QStringList{"say \"hi\"", "x"};
    QTest::newRow("empty between") << "a,,b" << QStringList{"a", "", "b"};
    // A trailing comma and two commas in a row each give an empty item.
    QTest::newRow("trailing comma") << "a," << QStringList{"a", ""};
    // Blanks around items are dropped.
    QTest::newRow("blanks around") << "  a ,  b  " << QStringList{"a", "b"};
}

void TestSettings::splitNames()
{
    QFETCH(QString, text);
    QTEST(splitDelimitedText(text), "items");
}

// The panel shows which sound and picture the calendar has: the sound plays from its button,
// the picture shows as a thumbnail; both follow removing and undo.
void TestSettings::soundAndPictureShown()
{
    auto* soundName = child<QLabel>(panel(), "soundNameLabel");
    auto* play = child<QToolButton>(panel(), "playSoundButton");
    auto* thumbnail = child<QLabel>(panel(), "backgroundThumbnail");
    auto* pictureName = child<QLabel>(panel(), "backgroundNameLabel");
    // A new calendar shows None for both, with play disabled and no thumbnail.
    QCOMPARE(soundName->text(), QStringLiteral("None"));
    QVERIFY(!play->isEnabled());
    QCOMPARE(pictureName->text(), QStringLiteral("None"));
    QVERIFY(thumbnail->pixmap().isNull());

    // A sound shipped in the application folder; the case needs it to exist.
    const QString sound = QStringLiteral(DATELARK_APP_DIR "/MouseOver Sounds/click.mp3");
    QVERIFY(QFileInfo::exists(sound));
    Dialogs::setNextFileName(sound);
    QTest::mouseClick(child<QPushButton>(panel(), "soundBrowseButton"), Qt::LeftButton);
    QCOMPARE(soundName->text(), QStringLiteral("click.mp3"));
    // The label shows the bare name, and its tooltip shows the full path with native separators.
    QCOMPARE(soundName->toolTip(), QDir::toNativeSeparators(sound));
    QVERIFY(play->isEnabled());

    // Play loads the sound into a hidden web page named soundPlayer; its URL is polled until the
    // sound file is loaded.
    QTest::mouseClick(play, Qt::LeftButton);
    auto* player = panel()->findChild<QWebEnginePage*>(QStringLiteral("soundPlayer"));
    QVERIFY(player);
    QTRY_COMPARE(player->url(), QUrl::fromLocalFile(sound));
    // The engine has read the sound and plays it (or has played it through already).
    const QString played = QStringLiteral("(function () { var m = document.querySelector('audio, video');"
                                          " return !m ? 'none' : m.error ? 'error ' + m.error.code"
                                          " : m.currentTime > 0 || m.ended ? 'played' : 'waiting'; })()");
    QString state;
    // The page is polled for up to ten seconds until the script reports "played".
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && state != QLatin1String("played")) {
        // Each poll runs its own event loop. The script result quits it, and so does a two-second
        // timer if no result comes.
        QEventLoop loop;
        player->runJavaScript(played, [&](const QVariant& r) {
            state = r.toString();
            loop.quit();
        });
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        // A short pause between polls gives playback time to start.
        if (state != QLatin1String("played"))
            QTest::qWait(100);
    }
    QCOMPARE(state, QStringLiteral("played"));

    Dialogs::setNextFileName(m_files + QStringLiteral("baseline.jpg")); // 64 by 48
    QTest::mouseClick(child<QPushButton>(panel(), "backgroundBrowseButton"), Qt::LeftButton);
    QCOMPARE(pictureName->text(), QStringLiteral("baseline.jpg"));
    // The thumbnail is 40 high with the ratio kept: 64 times 40 divided by 48 is 53.3, so 53 by
    // 40.
    QCOMPARE(thumbnail->pixmap().size(), QSize(53, 40));
    const QColor middle = thumbnail->pixmap().toImage().pixelColor(26, 20);
    // The middle pixel may differ by up to 7 from the fill colour, which allows for JPEG and
    // scaling error.
    QVERIFY2(qAbs(middle.blue() - 0x99) < 8 && qAbs(middle.red() - 0x33) < 8, qPrintable(middle.name()));

    // Undo removes the picture, name and thumbnail alike; redo brings both back.
    m_f->trigger("undoAction");
    QCOMPARE(pictureName->text(), QStringLiteral("None"));
    QVERIFY(thumbnail->pixmap().isNull());
    m_f->trigger("redoAction");
    QCOMPARE(pictureName->text(), QStringLiteral("baseline.jpg"));
    QVERIFY(!thumbnail->pixmap().isNull());
    // The remove buttons clear the thumbnail and the sound name, and play is disabled again.
    QTest::mouseClick(child<QToolButton>(panel(), "removeBackgroundButton"), Qt::LeftButton);
    QVERIFY(thumbnail->pixmap().isNull());
    QTest::mouseClick(child<QToolButton>(panel(), "removeSoundButton"), Qt::LeftButton);
    QCOMPARE(soundName->text(), QStringLiteral("None"));
    QVERIFY(!play->isEnabled());
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestSettings)
#include "tst_settingspanel.moc"
