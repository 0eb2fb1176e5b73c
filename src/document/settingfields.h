#pragma once

// Where each calendar-element attribute is kept: the one table of names and members that the
// writer, the reader and the command line share.
#include "document/calendarsettings.h"

#include <QString>

#include <type_traits>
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

// The file a media setting names: it lies in the calendar's folder, and the document keeps its
// source apart (undo and the command line handle the two together).
enum class SettingMedia { None, Picture, Sound };

// A setting whose store does more than keep the value, reached through the document; its
// text is in file form.
struct DocumentSetting {
    QString (*text)(const CalendarDocument&);
    void (*setText)(CalendarDocument&, const QString&);
    SettingMedia media = SettingMedia::None;
};

using SettingField = std::variant<SettingRef<bool>, SettingRef<int>, SettingRef<Colour>, SettingRef<QString>,
                                  SettingRef<WeekStart>, SettingRef<EventList>, SettingRef<ListCount>, DocumentSetting>;

// The field of a calendar attribute; null for an unknown name.
const SettingField* settingField(const QString& name);

// The media a calendar attribute names; None for any other attribute and an unknown name.
SettingMedia settingMedia(const QString& name);

// Calls onValue with the member of settings that field names, or onDocument with field when
// the document keeps the setting; both return the same type.
template <typename Settings, typename OnValue, typename OnDocument>
decltype(auto) visitSetting(const SettingField& field, Settings& settings, OnValue&& onValue, OnDocument&& onDocument)
{
    return std::visit(
        [&](const auto& f) -> decltype(auto) {
            if constexpr (std::is_same_v<std::decay_t<decltype(f)>, DocumentSetting>)
                return onDocument(f);
            else
                return onValue(f.in(settings));
        },
        field);
}

} // namespace datelark
