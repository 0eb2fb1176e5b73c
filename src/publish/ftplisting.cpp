/*
 * Turns raw FTP folder listings into lists of FtpEntry. parseFtpListing splits the bytes into
 * lines, strips trailing carriage returns, and tries each line first as a Unix "ls -l" line and
 * then as a DOS/IIS line; lines matching neither are dropped, as are "." and "..".
 * parseMlsdListing reads MLSD lines made of semicolon-ended facts, a space and a name, and maps
 * the type, size, modify and unix.mode facts onto the entry. offersMlst looks for an MLST line in
 * a FEAT reply. The helpers keep no state apart from their static regular expressions.
 */
#include "publish/ftplisting.h"

#include <QRegularExpression>

namespace datelark {

namespace {

// Matches a three-letter abbreviation in any case and gives 1 to 12; any other text gives 0, which
// parseUnix takes as "no usable date".
int monthNumber(QStringView name)
{
    static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int i = 0; i < 12; ++i) {
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

// The entry is filled only after the regex matches. The groups are the type char, the permission
// letters, the size, the month, the day, the time or year, and the name; the optional field lets
// lines that have an owner but no group match too.
bool parseUnix(const QString& line, const QDateTime& now, FtpEntry& e)
{
    // perms links owner [group] size month day (HH:MM | year) name
    static const QRegularExpression re(QStringLiteral(
        R"(^([-dlbcps])([-rwxsStTL@+.]{9,11})\s+\d+\s+\S+\s+(?:\S+\s+)?(\d+)\s+([A-Za-z]{3})\s+(\d{1,2})\s+(\d{1,2}:\d{2}|\d{4})\s(.+)$)"));
    const auto m = re.match(line);
    if (!m.hasMatch())
        return false;
    const QChar type = m.captured(1).at(0);
    e.permissions = m.captured(1) + m.captured(2);
    e.isFolder = type == u'd';
    e.isLink = type == u'l';
    e.size = m.captured(3).toLongLong();
    e.name = m.captured(7);
    // Link lines read "name -> target", and only the part before the arrow is kept; an arrow at
    // position 0 leaves the name whole.
    if (e.isLink) {
        const qsizetype arrow = e.name.indexOf(QLatin1String(" -> "));
        if (arrow > 0)
            e.name.truncate(arrow);
    }
    const int month = monthNumber(m.capturedView(4));
    const int day = m.captured(5).toInt();
    const QString yearOrTime = m.captured(6);
    // An unknown month leaves e.modified as this function found it.
    if (month > 0) {
        if (yearOrTime.contains(u':')) {
            // Pads "9:05" to "09:05" so that the "HH:mm" format accepts it.
            const QTime t = QTime::fromString(yearOrTime.rightJustified(5, u'0'), QStringLiteral("HH:mm"));
            int year = now.date().year();
            QDateTime when(QDate(year, month, day), t);
            // For example, with now at 2024-03-10, "Dec 31 23:00" first gives 2024-12-31, which is
            // later than 2024-03-11, so 2023-12-31 is used. The one-day margin keeps a time up to
            // a day ahead of now in the current year.
            if (when > now.addDays(1))
                when = QDateTime(QDate(year - 1, month, day), t);
            e.modified = when;
        } else {
            // Lines that carry a year give no time of day, so midnight is used.
            e.modified = QDateTime(QDate(yearOrTime.toInt(), month, day), QTime(0, 0));
        }
    }
    return true;
}

// The groups are month, day, year, hour, minute, an optional AM/PM, "<DIR>" or a size, and the
// name.
bool parseDos(const QString& line, FtpEntry& e)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{2})-(\d{2})-(\d{2,4})\s+(\d{1,2}):(\d{2})\s*([AaPp][Mm])?\s+(<DIR>|\d+)\s+(.+)$)"));
    const auto m = re.match(line);
    if (!m.hasMatch())
        return false;
    int year = m.captured(3).toInt();
    // A two-digit year from 70 to 99 maps to 19xx and one from 00 to 69 to 20xx, so "98" gives
    // 1998 and "05" gives 2005.
    if (m.captured(3).size() == 2)
        year += year < 70 ? 2000 : 1900;
    int hour = m.captured(4).toInt();
    const QString ampm = m.captured(6).toUpper();
    // "01:15PM" gives 13:15, "12:30AM" gives 0:30 and "12:00PM" stays 12; without AM/PM the hour
    // is taken as written.
    if (ampm == QLatin1String("PM") && hour < 12)
        hour += 12;
    else if (ampm == QLatin1String("AM") && hour == 12)
        hour = 0;
    e.modified =
        QDateTime(QDate(year, m.captured(1).toInt(), m.captured(2).toInt()), QTime(hour, m.captured(5).toInt()));
    e.isFolder = m.captured(7) == QLatin1String("<DIR>");
    e.size = e.isFolder ? -1 : m.captured(7).toLongLong();
    e.name = m.captured(8);
    return true;
}

// "0755" as "rwxr-xr-x", behind the entry's type.
QString unixPermissions(QChar type, QStringView octal)
{
    bool ok = false;
    const uint mode = octal.toUInt(&ok, 8);
    if (!ok || octal.isEmpty())
        return QString();
    QString text(type);
    // Shifts 6, 3 and 0 pick the owner, group and other triples. For "0755" the mode is 493:
    // 493>>6 is 7, giving "rwx", then (493>>3)&7 is 5, giving "r-x", and 493&7 is 5, giving "r-x".
    // Only the low nine bits are shown.
    for (int shift = 6; shift >= 0; shift -= 3) {
        text += (mode >> shift) & 4 ? u'r' : u'-';
        text += (mode >> shift) & 2 ? u'w' : u'-';
        text += (mode >> shift) & 1 ? u'x' : u'-';
    }
    return text;
}

} // namespace

QList<FtpEntry> parseMlsdListing(const QByteArray& listing)
{
    QList<FtpEntry> entries;
    const QString text = QString::fromUtf8(listing);
    for (QString line : text.split(u'\n')) {
        while (line.endsWith(u'\r'))
            line.chop(1);
        // The facts end at the first space; the name is everything after it.
        const qsizetype space = line.indexOf(u' ');
        // For example, "type=file;size=12; a b.txt" splits at the first space, so the name "a
        // b.txt" keeps its own spaces. A line that starts with a space passes this check with no
        // facts and yields an entry with only a name.
        if (space < 0 || (space > 0 && line.at(space - 1) != u';')) // each fact ends in ';'
            continue;
        FtpEntry e;
        e.name = line.mid(space + 1);
        if (e.name.isEmpty() || e.name == QLatin1String(".") || e.name == QLatin1String(".."))
            continue;
        QString type;
        QString mode;
        bool skip = false;
        // SkipEmptyParts drops the empty piece after the final ';'. Facts with no '=' or an empty
        // key are ignored.
        for (QStringView fact : QStringView(line).left(space).split(u';', Qt::SkipEmptyParts)) {
            const qsizetype eq = fact.indexOf(u'=');
            if (eq <= 0)
                continue;
            const QString key = fact.left(eq).toString().toLower();
            const QStringView value = fact.mid(eq + 1);
            if (key == QLatin1String("type")) {
                type = value.toString().toLower();
                // "cdir" and "pdir" mark the listed folder and its parent. A later type fact
                // resets skip.
                skip = type == QLatin1String("cdir") || type == QLatin1String("pdir");
            } else if (key == QLatin1String("size")) {
                bool ok = false;
                const qint64 size = value.toLongLong(&ok);
                // A negative or non-numeric size leaves e.size unchanged.
                if (ok && size >= 0)
                    e.size = size;
            } else if (key == QLatin1String("modify")) {
                // YYYYMMDDHHMMSS[.sss]; the fraction is left out as the manifest keeps seconds.
                QDateTime when = QDateTime::fromString(value.left(14).toString(), QStringLiteral("yyyyMMddHHmmss"));
                if (when.isValid()) {
                    // Marks the parsed wall-clock time as UTC without shifting it.
                    when.setTimeSpec(Qt::UTC);
                    e.modified = when;
                }
            } else if (key == QLatin1String("unix.mode")) {
                mode = value.toString();
            }
        }
        if (skip)
            continue;
        e.isFolder = type == QLatin1String("dir");
        // The value runs from the first '=' of the fact, so "type=OS.unix=slink:/x" gives
        // "os.unix=slink:/x".
        e.isLink = type.startsWith(QLatin1String("os.unix=slink")) || type.startsWith(QLatin1String("os.unix=symlink"));
        // Folders get -1 whatever their size fact said.
        if (e.isFolder)
            e.size = -1;
        if (!mode.isEmpty())
            e.permissions = unixPermissions(e.isFolder ? u'd' : e.isLink ? u'l' : u'-', mode);
        entries.append(e);
    }
    return entries;
}

bool offersMlst(const QString& featReply)
{
    // Features are listed one a line, each behind a space: " MLST type*;size*;modify*;".
    static const QRegularExpression mlst(QStringLiteral("^\\s+MLST(\\s|$)"),
                                         QRegularExpression::MultilineOption |
                                             QRegularExpression::CaseInsensitiveOption);
    // MultilineOption makes ^ match at the start of every line. The match needs leading whitespace
    // and then MLST followed by whitespace or the end of the line.
    return mlst.match(featReply).hasMatch();
}

QList<FtpEntry> parseFtpListing(const QByteArray& listing, const QDateTime& now)
{
    QList<FtpEntry> entries;
    const QString text = QString::fromUtf8(listing);
    for (QString line : text.split(u'\n')) {
        while (line.endsWith(u'\r'))
            line.chop(1);
        // "total" lines are not caught here; they match neither format and are dropped below.
        if (line.trimmed().isEmpty())
            continue;
        FtpEntry e;
        // The DOS format is tried only when the Unix format rejects the line. Each line starts
        // from a fresh entry.
        if (!parseUnix(line, now, e) && !parseDos(line, e))
            continue;
        if (e.name == QLatin1String(".") || e.name == QLatin1String(".."))
            continue;
        entries.append(e);
    }
    return entries;
}

} // namespace datelark
