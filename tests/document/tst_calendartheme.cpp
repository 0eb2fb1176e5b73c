/*
 * Tests the built-in calendar themes. It checks lookup in the theme table by name or caption, and
 * that applying a theme gives the same document whatever the calendar held before. It also checks
 * that matchingTheme recognises a theme again after a save and load, and that every theme except
 * classic keeps readable text contrast in each day-cell state. The local helpers compute contrast
 * with the WCAG 2 formulas on colours packed as red, green and blue bytes.
 */
#include "document/calendardocument.h"
#include "document/calendartheme.h"

#include "testhost.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace datelark;

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(Colour c)
{
    // Turns one 0–255 channel into linear light: the curve is straight below 0.03928 and a 2.4
    // power above it, so 255 gives 1.0 and 0 gives 0.
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // Red is taken from bits 16–23, green from 8–15 and blue from 0–7; the weights add up to 1, so
    // white gives a luminance of 1.0.
    return 0.2126 * channel(int(c >> 16) & 0xFF) + 0.7152 * channel(int(c >> 8) & 0xFF) +
           0.0722 * channel(int(c) & 0xFF);
}

double contrast(Colour a, Colour b)
{
    const double x = luminance(a), y = luminance(b);
    // The lighter colour goes on top and each side gets 0.05, so the ratio runs from 1 for equal
    // colours to 21 for black on white (1.05 / 0.05).
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The day number's colour in a cell of the kind, as the player draws it.
Colour textColourOn(const CalendarTheme& theme, DayKind kind)
{
    if (kind == DayKind::SelectedDay)
        return theme.selectedTextColour;
    if (kind == DayKind::DisabledDay)
        return theme.disabledTextColour;
    return theme.textColour;
}

} // namespace

class TestThemes : public DocumentTest {
    Q_OBJECT
public:
    // Roots the test's application folders in the temporary directory, which is removed along with
    // the test object.
    TestThemes() { m_folders = AppFolders::forApplicationFolder(m_dir.path()); }

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void theTable();
    void classicIsANewCalendar();
    void themesSurviveTheFile_data();
    void themesSurviveTheFile();
    void contrastInEveryCellState_data();
    void contrastInEveryCellState();
};

void TestThemes::theTable()
{
    const QList<CalendarTheme>& themes = calendarThemes();
    QVERIFY(themes.size() >= 5);
    QCOMPARE(themes.first().caption, "Classic");
    // Each is found by its own name and caption only, whatever the case.
    for (const CalendarTheme& theme : themes) {
        QCOMPARE(findTheme(theme.name), &theme);
        // The padding and upper case show that lookup trims and ignores case for captions as well
        // as names.
        QCOMPARE(findTheme(" " + theme.caption.toUpper() + " "), &theme);
    }
    QCOMPARE(findTheme("sepia"), nullptr);
    QCOMPARE(findTheme(QString()), nullptr);
}

void TestThemes::classicIsANewCalendar()
{
    auto doc = fresh();
    const QString newFile = doc->toXml();
    // A document straight from fresh() must already count as the classic theme.
    QCOMPARE(matchingTheme(*doc), findTheme("classic"));
    applyTheme(*doc, *findTheme("dark"));
    QCOMPARE(matchingTheme(*doc), findTheme("dark"));
    QVERIFY(doc->toXml() != newFile);
    // One style edit that dark does not carry is enough to make no theme match.
    doc->settings().dayStyle(DayKind::WeekendHovered).borderColour = 0x123456;
    QCOMPARE(matchingTheme(*doc), nullptr);
    applyTheme(*doc, *findTheme("classic"));
    // Reapplying classic must restore the new-file text exactly, so classic sets back everything
    // dark changed.
    QCOMPARE(doc->toXml(), newFile);
}

void TestThemes::themesSurviveTheFile_data()
{
    QTest::addColumn<QString>("name");
    for (const CalendarTheme& theme : calendarThemes())
        QTest::newRow(qPrintable(theme.name)) << theme.name;
}

void TestThemes::themesSurviveTheFile()
{
    QFETCH(QString, name);
    const CalendarTheme* theme = findTheme(name);
    QVERIFY(theme);
    auto doc = fresh();
    // Whatever the calendar had before, the theme gives the same file.
    for (DayStyle& style : doc->settings().dayStyles) {
        // Every field flipped here is one the theme must overwrite; if it doesn't, the comparison
        // with a clean document below fails.
        style.gradient = !style.gradient;
        style.gradientColour = 0x010203;
        style.fillAlpha = 30;
    }
    doc->settings().solidBorder = false;
    doc->settings().dashedBorder = false;
    applyTheme(*doc, *theme);
    auto clean = fresh();
    applyTheme(*clean, *theme);
    QCOMPARE(doc->toXml(), clean->toXml());

    const QString path = m_dir.filePath(name + ".xml");
    // The round trip through a file checks that the theme is still recognised after saving and
    // loading.
    touch(path, doc->toXml().toUtf8());
    auto back = fresh();
    back->loadFromFile(path);
    QCOMPARE(matchingTheme(*back), theme);
}

void TestThemes::contrastInEveryCellState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // Classic keeps the old look (black on blue event days); every newer theme is readable.
    for (const CalendarTheme& theme : calendarThemes()) {
        if (theme.name == QLatin1String("classic"))
            continue;
        for (std::size_t k = 0; k < DayKindCount; ++k)
            QTest::addRow("%s %s", qPrintable(theme.name), qPrintable(dayKindPrefix(DayKind(k))))
                << theme.name << int(k);
    }
    // The high-contrast theme must exist, because its stricter 7.0 threshold is chosen by its
    // name.
    QVERIFY(findTheme("high-contrast"));
}

void TestThemes::contrastInEveryCellState()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    const CalendarTheme& theme = *findTheme(name);
    const DayStyle& cell = theme.dayStyles[std::size_t(kind)];
    // Every cell must be fully opaque, so the text is judged against its fill alone.
    QCOMPARE(cell.fillAlpha, 100);
    QList<Colour> fills{cell.fillColour};
    // With a gradient, both ends of it must pass on their own.
    if (cell.gradient)
        fills << cell.gradientColour;
    // 4.5 is the WCAG AA minimum for normal text and 7.0 the AAA minimum.
    const double minimum = name == QLatin1String("high-contrast") ? 7.0 : 4.5;
    for (Colour fill : fills) {
        const double ratio = contrast(textColourOn(theme, DayKind(kind)), fill);
        // On failure the message shows the ratio that was reached.
        QVERIFY2(ratio >= minimum, qPrintable(QString::number(ratio)));
    }
    // The names, the lists beside the grid and the drop-down are text on the theme's own
    // backgrounds.
    QVERIFY(contrast(theme.namesColour, theme.background) >= minimum);
    QVERIFY(contrast(theme.textColour, theme.background) >= minimum);
    QVERIFY(contrast(theme.viewerTextColour, theme.viewerBackgroundColour) >= minimum);
}

QTEST_GUILESS_MAIN(TestThemes)
#include "tst_calendartheme.moc"
