/*
 * Keeps a fixed table of calendar language tags with their own names, and matches typed text or
 * stored tags against it. calendarLanguages builds the tag list once, in table order, and every
 * lookup scans that list. applyCalendarLanguage takes month names, day names and a
 * day-or-month-first order from Qt's locale data for the chosen tag.
 */
#include "document/calendarlanguage.h"

#include "document/calendarsettings.h"

#include <QLocale>

namespace datelark {

namespace {

struct Language {
    const char* tag;
    const char* name; // UTF-8
};

// Table order is the list order, so "en" comes first; tags are ASCII and read as Latin-1, while
// names are read as UTF-8.
const Language Languages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pt-BR", "Português (Brasil)"},
    {"pl", "Polski"},
    {"ja", "日本語"},
};

} // namespace

const QStringList& calendarLanguages()
{
    static const QStringList tags = [] {
        QStringList t;
        for (const Language& l : Languages)
            t << QString::fromLatin1(l.tag);
        return t;
    }();
    return tags;
}

QString calendarLanguageName(const QString& tag)
{
    for (const Language& l : Languages) {
        if (tag == QLatin1String(l.tag))
            return QString::fromUtf8(l.name);
    }
    // An unknown tag is shown as itself.
    return tag;
}

QString knownCalendarLanguage(const QString& text)
{
    for (const QString& tag : calendarLanguages()) {
        if (text.trimmed().compare(tag, Qt::CaseInsensitive) == 0)
            return tag;
    }
    return QString();
}

QString calendarLanguageFor(const QString& tag)
{
    // Only the part before the first hyphen counts: "pt-PT" and "pt" both give "pt-BR", and
    // "de-AT" gives "de"; an empty tag matches nothing.
    const QString primary = tag.trimmed().section(u'-', 0, 0);
    for (const QString& known : calendarLanguages()) {
        if (known.section(u'-', 0, 0).compare(primary, Qt::CaseInsensitive) == 0)
            return known;
    }
    return QString();
}

void applyCalendarLanguage(CalendarSettings& settings, const QString& tag)
{
    const QLocale locale(tag);
    QStringList months, days;
    for (int m = 1; m <= 12; ++m)
        months << locale.standaloneMonthName(m, QLocale::LongFormat);
    // The file lists the days from Sunday, Qt's day 7.
    for (int d : {7, 1, 2, 3, 4, 5, 6})
        days << locale.standaloneDayName(d, QLocale::LongFormat);
    // The calendar orders dates month first or day first; a year-first order (Japanese) keeps
    // the month before the day.
    const QString order = locale.dateFormat(QLocale::ShortFormat);
    // For "dd.MM.yy", 'd' at 0 comes before 'M' at 3, so the day comes first; for Japanese
    // "yyyy/MM/dd", 'd' at 8 follows 'M' at 5, so the month comes first; a format without 'M' also
    // gives month first.
    const bool dayFirst = order.indexOf(u'd') >= 0 && order.indexOf(u'd') < order.indexOf(u'M');
    settings.language = tag;
    settings.monthNames = months.join(u',');
    settings.dayNames = days.join(u',');
    settings.dateFormat = dayFirst ? QStringLiteral("dd/mm/yy") : QStringLiteral("mm/dd/yy");
}

} // namespace datelark
