#pragma once

#include "util/conversions.h"

#include <QString>

#include <array>
#include <cstddef>

namespace datelark {

// The kinds of day cell, in the order the calendar file lists them. "Hovered" is the cell
// under the mouse; Today is the current day.
enum class DayKind {
    Day,
    DayHovered,
    SelectedDay,
    DisabledDay,
    Weekend,
    WeekendHovered,
    Today,
    TodayHovered,
    Holiday,
    HolidayHovered,
    EventDay,
    EventDayHovered,
};
inline constexpr std::size_t DayKindCount = 12;

// The prefix of a day kind's attributes in the calendar file ("dayup", "hdayover", ...).
QString dayKindPrefix(DayKind kind);

// The first day of the calendar's weeks.
enum class WeekStart { Sunday, Monday, Saturday };

// The file text of a week start: "sunday", "monday" or "saturday".
QString weekStartText(WeekStart start);
// Reads a file text, in any case; false for anything else.
bool parseWeekStart(const QString& text, WeekStart* start);

// The list the player shows beside the grid: none, the shown month's events, or an agenda of
// the upcoming events in place of the grid.
enum class EventList { None, Month, Upcoming };

// The file text of an event list: "none", "month" or "upcoming".
QString eventListText(EventList list);
// Reads a file text, in any case; false for anything else.
bool parseEventList(const QString& text, EventList* list);

// How many upcoming events the agenda shows before "More events".
struct ListCount {
    static constexpr int Minimum = 1;
    static constexpr int Maximum = 100;
    int value = 10;
    bool operator==(const ListCount&) const = default;
};

// Reads a whole number from 1 to 100; false for anything else.
bool parseListCount(const QString& text, ListCount* count);

// How the player paints one kind of day cell.
struct DayStyle {
    Colour fillColour = 0xFFFFFF;
    int fillAlpha = 100;
    bool gradient = false;
    Colour gradientColour = 0xC0C0C0;
    int gradientAlpha = 100;
    int gradientAngle = 70;
    Colour borderColour = 0x000000;
    bool operator==(const DayStyle&) const = default;
};

// The day-cell styles of a new calendar.
std::array<DayStyle, DayKindCount> defaultDayStyles();

// The calendar-wide settings that are plain values; the document maps each to its attribute.
struct CalendarSettings {
    QString title = QStringLiteral("My Calendar");
    QString language; // a BCP 47 tag for the player's own texts; empty: English, not written
    QString monthNames =
        QStringLiteral("January,February,March,April,May,June,July,August,September,October,November,December");
    QString dayNames = QStringLiteral("Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday");
    QString dateFormat = QStringLiteral("mm/dd/yy");
    WeekStart weekStart = WeekStart::Sunday;
    // What visitors see besides the coloured days
    bool dayTitles = false; // each day cell shows its events' titles
    EventList eventList = EventList::None;
    ListCount listCount;
    int transition = 0; // index of the transition direction in the main window's list
    bool solidBorder = false;
    bool dashedBorder = true;
    Colour borderColour = 0x000000;
    bool embedWithScript = true; // the page embeds the player through swfobject.js
    bool transparent = false;
    // Month and day names
    QString namesFont = QStringLiteral("Arial");
    Colour namesColour = 0x000000;
    // The mouse-over drop-down viewer
    bool showViewer = true;
    QString viewerFont = QStringLiteral("Arial");
    Colour viewerTextColour = 0x000000;
    Colour viewerBackgroundColour = 0xC0C0C0;
    bool showMonthYear = true;
    int dayMax = 3;
    QString defaultTextFont = QStringLiteral("arial");
    Colour defaultTextColour = 0x000000;
    bool defaultTextBold = false;
    bool defaultTextItalic = false;
    int defaultTextSize = 8;
    QString defaultTextAlign = QStringLiteral("center");
    // Style of the title text; nothing in the program sets these.
    QString titleFont;
    Colour titleColour = 0x000000;
    bool titleBold = false;
    bool titleItalic = false;
    int titleSize = 0;
    Colour selectedTextColour = 0x000000;
    Colour disabledTextColour = 0xFFFFFF;
    std::array<DayStyle, DayKindCount> dayStyles = defaultDayStyles();

    const DayStyle& dayStyle(DayKind kind) const { return dayStyles[std::size_t(kind)]; }
    DayStyle& dayStyle(DayKind kind) { return dayStyles[std::size_t(kind)]; }
};

} // namespace datelark
