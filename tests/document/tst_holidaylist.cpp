// The holiday list: reading "holidays.xml", the events a set makes, and removing them again.
#include "document/calendardocument.h"
#include "document/holidaylist.h"
#include "util/conversions.h"

#include "testevents.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace datelark;

using datelark::test::makeEvent;

// Each test builds its own HolidayList and, where needed, a fresh CalendarDocument, so no state
// passes between tests except the files in m_dir.
class TestHolidays : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString writeList(const QByteArray& xml)
    {
        // Static, so the count runs on across every test function and data row: each call writes a
        // new file (holidays1.xml, holidays2.xml, ...), and no fixture ever replaces one written
        // earlier.
        static int n = 0;
        const QString path = m_dir.filePath(QStringLiteral("holidays%1.xml").arg(++n));
        QFile f(path);
        // A fixture that cannot be opened or is only partly written stops the whole run through
        // qFatal, instead of letting a test read a short file and fail for an unrelated reason.
        if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size())
            qFatal("cannot write the fixture");
        return path;
    }

    std::unique_ptr<CalendarDocument> newDocument()
    {
        // The document is rooted in the temporary directory, so whatever it writes stays inside
        // m_dir.
        return std::make_unique<CalendarDocument>(AppFolders::forApplicationFolder(m_dir.path()));
    }

private Q_SLOTS:
    void missingFileGivesAnEmptyList()
    {
        HolidayList list;
        // A path with no file behind it raises no error here: the list simply stays empty.
        list.load(m_dir.filePath(QStringLiteral("nothing-here.xml")));
        QCOMPARE(list.count(), 0);
    }

    void brokenFilesAreReported_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("messagePart");
        // Each row pairs broken file bytes with a piece of the expected message; an unclosed
        // element is not well-formed XML.
        QTest::newRow("not well-formed") << QByteArray("<holidays><holidaycatagory name=\"A\">") << "not a valid XML";
        QTest::newRow("no holidays root")
            << QByteArray("<feasts><holidaycatagory name=\"A\"/></feasts>") << "no \"holidays\" element";
        // An empty file is reported the same way as malformed XML.
        QTest::newRow("empty file") << QByteArray() << "not a valid XML";
        QTest::newRow("unknown encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"x-martian\"?><holidays/>") << "\"x-martian\"";
        // The category name holds a raw byte above 0x7F that starts no valid UTF-8 sequence, and
        // no encoding is declared, so the reader refuses the file instead of guessing.
        QTest::newRow("not UTF-8") << QByteArray("<holidays><holidaycatagory name=\"F\xeates\"/></holidays>")
                                   << "not UTF-8";
    }

    void brokenFilesAreReported()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, messagePart);
        HolidayList list;
        try {
            list.load(writeList(xml));
            QFAIL("no error for a broken list");
        } catch (const DatelarkError& e) {
            // The message itself is printed when the check fails, so a changed wording shows in
            // the test output.
            QVERIFY2(e.message().contains(messagePart), qPrintable(e.message()));
        }
        // After a failed load the list holds no categories: nothing half-read is kept.
        QCOMPARE(list.count(), 0);
    }

    void declaredEncodingIsDecoded()
    {
        HolidayList list;
        // The fixture declares windows-1252; the expected texts below include the dash and euro
        // sign, which only come out right when the declared encoding is applied.
        list.load(QStringLiteral(DATELARK_TEST_DATA "/holidays-windows-1252.xml"));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.name(0), QString::fromUtf8("Fêtes"));
        auto doc = newDocument();
        // addCategory returns the number of events it added to the document: here one, dated in
        // 2009.
        QCOMPARE(list.addCategory(0, *doc, 2009), 1);
        QCOMPARE(doc->eventAt(0)->text, QString::fromUtf8("Fête nationale – €"));
        QCOMPARE(doc->eventAt(0)->category, QString::fromUtf8("Fêtes"));
    }

    void categoriesInFileOrderOtherElementsSkipped()
    {
        HolidayList list;
        // Category B comes first in the file and stays first; the <notes> element is no category
        // and is skipped. Inside a category any child element counts as a holiday, whatever its
        // name ("h" here, "feast" below).
        list.load(writeList("<?xml version=\"1.0\"?><holidays>"
                            "<holidaycatagory name=\"B\"><h date=\"1/1\">x</h></holidaycatagory>"
                            "<notes name=\"skip me\"/>"
                            "<holidaycatagory name=\"A\"/>"
                            "</holidays>"));
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.name(0), QStringLiteral("B"));
        QCOMPARE(list.name(1), QStringLiteral("A"));
        QCOMPARE(list.holidayCount(0), 1);
        QCOMPARE(list.holidayCount(1), 0);
    }

    void recurrenceAttributes_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QString>("recurrence");
        // The attributes are checked yearly, then monthly, then weekly: the first one present
        // decides, so an explicit "f" ends the search even when a later one says "t". Only a
        // lower-case "t" counts as true.
        QTest::newRow("yearly t") << QByteArray("recurringyearly=\"t\"") << "year";
        QTest::newRow("yearly f wins over monthly t")
            << QByteArray("recurringyearly=\"f\" recurringmonthly=\"t\"") << "";
        QTest::newRow("monthly t alone") << QByteArray("recurringmonthly=\"t\"") << "month";
        QTest::newRow("monthly f wins over weekly t")
            << QByteArray("recurringmonthly=\"f\" recurringweekly=\"t\"") << "";
        QTest::newRow("weekly t alone") << QByteArray("recurringweekly=\"t\"") << "week";
        QTest::newRow("none") << QByteArray() << "";
        QTest::newRow("upper-case T is not t") << QByteArray("recurringyearly=\"T\"") << "";
    }

    void recurrenceAttributes()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(QString, recurrence);
        HolidayList list;
        list.load(writeList("<holidays><holidaycatagory name=\"R\"><holiday date=\"5/6\" " + attributes +
                            ">text</holiday></holidaycatagory></holidays>"));
        auto document = newDocument();
        QCOMPARE(list.addCategory(0, *document, 2026), 1);
        const CalendarEvent* e = document->eventAt(0);
        QVERIFY(e->recurrent); // a holiday always repeats, even without a rule
        QCOMPARE(e->recurrence, recurrence);
    }

    // The example set: two yearly feasts placed by date among existing events, removed again
    // without touching anything else.
    void addAndRemoveASet()
    {
        HolidayList list;
        // The escaped &lt;b&gt; becomes real markup in the event text; the two holidays use
        // different element names and both are read.
        list.load(writeList("<holidays><holidaycatagory name=\"Feasts\">"
                            "<holiday date=\"1/1\" recurringyearly=\"t\">&lt;b&gt;New Year&lt;/b&gt;</holiday>"
                            "<feast date=\"12/25\" recurringyearly=\"t\">Christmas</feast>"
                            "</holidaycatagory></holidays>"));
        auto document = newDocument();
        document->addEvent(makeEvent(QStringLiteral("6/1/2026"), QStringLiteral("June")));
        document->addEvent(makeEvent(QStringLiteral("12/31/2026"), QStringLiteral("Eve")));

        // The existing June and Eve events stay; the holidays are placed among them by date, not
        // appended.
        QCOMPARE(list.addCategory(0, *document, 2026), 2);
        QStringList order;
        for (const auto& e : document->eventList())
            order << e->dateText;
        QCOMPARE(order, (QStringList{"1/1/2026", "6/1/2026", "12/25/2026", "12/31/2026"}));

        const CalendarEvent* newYear = document->eventAt(0);
        QCOMPARE(newYear->startDate, QDate(2026, 1, 1));
        QCOMPARE(newYear->text, QStringLiteral("<b>New Year</b>"));
        QCOMPARE(newYear->state, QStringLiteral("holiday"));
        QCOMPARE(newYear->value, QStringLiteral("up"));
        QCOMPARE(newYear->category, QStringLiteral("Feasts"));
        QCOMPARE(newYear->recurrence, QStringLiteral("year"));
        QVERIFY(!newYear->isRange);
        // isPresentIn reports true once events carrying the set's name are in the document.
        QVERIFY(list.isPresentIn(0, *document));

        // removeCategory returns how many events it removed; the two events that were there before
        // keep their order.
        QCOMPARE(list.removeCategory(0, *document), 2);
        QCOMPARE(document->eventCount(), 2);
        QCOMPARE(document->eventAt(0)->text, QStringLiteral("June"));
        QCOMPARE(document->eventAt(1)->text, QStringLiteral("Eve"));
        QVERIFY(!list.isPresentIn(0, *document));
    }

    void sameNameCategoriesShareTheirEvents()
    {
        HolidayList list;
        list.load(writeList("<holidays>"
                            "<holidaycatagory name=\"Feasts\"><h date=\"1/1\">a</h></holidaycatagory>"
                            "<holidaycatagory name=\"Feasts\"><h date=\"7/4\">b</h></holidaycatagory>"
                            "</holidays>"));
        // indexesOf lists every category with that name, in file order.
        QCOMPARE(list.indexesOf(QStringLiteral("Feasts")), (QList<int>{0, 1}));
        auto document = newDocument();
        list.addCategory(0, *document, 2026);
        list.addCategory(1, *document, 2026);
        QVERIFY(list.isPresentIn(1, *document));
        // Removing either set removes the events of both: the name is all an event keeps.
        QCOMPARE(list.removeCategory(1, *document), 2);
        QCOMPARE(document->eventCount(), 0);
    }

    void setWithoutHolidaysRemovesNothing()
    {
        HolidayList list;
        list.load(writeList("<holidays><holidaycatagory name=\"Feasts\"/></holidays>"));
        auto document = newDocument();
        auto e = makeEvent(QStringLiteral("1/1/2026"), QStringLiteral("kept"));
        e->category = QStringLiteral("Feasts");
        document->addEvent(std::move(e));
        // A set with no holidays returns -1 and removes nothing, not even an event that carries
        // its name.
        QCOMPARE(list.removeCategory(0, *document), -1);
        QCOMPARE(document->eventCount(), 1);
    }

    // A faulty holiday stops the set there; those before it stay in the calendar.
    void faultyHolidayStopsTheSet_data()
    {
        QTest::addColumn<QByteArray>("faulty");
        QTest::addColumn<QString>("messagePart");
        // "text outside an element" is a stray text node between holidays; it is treated as a
        // holiday with no date. A date with a year, or one that does not exist, is refused too.
        QTest::newRow("no date") << QByteArray("<h recurringyearly=\"t\">x</h>") << "has no date";
        QTest::newRow("not a date") << QByteArray("<h date=\"13/45\">x</h>") << "13/45";
        QTest::newRow("full date") << QByteArray("<h date=\"1/2/2020\">x</h>") << "1/2/2020";
        QTest::newRow("no text") << QByteArray("<h date=\"3/3\"/>") << "exactly one text";
        QTest::newRow("element inside") << QByteArray("<h date=\"3/3\">a<b>b</b></h>") << "exactly one text";
        QTest::newRow("text outside an element") << QByteArray("stray") << "has no date";
    }

    void faultyHolidayStopsTheSet()
    {
        QFETCH(QByteArray, faulty);
        QFETCH(QString, messagePart);
        HolidayList list;
        list.load(writeList("<holidays><holidaycatagory name=\"F\"><h date=\"2/2\">first</h>" + faulty +
                            "<h date=\"4/4\">never</h></holidaycatagory></holidays>"));
        auto document = newDocument();
        try {
            list.addCategory(0, *document, 2026);
            QFAIL("no error for a faulty holiday");
        } catch (const DatelarkError& e) {
            QVERIFY2(e.message().contains(messagePart), qPrintable(e.message()));
        }
        // Holidays added before the error stay in the document; the one after it is never added.
        QCOMPARE(document->eventCount(), 1);
        QCOMPARE(document->eventAt(0)->text, QStringLiteral("first"));
    }

    void cdataTextIsOneTextNode()
    {
        HolidayList list;
        list.load(writeList("<holidays><holidaycatagory name=\"C\">"
                            "<h date=\"2/29\" recurringyearly=\"t\"><![CDATA[<i>Leap</i>]]></h>"
                            "</holidaycatagory></holidays>"));
        auto document = newDocument();
        // 2028 is a leap year, so 2/29 exists and the holiday is added.
        QCOMPARE(list.addCategory(0, *document, 2028), 1);
        QCOMPARE(document->eventAt(0)->text, QStringLiteral("<i>Leap</i>"));
        // 2/29 does not exist in 2027: the set stops there.
        QVERIFY_THROWS_EXCEPTION(DatelarkError, list.addCategory(0, *document, 2027));
    }

    // The file we ship reads, and every set in it makes events.
    void shippedListIsSound()
    {
        HolidayList list;
        // The file shipped with the application, not a test fixture.
        list.load(QStringLiteral(DATELARK_APP_DIR "/holidays.xml"));
        QVERIFY(list.count() >= 4);
        auto document = newDocument();
        int total = 0;
        for (int i = 0; i < list.count(); ++i) {
            QVERIFY(!list.name(i).isEmpty());
            // Names in the shipped file are unique, so removing one set never takes another set's
            // events with it.
            QCOMPARE(list.indexesOf(list.name(i)).size(), 1);
            total += list.addCategory(i, *document, 2028);
        }
        // Every event a set reports adding is really in the document.
        QCOMPARE(document->eventCount(), total);
        for (const auto& e : document->eventList()) {
            // Every shipped holiday repeats yearly and its text starts in bold.
            QCOMPARE(e->recurrence, QStringLiteral("year"));
            QVERIFY2(e->text.startsWith(QLatin1String("<b>")), qPrintable(e->text));
        }
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestHolidays)
#include "tst_holidaylist.moc"
