/*
 * Small helpers that read attributes and text of pugixml nodes into Qt strings and integers,
 * decoding their UTF-8.
 */
#include "document/xmlattributes.h"

#include "util/conversions.h"
#include "util/coretext.h"

namespace datelark {

QString attrText(const pugi::xml_node& element, const char* name)
{
    const pugi::xml_attribute a = element.attribute(name);
    return a ? QString::fromUtf8(a.value()) : QString();
}

bool hasAttr(const pugi::xml_node& element, const char* name)
{
    return bool(element.attribute(name));
}

int attrInt(const pugi::xml_node& element, const char* name, int fallback)
{
    const pugi::xml_attribute a = element.attribute(name);
    if (!a)
        return fallback;
    qint64 v = 0;
    // parseInteger decides which forms are accepted; any failure gives the fallback.
    if (!parseInteger(QString::fromUtf8(a.value()), &v))
        return fallback;
    return int(v);
}

QString nodeName(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.name());
}

QString singleText(const pugi::xml_node& element)
{
    const pugi::xml_node first = element.first_child();
    if (!first)
        return QString();
    // Anything other than exactly one text or CDATA child, such as text with a comment or a nested
    // element, is an error naming the element.
    if (first.next_sibling() || (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata))
        throw DatelarkError(
            datelark::CoreText::tr("Element does not contain a single text node (%1)").arg(nodeName(element)));
    return QString::fromUtf8(first.value());
}

} // namespace datelark
