/*
 * Converts between user or file text and values: colours by name or number, integers in decimal or
 * hexadecimal, XML escaping, and month/day/year date texts, plus a splitter for delimited lists.
 * hexToColor builds on parseInteger. The escaping entry points share one scanner that appends
 * unchanged runs in one piece. parseDateText wraps tryParseDateText, whose two-digit years depend
 * on Clock::today(). Bad input either makes the try forms return false or throws ConversionError
 * with a translatable message.
 */
#include "util/conversions.h"

#include "util/clock.h"
#include "util/coretext.h"
#include "util/errors.h"

namespace datelark {

// Strips every character at or below U+0020 (blanks and ASCII controls) from both ends; text made
// only of such characters comes back empty.
QString trimControl(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(start, end - start);
}
// Keeps only the low 24 bits, zero-padded to six upper-case digits: 0x00FF00 gives "00FF00", and
// NoColour gives "FFFFFF".
QString colorToRgbHex(Colour colour)
{
    return QStringLiteral("%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

QString colorToHex(Colour colour)
{
    return QStringLiteral("0x") + colorToRgbHex(colour);
}

// Accepts an optional sign, then "$", "x" or "0x" for hexadecimal, then at least one digit.
// Decimal spans -2147483648 to 2147483647. Hexadecimal may fill 32 bits and is read as a signed
// 32-bit value, so "0xFFFFFFFF" gives -1. Any other character, an empty number or an overflow
// returns false and leaves *value untouched.
bool parseInteger(const QString& text, qint64* value)
{
    QStringView s(text);
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    int base = 10;
    if (s.startsWith(u'$') || s.startsWith(u'x') || s.startsWith(u'X')) {
        base = 16;
        s = s.mid(1);
    } else if (s.startsWith(u"0x") || s.startsWith(u"0X")) {
        base = 16;
        s = s.mid(2);
    }
    if (s.isEmpty())
        return false;
    quint64 result = 0;
    for (QChar c : s) {
        // Letters a to f count only in hexadecimal; any other character gives -1 and fails the
        // check below.
        const int digit = c.isDigit() ? c.digitValue()
                          : (base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
                              ? c.toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0 || digit >= base)
            return false;
        result = result * base + digit;
        // Hexadecimal may fill all 32 bits (colours); decimal stays within a signed integer.
        if (result > (base == 16 ? 0xFFFFFFFFull : 0x80000000ull))
            return false;
    }
    // The loop lets 0x80000000 through for decimal so that "-2147483648" is accepted; without a
    // minus sign it is one too many.
    if (base == 10 && !negative && result > 0x7FFFFFFFull)
        return false;
    qint64 v = base == 16 ? static_cast<qint64>(static_cast<qint32>(static_cast<quint32>(result)))
                          : static_cast<qint64>(result);
    if (negative)
        v = -v;
    // A negated hexadecimal value wraps like the 32 bits it fills: "-0x80000000" is the lowest
    // integer, not one beyond the highest.
    *value = base == 16 ? static_cast<qint64>(static_cast<qint32>(static_cast<quint32>(v))) : v;
    return true;
}

// Names are tried first, without regard to case ("CLRED" gives 0xFF0000). Otherwise the text is
// read as an integer whose 32 bits are kept as they are, so "-1" gives 0xFFFFFFFF.
Colour hexToColor(const QString& text)
{
    struct Named {
        const char16_t* name;
        Colour rgb;
    };
    static const Named names[] = {
        {u"clBlack", 0x000000},      {u"clMaroon", 0x800000},  {u"clGreen", 0x008000}, {u"clOlive", 0x808000},
        {u"clNavy", 0x000080},       {u"clPurple", 0x800080},  {u"clTeal", 0x008080},  {u"clGray", 0x808080},
        {u"clSilver", 0xC0C0C0},     {u"clRed", 0xFF0000},     {u"clLime", 0x00FF00},  {u"clYellow", 0xFFFF00},
        {u"clBlue", 0x0000FF},       {u"clFuchsia", 0xFF00FF}, {u"clAqua", 0x00FFFF},  {u"clWhite", 0xFFFFFF},
        {u"clMoneyGreen", 0xC0DCC0}, {u"clSkyBlue", 0xA6CAF0}, {u"clCream", 0xFFFBF0}, {u"clMedGray", 0xA0A0A4},
        {u"clNone", NoColour},
    };
    for (const Named& n : names) {
        if (text.compare(QStringView(n.name), Qt::CaseInsensitive) == 0)
            return n.rgb;
    }
    qint64 value = 0;
    if (!parseInteger(text, &value))
        throw ConversionError(datelark::CoreText::tr("'%1' is not a valid colour value").arg(text));
    return static_cast<Colour>(static_cast<quint32>(value));
}

namespace {

enum class Escape { Text, TextWithoutLineFeeds, Attribute };

// Appends text to out with the markup characters turned into entities. Text mode keeps tab, line
// feed and carriage return. TextWithoutLineFeeds drops line feeds. Attribute turns all three into
// character references.
void appendEscaped(QString& out, QStringView text, Escape mode)
{
    // Runs of plain characters are appended in one piece. The characters XML 1.0 cannot hold
    // (controls but tab, line feed and carriage return; lone surrogates; U+FFFE, U+FFFF) are
    // dropped: a browser refuses the whole file for one of them.
    const QChar* const data = text.data();
    const qsizetype n = text.size();
    qsizetype run = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        // Everything above '>' and below the surrogates needs no change, so most characters just
        // extend the current run.
        if (c > u'>' && c < 0xD800)
            continue;
        QLatin1String entity;
        switch (c) {
        case u'&':
            entity = QLatin1String("&amp;");
            break;
        case u'<':
            entity = QLatin1String("&lt;");
            break;
        case u'>':
            entity = QLatin1String("&gt;");
            break;
        case u'\'':
            entity = QLatin1String("&apos;");
            break;
        case u'"':
            entity = QLatin1String("&quot;");
            break;
        case u'\t':
            if (mode != Escape::Attribute)
                continue;
            entity = QLatin1String("&#9;");
            break;
        case u'\r':
            if (mode != Escape::Attribute)
                continue;
            entity = QLatin1String("&#13;");
            break;
        case u'\n':
            if (mode == Escape::Text)
                continue;
            // In TextWithoutLineFeeds mode the entity stays empty, so the line feed is dropped.
            if (mode == Escape::Attribute)
                entity = QLatin1String("&#10;");
            break;
        default:
            if (c >= 0x20 && c < 0xD800)
                continue;
            // A valid surrogate pair stays in the run, and both halves are stepped over together.
            if (QChar::isHighSurrogate(c) && i + 1 < n && data[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            if (c >= 0xE000 && c < 0xFFFE)
                continue;
        }
        // Flushes the run before i, then the entity; an empty entity drops the character. Setting
        // run to i + 1 starts the next run after it.
        out.append(data + run, i - run);
        out += entity;
        run = i + 1;
    }
    out.append(data + run, n - run);
}

} // namespace

void appendXmlEscaped(QString& out, QStringView text, bool dropLineFeeds)
{
    appendEscaped(out, text, dropLineFeeds ? Escape::TextWithoutLineFeeds : Escape::Text);
}

void appendXmlAttributeEscaped(QString& out, QStringView text)
{
    appendEscaped(out, text, Escape::Attribute);
}

QString xmlAttributeEscape(const QString& text)
{
    QString out;
    // Reserves one eighth extra, room for some entities without regrowing.
    out.reserve(text.size() + text.size() / 8);
    appendEscaped(out, text, Escape::Attribute);
    return out;
}

QString xmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    appendXmlEscaped(out, text);
    return out;
}

// Only the five named entities are decoded. "&amp;" goes last so that "&amp;lt;" becomes "&lt;"
// and not "<".
QString xmlUnescape(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString out = text;
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    out.replace(QLatin1String("&apos;"), QLatin1String("'"));
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

QString removeChar(const QString& text, QChar c)
{
    QString out = text;
    out.remove(c);
    return out;
}

QString replaceChar(const QString& text, QChar c, QChar replacement)
{
    QString out = text;
    out.replace(c, replacement);
    return out;
}

// Turns '.', '-', ',' and '\' into '/' and trims blanks and controls, so " 12.25.2024 " becomes
// "12/25/2024". Text that has none of these is returned as it is.
QString normalizeDateText(const QString& text)
{
    bool clean = !text.isEmpty() && text.front().unicode() > 0x20 && text.back().unicode() > 0x20;
    for (qsizetype i = 0; clean && i < text.size(); ++i) {
        const QChar c = text.at(i);
        clean = c != u'.' && c != u'-' && c != u',' && c != u'\\';
    }
    if (clean)
        return text; // the usual case: shared, not copied
    QString out = text;
    for (QChar& c : out) {
        if (c == u'.' || c == u'-' || c == u',' || c == u'\\')
            c = u'/';
    }
    return trimControl(out);
}

bool tryParseDateText(const QString& text, QDate* date)
{
    // Month/day/year with "/" separators, read without allocating: calendars hold many dates.
    const QStringView s = QStringView(text).trimmed();
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (QChar c : s) {
        if (c == u'/') {
            // A third '/' would make more than three parts.
            if (++part > 2)
                return false;
        } else if (c >= u'0' && c <= u'9') {
            if (++digits[part] > 4)
                return false;
            numbers[part] = numbers[part] * 10 + (c.unicode() - '0');
        } else {
            return false;
        }
    }
    // All three parts need at least one digit, so "1//2024" and "1/2" fail.
    if (part != 2 || digits[0] == 0 || digits[1] == 0 || digits[2] == 0)
        return false;
    int year = numbers[2];
    // Example with today in 2024: the pivot is 1974, so "30" first becomes 1930, which is below
    // the pivot, and then 2030, while "80" becomes 1980. One-digit years take the same path;
    // three-digit years stay as written.
    if (digits[2] <= 2) {
        // Two-digit years fall in the fifty years either side of this one.
        const int pivot = Clock::today().year() - 50;
        year += (pivot / 100) * 100;
        if (year < pivot)
            year += 100;
    }
    const QDate d(year, numbers[0], numbers[1]);
    // QDate rejects days past the month's end, such as 2/30/2024, and month 0; a year of 0 never
    // passes.
    if (!d.isValid() || year < 1)
        return false;
    *date = d;
    return true;
}

QDate parseDateText(const QString& text)
{
    QDate d;
    if (!tryParseDateText(text, &d))
        throw ConversionError(datelark::CoreText::tr("'%1' is not a valid date").arg(text));
    return d;
}

bool isDateTextPastLastDay(const QString& text)
{
    const QStringList parts = QStringView(text).trimmed().toString().split(u'/');
    if (parts.size() != 3)
        return false;
    bool ok[3] = {};
    const int month = parts.at(0).toInt(&ok[0]);
    const int day = parts.at(1).toInt(&ok[1]);
    const qint64 year = parts.at(2).toLongLong(&ok[2]);
    // Only years 10000 through 999999 count. Example: "2/29/10000" checks 2/29/9600, a leap year,
    // so it is true; "2/29/10100" checks 2/29/9700, not a leap year, so it is false.
    if (!ok[0] || !ok[1] || !ok[2] || year <= lastDateTextDay().year() || year > 999999)
        return false;
    // Leap years repeat every 400 years: the day exists in the year 400 cycles earlier.
    return QDate(int(9600 + year % 400), month, day).isValid();
}

// July 4 of 987 gives "7/4/0987".
QString formatDateText(const QDate& date)
{
    // Years below 1000 keep four digits: a short year reads as one of this century.
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year(), 4, 10, QLatin1Char('0'));
}

// Blanks (characters up to U+0020) around items are skipped, two delimiters in a row give an empty
// item, and an unclosed quote runs to the end. Example: `"a ""b""", c,` gives `a "b"`, `c` and an
// empty item; empty text gives no items.
QStringList splitDelimitedText(const QString& text, QChar delimiter)
{
    QStringList out;
    const qsizetype n = text.size();
    auto isBlank = [&](qsizetype i) { return i < n && text.at(i) <= QLatin1Char(' '); };
    qsizetype i = 0;
    while (isBlank(i))
        ++i;
    while (i < n) {
        QString item;
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    // A doubled quote inside a quoted part stands for one quote character.
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
        } else {
            const qsizetype start = i;
            // An unquoted item stops at a blank or at the delimiter, so "a b" gives two items.
            while (i < n && text.at(i) > QLatin1Char(' ') && text.at(i) != delimiter)
                ++i;
            item = text.mid(start, i - start);
        }
        out << item;
        while (isBlank(i))
            ++i;
        if (i < n && text.at(i) == delimiter) {
            if (i + 1 == n)
                out << QString(); // a trailing delimiter ends in an empty item
            do {
                ++i;
            } while (isBlank(i));
        }
    }
    return out;
}

} // namespace datelark
