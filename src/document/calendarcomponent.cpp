/*
 * Holds one calendar part's look (position, background fill, border and text) and writes it as the
 * attribute lines of its element. Every appearance setter except setImageFile goes through
 * changed(), which sets the modified flag and emits appearanceChanged. setBounds emits
 * boundsChanged instead and leaves the flag alone. The three fill-mode setters keep the modes
 * exclusive. loadBackgroundImage decodes a picture, records its file name and switches to image
 * fill; exportMedia and collectRequiredFiles later rely on that name and source path.
 */
#include "document/calendarcomponent.h"

#include "document/calendardocument.h"
#include "util/atomicfile.h"
#include "util/conversions.h"
#include "util/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace datelark {

namespace {

// Booleans are written as "t" or "f".
QString boolText(bool v)
{
    return v ? QStringLiteral("t") : QStringLiteral("f");
}

// Each attribute goes on its own line with a three-space indent and CRLF, e.g. "x" with "10"
// appends `   x="10"` and a line break. The value is written as given, so callers escape text
// themselves.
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

void CalendarComponent::setBounds(int x, int y, int w, int h)
{
    // Unchanged bounds return early, so neither resized() nor the signal fires. Bounds changes
    // never set the modified flag.
    if (x == m_left && y == m_top && w == m_width && h == m_height)
        return;
    m_left = x;
    m_top = y;
    m_width = w;
    m_height = h;
    resized();
    Q_EMIT boundsChanged();
}

void CalendarComponent::changed()
{
    setModified(true);
    Q_EMIT appearanceChanged();
}

void CalendarComponent::setFillsWithColour(bool value)
{
    // Setting true clears the other two modes. Setting false leaves them alone, so all three can
    // end up off.
    m_fillsWithColour = value;
    if (value) {
        m_fillsWithGradient = false;
        m_fillsWithImage = false;
    }
    changed();
}

void CalendarComponent::setFillsWithGradient(bool value)
{
    m_fillsWithGradient = value;
    if (value) {
        m_fillsWithColour = false;
        m_fillsWithImage = false;
    }
    changed();
}

void CalendarComponent::setFillsWithImage(bool value)
{
    m_fillsWithImage = value;
    if (value) {
        m_fillsWithColour = false;
        m_fillsWithGradient = false;
    }
    changed();
}

void CalendarComponent::setFillColour(Colour value)
{
    m_fillColour = value;
    changed();
}

void CalendarComponent::setGradientColour(Colour value)
{
    m_gradientColour = value;
    changed();
}

void CalendarComponent::setFillAlpha(int value)
{
    m_fillAlpha = value;
    changed();
}

void CalendarComponent::setGradientAngle(int value)
{
    m_gradientAngle = value;
    changed();
}

void CalendarComponent::setGradientAlpha(int value)
{
    m_gradientAlpha = value;
    changed();
}

// Only stores the name: it does not set the modified flag, emit a signal or load a picture.
void CalendarComponent::setImageFile(const QString& fileName)
{
    m_imageFile = fileName;
}

void CalendarComponent::setSolidBorder(bool value)
{
    m_solidBorder = value;
    changed();
}

void CalendarComponent::setDrawsBorder(bool value)
{
    m_drawsBorder = value;
    changed();
}

void CalendarComponent::setBorderColour(Colour value)
{
    m_borderColour = value;
    changed();
}

void CalendarComponent::loadBackgroundImage(const QString& path)
{
    m_imageSource = path;
    const QString name = fileNameOf(path);
    // A stale copy in the preview folder would hide the new picture.
    if (const QString folder = previewFolder(); !folder.isEmpty() && !name.isEmpty())
        QFile::remove(folder + name);
    // When the path is not a file, the picture, file name and fill mode stay as they were. The
    // source path is still replaced and changed() still runs.
    if (QFileInfo(path).isFile()) {
        QImageReader reader(path);
        QImage image = reader.read();
        // The picture is allocated on first use. An unreadable file stores a null image, but the
        // name and image fill are set all the same.
        if (!m_picture)
            m_picture = std::make_unique<QImage>();
        *m_picture = image;
        m_imageFile = name;
        setFillsWithImage(true);
        // Auto-sizing runs only when enabled and the decoded image has some size. It goes through
        // setSize, so boundsChanged fires.
        if (m_autoSizeToImage && (image.width() > 0 || image.height() > 0))
            setSize(image.width(), image.height());
    }
    changed();
}

void CalendarComponent::exportMedia(const QString& folder) const
{
    // Copies from the stored source path, and only in image-fill mode with a file name set.
    if (m_fillsWithImage && !m_imageFile.isEmpty())
        copyFileIfMissing(m_imageSource, folder + m_imageFile);
}

void CalendarComponent::collectRequiredFiles(CalendarDocument& document) const
{
    if (m_fillsWithImage && !m_imageFile.isEmpty())
        document.addRequiredFile(m_imageFile);
}

void CalendarComponent::setTextX(int value)
{
    m_textX = value;
    changed();
}

void CalendarComponent::setTextY(int value)
{
    m_textY = value;
    changed();
}

void CalendarComponent::setTextAlpha(int value)
{
    m_textAlpha = value;
    changed();
}

void CalendarComponent::setText(const QString& value)
{
    m_text = value;
    changed();
}

// Maps a text size to its display size only for the listed sizes, e.g. 12 gives 10 and 24 gives
// 22. Any other size returns 0.
int CalendarComponent::displaySizeFor(int textSize)
{
    switch (textSize) {
    case 8:
        return 5;
    case 9:
        return 6;
    case 10:
        return 7;
    case 11:
        return 8;
    case 12:
        return 10;
    case 13:
        return 11;
    case 14:
        return 12;
    case 15:
        return 13;
    case 16:
        return 14;
    case 17:
        return 15;
    case 18:
        return 16;
    case 24:
        return 22;
    case 36:
        return 34;
    default:
        return 0;
    }
}

void CalendarComponent::setTextSize(int value)
{
    m_textSize = value;
    // A 0 result keeps the previous display size while m_textSize still changes. E.g.
    // setTextSize(20) leaves the display font's size alone.
    if (const int display = displaySizeFor(value))
        m_displayFont.size = display;
    changed();
}

void CalendarComponent::setTextColour(Colour value)
{
    m_textColour = value;
    m_displayFont.colour = value;
    changed();
}

void CalendarComponent::setTextWeight(const QString& value)
{
    m_textWeight = value;
    // Only the exact text "bold" turns bold on; "Bold" or any other value turns it off. Italic
    // follows the same rule below.
    m_displayFont.bold = value == QLatin1String("bold");
    changed();
}

void CalendarComponent::setTextStyle(const QString& value)
{
    m_textStyle = value;
    m_displayFont.italic = value == QLatin1String("italic");
    changed();
}

void CalendarComponent::setTextFont(const QString& value)
{
    m_textFont = value;
    m_displayFont.family = value;
    changed();
}

QString CalendarComponent::toXml() const
{
    QString out;
    // The public write flags choose which groups appear. A group that is off is left out entirely,
    // and with all three off the result is empty.
    if (writePosition) {
        attrLine(out, "x", QString::number(left()));
        attrLine(out, "y", QString::number(top()));
        attrLine(out, "w", QString::number(width()));
        attrLine(out, "h", QString::number(height()));
    }
    if (writeBackground) {
        attrLine(out, "bkdobk", boolText(m_fillsWithColour));
        attrLine(out, "bkdogradient", boolText(m_fillsWithGradient));
        attrLine(out, "bkfillclr", colorToHex(m_fillColour));
        attrLine(out, "bkfillalpha", QString::number(m_fillAlpha));
        attrLine(out, "bkgradclr", colorToHex(m_gradientColour));
        attrLine(out, "bkgradalpha", QString::number(m_gradientAlpha));
        attrLine(out, "bkgradangle", QString::number(m_gradientAngle));
        attrLine(out, "bkdoimg", boolText(m_fillsWithImage));
        attrLine(out, "bkimg", xmlAttributeEscape(m_imageFile)); // a quote in a file name must not break the element
        attrLine(out, "bkdobdr", boolText(m_drawsBorder));
        attrLine(out, "bkbdrsolid", boolText(m_solidBorder));
        attrLine(out, "bkbdrcolor", colorToHex(m_borderColour));
        attrLine(out, "bkdomask", boolText(m_usesMask));
    }
    if (writeFont) {
        attrLine(out, "fntx", QString::number(m_textX));
        attrLine(out, "fnty", QString::number(m_textY));
        attrLine(out, "fntalpha", QString::number(m_textAlpha));
        // Free text and font names are escaped. Numbers and hex colours are written as they are.
        attrLine(out, "fnttext", xmlAttributeEscape(m_text));
        attrLine(out, "fntsize", QString::number(m_textSize));
        attrLine(out, "fntclr", colorToHex(m_textColour));
        attrLine(out, "fntbold", xmlAttributeEscape(m_textWeight));
        attrLine(out, "fntitalic", xmlAttributeEscape(m_textStyle));
        attrLine(out, "fnt", xmlAttributeEscape(m_textFont));
    }
    return out;
}

} // namespace datelark
