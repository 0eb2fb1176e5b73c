/*
 * Builds the fixed list of ready-made looks and moves them to and from a document. Classic is
 * taken from a new CalendarSettings and a white background; the other themes come from flat rows,
 * and each row becomes a CalendarTheme with one font and solid borders. applyTheme copies a
 * theme's values into the document's settings and fill colour. matchingTheme compares the
 * document's current values against each theme to find the one it now shows.
 */
#include "document/calendartheme.h"

#include "document/calendardocument.h"

namespace datelark {

namespace {

// A flat theme: one fill and one border colour for each day kind, in the order of DayKind.
struct ThemeRow {
    // name is what findTheme matches, along with caption; font is one text used for the names, the
    // viewer and the day text alike.
    const char* name;
    const char* caption;
    const char* font;
    Colour background, namesColour, textColour, selectedTextColour, disabledTextColour;
    Colour viewerTextColour, viewerBackgroundColour, borderColour;
    // Indexed by DayKind, so the twelve pairs must stay in the enum's order.
    struct {
        Colour fill, border;
    } cells[DayKindCount];
};

// Every day number stays at 4.5:1 or more against its cell (WCAG AA), the High Contrast theme
// at 7:1 or more.
const ThemeRow themeRows[] = {
    {"clean",
     "Clean",
     "Helvetica, Arial, sans-serif",
     0xFFFFFF,
     0x1F2937,
     0x1F2937,
     0xFFFFFF,
     0x6B7280,
     0xF9FAFB,
     0x1F2937,
     0xD1D5DB,
     {{0xFFFFFF, 0xE5E7EB},
      {0xF3F4F6, 0x9CA3AF}, // day
      {0x2563EB, 0x1D4ED8},
      {0xF9FAFB, 0xF3F4F6}, // selected, disabled
      {0xF8FAFC, 0xE5E7EB},
      {0xF1F5F9, 0x9CA3AF}, // weekend
      {0xFEF3C7, 0xF59E0B},
      {0xFDE68A, 0xD97706}, // today
      {0xFEE2E2, 0xFCA5A5},
      {0xFECACA, 0xEF4444}, // holiday
      {0xDBEAFE, 0x93C5FD},
      {0xBFDBFE, 0x3B82F6}}}, // event day
    {"dark",
     "Dark",
     "Verdana, Geneva, sans-serif",
     0x111827,
     0xE5E7EB,
     0xF3F4F6,
     0x0B1220,
     0x9CA3AF,
     0xF3F4F6,
     0x030712,
     0x374151,
     {{0x1F2937, 0x374151},
      {0x2B3647, 0x60A5FA},
      {0x60A5FA, 0x93C5FD},
      {0x161E2B, 0x1F2937},
      {0x1A2332, 0x374151},
      {0x273244, 0x60A5FA},
      {0x4A3B0B, 0xF59E0B},
      {0x5C4A10, 0xFBBF24},
      {0x4C1D2A, 0xF87171},
      {0x5F2535, 0xFCA5A5},
      {0x1E3A5F, 0x3B82F6},
      {0x264B7A, 0x93C5FD}}},
    {"high-contrast",
     "High Contrast",
     "Verdana, Geneva, sans-serif",
     0x000000,
     0xFFFFFF,
     0xFFFFFF,
     0x000000,
     0xC0C0C0,
     0x000000,
     0xFFFF00,
     0xFFFFFF,
     {{0x000000, 0xFFFFFF},
      {0x000000, 0xFFFF00},
      {0xFFFF00, 0xFFFF00},
      {0x000000, 0x808080},
      {0x1C1C1C, 0xFFFFFF},
      {0x1C1C1C, 0xFFFF00},
      {0x003333, 0x00FFFF},
      {0x004D4D, 0xFFFF00},
      {0x4D0000, 0xFF6666},
      {0x660000, 0xFFFF00},
      {0x000066, 0x66B2FF},
      {0x000099, 0xFFFF00}}},
    {"violet",
     "Violet",
     "Trebuchet MS, Helvetica, sans-serif",
     0xFFFFFF,
     0x6D28D9,
     0x1E1B4B,
     0xFFFFFF,
     0x6B7280,
     0xFFFFFF,
     0x6D28D9,
     0x6D28D9,
     {{0xFFFFFF, 0xEDE9FE},
      {0xF5F3FF, 0x8B5CF6},
      {0x6D28D9, 0x5B21B6},
      {0xFAFAFA, 0xF4F4F5},
      {0xFAF5FF, 0xEDE9FE},
      {0xF3E8FF, 0x8B5CF6},
      {0xDDD6FE, 0x6D28D9},
      {0xC4B5FD, 0x5B21B6},
      {0xFFE4E6, 0xFB7185},
      {0xFECDD3, 0xE11D48},
      {0xFAE8FF, 0xD946EF},
      {0xF5D0FE, 0xC026D3}}},
};

// The values of everything a theme sets, under no name.
CalendarTheme lookOf(const CalendarSettings& s, Colour background)
{
    // Name and caption stay empty, so two looks compare equal on their values alone.
    CalendarTheme t;
    t.background = background;
    t.namesFont = s.namesFont;
    t.namesColour = s.namesColour;
    t.viewerFont = s.viewerFont;
    t.viewerTextColour = s.viewerTextColour;
    t.viewerBackgroundColour = s.viewerBackgroundColour;
    t.textFont = s.defaultTextFont;
    t.textColour = s.defaultTextColour;
    t.selectedTextColour = s.selectedTextColour;
    t.disabledTextColour = s.disabledTextColour;
    t.solidBorder = s.solidBorder;
    t.dashedBorder = s.dashedBorder;
    t.borderColour = s.borderColour;
    t.dayStyles = s.dayStyles;
    return t;
}

CalendarTheme themeOf(const ThemeRow& row)
{
    CalendarTheme t;
    t.name = QString::fromLatin1(row.name);
    t.caption = QString::fromLatin1(row.caption);
    t.background = row.background;
    t.namesFont = t.viewerFont = t.textFont = QString::fromLatin1(row.font);
    t.namesColour = row.namesColour;
    t.viewerTextColour = row.viewerTextColour;
    t.viewerBackgroundColour = row.viewerBackgroundColour;
    t.textColour = row.textColour;
    t.selectedTextColour = row.selectedTextColour;
    t.disabledTextColour = row.disabledTextColour;
    // Every row theme gets a solid, undashed border.
    t.solidBorder = true;
    t.dashedBorder = false;
    t.borderColour = row.borderColour;
    for (std::size_t k = 0; k < DayKindCount; ++k) {
        // Flat cells; the unused gradient colour is set too, so that a theme's file does not
        // depend on what the calendar had before.
        DayStyle& style = t.dayStyles[k];
        // The reset gives each cell DayStyle's default alphas and angle, so nothing of an earlier
        // style carries over.
        style = DayStyle();
        style.fillColour = row.cells[k].fill;
        style.gradient = false;
        style.gradientColour = row.cells[k].fill;
        style.borderColour = row.cells[k].border;
    }
    return t;
}

} // namespace

const QList<CalendarTheme>& calendarThemes()
{
    // Built once, on the first call; the returned reference and the pointers that findTheme and
    // matchingTheme hand out into this list stay valid for the rest of the run.
    static const QList<CalendarTheme> themes = [] {
        // What a new calendar has; its background is the document's, white.
        CalendarTheme classic = lookOf(CalendarSettings(), 0xFFFFFF);
        classic.name = QStringLiteral("classic");
        classic.caption = QStringLiteral("Classic");
        // Classic goes first, and matchingTheme returns the first theme that matches.
        QList<CalendarTheme> list{classic};
        for (const ThemeRow& row : themeRows)
            list << themeOf(row);
        return list;
    }();
    return themes;
}

const CalendarTheme* findTheme(const QString& name)
{
    // Surrounding spaces and case are ignored, so " HIGH-CONTRAST" and "High Contrast" find the
    // same theme.
    const QString wanted = name.trimmed();
    for (const CalendarTheme& theme : calendarThemes()) {
        if (wanted.compare(theme.name, Qt::CaseInsensitive) == 0 ||
            wanted.compare(theme.caption, Qt::CaseInsensitive) == 0)
            return &theme;
    }
    return nullptr;
}

void applyTheme(CalendarDocument& document, const CalendarTheme& theme)
{
    // The background goes through the document's setter; every other value is written straight
    // into its settings.
    document.setFillColour(theme.background);
    CalendarSettings& s = document.settings();
    s.namesFont = theme.namesFont;
    s.namesColour = theme.namesColour;
    s.viewerFont = theme.viewerFont;
    s.viewerTextColour = theme.viewerTextColour;
    s.viewerBackgroundColour = theme.viewerBackgroundColour;
    s.defaultTextFont = theme.textFont;
    s.defaultTextColour = theme.textColour;
    s.selectedTextColour = theme.selectedTextColour;
    s.disabledTextColour = theme.disabledTextColour;
    s.solidBorder = theme.solidBorder;
    s.dashedBorder = theme.dashedBorder;
    s.borderColour = theme.borderColour;
    s.dayStyles = theme.dayStyles;
}

CalendarTheme currentLook(const CalendarDocument& document)
{
    return lookOf(document.settings(), document.fillColour());
}

const CalendarTheme* matchingTheme(const CalendarDocument& document)
{
    // Each candidate's name and caption are copied into the look before the comparison, so only
    // the values decide; for example, an untouched new calendar matches Classic.
    CalendarTheme look = currentLook(document);
    for (const CalendarTheme& theme : calendarThemes()) {
        look.name = theme.name;
        look.caption = theme.caption;
        if (look == theme)
            return &theme;
    }
    return nullptr;
}

} // namespace datelark
