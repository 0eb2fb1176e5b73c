// The value parsers behind "datelark-cli set" and the calendar file: dates, colours,
// integers and every calendar setting. A value a parser takes is written back in a form the
// parser reads as the same value, and a setting keeps its value through a save and an open.
//
// Input: the first byte picks the parser (or the setting), the rest is the value as UTF-8.
#include "document/calendardocument.h"
#include "util/conversions.h"
#include "util/errors.h"

#include "fuzzsupport.h"

using namespace datelark;
using namespace datelark::fuzz;

namespace {

void checkDate(const QString& text)
{
    QDate d;
    if (!tryParseDateText(text, &d))
        return;
    if (!d.isValid())
        fail("a date text read as an invalid date", text);
    QDate again;
    if (!tryParseDateText(formatDateText(d), &again) || again != d)
        fail("a date does not read back as itself", text + QStringLiteral(" -> ") + formatDateText(d));
    // The writer cleans a date text before it stores it; the cleaned text is the same date.
    QDate cleaned;
    if (!tryParseDateText(normalizeDateText(text), &cleaned) || cleaned != d)
        fail("cleaning a date text changed its date", text);
}

void checkColour(const QString& text)
{
    Colour c = 0;
    try {
        c = hexToColor(text);
    } catch (const ConversionError&) {
        return;
    }
    // Only the low 24 bits are written.
    const QString written = colorToHex(c);
    Colour again = 0;
    try {
        again = hexToColor(written);
    } catch (const ConversionError&) {
        fail("a written colour does not read", text + QStringLiteral(" -> ") + written);
    }
    if (again != (c & 0xFFFFFF))
        fail("a colour does not read back as itself", text + QStringLiteral(" -> ") + written);
}

void checkInteger(const QString& text)
{
    qint64 v = 0;
    if (!parseInteger(text, &v))
        return;
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        fail("an integer outside the 32-bit range was accepted", text + QStringLiteral(" -> ") + QString::number(v));
    qint64 again = 0;
    if (!parseInteger(QString::number(v), &again) || again != v)
        fail("an integer does not read back as itself", text + QStringLiteral(" -> ") + QString::number(v));
}

// Sets the calendar setting as "datelark-cli set" does, then saves and opens the calendar.
void checkSetting(const QString& name, const QString& value)
{
    static DocumentHost host;
    static const AppFolders folders = AppFolders::forApplicationFolder(scratchFolder() + QStringLiteral("app"));
    CalendarDocument document(folders, &host);
    try {
        document.setAttributeText(name, value);
    } catch (const ConversionError&) {
        return;
    }
    const QString shown = document.attributeText(name);
    try {
        document.setAttributeText(name, shown);
    } catch (const ConversionError& e) {
        fail("a setting's own text is refused", name + u'=' + shown + u'\n' + e.message());
    }
    if (document.attributeText(name) != shown)
        fail("a setting does not read back as itself", name + u'=' + value + QStringLiteral(" -> ") + shown);

    // The title text settings and the gradient alphas are written but not read back.
    if (name.startsWith(QLatin1String("titletext")) || name.endsWith(QLatin1String("bkgradalpha"))) {
        return;
    }
    const QString saved = document.toXml();
    CalendarDocument reopened(folders, &host);
    try {
        reopened.loadFromFile(writeInput(QStringLiteral("set.xml"), saved.toUtf8()));
    } catch (const DatelarkError& e) {
        fail("a calendar with a setting changed does not open", e.message() + u'\n' + saved);
    }
    if (reopened.toXml() != saved)
        fail("a setting changed on saving and opening", name + u'=' + value + u'\n' + saved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // Media settings name files and copy them: they are not values to parse.
    static const QStringList settings = [] {
        QStringList names;
        for (const CalendarAttribute& a : CalendarDocument::calendarAttributes()) {
            if (a.name != QLatin1String("bkimage") && a.name != QLatin1String("mouseoversound"))
                names << a.name;
        }
        return names;
    }();
    const int pick = data[0] % (3 + settings.size());
    switch (pick) {
    case 0:
        checkDate(text);
        break;
    case 1:
        checkColour(text);
        break;
    case 2:
        checkInteger(text);
        break;
    default:
        checkSetting(settings.at(pick - 3), text);
    }
    return 0;
}
