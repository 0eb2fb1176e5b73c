#pragma once

// The languages the player speaks to a calendar's visitors, and what choosing one sets.
#include <QStringList>

namespace datelark {

struct CalendarSettings;

// The BCP 47 tags the calendar's language attribute may be set to, English first.
const QStringList& calendarLanguages();
// The language of a tag of calendarLanguages() in its own words ("Deutsch").
QString calendarLanguageName(const QString& tag);
// The tag of calendarLanguages() written as text in any case ("PT-br"); empty for none.
QString knownCalendarLanguage(const QString& text);
// The tag of calendarLanguages() whose texts a stored tag gets ("de-AT" German, "pt"
// Brazilian Portuguese), as the player chooses them; empty for none.
QString calendarLanguageFor(const QString& tag);
// Sets the language (a tag of calendarLanguages()) and, from its own names, the month names,
// the day names and the date format.
void applyCalendarLanguage(CalendarSettings& settings, const QString& tag);

} // namespace datelark
