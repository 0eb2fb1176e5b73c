#pragma once

// Ready-made looks for the whole calendar. A theme is never stored as such: applying one sets
// the stored colours, fonts and border, which the user may change further.
#include "document/calendarsettings.h"
#include "util/conversions.h"

#include <QList>
#include <QString>

#include <array>

namespace datelark {

class CalendarDocument;

// Everything a theme sets. The day numbers of every day kind but the selected and the
// disabled day are drawn in textColour.
struct CalendarTheme {
    QString name;    // as the command line takes it: "high-contrast"
    QString caption; // as the Color Settings window lists it: "High Contrast"
    Colour background = 0xFFFFFF;
    QString namesFont;
    Colour namesColour = 0x000000;
    QString viewerFont;
    Colour viewerTextColour = 0x000000;
    Colour viewerBackgroundColour = 0xC0C0C0;
    QString textFont;
    Colour textColour = 0x000000;
    Colour selectedTextColour = 0x000000;
    Colour disabledTextColour = 0xFFFFFF;
    bool solidBorder = false;
    bool dashedBorder = true;
    Colour borderColour = 0x000000;
    std::array<DayStyle, DayKindCount> dayStyles = defaultDayStyles();

    bool operator==(const CalendarTheme&) const = default;
};

// Every theme, "Classic" (the look of a new calendar) first.
const QList<CalendarTheme>& calendarThemes();
// The theme of a name or a caption, in any case; null for none.
const CalendarTheme* findTheme(const QString& name);
// Sets every colour, font and border setting of the theme.
void applyTheme(CalendarDocument& document, const CalendarTheme& theme);
// The document's values of everything a theme sets, under no name.
CalendarTheme currentLook(const CalendarDocument& document);
// The theme whose settings the document has now; null when it matches none.
const CalendarTheme* matchingTheme(const CalendarDocument& document);

} // namespace datelark
