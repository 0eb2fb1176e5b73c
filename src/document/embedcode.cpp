// The HTML that places the calendar player on a page.
#include "document/calendardocument.h"
#include "util/conversions.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>
#include <initializer_list>

namespace datelark {

namespace {

// Line end used throughout the object markup and the page around either fragment.
const QLatin1String CRLF("\r\n");
// Classid is used by both embed forms; Cab and Plug only by the object-and-embed markup.
const QLatin1String Classid("clsid:d27cdb6e-ae6d-11cf-96b8-444553540000");
const QLatin1String Cab("http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=8,0,0,0");
const QLatin1String Plug("http://www.macromedia.com/go/getflashplayer");

// Name of the player's data file beside the movie, with the text after the last dot replaced:
// "cal.swf" gives "cal.xml", "my.cal.swf" gives "my.cal.xml", and "cal" with no dot gives
// "cal.xml".
QString xmlNameFor(const QString& movie)
{
    const qsizetype dot = movie.lastIndexOf(u'.');
    return (dot < 0 ? movie : movie.left(dot)) + QLatin1String(".xml");
}

// One row of an escape table: a UTF-16 code unit and the Latin-1 text written in its place.
struct Escape {
    char16_t c;
    const char* with;
};

// Works in one pass, one UTF-16 unit at a time. Each unit is looked up linearly in the table and
// replaced by its text, and any unit not listed is copied unchanged. With scriptString, a"b
// becomes a\"b. The reserve is only a lower bound because replacements are longer.
QString escaped(const QString& text, std::initializer_list<Escape> table)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const auto* e = std::find_if(table.begin(), table.end(), [c](const Escape& e) { return e.c == c.unicode(); });
        if (e == table.end())
            out += c;
        else
            out += QLatin1String(e->with);
    }
    return out;
}

// A file name in a double-quoted string of the page's script. Quotes, backslashes and line
// ends would end the string, "<" could end the script; any other character stays as it is.
QString scriptString(const QString& text)
{
    // Each input unit is replaced at most once, so the backslashes added for the other rows are
    // never escaped again.
    return escaped(text, {{u'\\', "\\\\"},
                          {u'"', "\\\""},
                          {u'\n', "\\n"},
                          {u'\r', "\\r"},
                          {u'<', "\\x3C"},
                          {0x2028, "\\u2028"},
                          {0x2029, "\\u2029"}});
}

// A file name in a double-quoted attribute of the page.
QString attributeValue(const QString& text)
{
    // & is escaped as well, so a name containing "&amp;" keeps that text literally instead of
    // being read as "&".
    return escaped(
        text, {{u'&', "&amp;"}, {u'"', "&quot;"}, {u'<', "&lt;"}, {u'>', "&gt;"}, {u'\n', "&#10;"}, {u'\r', "&#13;"}});
}

// The language of the calendar's own texts when it names none: that of the locale whose month
// names it uses, else English, the language of a new calendar's names.
QString pageLanguage(const QString& monthNames)
{
    // The preview page is built on every change; the names seldom change.
    static QString lastNames;
    // One-entry cache shared by every call: the month-name text last seen and the language it
    // gave. An empty lastLanguage marks the cache as unfilled, so the first call always computes.
    static QString lastLanguage;
    if (!lastLanguage.isEmpty() && monthNames == lastNames)
        return lastLanguage;
    const QStringList names = monthNames.split(u',');
    // A locale matches only if there are exactly 12 comma-separated names and each trimmed name
    // equals that month's format or standalone name, ignoring case. Abbreviations such as
    // "Jan,Feb,..." therefore match no locale.
    const auto usesNames = [&names](const QLocale& locale) {
        if (names.size() != 12)
            return false;
        for (int m = 1; m <= 12; ++m) {
            const QString name = names.at(m - 1).trimmed();
            if (name.compare(locale.monthName(m), Qt::CaseInsensitive) != 0 &&
                name.compare(locale.standaloneMonthName(m), Qt::CaseInsensitive) != 0)
                return false;
        }
        return true;
    };
    QString language = QStringLiteral("en");
    // English is tried before the full list, so English names give "en" without a scan. Otherwise
    // the first matching locale in Qt's order wins, and if none matches the default "en" stays.
    if (!usesNames(QLocale(QLocale::English))) {
        const QList<QLocale> locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : locales) {
            if (locale.language() != QLocale::C && usesNames(locale)) {
                language = QLocale::languageToCode(locale.language());
                break;
            }
        }
    }
    lastNames = monthNames;
    lastLanguage = language;
    return language;
}

// Both builders wrap their code in the same page: a standards-mode page that phones lay out at
// their own width, in UTF-8, titled and in the language of the calendar.
QString page(const QString& code, const CalendarSettings& settings)
{
    // A blank or whitespace-only title falls back to the fixed one. The written title is
    // simplified, so runs of spaces and line breaks become single spaces.
    const QString title = settings.title.trimmed().isEmpty() ? QStringLiteral("Event calendar") : settings.title;
    QString out;
    out += QLatin1String("<!DOCTYPE html>") + CRLF;
    // A language set in the calendar is escaped into the attribute; a derived one comes from Qt's
    // language codes and is written as it is.
    out += QLatin1String("<html lang=\"") +
           (settings.language.isEmpty() ? pageLanguage(settings.monthNames) : xmlEscape(settings.language)) +
           QLatin1String("\">") + CRLF;
    out += QLatin1String("<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />") + CRLF;
    out += QLatin1String("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />") + CRLF;
    out += QLatin1String("<title>") + xmlEscape(title.simplified()) + QLatin1String("</title></head>") + CRLF;
    out += QLatin1String("<body bgcolor=\"#ffffff\"><p align=\"center\"><br>") + CRLF;
    out += CRLF + CRLF + CRLF + CRLF;
    out += QLatin1String("<!-- Here is the HTML that you need to copy and paste into your page -->") + CRLF;
    out += code;
    out += CRLF + CRLF + CRLF + CRLF + CRLF;
    out += QLatin1String("</p></body></html>");
    return out;
}

} // namespace

// Builds the fragment for pasting into a site and returns it wrapped in the full page. Each call
// draws a new player id, kept in m_playerId, and stores the bare fragment in m_embedCode, so the
// id changes on every rebuild. The settings choose between object-and-embed markup and a script
// form that loads PlayerScriptName and writes the player into a div by that id.
QString CalendarDocument::buildEmbedCode(const QString& movie)
{
    const QString w = QString::number(width());
    const QString h = QString::number(height());
    const QString bg = colorToRgbHex(fillColour());
    // Only numbers go in unescaped, as in "ww=400&hh=300". With a published feed, "my cal.swf"
    // gives "my cal.xml", chopped to "my cal", then "my cal.ics", which is percent-encoded to
    // "my%20cal.ics".
    QString vars = QLatin1String("ww=") + w + QLatin1String("&hh=") + h;
    // Tells the player that the feed lies beside the page, so it can offer to subscribe.
    if (m_host->publishesFeed())
        vars += QLatin1String("&ics=") +
                QString::fromLatin1(QUrl::toPercentEncoding(xmlNameFor(movie).chopped(4) + QLatin1String(".ics")));
    // Ids run from QM0 to QM9999999.
    m_playerId = QLatin1String("QM") + QString::number(QRandomGenerator::global()->bounded(10000000));
    const QString& id = m_playerId;
    QString code;
    if (!m_settings.embedWithScript) {
        code += QLatin1String("<object classid=\"") + Classid + QLatin1String("\"") + CRLF;
        code += QLatin1String(" codebase=\"") + Cab + QLatin1String("\"") + CRLF;
        code += QLatin1String(" width=\"") + w + QLatin1String("\" height=\"") + h + QLatin1String("\" id=\"") + id +
                QLatin1String("\" align=\"middle\">") + CRLF;
        code += QLatin1String("<param name=\"movie\" value=\"") + attributeValue(movie) + QLatin1String("\"/>") + CRLF;
        code += QLatin1String("<param name=\"quality\" value=\"high\" />") + CRLF;
        if (m_settings.transparent)
            code += QLatin1String("<PARAM NAME=wmode VALUE=transparent>") + CRLF;
        code += QLatin1String("<param name=\"FlashVars\" VALUE=\"") + vars + QLatin1String("\"/>") + CRLF;
        code += QLatin1String("<param name=\"salign\" value=\"lt\" />") + CRLF;
        code += QLatin1String("<param name=\"bgcolor\" value=\"") + bg + QLatin1String("\" />") + CRLF;
        code += QLatin1String("<embed src=\"") + attributeValue(movie) +
                QLatin1String("\" quality=\"high\" bgcolor=\"") + bg + QLatin1String("\" width=\"") + w +
                QLatin1String("\" height=\"") + h + QLatin1String("\"") + CRLF;
        code += (m_settings.transparent ? QLatin1String(" wmode=transparent ") : QLatin1String("")) +
                QLatin1String(" FlashVars=\"") + vars + QLatin1String("\" name=\"") + id +
                QLatin1String("\"  salign=\"lt\" align=\"middle\" type=\"application/x-shockwave-flash\"") + CRLF;
        code += QLatin1String(" pluginspage=\"") + Plug + QLatin1String("\" /></object>");
    } else {
        // Script form: the div carries the id that so.write fills, and its notice text is what a
        // visitor sees otherwise. The movie and data file names go in as escaped script strings.
        code += QStringLiteral("<script type=\"text/javascript\" src=\"%1\"></script><div id=\"%2\">You did not "
                               "upload %1 or you do not have flash installed</div>")
                    .arg(PlayerScriptName, id);
        code += QLatin1String("<script type=\"text/javascript\">var so = new SWFObject(\"") + scriptString(movie) +
                QLatin1String("\", \"") + scriptString(xmlNameFor(movie)) + QLatin1String("\", \"") + w +
                QLatin1String("\", \"") + h + QLatin1String("\", \"7,0,0,0\", \"#ffffff\");");
        code += QLatin1String("so.addParam(\"classid\", \"") + Classid +
                QLatin1String("\");so.addParam(\"quality\", \"high\");so.addParam(\"salign\", \"lt\");");
        if (m_settings.transparent)
            code += QLatin1String("so.addParam(\"wmode\", \"transparent\");");
        code += QLatin1String("so.addParam(\"FlashVars\", \"") + vars + QLatin1String("\");so.write(\"") + id +
                QLatin1String("\");</script> ");
    }
    // Only the fragment is kept; the caller gets the whole page.
    m_embedCode = code;
    return page(code, m_settings);
}

// Preview form: always object-and-embed markup with the fixed id and name "Quillmoor" and no feed
// variable. It leaves m_playerId and m_embedCode untouched, which lets it be const.
QString CalendarDocument::buildPreviewEmbedCode(const QString& movie) const
{
    const QString w = QString::number(width());
    const QString h = QString::number(height());
    const QString bg = colorToRgbHex(fillColour());
    const QString vars = QLatin1String("ww=") + w + QLatin1String("&hh=") + h;
    QString code;
    code += QLatin1String("<object classid=\"") + Classid + QLatin1String("\"") + CRLF;
    code += QLatin1String(" codebase=\"") + Cab + QLatin1String("\"") + CRLF;
    code += QLatin1String(" width=\"") + w + QLatin1String("\" height=\"") + h +
            QLatin1String("\" id=\"Quillmoor\" align=\"middle\">") + CRLF;
    code += QLatin1String("<param name=\"movie\" value=\"") + attributeValue(movie) + QLatin1String("\"/>") + CRLF;
    code += QLatin1String("<param name=\"quality\" value=\"high\" />") + CRLF;
    code += QLatin1String("<param name=\"FlashVars\" VALUE=\"") + vars + QLatin1String("\"/>") + CRLF;
    code += QLatin1String("<param name=\"salign\" value=\"lt\" />") + CRLF;
    if (m_settings.transparent)
        code += QLatin1String("<PARAM NAME=wmode VALUE=transparent>") + CRLF;
    code += QLatin1String("<param name=\"bgcolor\" value=\"") + bg + QLatin1String("\" />") + CRLF;
    code += QLatin1String("<embed src=\"") + attributeValue(movie) + QLatin1String("\" quality=\"high\" bgcolor=\"") +
            bg + QLatin1String("\" width=\"") + w + QLatin1String("\" height=\"") + h + QLatin1String("\"") + CRLF;
    code +=
        (m_settings.transparent ? QLatin1String(" wmode=transparent ") : QLatin1String("")) +
        QLatin1String(" FlashVars=\"") + vars +
        QLatin1String("\" name=\"Quillmoor\" salign=\"lt\" align=\"middle\" type=\"application/x-shockwave-flash\"") +
        CRLF;
    code += QLatin1String(" pluginspage=\"") + Plug + QLatin1String("\" /></object>");
    return page(code, m_settings);
}

} // namespace datelark
