#pragma once

#include "util/errors.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Conversions between texts and values: colours, integers, XML text, characters and dates.

namespace datelark {

// Colours are held as 0xRRGGBB. NoColour is the colour choosers' "no colour" value; only its
// low 24 bits reach files, so it is written as white.
using Colour = quint32;
inline constexpr Colour NoColour = 0x1FFFFFFF;

// Colours
QString colorToHex(Colour colour);
QString colorToRgbHex(Colour colour);
Colour hexToColor(const QString& text); // throws ConversionError
bool parseInteger(const QString& text, qint64* value);

// XML text
QString xmlEscape(const QString& text);
// xmlEscape appended to out; a writer of large files saves the temporaries.
void appendXmlEscaped(QString& out, QStringView text, bool dropLineFeeds = false);
// For attribute values: tab, line feed and carriage return also become character references
// (&#9; &#10; &#13;), since a parser turns them into blanks in an attribute value.
QString xmlAttributeEscape(const QString& text);
void appendXmlAttributeEscaped(QString& out, QStringView text);
QString xmlUnescape(const QString& text);

// Characters and dates
QString removeChar(const QString& text, QChar c);
QString replaceChar(const QString& text, QChar c, QChar replacement);
QString trimControl(const QString& text);
QString normalizeDateText(const QString& text);

// Date texts are month/day/year with "/" separators. parseDateText throws ConversionError.
QDate parseDateText(const QString& text);
bool tryParseDateText(const QString& text, QDate* date);
QString formatDateText(const QDate& date); // M/d/yyyy, no leading zeros on month and day
// The last day a date text can name: its year has four digits at most.
inline constexpr QDate lastDateTextDay()
{
    return QDate::fromJulianDay(5373484); // 12/31/9999
}
// True for a month/day/year text that names a real day after lastDateTextDay().
bool isDateTextPastLastDay(const QString& text);

// The list split of the day and month names: "," separates, so do blanks and control
// characters, and a part in double quotes is one item ("" inside stands for one quote).
QStringList splitDelimitedText(const QString& text, QChar delimiter = QLatin1Char(','));

} // namespace datelark
