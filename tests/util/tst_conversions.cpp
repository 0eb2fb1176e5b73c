/*
 * Checks the util library's path, number, colour, date and XML text conversions and its
 * application-folder rules with Qt Test data-driven slots. Each X_data slot lists named rows, and
 * X fetches each row in turn and compares the function's result with it. Several checks also read
 * back what was written, such as integers, colours, dates and escaped XML, so that writing and
 * reading are shown to agree. The folder tests build their layouts under QTemporaryDir folders and
 * call prepare() to see which folders and files it creates or removes.
 */
#include "util/appfolders.h"
#include "util/conversions.h"
#include "util/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace datelark;

// Qt Test runs every private slot as a test, and pairs each slot named X_data with X to feed it
// rows.
class TestLib : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileAndBaseNames_data();
    void fileAndBaseNames();
    void trailingSlash_data();
    void trailingSlash();
    void cleaning_data();
    void cleaning();
    void makeFilePathLimit();
    void integers_data();
    void integers();
    void colours_data();
    void colours();
    void badColourRaises_data();
    void badColourRaises();
    void escapeRoundTrip_data();
    void escapeRoundTrip();
    void escapeOrder();
    void escapeDropsWhatXmlCannotHold_data();
    void escapeDropsWhatXmlCannotHold();
    void dates_data();
    void dates();
    void normalizeDate_data();
    void normalizeDate();
    void foldersAtStartUp();
    void foldersFallBackWhenApplicationFolderIsReadOnly();
    void dataFolderOfLayout_data();
    void dataFolderOfLayout();
};

void TestLib::fileAndBaseNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("baseName");
    QTest::newRow("windows path") << "C:\\cal\\My Calendar.xml"
                                  << "My Calendar.xml"
                                  << "My Calendar";
    // With no dot, baseNameOf returns the whole input, folders included, rather than just the file
    // name; with a dot it returns the file name without its last extension.
    QTest::newRow("no dot keeps the whole input") << "C:\\cal\\notes"
                                                  << "notes"
                                                  << "C:\\cal\\notes";
    // Only the last dot splits off the extension, so "a.b.c" keeps "a.b".
    QTest::newRow("last dot only") << "a.b.c"
                                   << "a.b.c"
                                   << "a.b";
    QTest::newRow("unix path") << "/home/u/club.fall.xml"
                               << "club.fall.xml"
                               << "club.fall";
    // A drive colon ends the folder part even when no slash follows it.
    QTest::newRow("drive colon") << "D:party.xml"
                                 << "party.xml"
                                 << "party";
}

void TestLib::fileAndBaseNames()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    QFETCH(QString, baseName);
    QCOMPARE(fileNameOf(path), fileName);
    QCOMPARE(baseNameOf(path), baseName);
}

void TestLib::trailingSlash_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // An empty path gets no slash, so it does not turn into "/".
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("slash kept") << "/tmp/"
                                << "/tmp/";
    QTest::newRow("backslash kept") << "C:\\x\\"
                                    << "C:\\x\\";
    QTest::newRow("added") << "/tmp"
                           << "/tmp/";
}

void TestLib::trailingSlash()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(withTrailingSlash(in), out);
}

void TestLib::cleaning_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");
    // cleanFileName removes both kinds of separator, while cleanPath keeps them.
    QTest::newRow("separators") << "a/b\\c"
                                << "abc"
                                << "a/b\\c";
#ifdef Q_OS_WIN
    // On Windows both functions drop the colon and the question mark; elsewhere cleanPath keeps
    // them. Both trim the outer blanks.
    QTest::newRow("colon, question mark, blanks") << "  my:cal?  "
                                                  << "mycal"
                                                  << "my:cal";
    QTest::newRow("quotes and brackets") << "\"<x>|*\""
                                         << "x"
                                         << "x";
#else
    QTest::newRow("colon, question mark, blanks") << "  my:cal?  "
                                                  << "mycal"
                                                  << "my:cal?";
    // Legal in a folder name here; a name for the web server still loses them.
    QTest::newRow("quotes and brackets") << "/q?d/\"<x>|*\""
                                         << "qdx"
                                         << "/q?d/\"<x>|*\"";
#endif
    // Tab, CR and LF at the ends are trimmed like blanks, and the control character \x01 goes as
    // well.
    QTest::newRow("control characters trimmed") << "\t\x01name\r\n"
                                                << "name"
                                                << "name";
    // NUL is removed even inside the text; cleanPath still keeps the slashes around it.
    QTest::newRow("NUL inside") << QStringLiteral("/a\u0000b/c\u0000d") << "abcd"
                                << "/ab/cd";
}

void TestLib::cleaning()
{
    QFETCH(QString, in);
    QFETCH(QString, fileName);
    QFETCH(QString, path);
    QCOMPARE(cleanFileName(in), fileName);
    QCOMPARE(cleanPath(in), path);
}

void TestLib::makeFilePathLimit()
{
    // The name is cleaned on the way, so "a:b" becomes "ab".
    QCOMPARE(makeFilePath(QStringLiteral("/tmp"), QStringLiteral("a:b"), QStringLiteral(".xml")),
             QStringLiteral("/tmp/ab.xml"));
    const QString folder = QStringLiteral("/") + QString(250, u'f'); // 251 characters, 252 with the slash
    // Worked limit: 251 folder characters plus the joining slash make 252, and "1234" plus ".xml"
    // adds 8, giving exactly 260.
    QCOMPARE(makeFilePath(folder, QStringLiteral("1234"), QStringLiteral(".xml")).size(), 260);
    // One more character would make 261, over the limit, so makeFilePath returns an empty string
    // instead of a longer path.
    QCOMPARE(makeFilePath(folder, QStringLiteral("12345"), QStringLiteral(".xml")), QString());
}

void TestLib::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    // parseInteger accepts only the signed 32-bit range; rows that fail also expect 0.
    QTest::newRow("decimal") << "-42" << true << qint64(-42);
    QTest::newRow("highest") << "2147483647" << true << qint64(2147483647);
    QTest::newRow("lowest") << "-2147483648" << true << qint64(-2147483648LL);
    QTest::newRow("beyond the highest") << "2147483648" << false << qint64(0);
    // Hex reads as a 32-bit pattern, so all bits set gives -1 rather than 4294967295.
    QTest::newRow("hex fills 32 bits") << "0xFFFFFFFF" << true << qint64(-1);
    QTest::newRow("hex lowest") << "$80000000" << true << qint64(-2147483648LL);
    // A minus before the lowest hex value still yields the lowest value. Both "0x" and "$" are
    // accepted as prefixes.
    QTest::newRow("negated hex lowest") << "-0x80000000" << true << qint64(-2147483648LL);
    QTest::newRow("negated dollar lowest") << "-$80000000" << true << qint64(-2147483648LL);
    QTest::newRow("hex beyond 32 bits") << "0x100000000" << false << qint64(0);
    // A sign with no digits fails rather than reading as zero.
    QTest::newRow("sign alone") << "-" << false << qint64(0);
}

// Every integer read fits in 32 bits and reads back from its decimal text.
void TestLib::integers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    qint64 read = 0;
    QCOMPARE(parseInteger(text, &read), ok);
    if (!ok)
        return;
    QCOMPARE(read, value);
    // Reading back the decimal text of the value must give it again, e.g. "0xFFFFFFFF" reads as
    // -1, is written as "-1", and reads back as -1.
    qint64 again = 0;
    QVERIFY(parseInteger(QString::number(read), &again));
    QCOMPARE(again, read);
}

void TestLib::colours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QString>("hex");
    // hexToColor accepts "0x", "$" and "x" prefixes, plain decimal and names such as clNavy.
    // colorToHex always writes "0x" and six upper-case digits.
    QTest::newRow("pure red") << "0xFF0000" << 0xFF0000u << "0xFF0000";
    QTest::newRow("pure blue") << "0x0000FF" << 0x0000FFu << "0x0000FF";
    QTest::newRow("lower-case digits") << "0xc0c0c0" << 0xC0C0C0u << "0xC0C0C0";
    QTest::newRow("dollar prefix") << "$808080" << 0x808080u << "0x808080";
    QTest::newRow("x prefix") << "x00FF00" << 0x00FF00u << "0x00FF00";
    QTest::newRow("decimal") << "16711680" << 0xFF0000u << "0xFF0000";
    QTest::newRow("colour name") << "clNavy" << 0x000080u << "0x000080";
    // NoColour reads from "clNone" but is written as white.
    QTest::newRow("no colour writes white") << "clNone" << uint(NoColour) << "0xFFFFFF";
}

void TestLib::colours()
{
    QFETCH(QString, text);
    QFETCH(uint, colour);
    QFETCH(QString, hex);
    QCOMPARE(hexToColor(text), Colour(colour));
    QCOMPARE(colorToHex(hexToColor(text)), hex);
    // colorToRgbHex writes the same digits without the "0x" prefix, hence hex.mid(2).
    QCOMPARE(colorToRgbHex(hexToColor(text)), hex.mid(2));
}

void TestLib::badColourRaises_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << "blue";
    // A prefix with no digits, trailing letters and empty text all throw ConversionError rather
    // than giving a colour.
    QTest::newRow("empty prefix") << "0x";
    QTest::newRow("trailing letters") << "12ab";
    QTest::newRow("empty") << "";
}

void TestLib::badColourRaises()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(ConversionError, hexToColor(text));
}

void TestLib::escapeRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    // Apostrophe, quote, <, > and & each become their entity, and unescaping restores the text.
    QTest::newRow("apostrophe and quote") << "it's \"x\""
                                          << "it&apos;s &quot;x&quot;";
    QTest::newRow("markup") << "<b>A & B</b>"
                            << "&lt;b&gt;A &amp; B&lt;/b&gt;";
    // An entity already in the text is escaped again, so it reads back as the literal "&lt;" and
    // not as "<".
    QTest::newRow("an entity stays literal") << "&lt;"
                                             << "&amp;lt;";
    QTest::newRow("non-ASCII untouched") << "Fête 🎉"
                                         << "Fête 🎉";
}

void TestLib::escapeRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(xmlEscape(text), escaped);
    QCOMPARE(xmlUnescape(escaped), text);
}

void TestLib::escapeOrder()
{
    // "&amp;" is resolved last, so its result is not resolved again.
    QCOMPARE(xmlUnescape(QStringLiteral("&amp;lt;")), QStringLiteral("&lt;"));
    QCOMPARE(xmlUnescape(QStringLiteral("&lt;&gt;&apos;&quot;")), QStringLiteral("<>'\""));
}

void TestLib::escapeDropsWhatXmlCannotHold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<QString>("withoutLineFeeds");
    const QChar high(0xD83C), low(0xDF89); // one pair: U+1F389
    // C0 controls other than tab, LF and CR are dropped, NUL included.
    QTest::newRow("C0 controls") << QString("a") + QChar(0) +
                                        QString::fromUtf16(u"b\u0001c\u0008d\u000Be\u000Cf\u000Eg\u001Fh")
                                 << "abcdefgh"
                                 << "abcdefgh";
    // The third column is what appendXmlEscaped yields when asked to drop line feeds: LF goes,
    // while tab and CR stay.
    QTest::newRow("tab, line feed and carriage return stay") << "a\tb\nc\rd"
                                                             << "a\tb\nc\rd"
                                                             << "a\tbc\rd";
    QTest::newRow("control beside markup") << QString::fromUtf16(u"<b>\u000B&</b>") << "&lt;b&gt;&amp;&lt;/b&gt;"
                                           << "&lt;b&gt;&amp;&lt;/b&gt;";
    // Surrogates stay only as a high-then-low pair; a lone half or a reversed pair is dropped.
    QTest::newRow("surrogate pair stays")
        << QString("x") + high + low + "y" << QString("x") + high + low + "y" << QString("x") + high + low + "y";
    QTest::newRow("lone high surrogate") << QString("x") + high + "y"
                                         << "xy"
                                         << "xy";
    QTest::newRow("lone high surrogate at the end") << QString("x") + high << "x"
                                                    << "x";
    QTest::newRow("lone low surrogate") << QString("x") + low + "y"
                                        << "xy"
                                        << "xy";
    QTest::newRow("pair in the wrong order") << QString("x") + low + high + "y"
                                             << "xy"
                                             << "xy";
    // U+FFFE and U+FFFF are dropped, while the replacement character U+FFFD stays.
    QTest::newRow("U+FFFE and U+FFFF") << QString::fromUtf16(u"a\uFFFEb\uFFFFc\uFFFDd")
                                       << QString::fromUtf16(u"abc\uFFFDd") << QString::fromUtf16(u"abc\uFFFDd");
    // DEL and C1 controls such as U+0085 are not dropped.
    QTest::newRow("DEL and C1 controls stay")
        << QString::fromUtf16(u"a\u007Fb\u0085c") << QString::fromUtf16(u"a\u007Fb\u0085c")
        << QString::fromUtf16(u"a\u007Fb\u0085c");
}

void TestLib::escapeDropsWhatXmlCannotHold()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QFETCH(QString, withoutLineFeeds);
    QCOMPARE(xmlEscape(text), escaped);
    // appendXmlEscaped appends to the existing text, so the prefix "kept " must survive unchanged.
    QString out = QStringLiteral("kept ");
    appendXmlEscaped(out, text, true);
    QCOMPARE(out, QStringLiteral("kept ") + withoutLineFeeds);
}

void TestLib::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // Dates are month/day/year with slashes; leading zeros are optional.
    QTest::newRow("month first") << "3/7/2009" << QDate(2009, 3, 7);
    QTest::newRow("leading zeros") << "03/07/2009" << QDate(2009, 3, 7);
    QTest::newRow("leap day") << "2/29/2008" << QDate(2008, 2, 29);
    // Written back with four digits, or it would read as a year of this century.
    QTest::newRow("year below 100") << "2/25/028" << QDate(28, 2, 25);
    // Rows with an invalid QDate must make parseDateText throw ConversionError.
    QTest::newRow("not a leap year") << "2/29/2009" << QDate();
    // Month 14 does not exist, so day-first text is refused rather than swapped.
    QTest::newRow("day first is refused") << "14/3/2009" << QDate();
    QTest::newRow("dashes are refused") << "3-7-2009" << QDate();
    QTest::newRow("placeholder") << "0" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("letters") << "3/x/2009" << QDate();
}

void TestLib::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // Valid rows also pass through formatDateText and back, which must give the same date.
    if (date.isValid()) {
        QCOMPARE(parseDateText(text), date);
        QCOMPARE(parseDateText(formatDateText(date)), date);
    } else {
        QVERIFY_THROWS_EXCEPTION(ConversionError, parseDateText(text));
    }
}

void TestLib::normalizeDate_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // normalizeDateText turns dots, dashes, commas and backslashes into slashes and trims blanks.
    // It keeps the order of the fields, so day-first text stays day-first.
    QTest::newRow("dots") << "14.3.2009"
                          << "14/3/2009";
    QTest::newRow("dashes, comma, backslash") << "3-7,2009\\x"
                                              << "3/7/2009/x";
    QTest::newRow("trimmed") << " 3/7/2009 "
                             << "3/7/2009";
}

void TestLib::normalizeDate()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(normalizeDateText(in), out);
}

void TestLib::foldersAtStartUp()
{
    QTemporaryDir app;
    const AppFolders f = AppFolders::forApplicationFolder(app.path());
    // A writable application folder is also the folder written to.
    QCOMPARE(f.writable, f.application);
    // First start: no temp folder yet.
    f.prepare();
    QVERIFY(QDir(f.temp).exists());
    QVERIFY(QDir(f.calendarFiles).exists());
    QVERIFY(QDir(f.colors).exists());
    // Later start: stale preview files go, other folders keep theirs.
    QFile stale(f.temp + QStringLiteral("temp.xml"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    QFile sample(f.backgrounds + QStringLiteral("sky.jpg"));
    QVERIFY(sample.open(QIODevice::WriteOnly));
    sample.close();
    f.prepare();
    QVERIFY(!QFile::exists(f.temp + QStringLiteral("temp.xml")));
    QVERIFY(QDir(f.calendarFiles).exists());
    QVERIFY(QFile::exists(f.backgrounds + QStringLiteral("sky.jpg")));
}

void TestLib::foldersFallBackWhenApplicationFolderIsReadOnly()
{
    // /proc stands for an install folder that not even root can write into.
    QTemporaryDir data;
    // The second argument is the folder to write to when the application folder cannot be written.
    const AppFolders f = AppFolders::forApplicationFolder(QStringLiteral("/proc"), data.path());
    // The application folder gains a trailing slash.
    QCOMPARE(f.application, QStringLiteral("/proc/"));
    QCOMPARE(f.writable, withTrailingSlash(data.path()));
    // Temporary files go under the writable folder, while swf is looked up under the application
    // folder.
    QVERIFY(f.temp.startsWith(f.writable));
    QVERIFY(f.swf.startsWith(f.application));
}

void TestLib::dataFolderOfLayout_data()
{
    QTest::addColumn<QStringList>("folders"); // made below a temp folder
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("writesThere");
    // An executable in usr/bin finds its data in usr/share/datelark, found through its swf folder,
    // and does not write there.
    QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/datelark/swf"} << "usr/bin"
                               << "usr/share/datelark/" << false;
    // An swf folder beside the executable makes the executable's folder the data folder.
    QTest::newRow("build tree") << QStringList{"build/bin/swf"} << "build/bin"
                                << "build/bin/" << true;
    // A share folder without datelark in it is not taken; the executable's folder is used instead.
    QTest::newRow("another program's share folder") << QStringList{"usr/bin", "usr/share/other"} << "usr/bin"
                                                    << "usr/bin/" << true;
}

void TestLib::dataFolderOfLayout()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, executable);
    QFETCH(QString, data);
    QFETCH(bool, writesThere);

    QTemporaryDir root;
    QTemporaryDir user;
    const QString base = root.path() + QLatin1Char('/');
    for (const QString& folder : folders)
        QVERIFY(QDir().mkpath(base + folder));
    const QString application = applicationFolderFor(base + executable);
    QCOMPARE(application, base + data);

    // The folder is writable here (the tests may run as root); an installed one stays
    // untouched all the same.
    const AppFolders f = AppFolders::forApplicationFolder(application, user.path());
    QCOMPARE(f.application, application);
    QCOMPARE(f.writable, writesThere ? application : withTrailingSlash(user.path()));
    // Hidden entries are listed too, so any file that prepare() adds to an installed folder shows
    // up in the comparison.
    const QStringList before = QDir(application).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    f.prepare();
    QVERIFY(QDir(f.temp).exists());
    QVERIFY(QDir(f.colors).exists());
    const QStringList after = QDir(application).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Where the data folder is also written to, prepare() makes a "temp" entry there; otherwise
    // the listing must not change.
    if (writesThere)
        QVERIFY(after.contains(QStringLiteral("temp")));
    else
        QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(TestLib)
#include "tst_conversions.moc"
