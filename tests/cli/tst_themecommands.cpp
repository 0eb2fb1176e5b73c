/*
 * Runs the tool's theme command as a user would: listing the themes, applying one to a calendar
 * file and reading the result back through info, and refusing bad calls. Each test works on
 * calendar files in one shared temporary folder. The refusal rows check that a refused call leaves
 * the file's bytes as they were and creates no file where none existed.
 */
#include "clirun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives empty bytes for a file that cannot be read.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestThemeCommand : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void listsEveryTheme();
    void themeSetsTheStoredColoursAndClassicRestoresANewFile();
    void refused_data();
    void refused();
};

void TestThemeCommand::listsEveryTheme()
{
    const Run r = cli({"theme", "--list"});
    QCOMPARE(r.code, 0);
    // One line per theme, as name, tab, caption, in order of name.
    QCOMPARE(r.out, QString("classic\tClassic\nclean\tClean\ndark\tDark\nhigh-contrast\tHigh Contrast\n"
                            "violet\tViolet\n"));
}

void TestThemeCommand::themeSetsTheStoredColoursAndClassicRestoresANewFile()
{
    const QString file = m_dir.filePath("themed.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    // The bytes of a brand-new file, which applying classic must later reproduce exactly.
    const QByteArray fresh = contentOf(file);
    QCOMPARE(cli({"set", file, "calendarlabel=Club", "weekstart=monday"}).code, 0);
    // By its caption as well as its name, in any case.
    QCOMPARE(cli({"theme", file, "High contrast"}).code, 0);
    const QString info = cli({"info", file}).out;
    // A theme sets colours, fonts and borders, while the label and week start set earlier must
    // survive it.
    for (const char* line :
         {"bkfillclr=0x000000\n", "dayupbkfillclr=0x000000\n", "dayupbkbdrcolor=0xFFFFFF\n",
          "dayselbkfillclr=0xFFFF00\n", "defaulttextcolor=0xFFFFFF\n", "selectedtextcolor=0x000000\n",
          "bordersolid=t\n", "borderdashed=f\n", "bordercolor=0xFFFFFF\n",
          "titleformatfont=Verdana, Geneva, sans-serif\n", "eventupbkdogradient=f\n",
          // What is no colour, font or border stays.
          "calendarlabel=Club\n", "weekstart=monday\n"})
        QVERIFY2(info.contains(QLatin1String(line)), line);
    // The theme is not stored by name.
    QVERIFY(!contentOf(file).contains("high-contrast"));
    // Classic is the look of a new calendar, byte for byte.
    QCOMPARE(cli({"set", file, "calendarlabel=My Calendar", "weekstart=sunday"}).code, 0);
    QCOMPARE(cli({"theme", file, "classic"}).code, 0);
    // This holds only because the label and week start were set back first, since a theme leaves
    // them alone.
    QCOMPARE(contentOf(file), fresh);
}

void TestThemeCommand::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // "FILE" and "NOFILE" stand in for paths and are replaced in refused().
    QTest::newRow("unknown theme") << QStringList{"theme", "FILE", "sepia"} << 1
                                   << "There is no theme \"sepia\"; the themes are classic, clean, dark, "
                                      "high-contrast, violet.";
    QTest::newRow("no theme") << QStringList{"theme", "FILE"} << 2 << "usage: datelark-cli theme FILE NAME";
    QTest::newRow("list and a file") << QStringList{"theme", "--list", "FILE"} << 2 << "--list takes no file";
    QTest::newRow("missing file") << QStringList{"theme", "NOFILE", "dark"} << 1 << "No calendar file";
}

void TestThemeCommand::refused()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const QString file = m_dir.filePath("refused.xml");
    QFile::remove(file);
    QCOMPARE(cli({"new", file}).code, 0);
    const QByteArray before = contentOf(file);
    // "NOFILE" is replaced first because it contains "FILE". Replacing "FILE" first would turn it
    // into "NO" followed by the calendar's path.
    args.replaceInStrings("NOFILE", m_dir.filePath("none.xml"));
    args.replaceInStrings("FILE", file);
    const Run r = cli(args);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(contentOf(file), before);
    // The missing-file row must not create the file it asked for.
    QVERIFY(!QFile::exists(m_dir.filePath("none.xml")));
}

QTEST_GUILESS_MAIN(TestThemeCommand)
#include "tst_themecommands.moc"
