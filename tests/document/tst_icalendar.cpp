/*
 * Tests iCalendar import and export around a CalendarDocument. readICalendarImport turns feed
 * bytes into events and a summary, checks them against the given document for duplicates and
 * against a date window for unrolled repeats, and changes nothing; the tests add the events
 * themselves. Most checks pass the result through reread, which writes the document's XML and
 * loads it into a fresh document, so they hold for what the program reads back next time.
 * buildICalendarFeed goes the other way, and several tests import its output again to check round
 * trips and duplicate detection. main sets the time zone before anything reads it, since expected
 * times and summary lines depend on it.
 */
#include "document/calendardocument.h"
#include "document/icalendarexport.h"
#include "document/icalendarimport.h"
#include "util/errors.h"

#include "testhost.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using namespace datelark;

namespace {

// The default import window, 1/1/2026 to 12/31/2027: occurrences of unrolled repeats outside it
// are not added. Some tests pass a wider or narrower window instead.
const ICalendarImportWindow Window{QDate(2026, 1, 1), QDate(2027, 12, 31)};

QByteArray fixture(const QString& name)
{
    // Fixtures live in the ical folder of the test data; a missing one stops the whole run.
    QFile f(QStringLiteral(DATELARK_TEST_DATA "/ical/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// A feed of one event with the given lines.
QByteArray feedWith(const QByteArray& lines)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:one@example\r\n" + lines +
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Joins the events' texts in the order given, so an empty list gives an empty string and a day
// with two events gives "a | b".
QString texts(const QList<CalendarEvent*>& events)
{
    QStringList out;
    for (const CalendarEvent* e : events)
        out << e->text;
    return out.join(QStringLiteral(" | "));
}

} // namespace

class TestICalendar : public DocumentTest {
    Q_OBJECT

private:
    // Application folder prepared in initTestCase, and the place where reread writes its file.
    QTemporaryDir m_app;
    // The document as the calendar file gives it back.
    std::unique_ptr<CalendarDocument> reread(const CalendarDocument& doc)
    {
        // The same file is written on every call; each copy is loaded straight after it is
        // written.
        const QString path = m_app.filePath(QStringLiteral("reread.xml"));
        CalendarDocument::writeUtf8File(path, doc.toXml());
        auto again = fresh();
        again->loadFromFile(path);
        return again;
    }
    std::unique_ptr<CalendarDocument> imported(const QString& feed)
    {
        auto doc = fresh();
        // The document is passed so that events already in it count as duplicates; the feed's name
        // is used only in messages.
        ICalendarImport import = readICalendarImport(fixture(feed), *doc, Window, feed);
        doc->addEvents(std::move(import.events));
        return doc;
    }

private Q_SLOTS:
    void initTestCase();
    void summaryOfEachFeed_data();
    void summaryOfEachFeed();
    void importedDays_data();
    void importedDays();
    void importWindowLimitsTheUnrolledDays();
    void reimportAddsNothing_data();
    void reimportAddsNothing();
    void feedTextNeverBecomesMarkup();
    void brokenFeedsAreRefused_data();
    void brokenFeedsAreRefused();
    void tooLargeFileIsNotRead();
    void longLineReadsWhole();
    void hostileRulesAreBounded_data();
    void hostileRulesAreBounded();
    void extraDateThatIsNoDateIsLeftOut();
    void timesInTheZoneShown_data();
    void timesInTheZoneShown();
    void exportReadsBackAsTheSameEvents();
    void textsComeBackAsTyped_data();
    void textsComeBackAsTyped();
    void ownFeedAddsNothing_data();
    void ownFeedAddsNothing();
    void exportIsFoldedWithStableUids();
    void eventsOnTheLastDayExportTheirLength();
    void plainTextOfEventHtml_data();
    void plainTextOfEventHtml();
    void feedBesideThePage();
};

void TestICalendar::initTestCase()
{
    // Sets up the folders the shared fixture's fresh() documents use, before any test runs.
    m_folders = preparedAppFolders(m_app.path());
}

void TestICalendar::summaryOfEachFeed_data()
{
    QTest::addColumn<QString>("feed");
    // added, repeats kept, expanded, duplicates, unsupported, cancelled, to-dos
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("reasons");
    // Christmas is kept yearly; the first Monday of May is unrolled; one holiday is cancelled.
    QTest::newRow("public holidays") << "public-holidays.ics" << QList<int>{7, 1, 2, 0, 0, 1, 0} << "";
    // Assembly kept weekly; choir (every other week, UNTIL, EXDATE) and swimming (COUNT, one
    // moved and one cancelled instance) unrolled.
    QTest::newRow("school terms") << "school-terms.ics" << QList<int>{14, 1, 10, 0, 0, 0, 0} << "";
    // Committee kept monthly; RDATE and COUNT unrolled; 1999 and a feed event without a date left out.
    QTest::newRow("club") << "club-mixed.ics" << QList<int>{8, 1, 5, 0, 2, 0, 0}
                          << "1 no valid start date, 1 outside the import window";
    // The year 5000 is named as such; a cancelled event and the to-dos are counted apart.
    QTest::newRow("hall") << "hall-bookings.ics" << QList<int>{1, 0, 0, 0, 1, 1, 2} << "1 start year out of range";
}

void TestICalendar::summaryOfEachFeed()
{
    QFETCH(QString, feed);
    QFETCH(QList<int>, counts);
    QFETCH(QString, reasons);
    auto doc = fresh();
    const ICalendarImport import = readICalendarImport(fixture(feed), *doc, Window, feed);
    const ICalendarImportSummary& s = import.summary;
    // Counts come in the column's order, so one row reads as a single list.
    QCOMPARE(
        (QList<int>{s.added, s.repeatsKept, s.occurrencesExpanded, s.duplicates, s.unsupported, s.cancelled, s.todos}),
        counts);
    // Every event counted as added is in the returned list.
    QCOMPARE(int(import.events.size()), s.added);
    QCOMPARE(doc->eventCount(), 0); // nothing is applied before the caller adds the events
    const QStringList lines = s.lines();
    // value(0) gives an empty string when no such line exists. For a line ending in "(1 no valid
    // start date, 1 outside the import window)", section takes the text after the first "(" with
    // ")" still on it, and chopped(1) drops that ")"; with no reasons expected nothing is chopped.
    const QString unsupported = lines.filter(QStringLiteral("Skipped as unsupported")).value(0);
    QCOMPARE(unsupported.section(u'(', 1).chopped(reasons.isEmpty() ? 0 : 1), reasons);
    // The cancelled and to-do lines appear exactly when their counts are above zero.
    QCOMPARE(lines.contains(QStringLiteral("Skipped as cancelled: %1").arg(s.cancelled)), s.cancelled > 0);
    QCOMPARE(lines.contains(QStringLiteral("Skipped to-dos: %1").arg(s.todos)), s.todos > 0);
    // The last line names the zone that times are shown in; it is London because main sets TZ.
    QCOMPARE(lines.last(), QStringLiteral("Times shown in: Europe/London (this computer's zone)"));
}

void TestICalendar::importedDays_data()
{
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected"); // the day's texts joined by " | "

    QTest::newRow("yearly kept") << "public-holidays.ics"
                                 << "12/25/2027"
                                 << "Christmas Day";
    QTest::newRow("first Monday of May") << "public-holidays.ics"
                                         << "5/3/2027"
                                         << "Early May bank holiday";
    QTest::newRow("DTEND missing: one day") << "public-holidays.ics"
                                            << "3/30/2027"
                                            << "";
    QTest::newRow("cancelled") << "public-holidays.ics"
                               << "6/3/2027"
                               << "";
    QTest::newRow("escaped comma in DESCRIPTION")
        << "public-holidays.ics"
        << "12/28/2026"
        << "Boxing Day (substitute day)\r\nBoxing Day falls on a Saturday, so the holiday moves to Monday.";

    // DTEND is exclusive, so the term's last day shown is the day before it; the next row checks
    // that the following day is empty.
    QTest::newRow("term: several days, DTEND exclusive") << "school-terms.ics"
                                                         << "2/12/2027"
                                                         << "Spring term\r\nHillside School";
    QTest::newRow("term ended") << "school-terms.ics"
                                << "2/13/2027"
                                << "";
    // An event's text is its summary, then the time range if it has one, then location or
    // description, joined by CRLF.
    QTest::newRow("weekly kept, TZID time") << "school-terms.ics"
                                            << "2/24/2027"
                                            << "Whole-school assembly\r\n09:00 - 09:30\r\nMain hall";
    QTest::newRow("every other week, line breaks kept")
        << "school-terms.ics"
        << "3/4/2027"
        << "Choir practice\r\n15:30 - 16:30\r\nBring your folder.\r\nParents welcome at the last one.";
    QTest::newRow("not the week between") << "school-terms.ics"
                                          << "2/25/2027"
                                          << "";
    QTest::newRow("EXDATE in half term") << "school-terms.ics"
                                         << "2/18/2027"
                                         << "February half term";
    QTest::newRow("UNTIL") << "school-terms.ics"
                           << "4/1/2027"
                           << "";
    QTest::newRow("moved instance gone") << "school-terms.ics"
                                         << "1/18/2027"
                                         << "Spring term\r\nHillside School";
    QTest::newRow("moved instance here")
        << "school-terms.ics"
        << "1/19/2027"
        << "Spring term\r\nHillside School | Swimming (Year 4) - moved to Tuesday\r\n13:00 - 14:00";
    QTest::newRow("cancelled instance") << "school-terms.ics"
                                        << "1/22/2027"
                                        << "Spring term\r\nHillside School";
    QTest::newRow("COUNT: sixth") << "school-terms.ics"
                                  << "1/29/2027"
                                  << "Spring term\r\nHillside School | Swimming (Year 4)\r\n13:00 - 14:00";
    QTest::newRow("COUNT: no seventh") << "school-terms.ics"
                                       << "2/1/2027"
                                       << "Spring term\r\nHillside School";
    // A URL becomes a link whose text is the URL itself.
    QTest::newRow("UTC time, URL as a link")
        << "school-terms.ics"
        << "3/10/2027"
        << "Whole-school assembly\r\n09:00 - 09:30\r\nMain hall | Parents\' evening\r\n18:00 - "
           "20:00\r\n"
           "<a href=\"https://hillside.example/parents-evening\">https://hillside.example/parents-evening</a>";

    // An evening in New York falls after midnight in London, so the event moves to the next day,
    // with London times.
    QTest::newRow("New York evening is the next day here") << "club-mixed.ics"
                                                           << "1/16/2027"
                                                           << "Coaching webinar with our US partners\r\n02:00 - 03:00";
    QTest::newRow("floating time, DURATION, monthly kept")
        << "club-mixed.ics"
        << "3/4/2027"
        << "Committee meeting\r\n19:30 - 21:00\r\nClubhouse, upstairs";
    QTest::newRow("RDATE keeps the days") << "club-mixed.ics"
                                          << "9/12/2027"
                                          << "Regatta";
    QTest::newRow("COUNT=3 daily") << "club-mixed.ics"
                                   << "2/3/2027"
                                   << "Training camp";
    QTest::newRow("COUNT=3 daily ended") << "club-mixed.ics"
                                         << "2/4/2027"
                                         << "Committee meeting\r\n19:30 - 21:00\r\nClubhouse, upstairs";
}

void TestICalendar::importedDays()
{
    QFETCH(QString, feed);
    QFETCH(QString, date);
    QFETCH(QString, expected);
    // Through the calendar file, as the program reads it next time.
    auto doc = reread(*imported(feed));
    // The date text is in m/d/yyyy form, as the calendar file writes it.
    QCOMPARE(texts(doc->eventsForDate(parseDateText(date))), expected);
}

void TestICalendar::importWindowLimitsTheUnrolledDays()
{
    auto doc = fresh();
    // From 2020 to 2030, with "f" only as the feed's name in messages.
    const ICalendarImport wide =
        readICalendarImport(fixture("public-holidays.ics"), *doc, {QDate(2020, 1, 1), QDate(2030, 12, 31)}, "f");
    // 2026 to 2030: five first Mondays of May; 2020 to 2025 are before the rule starts.
    QCOMPARE(wide.summary.occurrencesExpanded, 5);
    const ICalendarImport narrow =
        readICalendarImport(fixture("public-holidays.ics"), *doc, {QDate(2027, 1, 1), QDate(2027, 3, 31)}, "f");
    QCOMPARE(narrow.summary.occurrencesExpanded, 0);
    QCOMPARE(narrow.summary.added, 4); // New Year, Good Friday, Easter Monday and the yearly Christmas
}

void TestICalendar::reimportAddsNothing_data()
{
    QTest::addColumn<QString>("feed");
    QTest::newRow("public holidays") << "public-holidays.ics";
    QTest::newRow("school terms") << "school-terms.ics";
    QTest::newRow("club") << "club-mixed.ics";
}

void TestICalendar::reimportAddsNothing()
{
    QFETCH(QString, feed);
    auto doc = reread(*imported(feed));
    const int before = doc->eventCount();
    const ICalendarImport again = readICalendarImport(fixture(feed), *doc, Window, feed);
    // After a reread the same feed adds nothing: each event already in the document is counted
    // once as a duplicate.
    QCOMPARE(again.summary.added, 0);
    QVERIFY(again.events.empty());
    QCOMPARE(again.summary.duplicates, before);
}

void TestICalendar::feedTextNeverBecomesMarkup()
{
    // Two passes through the calendar file: only "<" is written as &#60;, so the feed's text holds
    // no tag, while ">", quotes and a bare "&" stay as they were. The text is the same after the
    // second pass as after the first, and "javascript:" stays plain text, with no link made of it.
    auto doc = reread(*reread(*imported("club-mixed.ics")));
    const QString text = texts(doc->eventsForDate(QDate(2027, 1, 20)));
    QCOMPARE(text,
             "&#60;script>alert('x')&#60;/script>&#60;b onmouseover=\"x()\">Open day&#60;/b> & BBQ\r\n&#60;img src=x "
             "onerror=alert(1)>\r\nLine two\r\njavascript:alert(1)");
    // Exported again, the plain text is what the feed said.
    QCOMPARE(datelark::plainTextOfEventHtml(text).section(u'\n', 0, 0),
             "<script>alert('x')</script><b onmouseover=\"x()\">Open day</b> & BBQ");
}

void TestICalendar::brokenFeedsAreRefused_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QString>("why"); // the message after the file's name
    QByteArray cut = fixture("school-terms.ics");
    // Cut just before the first END:VEVENT, so the feed ends in the middle of an event.
    cut.truncate(cut.indexOf("END:VEVENT"));
    const QString notICalendar = QStringLiteral("is not an iCalendar file: ");
    QTest::newRow("cut short") << cut << notICalendar + "it ends before END:VCALENDAR";
    QTest::newRow("empty") << QByteArray() << notICalendar + "it does not begin with BEGIN:VCALENDAR";
    QTest::newRow("vCard") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEND:VCARD\r\n")
                           << notICalendar + "it does not begin with BEGIN:VCALENDAR";
    QTest::newRow("web page") << QByteArray("<!DOCTYPE html><html><body>Not found</body></html>")
                              << notICalendar + "it does not begin with BEGIN:VCALENDAR";
    // The length is given because the array would otherwise stop at the null: 17 bytes of
    // BEGIN:VCALENDAR with CRLF, the null, CRLF and 15 bytes of END:VCALENDAR with CRLF make 35.
    QTest::newRow("null character") << QByteArray("BEGIN:VCALENDAR\r\n\0\r\nEND:VCALENDAR\r\n", 35)
                                    << notICalendar + "it holds null characters";
    QTest::newRow("invalid UTF-8 named by its line")
        << feedWith("DTSTART;VALUE=DATE:20270302\r\nSUMMARY:Caf\xe9 opening\r\n")
        << notICalendar + "line 6 is not valid UTF-8 text";
    QTest::newRow("overlong form on a folded line")
        << feedWith("DTSTART;VALUE=DATE:20270302\r\nSUMMARY:Caf\xc3\xa9\r\n opening \xc0\xaf\r\n")
        << notICalendar + "line 7 is not valid UTF-8 text";
    // MaxICalendarFeedLines lines plus the six lines feedWith adds around them go past the limit.
    QTest::newRow("too many lines") << feedWith(QByteArray("X-A:1\r\n").repeated(MaxICalendarFeedLines))
                                    << "is too large to import: it has more than 200,000 lines";
    // The description alone is as long as the byte limit, so the whole feed is larger than the
    // limit.
    QTest::newRow("too many bytes") << feedWith("DESCRIPTION:" + QByteArray(MaxICalendarFeedBytes, 'a') + "\r\n")
                                    << "is too large to import: it is larger than 16 MB";
}

void TestICalendar::brokenFeedsAreRefused()
{
    QFETCH(QByteArray, feed);
    QFETCH(QString, why);
    auto doc = fresh();
    try {
        // The path is only a name for the message; nothing is read from it.
        readICalendarImport(feed, *doc, Window, "/tmp/feed.ics");
        QFAIL("no error");
    } catch (const DatelarkError& e) {
        // The message starts with the quoted name followed by the reason, and always ends by
        // saying nothing was imported.
        QVERIFY2(e.message().startsWith("\"/tmp/feed.ics\" " + why), qPrintable(e.message()));
        QVERIFY2(e.message().endsWith("Nothing was imported."), qPrintable(e.message()));
    }
}

void TestICalendar::tooLargeFileIsNotRead()
{
    const QString path = m_app.filePath(QStringLiteral("huge.ics"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(MaxICalendarFeedBytes + 1)); // sparse: nothing to read is written
    f.close();
    try {
        // Refused on its size alone, before its contents are read.
        readICalendarFeedFile(path);
        QFAIL("no error");
    } catch (const DatelarkError& e) {
        QVERIFY2(e.message().contains("is too large to import: it is larger than 16 MB"), qPrintable(e.message()));
    }
}

void TestICalendar::longLineReadsWhole()
{
    // One physical line of 8 MB: read whole (libical alone takes time growing with its square).
    const QString title = QString(8 * 1024 * 1024, u'x');
    auto doc = fresh();
    const ICalendarImport import = readICalendarImport(
        feedWith("DTSTART;VALUE=DATE:20270302\r\nSUMMARY:" + title.toLatin1() + "\r\n"), *doc, Window, "long.ics");
    QCOMPARE(import.summary.added, 1);
    // The whole title comes back in the event's text, not cut short.
    QCOMPARE(import.events.front()->text, title);
}

void TestICalendar::hostileRulesAreBounded_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("cutShort"); // the summary's line, if any
    QTest::addColumn<QString>("reasons");
    // 10:00 UTC on Friday 1/1/2027, the start of most rows.
    const QByteArray at10 = "DTSTART:20270101T100000Z\r\n";
    // The summary names the event's SUMMARY, its start date and how many occurrences were kept.
    const QString cut = QStringLiteral("\"Rule\" from 1/1/2027: too many occurrences, kept the first 1,000");
    // The window below holds 1,461 days from 1/1/2027: every daily and sub-daily rule without end meets the limit.
    QTest::newRow("secondly, no end") << at10 + "RRULE:FREQ=SECONDLY\r\n" << 1000 << cut << "";
    QTest::newRow("minutely, no end") << at10 + "RRULE:FREQ=MINUTELY\r\n" << 1000 << cut << "";
    QTest::newRow("hourly, no end") << at10 + "RRULE:FREQ=HOURLY\r\n" << 1000 << cut << "";
    QTest::newRow("daily, no end") << at10 + "RRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR,SA,SU\r\n" << 1000 << cut << "";
    // A rule that starts long before the window is still cut at 1,000.
    QTest::newRow("secondly from 1990, no end")
        << QByteArray("DTSTART:19900101T100000Z\r\nRRULE:FREQ=SECONDLY\r\n") << 1000
        << "\"Rule\" from 1/1/1990: too many occurrences, kept the first 1,000"
        << "";
    // A COUNT far above the limit is cut at 1,000 like a rule with no end.
    QTest::newRow("secondly, a huge count") << at10 + "RRULE:FREQ=SECONDLY;COUNT=2000000000\r\n" << 1000 << cut << "";
    // Folded to their days: one occurrence a day at most.
    QTest::newRow("hourly, 100 times") << at10 + "RRULE:FREQ=HOURLY;COUNT=100\r\n"
                                       << 5 << ""
                                       << "";
    // From 10:00 on 1/1, 36-hour steps up to midnight on 2/1 give 21 occurrences (k·36 hours up to
    // 734 hours, so k from 0 to 20), each on a different day.
    QTest::newRow("every 36 hours in January") << at10 + "RRULE:FREQ=HOURLY;INTERVAL=36;UNTIL=20270201T000000Z\r\n"
                                               << 21 << ""
                                               << "";
    // 1/1/2027 is a Friday, so the Mondays in January are 4, 11, 18 and 25; with DTSTART's own day
    // that makes five days.
    QTest::newRow("minutely on Mondays in January") << at10 + "RRULE:FREQ=MINUTELY;BYDAY=MO;UNTIL=20270131T235900Z\r\n"
                                                    << 5 << ""
                                                    << ""; // and DTSTART
    // An invalid rule makes the event unsupported: nothing is added and the reason is named.
    QTest::newRow("invalid frequency") << at10 + "RRULE:FREQ=BOGUS\r\n"
                                       << 0 << ""
                                       << "1 invalid repeat rule";
    QTest::newRow("interval 0") << at10 + "RRULE:FREQ=DAILY;INTERVAL=0\r\n"
                                << 0 << ""
                                << "1 invalid repeat rule";
    // Month 44: the extra date is left out, the event's own day stays.
    QTest::newRow("extra date that is no date") << at10 + "RDATE;VALUE=DATE:62844435\r\n"
                                                << 1 << ""
                                                << "";
}

void TestICalendar::hostileRulesAreBounded()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, added);
    QFETCH(QString, cutShort);
    QFETCH(QString, reasons);
    auto doc = fresh();
    const ICalendarImport import =
        readICalendarImport(feedWith(lines + "SUMMARY:Rule\r\n"), *doc, {QDate(2026, 1, 1), QDate(2030, 12, 31)}, "f");
    const ICalendarImportSummary& s = import.summary;
    QCOMPARE(s.added, added);
    // Only a row that meets the limit leaves a cut-short line, and that line is also in the
    // summary's lines.
    QCOMPARE(s.cutShort, cutShort.isEmpty() ? QStringList() : QStringList{cutShort});
    if (!cutShort.isEmpty())
        QVERIFY(s.lines().contains(cutShort));
    // Reasons are read as in summaryOfEachFeed: the text in the unsupported line's brackets.
    QCOMPARE(s.lines().filter("Skipped as unsupported").value(0).section(u'(', 1).chopped(reasons.isEmpty() ? 0 : 1),
             reasons);
    QSet<QDate> days;
    for (const auto& e : import.events) {
        // Every unrolled occurrence becomes a single-day event with no repeat.
        QVERIFY(!e->isRange && !e->recurrent);
        days.insert(e->startDate);
    }
    // As many different days as events: occurrences that fall on the same day were folded into
    // one.
    QCOMPARE(int(days.size()), added); // one a day
}

// Month 44 in an extra date (RDATE) of a two-day event: that date is left out, the event's own
// days stay.
void TestICalendar::extraDateThatIsNoDateIsLeftOut()
{
    auto doc = fresh();
    const ICalendarImport import = readICalendarImport(
        feedWith("DTSTART;VALUE=DATE:20270612\r\nDTEND;VALUE=DATE:20270614\r\nRDATE;VALUE=DATE:62844435\r\n"
                 "SUMMARY:Regatta\r\n"),
        *doc, {QDate(2026, 1, 1), QDate(2030, 12, 31)}, "f");
    QCOMPARE(import.summary.added, 1);
    QCOMPARE(import.events.size(), size_t(1));
    QCOMPARE(import.events.front()->startDate, QDate(2027, 6, 12));
    // DTEND 6/14 is exclusive, so the event ends on 6/13, and the impossible RDATE adds no event.
    QCOMPARE(import.events.front()->endDate, QDate(2027, 6, 13));
}

void TestICalendar::timesInTheZoneShown_data()
{
    QTest::addColumn<bool>("feedZone");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");
    // 00:30 to 01:30 in Berlin is 23:30 to 00:30 in London: one day, the day it starts.
    QTest::newRow("computer: starts the day before") << false << "3/9/2027"
                                                     << "Night walk\r\n23:30 - 00:30";
    QTest::newRow("computer: not the next day too") << false << "3/10/2027"
                                                    << "";
    QTest::newRow("feed: as the feed says") << true << "3/10/2027"
                                            << "Night walk\r\n00:30 - 01:30";
    QTest::newRow("feed: not the day before") << true << "3/9/2027"
                                              << "";
    // Longer than a day: still a range.
    QTest::newRow("computer: weekend") << false << "3/13/2027"
                                       << "Weekend trip\r\n17:00";
    // A range shows only its start time: 17:00 in London is 18:00 in Berlin, an hour apart in
    // March.
    QTest::newRow("feed: weekend") << true << "3/14/2027"
                                   << "Weekend trip\r\n18:00";
    QTest::newRow("feed: weekend over") << true << "3/15/2027"
                                        << "";
}

void TestICalendar::timesInTheZoneShown()
{
    QFETCH(bool, feedZone);
    QFETCH(QString, date);
    QFETCH(QString, expected);
    auto doc = fresh();
    ICalendarImportWindow window = Window;
    // Chooses whether times are shown in the feed's own zone or in the computer's.
    window.zone = feedZone ? ICalendarZone::Feed : ICalendarZone::Computer;
    ICalendarImport import = readICalendarImport(fixture("night-in-berlin.ics"), *doc, window, "walks.ics");
    QCOMPARE(import.summary.lines().last(),
             feedZone ? QStringLiteral("Times shown in: Europe/Berlin (the feed's zone)")
                      : QStringLiteral("Times shown in: Europe/London (this computer's zone)"));
    doc->addEvents(std::move(import.events));
    // Checked after a reread, so the days and times are those the calendar file keeps.
    QCOMPARE(texts(reread(*doc)->eventsForDate(parseDateText(date))), expected);
}

void TestICalendar::exportReadsBackAsTheSameEvents()
{
    using test::makeEvent;
    auto doc = fresh();
    doc->addEvent(makeEvent("3/7/2027", "<b>One</b> day"));
    // Arguments are date, text, repeat and end date: this one is a range from 3/8 to 3/11.
    doc->addEvent(makeEvent("3/8/2027", "Range", QString(), "3/11/2027"));
    for (const char* r : {"day", "week", "month", "year"})
        doc->addEvent(makeEvent("1/31/2027", QString("Every ") + r, r));
    auto holiday = makeEvent("5/25/2027", "Bank holiday");
    holiday->state = "holiday";
    holiday->category = "United Kingdom Holidays";
    doc->addEvent(std::move(holiday));

    auto back = fresh();
    ICalendarImport import =
        readICalendarImport(buildICalendarFeed(*doc), *back, {QDate(2026, 1, 1), QDate(2028, 12, 31)}, "feed.ics");
    QCOMPARE(import.summary.added, 7);
    // The four repeating events come back as repeats, not as unrolled days.
    QCOMPARE(import.summary.repeatsKept, 4);
    QCOMPARE(import.summary.occurrencesExpanded, 0);
    back->addEvents(std::move(import.events));
    back = reread(*back);
    QStringList kinds;
    for (const auto& e : back->eventList())
        kinds << QStringList{e->dateText, e->isRange ? e->endDateText : e->recurrence, e->state, e->category, e->text}
                     .join(u';');
    // The feed carries plain text: the markup of "<b>One</b> day" is not in it.
    QCOMPARE(kinds, (QStringList{"1/31/2027;day;event;;Every day", "1/31/2027;week;event;;Every week",
                                 "1/31/2027;month;event;;Every month", "1/31/2027;year;event;;Every year",
                                 "3/7/2027;;event;;One day", "3/8/2027;3/11/2027;event;;Range",
                                 "5/25/2027;;holiday;United Kingdom Holidays;Bank holiday"}));
    // The holiday set's name came back: removing the set removes its holidays.
    QCOMPARE(back->removeEventsOfCategory("United Kingdom Holidays"), 1);
}

void TestICalendar::textsComeBackAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophe") << "Parents' evening";
    QTest::newRow("quotes") << "Caf\u00e9 \"Zur Post\"";
    QTest::newRow("less and greater than") << "3 < 5 and 7 > 2";
    QTest::newRow("ampersand and a heart") << "Fish & Chips <3";
    QTest::newRow("two lines") << "Open day\r\nBring a friend";
}

void TestICalendar::textsComeBackAsTyped()
{
    QFETCH(QString, text);
    auto doc = fresh();
    doc->addEvent(test::makeEvent("3/7/2027", text));
    // Built from the reread document, so the feed shows what the calendar file keeps.
    const QByteArray feed = buildICalendarFeed(*reread(*doc));
    auto back = fresh();
    ICalendarImport import = readICalendarImport(feed, *back, Window, "feed.ics");
    back->addEvents(std::move(import.events));
    back = reread(*back);
    QCOMPARE(texts(back->eventsForDate(QDate(2027, 3, 7))), text);
    // Through the calendar file and out again: the same feed.
    const QDateTime stamp(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
    QCOMPARE(buildICalendarFeed(*back, stamp), buildICalendarFeed(*doc, stamp));
}

void TestICalendar::ownFeedAddsNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind"); // "", a repeat or the last day of a range
    QTest::newRow("markup") << "<b>Regatta</b> on the <i>river</i>"
                            << "";
    QTest::newRow("apostrophe") << "Parents' evening"
                                << "";
    QTest::newRow("less than") << "3 < 5"
                               << "";
    QTest::newRow("weekly") << "<b>Assembly</b>"
                            << "week";
    QTest::newRow("range") << "Half term"
                           << "3/11/2027";
}

void TestICalendar::ownFeedAddsNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, kind);
    auto doc = fresh();
    // A kind holding "/" is a range's end date; any other non-empty kind is a repeat.
    const bool range = kind.contains(u'/');
    doc->addEvent(
        test::makeEvent("3/7/2027", text, range || kind.isEmpty() ? QString() : kind, range ? kind : QString()));
    // Into the calendar it came from, and into one that imported it before.
    auto other = fresh();
    ICalendarImport first = readICalendarImport(buildICalendarFeed(*doc), *other, Window, "feed.ics");
    QCOMPARE(first.summary.added, 1);
    other->addEvents(std::move(first.events));
    for (CalendarDocument* target : {doc.get(), other.get()}) {
        // In both documents the event counts as a duplicate: the one it came from and the one that
        // imported it before.
        const ICalendarImport again = readICalendarImport(buildICalendarFeed(*doc), *target, Window, "feed.ics");
        QCOMPARE(again.summary.added, 0);
        QCOMPARE(again.summary.duplicates, 1);
    }
}

void TestICalendar::exportIsFoldedWithStableUids()
{
    using test::makeEvent;
    auto doc = fresh();
    doc->addEvent(makeEvent("3/7/2027", "Same"));
    doc->addEvent(makeEvent("3/7/2027", "Same"));
    // 160 characters, many of them two bytes in UTF-8, so the SUMMARY line must be folded.
    doc->addEvent(makeEvent("3/8/2027", QString("\u00e9t\u00e9 ").repeated(40)));
    const QByteArray a = buildICalendarFeed(*doc, QDateTime(QDate(2027, 1, 1), QTime(10, 0), Qt::UTC));
    const QByteArray b = buildICalendarFeed(*doc, QDateTime(QDate(2027, 6, 1), QTime(12, 0), Qt::UTC));
    QVERIFY(a.endsWith("\r\n"));
    QVERIFY(a.contains("DTSTAMP:20270101T100000Z\r\n"));
    // Every line ends in CRLF and no line is empty.
    QVERIFY(!a.contains("\n\n") && a.count('\n') == a.count("\r\n"));
    for (const QByteArray& line : a.split('\n'))
        QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
    // At least one line was folded, since a folded line continues after CRLF and a space.
    QVERIFY(a.contains("\r\n "));
    QVERIFY(QString::fromUtf8(a).isValidUtf16());
    QVERIFY(!QString::fromUtf8(a).contains(QChar::ReplacementCharacter)); // no character split by folding
    // Collects the UID lines, trimmed to drop their CR.
    const auto uids = [](const QByteArray& feed) {
        QByteArrayList out;
        for (const QByteArray& line : feed.split('\n'))
            if (line.startsWith("UID:"))
                out << line.trimmed();
        return out;
    };
    QCOMPARE(uids(a).size(), 3);
    // UIDs do not depend on the stamp: the same document gives the same UIDs in both feeds.
    QCOMPARE(uids(a), uids(b));
    QVERIFY(uids(a).at(0) != uids(a).at(1)); // identical events still get their own UID
}

// The end of an event is the day after it, and 1/1/10000 has no four-digit year; libical
// writes no year after 3000 by itself.
void TestICalendar::eventsOnTheLastDayExportTheirLength()
{
    using test::makeEvent;
    auto doc = fresh();
    doc->addEvent(makeEvent("12/29/9999", "Range", QString(), "12/31/9999"));
    doc->addEvent(makeEvent("12/31/9999", "Day"));
    doc->addEvent(makeEvent("12/30/9999", "Before"));
    doc->addEvent(makeEvent("7/4/3001", "Later", "year"));
    const QByteArray feed = buildICalendarFeed(*doc);
    // No DTEND whose year starts with 0, as the day after 12/31/9999 would give.
    QVERIFY2(!feed.contains("DTEND:0") && !feed.contains("DTEND;VALUE=DATE:0"), feed.constData());
    // The range from 12/29 to 12/31/9999 is written with a three-day DURATION instead of an end
    // date.
    QVERIFY(feed.contains("DTSTART;VALUE=DATE:99991229\r\nDURATION:P3D\r\n"));
    QVERIFY(feed.contains("DTSTART;VALUE=DATE:99991231\r\nDURATION:P1D\r\n"));
    // An event on 12/30 still gets a DTEND, because the day after it, 12/31/9999, has a four-digit
    // year.
    QVERIFY(feed.contains("DTSTART;VALUE=DATE:99991230\r\nDTEND;VALUE=DATE:99991231\r\n"));
    // In 3001 the year is written as it is, with a DTEND and the yearly rule.
    QVERIFY(feed.contains("DTSTART;VALUE=DATE:30010704\r\nDTEND;VALUE=DATE:30010705\r\nRRULE:FREQ=YEARLY\r\n"));
    // This feed carries no X-DATELARK property.
    QVERIFY(!feed.contains("X-DATELARK"));
}

void TestICalendar::plainTextOfEventHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::newRow("tags and breaks") << "<b>Title</b><br>Second <i>line</i>\r\nThird"
                                     << "Title\nSecond line\nThird";
    QTest::newRow("link keeps its text") << "See <a href=\"https://x.example/\">the site</a>"
                                         << "See the site";
    QTest::newRow("entities") << "Fish &amp; chips &lt;3 &#233;&#x263A; &nbsp;ok"
                              << "Fish & chips <3 \u00e9\u263a ok";
    QTest::newRow("script and comments dropped") << "A<script>x()</script><!-- c -->B<style>p{}</style>"
                                                 << "AB";
    // A "<" followed by a space, a digit, "=" or ">" starts no tag and stays text.
    QTest::newRow("a < that starts no tag is text") << "3 < 5 and 7 > 2, x<3, a <= b, <> and < /b>"
                                                    << "3 < 5 and 7 > 2, x<3, a <= b, <> and < /b>";
    QTest::newRow("text after a decoded entity") << "Fish & Chips <3 &lt;b&gt;not bold&lt;/b&gt;"
                                                 << "Fish & Chips <3 <b>not bold</b>";
    QTest::newRow("> inside a quoted attribute") << "<a title=\"1 > 0\" href=\"x\">link</a> after"
                                                 << "link after";
    // Paragraphs become lines separated by a blank line, and runs of blank lines shrink to one.
    QTest::newRow("paragraphs, blank lines squeezed") << "<p>One</p><p>Two</p>\r\n\r\n\r\nThree"
                                                      << "One\n\nTwo\n\nThree";
}

void TestICalendar::plainTextOfEventHtml()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QCOMPARE(datelark::plainTextOfEventHtml(html), plain);
}

void TestICalendar::feedBesideThePage()
{
    QTemporaryDir out;
    const QString folder = out.path() + '/';
    for (const bool on : {false, true}) {
        auto doc = fresh();
        // Whether the host asks for a feed beside the page; the first pass turns it off, the
        // second on.
        m_host.feed = on;
        doc->addEvent(test::makeEvent("3/7/2027", "Party"));
        doc->setDocumentFolder(folder);
        doc->setDocumentName(on ? "club" : "plain");
        doc->saveFiles();
        // The name is read back from the document, and the files are looked for under that name.
        const QString name = doc->documentName();
        QCOMPARE(QFileInfo::exists(folder + name + ".ics"), on);
        QCOMPARE(doc->listRequiredFiles().contains(name + ".ics"), on);
        QFile page(folder + name + ".html");
        QVERIFY(page.open(QIODevice::ReadOnly));
        // The page names the feed file in a link parameter only when a feed is written.
        QCOMPARE(page.readAll().contains("&ics=" + name.toUtf8() + ".ics\""), on);
        // The preview never writes one.
        doc->exportPreview();
        // The preview's temporary folder holds no feed either.
        QVERIFY(!QFileInfo::exists(m_folders.temp + "temp.ics"));
    }
    // Turned off again so later tests start without a feed.
    m_host.feed = false;
    QFile feed(folder + "club.ics");
    QVERIFY(feed.open(QIODevice::ReadOnly));
    // The file written in the second pass is still there and holds the event's summary.
    QVERIFY(feed.readAll().contains("SUMMARY:Party\r\n"));
}

int main(int argc, char** argv)
{
    // Feed times are shown in the local zone; the expectations are written for this one.
    qputenv("TZ", "Europe/London");
    // Makes the C library read TZ now, before the application or any test reads the local zone.
    tzset();
    QCoreApplication app(argc, argv);
    TestICalendar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_icalendar.moc"
