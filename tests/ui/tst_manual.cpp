// The manual keeps up with the program: every window and every command of datelark-cli has its
// page, every picture a page shows was made and has a text for those who cannot see it, the HTML
// manual and the PDF hold the same pages, a missing translation falls back to English page by
// page, and F1 opens the manual in the user's language.
#include "ui/help/manual.h"
#include "ui/uilanguage.h"

#include "mainfixture.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace maintest;

namespace {

// Folder of the manual's sources as kept in the source tree; the trailing slash lets paths be
// built by plain concatenation.
const QString Source = QStringLiteral(DATELARK_SOURCE_DIR "/data/help/manual/");
// Folder the build writes the finished HTML manual to, with pages under one folder per language
// and the pictures under images/.
const QString Built = QStringLiteral(DATELARK_APP_DIR "/manual/");

// Gives an empty string when the file cannot be opened, so a missing file makes every later
// contains() check fail instead of stopping the test.
QString read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Reads one page name per line of pages.txt, in file order, trimmed; blank lines and lines
// starting with '#' are skipped, so a section heading such as "## Start" is not taken as a page.
QStringList pageNames()
{
    QStringList pages;
    for (const QString& raw : read(Source + QStringLiteral("pages.txt")).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            pages << line;
    }
    return pages;
}

// Every English page's source, the contents page's introduction included.
QString allEnglishPages()
{
    // A page listed in pages.txt without a file adds nothing here rather than failing, so the
    // checks that search this text fail instead.
    QString all = read(Source + QStringLiteral("en/index.html"));
    for (const QString& page : pageNames())
        all += read(Source + QStringLiteral("en/") + page + QStringLiteral(".html"));
    return all;
}

// Waits up to 30 s; if the program does not start or does not finish, whatever reached standard
// output so far is returned, possibly nothing, which the check on "upload" below catches.
QString cliHelp()
{
    QProcess cli;
    cli.start(QStringLiteral(DATELARK_CLI), {QStringLiteral("--help")});
    cli.waitForFinished(30000);
    return QString::fromUtf8(cli.readAllStandardOutput());
}

// Standard error is merged into standard output so a failure carries the tool's own message;
// success returns an empty string, which lets QCOMPARE against QString() print that message when
// the tool fails or runs past 60 s.
QString runTool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral(DATELARK_HELPPDF), arguments);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(tool.readAll());
    return QString();
}

} // namespace

// Each test named with _data gets its rows from that function and runs once per row.
class TestManual : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWindowHasPageAndPicture_data();
    void everyWindowHasPageAndPicture();
    void everyCommandHasPage_data();
    void everyCommandHasPage();
    void picturesExistWithText_data();
    void picturesExistWithText();
    void htmlAndPdfHoldTheSamePages();
    void readmePicturesAreTheBuiltOnes();
    void missingTranslationFallsBackToEnglish();
    void manualFollowsTheLanguage_data();
    void manualFollowsTheLanguage();
    void f1OpensTheManual();
    void manualInTheChosenLanguage_data();
    void manualInTheChosenLanguage();
};

// Every top-level window class of the program: the classes of src/ui named for a window
// (…Window, …Dialog, …Wizard) that derive from a Qt widget class.
void TestManual::everyWindowHasPageAndPicture_data()
{
    QTest::addColumn<QString>("window");
    // Only the first base class after the colon is tested and it must begin with Q: "class
    // EventDialog : public QDialog" yields EventDialog, while a window deriving from a class of
    // the program's own is not found.
    static const QRegularExpression windowClass(
        QStringLiteral("\\bclass\\s+(\\w+(?:Window|Dialog|Wizard))\\s*:\\s*public\\s+Q\\w+"));
    QStringList found;
    QDirIterator it(QStringLiteral(DATELARK_SOURCE_DIR "/src/ui"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    // Every header below src/ui is read, subfolders included, and each match in a file adds one
    // name.
    while (it.hasNext())
        for (auto m = windowClass.globalMatch(read(it.next())); m.hasNext();)
            found << m.next().captured(1);
    // The scan itself must still see the windows it is meant to see.
    QVERIFY2(found.contains(QStringLiteral("MainWindow")) && found.contains(QStringLiteral("EventDialog")),
             qPrintable(found.join(QLatin1Char(' '))));
    for (const QString& window : std::as_const(found))
        QTest::newRow(qPrintable(window)) << window;
}

void TestManual::everyWindowHasPageAndPicture()
{
    QFETCH(QString, window);
    // The picture is named after the lower-cased class name, so MainWindow must be shown as
    // src="images/mainwindow.png" on some English page, quotes included.
    const QString picture = window.toLower() + QStringLiteral(".png");
    QVERIFY2(allEnglishPages().contains(QStringLiteral("src=\"images/") + picture + QLatin1Char('"')),
             qPrintable(QStringLiteral("no page shows images/%1: describe the window %2 on a page of "
                                       "data/help/manual and take its picture in src/app/screenshots.cpp")
                            .arg(picture, window)));
    // The built picture must load and be wider than 100 pixels, so a failed or empty capture does
    // not pass.
    const QImage image(Built + QStringLiteral("images/") + picture);
    QVERIFY2(!image.isNull() && image.width() > 100, qPrintable(Built + QStringLiteral("images/") + picture));
}

void TestManual::everyCommandHasPage_data()
{
    QTest::addColumn<QString>("command");
    // With MultilineOption the ^ matches at each line start, so each usage line indented by
    // exactly two spaces is found; "  datelark-cli upload FILE" yields "upload".
    static const QRegularExpression usage(QStringLiteral("^  datelark-cli ([a-z]+)\\b"),
                                          QRegularExpression::MultilineOption);
    QStringList commands;
    for (auto m = usage.globalMatch(cliHelp()); m.hasNext();) {
        const QString command = m.next().captured(1);
        // A command with several usage lines is kept once, so every row name is unique.
        if (!commands.contains(command))
            commands << command;
    }
    // Guards against help output that yields no match at all, which would otherwise leave the test
    // with no rows and nothing checked.
    QVERIFY2(commands.contains(QStringLiteral("upload")), "datelark-cli --help lists no commands");
    for (const QString& command : std::as_const(commands))
        QTest::newRow(qPrintable(command)) << command;
}

void TestManual::everyCommandHasPage()
{
    QFETCH(QString, command);
    // The source pages name each command by the marker comment; the build replaces it, so
    // afterwards the marker must be gone and the command's usage text present.
    QVERIFY2(allEnglishPages().contains(QStringLiteral("<!--@cli %1-->").arg(command)),
             qPrintable(QStringLiteral("the command line page has no section <!--@cli %1-->").arg(command)));
    // The built page carries the program's own usage line for it.
    const QString built = read(Built + QStringLiteral("en/command-line.html"));
    QVERIFY(built.contains(QStringLiteral("datelark-cli ") + command));
    QVERIFY(!built.contains(QStringLiteral("<!--@cli")));
}

void TestManual::picturesExistWithText_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tag");
    // Matches a whole img tag up to its first '>', attributes included, which the test then
    // inspects.
    static const QRegularExpression img(QStringLiteral("<img\\b[^>]*>"));
    QDirIterator it(Source, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    // The counter runs across all files, so row names such as "en/start.html 0" and "de/start.html
    // 7" never repeat.
    int pictures = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        for (auto m = img.globalMatch(read(path)); m.hasNext(); ++pictures)
            QTest::newRow(
                qPrintable(QDir(Source).relativeFilePath(path) + QLatin1Char(' ') + QString::number(pictures)))
                << QDir(Source).relativeFilePath(path) << m.next().captured(0);
    }
    // More than 20 tags are required so that a scan finding no files or no pictures fails.
    QVERIFY(pictures > 20);
}

void TestManual::picturesExistWithText()
{
    QFETCH(QString, page);
    QFETCH(QString, tag);
    static const QRegularExpression src(QStringLiteral("\\bsrc=\"images/([^\"]+)\""));
    // The alt text must be at least 20 characters long: alt="x" does not count as a description
    // here.
    static const QRegularExpression alt(QStringLiteral("\\balt=\"([^\"]{20,})\""));
    const auto name = src.match(tag);
    QVERIFY2(name.hasMatch(), qPrintable(tag));
    QVERIFY2(alt.match(tag).hasMatch(),
             qPrintable(QStringLiteral("%1: a picture without a describing alt text: %2").arg(page, tag)));
    // The picture is looked up among the built images, the same folder all languages share.
    QVERIFY2(
        !QImage(Built + QStringLiteral("images/") + name.captured(1)).isNull(),
        qPrintable(QStringLiteral("%1 shows images/%2, which the build did not make").arg(page, name.captured(1))));
}

void TestManual::htmlAndPdfHoldTheSamePages()
{
    const QStringList pages = pageNames();
    QVERIFY(pages.size() > 20);
    // The contents page must link each page with a relative href such as href="first.html".
    const QString contents = read(Built + QStringLiteral("en/index.html"));
    for (const QString& page : pages) {
        QVERIFY2(QFileInfo::exists(Built + QStringLiteral("en/") + page + QStringLiteral(".html")), qPrintable(page));
        QVERIFY2(contents.contains(QStringLiteral("href=\"%1.html\"").arg(page)), qPrintable(page));
    }
    // Each translation is a whole manual: its own pages, the English ones where it has none.
    for (const QString& language : QDir(Source).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!QFileInfo::exists(Source + language + QStringLiteral("/index.html")))
            continue;
        for (const QString& page : pages)
            QVERIFY2(QFileInfo::exists(Built + language + QLatin1Char('/') + page + QStringLiteral(".html")),
                     qPrintable(language + QLatin1Char('/') + page));
    }
    // Each page begins a new sheet of the PDF, after the contents.
    QFile pdf(QStringLiteral(DATELARK_APP_DIR "/Quillmoor Datelark.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Counts page objects of the PDF; "/Type /Pages", the page tree, is left out by the lookahead.
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    // fromLatin1 maps each byte to one character, so the binary parts of the file do not disturb
    // the count.
    const qsizetype sheets = QString::fromLatin1(bytes).count(pageObject);
    // The contents come first, so there must be more sheets than listed pages.
    QVERIFY2(sheets > pages.size(), qPrintable(QStringLiteral("%1 sheets for %2 pages").arg(sheets).arg(pages.size())));
    // The pictures are in it as well.
    QVERIFY(bytes.count("/Subtype /Image") >= 15);
}

// The README shows committed copies of two pictures the build makes: a window that changed its
// size since they were copied fails here, with the copy to make.
void TestManual::readmePicturesAreTheBuiltOnes()
{
    const QString readme = read(QStringLiteral(DATELARK_SOURCE_DIR "/README.md"));
    // Each pair names the copy committed for the README and the picture of the build it must
    // match.
    for (const auto& [committed, built] :
         {std::pair{"editor.png", "mainwindow.png"}, std::pair{"calendar.png", "calendar-list.png"}}) {
        const QString copy = QStringLiteral("data/screenshots/") + QLatin1String(committed);
        // The README must link the copy as a Markdown target "](data/screenshots/editor.png)".
        QVERIFY2(readme.contains(QStringLiteral("](") + copy + QLatin1Char(')')), qPrintable(copy));
        const QImage shown(QStringLiteral(DATELARK_SOURCE_DIR "/") + copy);
        const QImage made(Built + QStringLiteral("images/") + QLatin1String(built));
        // Only sizes are compared, not pixels; a built picture that is missing loads as a null
        // image of size 0×0 and so fails as well.
        QVERIFY2(!shown.isNull() && shown.size() == made.size(),
                 qPrintable(QStringLiteral("copy build/bin/manual/images/%1 to %2").arg(QLatin1String(built), copy)));
    }
}

void TestManual::missingTranslationFallsBackToEnglish()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src/"));
    // A tiny manual: one section heading and two pages, of which German translates only the first
    // and adds its labels.
    writeFile(source + QStringLiteral("pages.txt"), "## Start\nfirst\nsecond\n");
    writeFile(source + QStringLiteral("manual.css"), "body {}\n");
    writeFile(source + QStringLiteral("en/index.html"), "<p>Welcome</p>\n");
    writeFile(source + QStringLiteral("en/first.html"), "<h1>First steps</h1><p>English first</p>\n");
    writeFile(source + QStringLiteral("en/second.html"),
              "<h1>Second</h1><!--@cli upload--><p><img src=\"images/shot.png\" alt=\"x\"></p>\n");
    writeFile(source + QStringLiteral("de/first.html"), "<h1>Erste Schritte</h1><p>Deutsch</p>\n");
    // Labels map the contents link, the next link and the section heading "## Start" to German.
    writeFile(source + QStringLiteral("de/labels.txt"), "contents=Inhalt\nnext=Weiter\n## Start=Anfang\n");
    QDir().mkpath(dir.filePath(QStringLiteral("pictures")));
    QImage shot(8, 8, QImage::Format_RGB32);
    shot.fill(Qt::red);
    QVERIFY(shot.save(dir.filePath(QStringLiteral("pictures/shot.png"))));
    const QString out = dir.filePath(QStringLiteral("out/"));
    // The tool is run on the temporary sources and must succeed, which runTool reports as an empty
    // string.
    QCOMPARE(runTool({QStringLiteral("--source"), source, QStringLiteral("--cli"), QStringLiteral(DATELARK_CLI),
                      QStringLiteral("--images"), dir.filePath(QStringLiteral("pictures")), QStringLiteral("--html"),
                      out, QStringLiteral("--pdf"), dir.filePath(QStringLiteral("out.pdf"))}),
             QString());

    const QString germanFirst = read(out + QStringLiteral("de/first.html"));
    QVERIFY(germanFirst.contains(QStringLiteral("Deutsch")));
    QVERIFY(germanFirst.contains(QStringLiteral("lang=\"de\"")));
    QVERIFY(germanFirst.contains(QStringLiteral(">Weiter \u2192<")));
    QVERIFY(germanFirst.contains(QStringLiteral(">Inhalt<")));
    const QString germanSecond = read(out + QStringLiteral("de/second.html"));
    QVERIFY(germanSecond.contains(QStringLiteral("<h1>Second</h1>")));
    // The marker is replaced by the program's own usage line, which for upload reads "datelark-cli
    // upload FILE".
    QVERIFY(germanSecond.contains(QStringLiteral("datelark-cli upload FILE")));
    // Pages sit in a language folder while pictures are shared once under out/images, hence the
    // "../" in the link.
    QVERIFY(germanSecond.contains(QStringLiteral("src=\"../images/shot.png\"")));
    // The German contents list the translated title of the translated page.
    QVERIFY(read(out + QStringLiteral("de/index.html")).contains(QStringLiteral(">Erste Schritte</a>")));
    QVERIFY(read(out + QStringLiteral("de/index.html")).contains(QStringLiteral("<h2>Anfang</h2>")));
    QVERIFY(read(out + QStringLiteral("en/index.html")).contains(QStringLiteral("<h2>Start</h2>")));
    QVERIFY(read(out + QStringLiteral("en/first.html")).contains(QStringLiteral("English first")));
    QVERIFY(!QImage(out + QStringLiteral("images/shot.png")).isNull());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("out.pdf"))).size() > 0);

    // A page that names a command the program does not have, or a picture nobody made, stops the build.
    writeFile(source + QStringLiteral("en/second.html"), "<h1>Second</h1><!--@cli fly-->\n");
    // Runs again without --images or --pdf after the page names a command the program lacks; the
    // failure text must name the command in quotes.
    QVERIFY(runTool({QStringLiteral("--source"), source, QStringLiteral("--cli"), QStringLiteral(DATELARK_CLI),
                     QStringLiteral("--html"), out})
                .contains(QStringLiteral("\"fly\"")));
    // A picture the images folder does not hold must make the build fail with its path in the
    // message.
    writeFile(source + QStringLiteral("en/second.html"), "<h1>Second</h1><img src=\"images/none.png\" alt=\"x\">\n");
    QVERIFY(runTool({QStringLiteral("--source"), source, QStringLiteral("--cli"), QStringLiteral(DATELARK_CLI),
                     QStringLiteral("--html"), out})
                .contains(QStringLiteral("images/none.png")));
}

// Each row lists the desktop's languages in order of preference and the manual folder expected to
// open.
void TestManual::manualFollowsTheLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("opened");
    QTest::newRow("German desktop") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")} << "de";
    // The underscore form pt_BR must find the folder pt-BR; the next row shows pt-PT does not fall
    // to pt-BR but to English.
    QTest::newRow("Brazilian, underscore") << QStringList{QStringLiteral("pt_BR")} << "pt-BR";
    QTest::newRow("Portuguese of Portugal") << QStringList{QStringLiteral("pt-PT")} << "en";
    QTest::newRow("untranslated, then German") << QStringList{QStringLiteral("fr-FR"), QStringLiteral("de")} << "de";
    QTest::newRow("untranslated") << QStringList{QStringLiteral("ja-JP")} << "en";
    QTest::newRow("none") << QStringList() << "en";
}

void TestManual::manualFollowsTheLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    // The temporary manual has only English, German and Brazilian Portuguese.
    for (const char* language : {"en", "de", "pt-BR"})
        writeFile(dir.filePath(QLatin1String(language) + QStringLiteral("/index.html")), "<p>x</p>");
    QCOMPARE(datelark::ui::manualIndexPath(dir.path(), languages),
             dir.path() + QLatin1Char('/') + opened + QStringLiteral("/index.html"));
}

void TestManual::f1OpensTheManual()
{
    MainFixture f;
    f.start();
    // F1 on the main window must open the English index, since the fixture sets no other language.
    QTest::keyClick(f.main.get(), Qt::Key_F1);
    QCOMPARE(f.opened.size(), 1);
    QCOMPARE(f.opened.first(), QUrl::fromLocalFile(f.app + QStringLiteral("manual/en/index.html")));
    // The contents action opens the manual once more, so two opens are recorded.
    f.trigger("contentsAction");
    QCOMPARE(f.opened.size(), 2);
    f.trigger("helpAction");
    QCOMPARE(f.opened.last(), QUrl::fromLocalFile(f.app + QStringLiteral("Quillmoor Datelark.pdf")));
}

void TestManual::manualInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("opened");
    QTest::newRow("German") << "de"
                            << "de";
    // The fixture writes only English and German manuals, so French falls back to English.
    QTest::newRow("French windows, no French manual") << "fr"
                                                      << "en";
    QTest::newRow("English") << "en"
                             << "en";
}

// Help > Language, not the desktop's language, decides: what the program was started in.
void TestManual::manualInTheChosenLanguage()
{
    QFETCH(QString, chosen);
    QFETCH(QString, opened);
    // The callback writes the manual's index files into the application folder before the program
    // starts.
    MainFixture f([](const QString& app) {
        for (const char* language : {"en", "de"})
            writeFile(app + QStringLiteral("manual/") + QLatin1String(language) + QStringLiteral("/index.html"),
                      "<p>x</p>");
    });
    // The language is stored and its translations installed before start(), so the main window is
    // built in that language.
    QVERIFY(datelark::ui::storeUiLanguage(*f.settings, chosen));
    datelark::ui::installTranslations(datelark::ui::chosenUiLanguage(*f.settings));
    f.start();
    QTest::keyClick(f.main.get(), Qt::Key_F1);
    // The translators are removed and deleted before the comparisons, because a failing QCOMPARE
    // returns at once and would otherwise leave later rows translated.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(f.opened.size(), 1);
    QCOMPARE(f.opened.first(),
             QUrl::fromLocalFile(f.app + QStringLiteral("manual/") + opened + QStringLiteral("/index.html")));
}

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
