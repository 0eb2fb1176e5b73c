#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

namespace datelark {

// The text of an XML file as UTF-8, decoded from the encoding its byte-order mark or its
// declaration names (UTF-8 when neither names one). Throws DatelarkError naming the encoding
// when it is one this program cannot read, or when the bytes are not text in it: a character
// is never replaced.
QByteArray xmlTextAsUtf8(const QByteArray& bytes);

// Reads and decodes the file as above, then parses it. Throws DatelarkError when the file
// cannot be read or decoded; a parse error is left to the caller in the result.
pugi::xml_parse_result loadXmlFile(pugi::xml_document& xml, const QString& path,
                                   unsigned options = pugi::parse_default);

// The parser's description of a failed parse, translated for the windows.
QString xmlParseErrorText(const pugi::xml_parse_result& parsed);

} // namespace datelark
