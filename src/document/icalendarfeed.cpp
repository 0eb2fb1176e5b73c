// The bytes of an iCalendar feed, checked and prepared before libical parses them.
#include "document/icalendarfeed.h"

#include "document/icalendarimport.h"
#include "util/coretext.h"
#include "util/errors.h"

#include <QDir>
#include <QFile>

namespace datelark {

[[noreturn]] void notICalendarFeed(const QString& fileName, const QString& why)
{
    throw DatelarkError(datelark::CoreText::tr("\"%1\" is not an iCalendar file: %2. Nothing was imported.")
                            .arg(QDir::toNativeSeparators(fileName), why));
}

namespace {

[[noreturn]] void tooLarge(const QString& fileName, const QString& why)
{
    throw DatelarkError(datelark::CoreText::tr("\"%1\" is too large to import: %2. Nothing was imported.")
                            .arg(QDir::toNativeSeparators(fileName), why));
}

[[noreturn]] void tooManyBytes(const QString& fileName)
{
    tooLarge(fileName, datelark::CoreText::tr("it is larger than %L1 MB").arg(MaxICalendarFeedBytes / (1024 * 1024)));
}

// One pass counts the lines, checks that each content line is UTF-8 (a fold may split a
// character, as long as the unfolded line is whole) and folds long physical lines, which
// libical reads in time growing with their square.
QByteArray foldedFeed(const QByteArray& bytes, const QString& fileName)
{
    constexpr qsizetype FoldEvery = 4096;
    const auto badLine = [&](int line) {
        notICalendarFeed(fileName, datelark::CoreText::tr("line %L1 is not valid UTF-8 text").arg(line));
    };
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / FoldEvery * 3 + 16);
    int line = 1;
    qsizetype lineLength = 0;
    int pending = 0;               // continuation bytes still to come
    uchar low = 0x80, high = 0xBF; // the range of the next continuation byte
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = uchar(bytes.at(i));
        if (c == '\n') {
            const bool folded = i + 1 < n && (bytes.at(i + 1) == ' ' || bytes.at(i + 1) == '\t');
            if (pending && !folded)
                badLine(line);
            if (++line > MaxICalendarFeedLines)
                tooLarge(fileName, datelark::CoreText::tr("it has more than %L1 lines").arg(MaxICalendarFeedLines));
            lineLength = 0;
            out += char(c);
            continue;
        }
        if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n') {
            out += char(c);
            continue;
        }
        if (pending && lineLength == 0 && (c == ' ' || c == '\t')) {
            out += char(c); // the fold's own space, inside a character split by it
            lineLength = 1;
            continue;
        }
        if (pending) {
            if (c < low || c > high)
                badLine(line);
            --pending;
            low = 0x80;
            high = 0xBF;
        } else if (c >= 0x80) {
            if (c >= 0xC2 && c <= 0xDF) {
                pending = 1;
            } else if (c >= 0xE0 && c <= 0xEF) {
                pending = 2;
                if (c == 0xE0)
                    low = 0xA0; // no overlong forms
                else if (c == 0xED)
                    high = 0x9F; // no surrogates
            } else if (c >= 0xF0 && c <= 0xF4) {
                pending = 3;
                if (c == 0xF0)
                    low = 0x90;
                else if (c == 0xF4)
                    high = 0x8F; // nothing past U+10FFFF
            } else {
                badLine(line);
            }
        }
        // Folded between characters only; the line numbers stay those of the file.
        if (lineLength >= FoldEvery && !pending && c < 0x80) {
            out += "\r\n ";
            lineLength = 1;
        }
        out += char(c);
        ++lineLength;
    }
    if (pending)
        badLine(line);
    return out;
}

} // namespace

QByteArray preparedICalendarFeed(const QByteArray& feed, const QString& fileName)
{
    if (feed.size() > MaxICalendarFeedBytes)
        tooManyBytes(fileName);
    QByteArray bytes = feed;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.contains('\0'))
        notICalendarFeed(fileName, datelark::CoreText::tr("it holds null characters"));
    const QByteArray head = bytes.trimmed().left(15).toUpper();
    if (head != "BEGIN:VCALENDAR")
        notICalendarFeed(fileName, datelark::CoreText::tr("it does not begin with BEGIN:VCALENDAR"));
    if (!bytes.toUpper().contains("END:VCALENDAR"))
        notICalendarFeed(fileName, datelark::CoreText::tr("it ends before END:VCALENDAR (is it cut short?)"));
    return foldedFeed(bytes, fileName);
}

QByteArray readICalendarFeedFile(const QString& path)
{
    if (path.isEmpty())
        throw DatelarkError(datelark::CoreText::tr("Cannot read the iCalendar file: its name is empty."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatelarkError(
            datelark::CoreText::tr("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    // Asked before reading: a feed of gigabytes is never held in memory.
    if (file.size() > MaxICalendarFeedBytes)
        tooManyBytes(path);
    const QByteArray bytes = file.read(MaxICalendarFeedBytes + 1);
    if (bytes.size() > MaxICalendarFeedBytes)
        tooManyBytes(path);
    return bytes;
}

} // namespace datelark
