// File > Import iCalendar… and Export iCalendar…, and the feed option, driven through the main
// window: the import window is a real modal window answered from a timer.
#include "ui/events/icalendarimportdialog.h"
#include "util/clock.h"
#include "util/settingskeys.h"

#include "mainfixture.h"
#include "testevents.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTimer>
#include <QUndoStack>

#include <ctime>

using namespace maintest;

namespace {

// Folder of the test feeds, from the build's DATELARK_TEST_DATA path.
const QString Feeds = QStringLiteral(DATELARK_TEST_DATA "/ical/");

// Answers the next import window: sets the window's dates when given, notes its summary and
// presses the named button.
struct ImportAnswer {
    // Object name of the button to press, such as "okButton" or "cancelButton".
    QString button;
    // An invalid date leaves toDate as the window set it.
    QDate to;
    // -1 leaves zoneChoice as the window set it.
    int zone;
    QString summary;
    // Count of windows answered; a value of 0 shows the import window never opened.
    int shown = 0;
    // The import window runs its own modal loop, so it is answered from this timer. The object
    // must be made before the action is triggered, and the braces around each use stop the timer
    // afterwards.
    QTimer timer;

    explicit ImportAnswer(const QString& buttonName, const QDate& until = QDate(), int zoneIndex = -1)
        : button(buttonName), to(until), zone(zoneIndex)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Other modal widgets, and a window not yet visible, are left alone until a later
            // tick.
            auto* dialog = qobject_cast<ICalendarImportDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            ++shown;
            if (to.isValid())
                dialog->findChild<QDateEdit*>(QStringLiteral("toDate"))->setDate(to);
            if (zone >= 0)
                dialog->findChild<QComboBox*>(QStringLiteral("zoneChoice"))->setCurrentIndex(zone);
            // The summary is read after the dates and zone are set, so it reflects them.
            summary = dialog->findChild<QLabel*>(QStringLiteral("summaryLabel"))->text();
            dialog->findChild<QPushButton*>(button)->click();
        });
        timer.start();
    }
};

} // namespace

// Each test builds its own MainFixture. Tests that fix today reset it to an invalid QDate before
// returning.
class TestICalendarImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importShowsTheSummaryFirst();
    void zoneChoiceMovesTheDays_data();
    void zoneChoiceMovesTheDays();
    void brokenFeedChangesNothing_data();
    void brokenFeedChangesNothing();
    void exportWritesTheFeed();
    void feedOptionIsKeptInTheSettings();
    void dialogsStartInTheLastFolder();
};

void TestICalendarImport::importShowsTheSummaryFirst()
{
    MainFixture f;
    f.start();
    // Set after start, so the import window's date range is taken from 2027-01-15.
    Clock::setToday(QDate(2027, 1, 15)); // the window: one year back, two years ahead
    // An XML snapshot, compared later to prove that Cancel and undo leave the calendar exactly as
    // it was.
    const QString before = f.doc()->toXml();

    // Cancel: the summary was shown, nothing changed.
    Dialogs::setNextFileName(Feeds + "public-holidays.ics");
    {
        ImportAnswer cancel(QStringLiteral("cancelButton"));
        f.trigger("importICalendarAction");
        QCOMPARE(cancel.shown, 1);
        // The summary is shown before any choice is made, counting an event the feed marks as
        // cancelled.
        QVERIFY(cancel.summary.contains(QStringLiteral("Skipped as unsupported: 0\nSkipped as cancelled: 1\n")));
    }
    QCOMPARE(f.doc()->toXml(), before);
    QVERIFY(!f.doc()->modified());

    // Import, with the window's end moved: the summary follows the dates, the events are added.
    f.main->eventsPage()->showDate(QDate(2027, 12, 25));
    Dialogs::setNextFileName(Feeds + "public-holidays.ics");
    {
        // The end of the window is moved to 2027-03-31 before Ok, and the counts below are read
        // with that end.
        ImportAnswer import(QStringLiteral("okButton"), QDate(2027, 3, 31));
        f.trigger("importICalendarAction");
        QCOMPARE(import.shown, 1);
        QVERIFY2(
            import.summary.startsWith(QStringLiteral("Events added: 6\nRepeats kept: 1\nOccurrences expanded: 1\n")),
            qPrintable(import.summary));
    }
    QVERIFY(f.doc()->modified());
    QCOMPARE(f.doc()->eventCount(), 6);
    QCOMPARE(f.doc()->eventsForDate(QDate(2027, 12, 25)).size(), 1);
    QVERIFY(f.main->eventsPage()->rowEvent(0)); // the page lists the day's new event
    // A good import shows no message box.
    QVERIFY(Dialogs::shownMessages().isEmpty());

    // The whole import is one step: undo gives back the calendar as it was.
    QUndoStack& history = f.doc()->undoStack();
    // All added events sit in one undo step, so a single undo brings back the snapshot and the
    // unmodified state.
    QCOMPARE(history.undoText(), QStringLiteral("Import iCalendar"));
    history.undo();
    QCOMPARE(f.doc()->toXml(), before);
    QVERIFY(!f.doc()->modified());
    history.redo();
    QCOMPARE(f.doc()->eventCount(), 6);
    Clock::setToday(QDate());
}

void TestICalendarImport::zoneChoiceMovesTheDays_data()
{
    // Row of zoneChoice: 0 is this computer's zone, 1 is the feed's.
    QTest::addColumn<int>("zone"); // the choice's row
    QTest::addColumn<QString>("zoneLine");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("text");
    // In March 2027 Berlin is an hour ahead of London, so 00:30 in Berlin is 23:30 the day before
    // in London, and the event's day moves from 10 to 9 March.
    QTest::newRow("this computer's (London)") << 0 << "Times shown in: Europe/London (this computer's zone)"
                                              << QDate(2027, 3, 9) << "Night walk\r\n23:30 - 00:30";
    QTest::newRow("the feed's (Berlin)") << 1 << "Times shown in: Europe/Berlin (the feed's zone)" << QDate(2027, 3, 10)
                                         << "Night walk\r\n00:30 - 01:30";
}

void TestICalendarImport::zoneChoiceMovesTheDays()
{
    QFETCH(int, zone);
    QFETCH(QString, zoneLine);
    QFETCH(QDate, day);
    QFETCH(QString, text);
    MainFixture f;
    f.start();
    Clock::setToday(QDate(2027, 1, 15));
    Dialogs::setNextFileName(Feeds + "night-in-berlin.ics");
    {
        ImportAnswer import(QStringLiteral("okButton"), QDate(), zone);
        f.trigger("importICalendarAction");
        QCOMPARE(import.shown, 1);
        QVERIFY2(import.summary.endsWith(zoneLine), qPrintable(import.summary));
    }
    const QList<CalendarEvent*> events = f.doc()->eventsForDate(day);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first()->text, text);
    // The times run past midnight, yet the event stays on the one day it starts.
    QVERIFY(!events.first()->isRange); // one day, the day it starts
    Clock::setToday(QDate());
}

void TestICalendarImport::brokenFeedChangesNothing_data()
{
    // An empty value asks the test to make a file one byte over the limit.
    QTest::addColumn<QByteArray>("feed"); // empty: a sparse file past the size limit
    QTest::addColumn<QString>("message");
    QByteArray cut = readFile(Feeds + "school-terms.ics");
    // Half of a good feed, which leaves it unfinished.
    QTest::newRow("cut short") << cut.left(cut.size() / 2) << "is not an iCalendar file";
    // Byte 0xF6 on its own is not valid UTF-8; the message names the line that holds it.
    QTest::newRow("invalid UTF-8") << readFile(Feeds + "school-terms.ics").replace("Choir", "Ch\xf6ir")
                                   << "is not an iCalendar file: line 55 is not valid UTF-8 text";
    QTest::newRow("too large") << QByteArray() << "is too large to import: it is larger than 16 MB";
}

void TestICalendarImport::brokenFeedChangesNothing()
{
    QFETCH(QByteArray, feed);
    QFETCH(QString, message);
    MainFixture f;
    f.start();
    const QString broken = f.dir.filePath(QStringLiteral("broken.ics"));
    if (feed.isEmpty()) {
        QFile huge(broken);
        // resize makes the file MaxICalendarFeedBytes + 1 bytes long without writing any data.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(MaxICalendarFeedBytes + 1));
    } else {
        writeFile(broken, feed);
    }
    const QString before = f.doc()->toXml();
    Dialogs::clearRecords();
    Dialogs::setNextFileName(broken);
    // Ready to answer, but shown must stay 0: a broken feed is reported before any import window
    // opens.
    ImportAnswer never(QStringLiteral("okButton"));
    f.trigger("importICalendarAction");
    QCOMPARE(never.shown, 0);
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    QVERIFY2(Dialogs::shownMessages().first().contains(message), qPrintable(Dialogs::shownMessages().first()));
    QCOMPARE(f.doc()->toXml(), before);
    QVERIFY(!f.doc()->modified());
}

void TestICalendarImport::exportWritesTheFeed()
{
    MainFixture f;
    f.start();
    // Markup in the event's text; the feed's SUMMARY carries only the plain words.
    f.doc()->addEvent(datelark::test::makeEvent(QStringLiteral("5/3/2027"), QStringLiteral("<b>Regatta</b>")));
    const QString path = f.dir.filePath(QStringLiteral("out/club.ics"));
    // The out folder is created first, since the export is expected to write into an existing
    // folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    Dialogs::setNextFileName(path);
    f.trigger("exportICalendarAction");
    const QByteArray feed = readFile(path);
    // Feed lines end in "\r\n".
    QVERIFY(feed.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(feed.contains("SUMMARY:Regatta\r\n"));
}

void TestICalendarImport::feedOptionIsKeptInTheSettings()
{
    MainFixture f;
    f.start();
    QAction* option = f.main->publishFeedAction();
    QVERIFY(!option->isChecked()); // off by default
    f.doc()->setDocumentName(QStringLiteral("club"));
    // The feed file takes the document's name, and it is required only while the option is on.
    QVERIFY(!f.doc()->listRequiredFiles().contains(QStringLiteral("club.ics")));
    option->trigger();
    QVERIFY(option->isChecked());
    // The option is stored as "1" at once, not at close.
    QCOMPARE(f.settings->readString(SettingsStore::path(keys::MainWindow), keys::PublishICalendarFeed),
             QStringLiteral("1"));
    QVERIFY(f.doc()->listRequiredFiles().contains(QStringLiteral("club.ics")));

    // The next start reads the choice back.
    f.main.reset();
    f.start();
    QVERIFY(f.main->publishFeedAction()->isChecked());
    f.main->publishFeedAction()->trigger();
    // Clearing the option stores "0".
    QCOMPARE(f.settings->readString(SettingsStore::path(keys::MainWindow), keys::PublishICalendarFeed),
             QStringLiteral("0"));
}

// Open and Import start where the user last took a file from, in the next run too; the open
// folder is kept at once, before any normal close.
void TestICalendarImport::dialogsStartInTheLastFolder()
{
    MainFixture f;
    f.start();
    const QString feeds = f.dir.path() + QStringLiteral("/feeds/");
    writeFile(feeds + QStringLiteral("club.ics"), readFile(Feeds + "public-holidays.ics"));
    Dialogs::setNextFileName(feeds + QStringLiteral("club.ics"));
    {
        // A cancelled import still records the feed's folder.
        ImportAnswer cancel(QStringLiteral("cancelButton"));
        f.trigger("importICalendarAction");
        QCOMPARE(cancel.shown, 1);
    }
    const QString opened = writeCalendar(f.dir.path() + QStringLiteral("/in/a.xml"), QStringLiteral("A"));
    Dialogs::setNextFileName(opened);
    f.trigger("openAction");
    QCOMPARE(f.doc()->documentName(), QStringLiteral("a"));
    const QStringList openKey = SettingsStore::path(keys::OpenDialogFolder);
    // A separate SettingsStore on the same file sees the folder, so it was written when the file
    // was opened.
    QCOMPARE(SettingsStore(f.settings->fileName()).readString(openKey, keys::InitialDir),
             f.dir.path() + QStringLiteral("/in/"));

    // The next run: nothing chosen, each dialog just looked at.
    f.main.reset();
    f.start();
    Dialogs::clearRecords();
    f.trigger("importICalendarAction");
    f.trigger("openAction");
    QCOMPARE(Dialogs::shownFileDialogs(), (QStringList{"Import iCalendar", "Open File"}));
    // Each dialog keeps its own folder: Import starts in feeds/ and Open in in/.
    QCOMPARE(Dialogs::shownFileDialogFolders(), (QStringList{feeds, f.dir.path() + QStringLiteral("/in/")}));
}

int main(int argc, char** argv)
{
    // Feed times are shown in the local zone; the expectations are written for this one.
    qputenv("TZ", "Europe/London");
    // tzset makes the C time functions take up the TZ just set, before anything reads the local
    // zone.
    tzset();
    // An application attribute, so it is set before the QApplication is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestICalendarImport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_icalendarimportdialog.moc"
