#include "calendardocument.h"
#include "errors.h"
#include "icalendarexport.h"
#include "icalendarimport.h"
#include "testhost.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using namespace datelark;

namespace {

const ICalendarImportWindow Window{QDate(2026, 1, 1), QDate(2027, 12, 31)};

QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(DATELARK_TEST_DATA "/ical/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

QString texts(const QList<CalendarEvent*>& events)
{
    QStringList out;
    for (const CalendarEvent* e : events)
        out << e->text;
    return out.join(QStringLiteral(" | "));
}

} // namespace

class TestICalendar : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_app;
    AppFolders m_folders;
    TestHost m_host;

    std::unique_ptr<CalendarDocument> fresh()
    {
        auto doc = std::make_unique<CalendarDocument>(m_folders, &m_host);
        setCurrentDocument(doc.get());
        return doc;
    }
    // The document as the calendar file gives it back.
    std::unique_ptr<CalendarDocument> reread(const CalendarDocument& doc)
    {
        const QString path = m_app.filePath(QStringLiteral("reread.xml"));
        CalendarDocument::writeUtf8File(path, doc.toXml());
        auto again = fresh();
        again->loadFromFile(path);
        return again;
    }
    std::unique_ptr<CalendarDocument> imported(const QString& feed)
    {
        auto doc = fresh();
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
    void exportReadsBackAsTheSameEvents();
    void exportIsFoldedWithStableUids();
    void eventsOnTheLastDayExportTheirLength();
    void plainTextOfEventHtml_data();
    void plainTextOfEventHtml();
    void feedBesideThePage();
};

void TestICalendar::initTestCase()
{
    m_folders = preparedAppFolders(m_app.path());
}

void TestICalendar::summaryOfEachFeed_data()
{
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QList<int>>("counts"); // added, repeats kept, expanded, duplicates, unsupported
    QTest::addColumn<QString>("reasons");
    // Christmas is kept yearly; the first Monday of May is unrolled; one holiday is cancelled.
    QTest::newRow("public holidays") << "public-holidays.ics" << QList<int>{7, 1, 2, 0, 1} << "1 cancelled";
    // Assembly kept weekly; choir (every other week, UNTIL, EXDATE) and swimming (COUNT, one
    // moved and one cancelled instance) unrolled.
    QTest::newRow("school terms") << "school-terms.ics" << QList<int>{14, 1, 10, 0, 0} << "";
    // Committee kept monthly; RDATE and COUNT unrolled; 1999 and a feed event without a date left out.
    QTest::newRow("club") << "club-mixed.ics" << QList<int>{8, 1, 5, 0, 2}
                          << "1 no valid start date, 1 outside the import window";
}

void TestICalendar::summaryOfEachFeed()
{
    QFETCH(QString, feed);
    QFETCH(QList<int>, counts);
    QFETCH(QString, reasons);
    auto doc = fresh();
    const ICalendarImport import = readICalendarImport(fixture(feed), *doc, Window, feed);
    const ICalendarImportSummary& s = import.summary;
    QCOMPARE((QList<int>{s.added, s.repeatsKept, s.occurrencesExpanded, s.duplicates, s.unsupported}), counts);
    QCOMPARE(int(import.events.size()), s.added);
    QCOMPARE(doc->eventCount(), 0); // nothing is applied before the caller adds the events
    QCOMPARE(s.lines().last().section(u'(', 1).chopped(reasons.isEmpty() ? 0 : 1), reasons);
}

void TestICalendar::importedDays_data()
{
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected"); // the day's texts joined by " | "

    QTest::newRow("yearly kept") << "public-holidays.ics"
                                 << "12/25/2027"
                                 << "<b>Christmas Day</b>";
    QTest::newRow("first Monday of May") << "public-holidays.ics"
                                         << "5/3/2027"
                                         << "<b>Early May bank holiday</b>";
    QTest::newRow("DTEND missing: one day") << "public-holidays.ics"
                                            << "3/30/2027"
                                            << "";
    QTest::newRow("cancelled") << "public-holidays.ics"
                               << "6/3/2027"
                               << "";
    QTest::newRow("escaped comma in DESCRIPTION")
        << "public-holidays.ics"
        << "12/28/2026"
        << "<b>Boxing Day (substitute day)</b>\r\nBoxing Day falls on a Saturday, so the holiday moves to Monday.";

    QTest::newRow("term: several days, DTEND exclusive") << "school-terms.ics"
                                                         << "2/12/2027"
                                                         << "<b>Spring term</b>\r\nHillside School";
    QTest::newRow("term ended") << "school-terms.ics"
                                << "2/13/2027"
                                << "";
    QTest::newRow("weekly kept, TZID time") << "school-terms.ics"
                                            << "2/24/2027"
                                            << "<b>Whole-school assembly</b>\r\n09:00 - 09:30\r\nMain hall";
    QTest::newRow("every other week, line breaks kept")
        << "school-terms.ics"
        << "3/4/2027"
        << "<b>Choir practice</b>\r\n15:30 - 16:30\r\nBring your folder.\r\nParents welcome at the last one.";
    QTest::newRow("not the week between") << "school-terms.ics"
                                          << "2/25/2027"
                                          << "";
    QTest::newRow("EXDATE in half term") << "school-terms.ics"
                                         << "2/18/2027"
                                         << "<b>February half term</b>";
    QTest::newRow("UNTIL") << "school-terms.ics"
                           << "4/1/2027"
                           << "";
    QTest::newRow("moved instance gone") << "school-terms.ics"
                                         << "1/18/2027"
                                         << "<b>Spring term</b>\r\nHillside School";
    QTest::newRow("moved instance here")
        << "school-terms.ics"
        << "1/19/2027"
        << "<b>Spring term</b>\r\nHillside School | <b>Swimming (Year 4) - moved to Tuesday</b>\r\n13:00 - 14:00";
    QTest::newRow("cancelled instance") << "school-terms.ics"
                                        << "1/22/2027"
                                        << "<b>Spring term</b>\r\nHillside School";
    QTest::newRow("COUNT: sixth")
        << "school-terms.ics"
        << "1/29/2027"
        << "<b>Spring term</b>\r\nHillside School | <b>Swimming (Year 4)</b>\r\n13:00 - 14:00";
    QTest::newRow("COUNT: no seventh") << "school-terms.ics"
                                       << "2/1/2027"
                                       << "<b>Spring term</b>\r\nHillside School";
    QTest::newRow("UTC time, URL as a link")
        << "school-terms.ics"
        << "3/10/2027"
        << "<b>Whole-school assembly</b>\r\n09:00 - 09:30\r\nMain hall | <b>Parents&#39; evening</b>\r\n18:00 - "
           "20:00\r\n"
           "<a href=\"https://hillside.example/parents-evening\">https://hillside.example/parents-evening</a>";

    QTest::newRow("New York evening is the next day here")
        << "club-mixed.ics"
        << "1/16/2027"
        << "<b>Coaching webinar with our US partners</b>\r\n02:00 - 03:00";
    QTest::newRow("floating time, DURATION, monthly kept")
        << "club-mixed.ics"
        << "3/4/2027"
        << "<b>Committee meeting</b>\r\n19:30 - 21:00\r\nClubhouse, upstairs";
    QTest::newRow("RDATE keeps the days") << "club-mixed.ics"
                                          << "9/12/2027"
                                          << "<b>Regatta</b>";
    QTest::newRow("COUNT=3 daily") << "club-mixed.ics"
                                   << "2/3/2027"
                                   << "<b>Training camp</b>";
    QTest::newRow("COUNT=3 daily ended") << "club-mixed.ics"
                                         << "2/4/2027"
                                         << "<b>Committee meeting</b>\r\n19:30 - 21:00\r\nClubhouse, upstairs";
}

void TestICalendar::importedDays()
{
    QFETCH(QString, feed);
    QFETCH(QString, date);
    QFETCH(QString, expected);
    // Through the calendar file, as the program reads it next time.
    auto doc = reread(*imported(feed));
    QCOMPARE(texts(doc->eventsForDate(parseDateText(date))), expected);
}

void TestICalendar::importWindowLimitsTheUnrolledDays()
{
    auto doc = fresh();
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
    QCOMPARE(again.summary.added, 0);
    QVERIFY(again.events.empty());
    QCOMPARE(again.summary.duplicates, before);
}

void TestICalendar::feedTextNeverBecomesMarkup()
{
    auto doc = reread(*reread(*imported("club-mixed.ics")));
    const QString text = texts(doc->eventsForDate(QDate(2027, 1, 20)));
    QCOMPARE(
        text,
        "<b>&#60;script&#62;alert(&#39;x&#39;)&#60;/script&#62;&#60;b onmouseover=&#34;x()&#34;&#62;Open "
        "day&#60;/b&#62; &#38; BBQ</b>\r\n&#60;img src=x onerror=alert(1)&#62;\r\nLine two\r\njavascript:alert(1)");
    // Exported again, the plain text is what the feed said.
    QCOMPARE(datelark::plainTextOfEventHtml(text).section(u'\n', 0, 0),
             "<script>alert('x')</script><b onmouseover=\"x()\">Open day</b> & BBQ");
}

void TestICalendar::brokenFeedsAreRefused_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QString>("why");
    QByteArray cut = fixture("school-terms.ics");
    cut.truncate(cut.indexOf("END:VEVENT"));
    QTest::newRow("cut short") << cut << "it ends before END:VCALENDAR";
    QTest::newRow("empty") << QByteArray() << "it does not begin with BEGIN:VCALENDAR";
    QTest::newRow("vCard") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEND:VCARD\r\n")
                           << "it does not begin with BEGIN:VCALENDAR";
    QTest::newRow("web page") << QByteArray("<!DOCTYPE html><html><body>Not found</body></html>")
                              << "it does not begin with BEGIN:VCALENDAR";
    QTest::newRow("null character") << QByteArray("BEGIN:VCALENDAR\r\n\0\r\nEND:VCALENDAR\r\n", 35)
                                    << "it holds null characters";
}

void TestICalendar::brokenFeedsAreRefused()
{
    QFETCH(QByteArray, feed);
    QFETCH(QString, why);
    auto doc = fresh();
    try {
        readICalendarImport(feed, *doc, Window, "/tmp/feed.ics");
        QFAIL("no error");
    } catch (const DatelarkError& e) {
        QVERIFY2(e.message().startsWith("\"/tmp/feed.ics\" is not an iCalendar file: " + why), qPrintable(e.message()));
    }
}

void TestICalendar::exportReadsBackAsTheSameEvents()
{
    using test::makeEvent;
    auto doc = fresh();
    doc->addEvent(makeEvent("3/7/2027", "<b>One</b> day"));
    doc->addEvent(makeEvent("3/8/2027", "Range", QString(), "3/11/2027"));
    for (const char* r : {"day", "week", "month", "year"})
        doc->addEvent(makeEvent("1/31/2027", QString("Every ") + r, r));
    auto holiday = makeEvent("5/25/2027", "Bank holiday");
    holiday->state = "holiday";
    doc->addEvent(std::move(holiday));

    auto back = fresh();
    ICalendarImport import =
        readICalendarImport(buildICalendarFeed(*doc), *back, {QDate(2026, 1, 1), QDate(2028, 12, 31)}, "feed.ics");
    QCOMPARE(import.summary.added, 7);
    QCOMPARE(import.summary.repeatsKept, 4);
    QCOMPARE(import.summary.occurrencesExpanded, 0);
    back->addEvents(std::move(import.events));
    QStringList kinds;
    for (const auto& e : back->eventList())
        kinds << QStringList{e->dateText, e->isRange ? e->endDateText : e->recurrence, e->state, e->text}.join(u';');
    QCOMPARE(kinds, (QStringList{"1/31/2027;day;event;<b>Every day</b>", "1/31/2027;week;event;<b>Every week</b>",
                                 "1/31/2027;month;event;<b>Every month</b>", "1/31/2027;year;event;<b>Every year</b>",
                                 "3/7/2027;;event;<b>One day</b>", "3/8/2027;3/11/2027;event;<b>Range</b>",
                                 "5/25/2027;;holiday;<b>Bank holiday</b>"}));
}

void TestICalendar::exportIsFoldedWithStableUids()
{
    using test::makeEvent;
    auto doc = fresh();
    doc->addEvent(makeEvent("3/7/2027", "Same"));
    doc->addEvent(makeEvent("3/7/2027", "Same"));
    doc->addEvent(makeEvent("3/8/2027", QString("\u00e9t\u00e9 ").repeated(40)));
    const QByteArray a = buildICalendarFeed(*doc, QDateTime(QDate(2027, 1, 1), QTime(10, 0), Qt::UTC));
    const QByteArray b = buildICalendarFeed(*doc, QDateTime(QDate(2027, 6, 1), QTime(12, 0), Qt::UTC));
    QVERIFY(a.endsWith("\r\n"));
    QVERIFY(a.contains("DTSTAMP:20270101T100000Z\r\n"));
    QVERIFY(!a.contains("\n\n") && a.count('\n') == a.count("\r\n"));
    for (const QByteArray& line : a.split('\n'))
        QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
    QVERIFY(a.contains("\r\n "));
    QVERIFY(QString::fromUtf8(a).isValidUtf16());
    QVERIFY(!QString::fromUtf8(a).contains(QChar::ReplacementCharacter)); // no character split by folding
    const auto uids = [](const QByteArray& feed) {
        QByteArrayList out;
        for (const QByteArray& line : feed.split('\n'))
            if (line.startsWith("UID:"))
                out << line.trimmed();
        return out;
    };
    QCOMPARE(uids(a).size(), 3);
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
    QVERIFY2(!feed.contains("DTEND:0") && !feed.contains("DTEND;VALUE=DATE:0"), feed.constData());
    QVERIFY(feed.contains("DTSTART;VALUE=DATE:99991229\r\nDURATION:P3D\r\n"));
    QVERIFY(feed.contains("DTSTART;VALUE=DATE:99991231\r\nDURATION:P1D\r\n"));
    QVERIFY(feed.contains("DTSTART;VALUE=DATE:99991230\r\nDTEND;VALUE=DATE:99991231\r\n"));
    QVERIFY(feed.contains("DTSTART;VALUE=DATE:30010704\r\nDTEND;VALUE=DATE:30010705\r\nRRULE:FREQ=YEARLY\r\n"));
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
        m_host.feed = on;
        auto doc = fresh();
        doc->addEvent(test::makeEvent("3/7/2027", "Party"));
        doc->setDocumentFolder(folder);
        doc->setDocumentName(on ? "club" : "plain");
        doc->saveFiles();
        const QString name = doc->documentName();
        QCOMPARE(QFileInfo::exists(folder + name + ".ics"), on);
        QCOMPARE(doc->listRequiredFiles().contains(name + ".ics"), on);
        QFile page(folder + name + ".html");
        QVERIFY(page.open(QIODevice::ReadOnly));
        QCOMPARE(page.readAll().contains("&ics=" + name.toUtf8() + ".ics\""), on);
        // The preview never writes one.
        doc->exportPreview();
        QVERIFY(!QFileInfo::exists(m_folders.temp + "temp.ics"));
    }
    m_host.feed = false;
    QFile feed(folder + "club.ics");
    QVERIFY(feed.open(QIODevice::ReadOnly));
    QVERIFY(feed.readAll().contains("SUMMARY:Party\r\n"));
}

int main(int argc, char** argv)
{
    // Feed times are shown in the local zone; the expectations are written for this one.
    qputenv("TZ", "Europe/London");
    tzset();
    QCoreApplication app(argc, argv);
    TestICalendar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_icalendar.moc"
