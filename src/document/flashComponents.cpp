/*
 * Holds the background, border and text settings shared by the calendar's visual components and
 * writes them as XML attribute lines. Each setter stores its value and calls changed(), which
 * marks the component modified and invalidates it. Font setters go through textChanged(), which
 * also marks the owning document modified. Turning on one of the three background modes turns the
 * other two off. A picture enters through loadBackgroundImage, which keeps the source path for
 * exportMedia and the bare file name for the XML and collectRequiredFiles.
 */
#include "flashComponents.h"
#include "flashDoc.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace datelark {

namespace {

// Booleans are written as "t" and "f" in the calendar file.
QString boolText(bool v)
{
    return v ? QStringLiteral("t") : QStringLiteral("f");
}

// Writes one attribute per line, indented three spaces and ended with CR LF, as in '   x="10"'.
// The value goes in as given, so callers escape text themselves.
void attrLine(QString& out, const char* name, const QString& value)
{
    out += QLatin1String("   ");
    out += QLatin1String(name);
    out += QLatin1String("=\"");
    out += value;
    out += QLatin1String("\"\r\n");
}

} // namespace

FflashComponentBaseClass::FflashComponentBaseClass()
{
    // The defaults count as changes, as when they are applied through the setters; the
    // calendar document clears the flag at the end of its own construction.
    setModified(true);
}

FflashComponentBaseClass::~FflashComponentBaseClass() = default;

void FflashComponentBaseClass::changed()
{
    setModified(true);
    invalidate();
}

// Beyond changed(), marks the parent modified, but only when the parent object is a FflashMovie;
// any other parent, or none, is left alone.
void FflashComponentBaseClass::textChanged()
{
    changed();
    if (auto* doc = dynamic_cast<FflashMovie*>(parentObject()))
        doc->setModified(true);
}

// Turning a mode on turns the other two off, while turning it off changes nothing else, so all
// three can end up off. For example, setBkdoimg(true) after a gradient leaves only image mode on.
void FflashComponentBaseClass::setBkdobk(bool value)
{
    m_bkdobk = value;
    if (value) {
        m_bkdogradient = false;
        m_bkdoimg = false;
    }
    changed();
}

void FflashComponentBaseClass::setBkdogradient(bool value)
{
    m_bkdogradient = value;
    if (value) {
        m_bkdobk = false;
        m_bkdoimg = false;
    }
    changed();
}

void FflashComponentBaseClass::setBkdoimg(bool value)
{
    m_bkdoimg = value;
    if (value) {
        m_bkdobk = false;
        m_bkdogradient = false;
    }
    changed();
}

void FflashComponentBaseClass::setBkfillclr(Colour value)
{
    m_bkfillclr = value;
    changed();
}

void FflashComponentBaseClass::setBkgradclr(Colour value)
{
    m_bkgradclr = value;
    changed();
}

void FflashComponentBaseClass::setBkfillalpha(int value)
{
    m_bkfillalpha = value;
    changed();
}

void FflashComponentBaseClass::setBkgradangle(int value)
{
    m_bkgradangle = value;
    changed();
}

void FflashComponentBaseClass::setBkgradalpha(int value)
{
    m_bkgradalpha = value;
    changed();
}

// Stores only the name: no picture is loaded and changed() is not called. loadBackgroundImage does
// both.
void FflashComponentBaseClass::setBkimg(const QString& fileName)
{
    m_bkimg = fileName;
}

void FflashComponentBaseClass::setBkbdrsolid(bool value)
{
    m_bkbdrsolid = value;
    changed();
}

void FflashComponentBaseClass::setBkdobdr(bool value)
{
    m_bkdobdr = value;
    changed();
}

void FflashComponentBaseClass::setBkbdrcolor(Colour value)
{
    m_bkbdrcolor = value;
    changed();
}

void FflashComponentBaseClass::loadBackgroundImage(const QString& path)
{
    // The source path is kept even when it names no file. In that case the picture, name and mode
    // stay as they were, and only changed() runs.
    m_imageSource = path;
    const QString name = fileNameOf(path);
    // A stale copy in the preview folder would hide the new picture.
    if (FflashMovie* doc = currentDocument(); doc && !name.isEmpty())
        QFile::remove(doc->folders().temp + name);
    if (QFileInfo(path).isFile()) {
        QImageReader reader(path);
        // A picture that fails to read still switches the background to image mode, holding an
        // empty QImage. Its size is then zero, so no resize follows.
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

void FflashComponentBaseClass::exportMedia(const QString& folder) const
{
    // Copies from the full source path to the bare name joined onto folder, so folder needs its
    // trailing separator.
    if (m_bkdoimg && !m_bkimg.isEmpty())
        QFile::copy(m_imageSource, folder + m_bkimg); // keeps an existing file
}

void FflashComponentBaseClass::collectRequiredFiles(FflashMovie& document) const
{
    // The picture is listed only while image mode is on, a name is set and a current document
    // exists.
    if (m_bkdoimg && !m_bkimg.isEmpty() && currentDocument())
        document.addRequiredFile(m_bkimg);
}

void FflashComponentBaseClass::setFntx(int value)
{
    m_fntx = value;
    textChanged();
}

void FflashComponentBaseClass::setFnty(int value)
{
    m_fnty = value;
    textChanged();
}

void FflashComponentBaseClass::setFntalpha(int value)
{
    m_fntalpha = value;
    textChanged();
}

void FflashComponentBaseClass::setFnttext(const QString& value)
{
    m_fnttext = value;
    textChanged();
}

// Maps each offered font size to the size kept in m_displayFont, mostly one or two points smaller:
// 12 gives 10 and 36 gives 34. Any size not listed gives 0.
int FflashComponentBaseClass::displaySizeFor(int fntsize)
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

void FflashComponentBaseClass::setFntsize(int value)
{
    m_fntsize = value;
    // A size with no mapping, such as 20, leaves the display size as it was, while m_fntsize still
    // becomes 20.
    if (const int display = displaySizeFor(value))
        m_displayFont.size = display;
    textChanged();
}

void FflashComponentBaseClass::setFntclr(Colour value)
{
    m_fntclr = value;
    m_displayFont.colour = value;
    textChanged();
}

void FflashComponentBaseClass::setFntbold(const QString& value)
{
    m_fntbold = value;
    // Only the exact text "bold" makes the display font bold. The stored text goes to the XML as
    // it is, apart from escaping.
    m_displayFont.bold = value == QLatin1String("bold");
    textChanged();
}

void FflashComponentBaseClass::setFntitalic(const QString& value)
{
    m_fntitalic = value;
    m_displayFont.italic = value == QLatin1String("italic");
    textChanged();
}

void FflashComponentBaseClass::setFnt(const QString& value)
{
    m_fnt = value;
    m_displayFont.family = value;
    textChanged();
}

QString FflashComponentBaseClass::toXml() const
{
    QString out;
    // The three flags choose which groups this component writes; the attribute order within each
    // group is fixed.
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
        attrLine(out, "fnttext", xmlEscapeWide(m_fnttext));
        attrLine(out, "fntsize", QString::number(m_fntsize));
        attrLine(out, "fntclr", colorToHex(m_fntclr));
        attrLine(out, "fntbold", xmlEscape(m_fntbold));
        attrLine(out, "fntitalic", xmlEscape(m_fntitalic));
        attrLine(out, "fnt", xmlEscape(m_fnt));
    }
    return out;
}

} // namespace datelark
