#pragma once

#include <QList>

class QLineEdit;

namespace datelark::ui {

// Registers the pictures of the publishing windows (once).
void ensurePublishResources();

// Boxes whose text reaches the server inside a command take no CR, LF or NUL (typed or pasted):
// such a character would let the text send commands of its own.
void refuseProtocolBreaks(const QList<QLineEdit*>& boxes);

} // namespace datelark::ui
