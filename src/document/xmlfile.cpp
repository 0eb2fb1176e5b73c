#include "document/xmlfile.h"

#include "util/coretext.h"
#include "util/errors.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace datelark {

namespace {

// Offset of the first byte that does not start a well-formed UTF-8 sequence, -1 when all do.
// Overlong forms, surrogates and code points above U+10FFFF count as malformed.
qsizetype firstInvalidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
            smallest = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
            smallest = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
            smallest = 0x10000;
        } else {
            return i;
        }
        if (n - i < length)
            return i;
        for (int k = 1; k < length; ++k) {
            const uchar next = p[i + k];
            if ((next & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

// The encoding named in the XML declaration at the start, empty when there is none.
QString declaredEncoding(const QByteArray& bytes)
{
    if (bytes.size() < 6 || !bytes.startsWith("<?xml") || !QChar::isSpace(uchar(bytes.at(5))))
        return QString();
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return QString();
    static const QRegularExpression encoding(QStringLiteral("\\sencoding\\s*=\\s*([\"'])([^\"']*)\\1"));
    const QRegularExpressionMatch m = encoding.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(2).trimmed() : QString();
}

void checkUtf8(const QByteArray& bytes)
{
    const qsizetype bad = firstInvalidUtf8(bytes);
    if (bad < 0)
        return;
    const qsizetype line = bytes.left(bad).count('\n') + 1;
    throw DatelarkError(
        datelark::CoreText::tr("The file is not UTF-8 text: byte %1 (line %2) holds 0x%3, which is not part of "
                               "a UTF-8 character. Save it as UTF-8, or name its encoding in its first line "
                               "(<?xml version=\"1.0\" encoding=\"windows-1252\"?>).")
            .arg(bad)
            .arg(line)
            .arg(uint(uchar(bytes.at(bad))), 2, 16, QLatin1Char('0')));
}

// unitSize: 2 or 4 for UTF-16 and UTF-32, whose decoders let a cut-off last unit pass.
QByteArray decoded(QStringDecoder& decoder, const QByteArray& bytes, const QString& name, int unitSize = 1)
{
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || bytes.size() % unitSize != 0 || !text.isValidUtf16()) {
        throw DatelarkError(
            datelark::CoreText::tr("The file is not %1 text: some of its bytes are no characters in that "
                                   "encoding.")
                .arg(name));
    }
    return text.toUtf8();
}

} // namespace

QByteArray xmlTextAsUtf8(const QByteArray& bytes)
{
    constexpr auto Stateless = QStringConverter::Flag::Stateless; // a cut-off last character is an error
    // A byte-order mark, or the zero bytes of UTF-16 or UTF-32 around the first "<", decide first.
    if (const auto found = QStringConverter::encodingForData(bytes, u'<')) {
        if (*found == QStringConverter::Utf8) {
            checkUtf8(bytes);
            return bytes.mid(3);
        }
        QStringDecoder decoder(*found, Stateless);
        const int unitSize = *found >= QStringConverter::Utf32 && *found <= QStringConverter::Utf32BE ? 4 : 2;
        return decoded(decoder, bytes, QString::fromLatin1(QStringConverter::nameForEncoding(*found)), unitSize);
    }
    const QString name = declaredEncoding(bytes);
    if (name.isEmpty()) {
        checkUtf8(bytes);
        return bytes;
    }
    QStringDecoder decoder(name.toLatin1().constData(), Stateless);
    if (!decoder.isValid()) {
        throw DatelarkError(
            datelark::CoreText::tr("The file is written in the encoding \"%1\", which Quillmoor Datelark cannot read.")
                .arg(name));
    }
    const QString canonical = QString::fromLatin1(decoder.name());
    if (canonical.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0) {
        checkUtf8(bytes);
        return bytes;
    }
    if (canonical.startsWith(QLatin1String("UTF-16"), Qt::CaseInsensitive) ||
        canonical.startsWith(QLatin1String("UTF-32"), Qt::CaseInsensitive)) {
        // Its first line read as single bytes, so the file is not in the encoding it names.
        throw DatelarkError(
            datelark::CoreText::tr("The file names the encoding \"%1\" but is not written in it.").arg(name));
    }
    return decoded(decoder, bytes, name);
}

namespace {

// The parser's own descriptions of a failed parse, marked for translation; a description a
// later parser words otherwise is shown as it is.
[[maybe_unused]] const char* const ParserDescriptions[] = {
    QT_TRANSLATE_NOOP("datelark::CoreText", "Could not allocate memory"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Internal error occurred"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Could not determine tag type"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error parsing document declaration/processing instruction"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error parsing comment"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error parsing CDATA section"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error parsing document type declaration"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error parsing PCDATA section"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error parsing start element tag"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error parsing element attribute"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error parsing end element tag"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "Start-end tags mismatch"),
    QT_TRANSLATE_NOOP("datelark::CoreText", "No document element found"),
};

} // namespace

QString xmlParseErrorText(const pugi::xml_parse_result& parsed)
{
    return datelark::CoreText::tr(parsed.description());
}

pugi::xml_parse_result loadXmlFile(pugi::xml_document& xml, const QString& path, unsigned options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatelarkError(
            datelark::CoreText::tr("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray text = xmlTextAsUtf8(file.readAll());
    const pugi::xml_parse_result parsed =
        xml.load_buffer(text.constData(), size_t(text.size()), options, pugi::encoding_utf8);
    // Older versions wrote a null character of a text into the file as it was; the parser takes
    // it for the end of the text. Such a file is read again without them.
    if (!parsed && text.contains('\0')) {
        text.replace('\0', QByteArray());
        const pugi::xml_parse_result again =
            xml.load_buffer(text.constData(), size_t(text.size()), options, pugi::encoding_utf8);
        if (again)
            return again;
    }
    return parsed;
}

} // namespace datelark
