#pragma once

// Where each calendar-element attribute is kept: the one table of names and members that the
// writer, the reader and the command line share.
#include "calendarsettings.h"

#include <QString>

#include <variant>

namespace datelark {

class CalendarDocument;

// A plain value of the settings: a member of CalendarSettings or of one day kind's style.
template <typename T> struct SettingRef {
    T CalendarSettings::*member = nullptr;
    T DayStyle::*styleMember = nullptr;
    DayKind kind = DayKind::Day;

    T& in(CalendarSettings& settings) const { return member ? settings.*member : settings.dayStyle(kind).*styleMember; }
    const T& in(const CalendarSettings& settings) const
    {
        return member ? settings.*member : settings.dayStyle(kind).*styleMember;
    }
};

// A setting whose store does more than keep the value, reached through the document; its
// text is in file form.
struct DocumentSetting {
    QString (*text)(const CalendarDocument&);
    void (*setText)(CalendarDocument&, const QString&);
};

using SettingField = std::variant<SettingRef<bool>, SettingRef<int>, SettingRef<Colour>, SettingRef<QString>,
                                  SettingRef<WeekStart>, SettingRef<EventList>, SettingRef<ListCount>, DocumentSetting>;

// The field of a calendar attribute; null for an unknown name.
const SettingField* settingField(const QString& name);

} // namespace datelark
