/*
 * Decides whether a chosen background picture can be used as it is or must be re-encoded, and does
 * the re-encoding. backgroundPictureKind first asks Qt's reader for the format, then reads the
 * whole JPEG file and walks its markers with isProgressiveJpeg. convertToBaselineJpeg decodes any
 * readable picture, flattens transparency onto white and encodes a non-progressive JPEG in memory.
 * Only after that does it write the target file. isBackgroundPicture checks the detected format
 * against a fixed list.
 */
#include "document/backgroundpicture.h"

#include "util/atomicfile.h"
#include "util/coretext.h"
#include "util/errors.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace datelark {

bool isProgressiveJpeg(const QByteArray& data)
{
    const auto* b = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    // Needs at least four bytes and the start-of-image marker FF D8 at the front. Anything else is
    // not a JPEG, so the answer is false.
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return false;
    qsizetype i = 2;
    // The condition i + 3 < n keeps the marker pair and both length bytes readable. Every segment
    // must begin with 0xFF, or the walk gives up.
    while (i + 3 < n) {
        if (b[i] != 0xFF)
            return false;
        const uchar marker = b[i + 1];
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        // SOF2, SOF6, SOF10 and SOF14 are the progressive frame kinds.
        if (marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE)
            return true;
        if ((marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) ||
            marker == 0xDA || marker == 0xD9)
            return false; // another frame kind, or the scan began without a frame header
        // TEM (0x01) and RST0 to RST7 have no length field, so only their two marker bytes are
        // skipped.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        // Big-endian length that counts itself but not the marker. E.g. FF E0 00 10 moves i on by
        // 2 + 16 = 18 bytes. A length below 2 is malformed.
        const int length = (b[i + 2] << 8) | b[i + 3];
        if (length < 2)
            return false;
        i += 2 + length;
    }
    // Data ran out before any frame header, so the picture is not treated as progressive.
    return false;
}

BackgroundPictureKind backgroundPictureKind(const QString& path)
{
    QImageReader reader(path);
    // Any format Qt does not report as "jpeg" gives Other, and so does a JPEG file that cannot be
    // opened.
    if (reader.format() != "jpeg")
        return BackgroundPictureKind::Other;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BackgroundPictureKind::Other;
    // The frame header follows the metadata blocks, which may be large; pictures used as
    // backgrounds are small enough to be read whole.
    return isProgressiveJpeg(file.readAll()) ? BackgroundPictureKind::ProgressiveJpeg
                                             : BackgroundPictureKind::BaselineJpeg;
}

bool isBackgroundPicture(const QString& path)
{
    static const QList<QByteArray> offered{"jpeg", "gif", "bmp", "png", "tiff"};
    return offered.contains(QImageReader::imageFormat(path));
}

bool convertToBaselineJpeg(const QString& source, const QString& target, QString* errorText)
{
    QImageReader reader(source);
    // Applies the picture's stored orientation, so a rotated photo is re-encoded upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    // errorText is optional; when it is null the caller only gets false.
    if (image.isNull()) {
        if (errorText)
            *errorText =
                datelark::CoreText::tr("The picture \"%1\" cannot be read: %2").arg(source, reader.errorString());
        return false;
    }
    // JPEG has no transparency: transparent parts become white, not black.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        image = flat;
    }
    // Encoding into memory first means a failed encode never touches the target file.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QImageWriter writer(&bytes, "jpeg");
    // Quality is on Qt's 0 to 100 scale. Progressive writing is switched off, because that is the
    // point of the conversion.
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image)) {
        if (errorText)
            *errorText =
                datelark::CoreText::tr("The picture cannot be saved as \"%1\": %2").arg(target, writer.errorString());
        return false;
    }
    // An atomic-write failure arrives as a DatelarkError and is turned into errorText and false.
    try {
        writeFileAtomically(target, bytes.data());
    } catch (const DatelarkError& e) {
        if (errorText)
            *errorText = e.message();
        return false;
    }
    return true;
}

} // namespace datelark
