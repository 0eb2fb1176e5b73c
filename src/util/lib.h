#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <exception>

// Free helpers on text, paths, colours and dates shared by every layer.

namespace datelark {

// The one exception type of the core layers; the top level turns it into a message.
class DatelarkError : public std::exception {
public:
    explicit DatelarkError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    QString message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that should have been a number, colour or date but is not.
class ConversionError : public DatelarkError {
public:
    using DatelarkError::DatelarkError;
};

// Colours are held as 0xRRGGBB. NoColour is the colour choosers' "no colour" value; only its
// low 24 bits reach files, so it is written as white.
using Colour = quint32;
inline constexpr Colour NoColour = 0x1FFFFFFF;

// Paths and folders
QString fileNameOf(const QString& path);
QString baseNameOf(const QString& path);
QString withTrailingSlash(const QString& path);
QString cleanFileName(const QString& text);
QString cleanPath(const QString& text);
QString makeFilePath(const QString& folder, const QString& name, const QString& extension);
QString applicationFolder();
QString documentsFolder();
QString ensureFolder(const QString& path, bool clear);
void deleteFiles(const QString& folder, const QString& mask);
inline constexpr int MaxPathLength = 260;

// Colours
QString colorToHex(Colour colour);
QString colorToRgbHex(Colour colour);
Colour hexToColor(const QString& text); // throws ConversionError
bool parseInteger(const QString& text, qint64* value);

// XML text
QString xmlEscape(const QString& text);
// xmlEscape appended to out; a writer of large files saves the temporaries.
void appendXmlEscaped(QString& out, QStringView text, bool dropLineFeeds = false);
inline QString xmlEscapeWide(const QString& text) { return xmlEscape(text); }
QString xmlUnescape(const QString& text);

// Characters and dates
QString removeChar(const QString& text, QChar c);
QString replaceChar(const QString& text, QChar c, QChar replacement);
QString trimControl(const QString& text);
QString normalizeDateText(const QString& text);

// Date texts are month/day/year with "/" separators. parseDateText throws ConversionError.
QDate parseDateText(const QString& text);
bool tryParseDateText(const QString& text, QDate* date);
QString formatDateText(const QDate& date); // M/d/yyyy, no leading zeros

// Today's date, settable by tests (holidays take the current year, New shows today).
class Clock {
public:
    static QDate today();
    static void setToday(const QDate& date); // an invalid date returns to the real clock
};

} // namespace datelark
