#pragma once

#include <QString>

#include <pugixml.hpp>

namespace datelark {

// Attribute text of an element; empty when missing.
QString attrText(const pugi::xml_node& element, const char* name);
// Attribute read as an integer (decimal or prefixed hexadecimal); the fallback when it is
// missing or not an integer.
int attrInt(const pugi::xml_node& element, const char* name, int fallback);
bool hasAttr(const pugi::xml_node& element, const char* name);
// The single text or character-data child of an element, empty when it has no child.
// Throws DatelarkError when the content is anything else.
QString singleText(const pugi::xml_node& element);
QString nodeName(const pugi::xml_node& node);

} // namespace datelark
