#include "calendarcomponent.h"
#include "calendardocument.h"
#include "paths.h"
#include "conversions.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace datelark {

namespace {

QString boolText(bool v)
{
    return v ? QStringLiteral("t") : QStringLiteral("f");
}

void attrLine(QString& out, const char* name, const QString& value)
{
    out += QLatin1String("   ");
    out += QLatin1String(name);
    out += QLatin1String("=\"");
    out += value;
    out += QLatin1String("\"\r\n");
}

} // namespace

CalendarComponent::CalendarComponent()
{
    // The defaults count as changes, as when they are applied through the setters; the
    // calendar document clears the flag at the end of its own construction.
    setModified(true);
}

CalendarComponent::~CalendarComponent() = default;

void CalendarComponent::changed()
{
    setModified(true);
    invalidate();
}

void CalendarComponent::textChanged()
{
    changed();
    if (auto* doc = dynamic_cast<CalendarDocument*>(parentObject()))
        doc->setModified(true);
}

void CalendarComponent::setBkdobk(bool value)
{
    m_bkdobk = value;
    if (value) {
        m_bkdogradient = false;
        m_bkdoimg = false;
    }
    changed();
}

void CalendarComponent::setBkdogradient(bool value)
{
    m_bkdogradient = value;
    if (value) {
        m_bkdobk = false;
        m_bkdoimg = false;
    }
    changed();
}

void CalendarComponent::setBkdoimg(bool value)
{
    m_bkdoimg = value;
    if (value) {
        m_bkdobk = false;
        m_bkdogradient = false;
    }
    changed();
}

void CalendarComponent::setBkfillclr(Colour value)
{
    m_bkfillclr = value;
    changed();
}

void CalendarComponent::setBkgradclr(Colour value)
{
    m_bkgradclr = value;
    changed();
}

void CalendarComponent::setBkfillalpha(int value)
{
    m_bkfillalpha = value;
    changed();
}

void CalendarComponent::setBkgradangle(int value)
{
    m_bkgradangle = value;
    changed();
}

void CalendarComponent::setBkgradalpha(int value)
{
    m_bkgradalpha = value;
    changed();
}

void CalendarComponent::setBkimg(const QString& fileName)
{
    m_bkimg = fileName;
}

void CalendarComponent::setBkbdrsolid(bool value)
{
    m_bkbdrsolid = value;
    changed();
}

void CalendarComponent::setBkdobdr(bool value)
{
    m_bkdobdr = value;
    changed();
}

void CalendarComponent::setBkbdrcolor(Colour value)
{
    m_bkbdrcolor = value;
    changed();
}

void CalendarComponent::loadBackgroundImage(const QString& path)
{
    m_imageSource = path;
    const QString name = fileNameOf(path);
    // A stale copy in the preview folder would hide the new picture.
    if (CalendarDocument* doc = currentDocument(); doc && !name.isEmpty())
        QFile::remove(doc->folders().temp + name);
    if (QFileInfo(path).isFile()) {
        QImageReader reader(path);
        QImage image = reader.read();
        if (!m_picture)
            m_picture = std::make_unique<QImage>();
        *m_picture = image;
        m_bkimg = name;
        setBkdoimg(true);
        if (m_autoSizeToImage && (image.width() > 0 || image.height() > 0))
            setSize(image.width(), image.height());
    }
    changed();
}

void CalendarComponent::exportMedia(const QString& folder) const
{
    if (m_bkdoimg && !m_bkimg.isEmpty())
        QFile::copy(m_imageSource, folder + m_bkimg); // keeps an existing file
}

void CalendarComponent::collectRequiredFiles(CalendarDocument& document) const
{
    if (m_bkdoimg && !m_bkimg.isEmpty() && currentDocument())
        document.addRequiredFile(m_bkimg);
}

void CalendarComponent::setFntx(int value)
{
    m_fntx = value;
    textChanged();
}

void CalendarComponent::setFnty(int value)
{
    m_fnty = value;
    textChanged();
}

void CalendarComponent::setFntalpha(int value)
{
    m_fntalpha = value;
    textChanged();
}

void CalendarComponent::setFnttext(const QString& value)
{
    m_fnttext = value;
    textChanged();
}

int CalendarComponent::displaySizeFor(int fntsize)
{
    switch (fntsize) {
    case 8: return 5;
    case 9: return 6;
    case 10: return 7;
    case 11: return 8;
    case 12: return 10;
    case 13: return 11;
    case 14: return 12;
    case 15: return 13;
    case 16: return 14;
    case 17: return 15;
    case 18: return 16;
    case 24: return 22;
    case 36: return 34;
    default: return 0;
    }
}

void CalendarComponent::setFntsize(int value)
{
    m_fntsize = value;
    if (const int display = displaySizeFor(value))
        m_displayFont.size = display;
    textChanged();
}

void CalendarComponent::setFntclr(Colour value)
{
    m_fntclr = value;
    m_displayFont.colour = value;
    textChanged();
}

void CalendarComponent::setFntbold(const QString& value)
{
    m_fntbold = value;
    m_displayFont.bold = value == QLatin1String("bold");
    textChanged();
}

void CalendarComponent::setFntitalic(const QString& value)
{
    m_fntitalic = value;
    m_displayFont.italic = value == QLatin1String("italic");
    textChanged();
}

void CalendarComponent::setFnt(const QString& value)
{
    m_fnt = value;
    m_displayFont.family = value;
    textChanged();
}

QString CalendarComponent::toXml() const
{
    QString out;
    if (writePosition) {
        attrLine(out, "x", QString::number(left()));
        attrLine(out, "y", QString::number(top()));
        attrLine(out, "w", QString::number(width()));
        attrLine(out, "h", QString::number(height()));
    }
    if (writeBackground) {
        attrLine(out, "bkdobk", boolText(m_bkdobk));
        attrLine(out, "bkdogradient", boolText(m_bkdogradient));
        attrLine(out, "bkfillclr", colorToHex(m_bkfillclr));
        attrLine(out, "bkfillalpha", QString::number(m_bkfillalpha));
        attrLine(out, "bkgradclr", colorToHex(m_bkgradclr));
        attrLine(out, "bkgradalpha", QString::number(m_bkgradalpha));
        attrLine(out, "bkgradangle", QString::number(m_bkgradangle));
        attrLine(out, "bkdoimg", boolText(m_bkdoimg));
        attrLine(out, "bkimg", xmlEscape(m_bkimg)); // a quote in a file name must not break the element
        attrLine(out, "bkdobdr", boolText(m_bkdobdr));
        attrLine(out, "bkbdrsolid", boolText(m_bkbdrsolid));
        attrLine(out, "bkbdrcolor", colorToHex(m_bkbdrcolor));
        attrLine(out, "bkdomask", boolText(m_bkdomask));
    }
    if (writeFont) {
        attrLine(out, "fntx", QString::number(m_fntx));
        attrLine(out, "fnty", QString::number(m_fnty));
        attrLine(out, "fntalpha", QString::number(m_fntalpha));
        attrLine(out, "fnttext", xmlEscape(m_fnttext));
        attrLine(out, "fntsize", QString::number(m_fntsize));
        attrLine(out, "fntclr", colorToHex(m_fntclr));
        attrLine(out, "fntbold", xmlEscape(m_fntbold));
        attrLine(out, "fntitalic", xmlEscape(m_fntitalic));
        attrLine(out, "fnt", xmlEscape(m_fnt));
    }
    return out;
}

} // namespace datelark
