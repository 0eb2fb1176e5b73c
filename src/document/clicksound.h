#pragma once

#include <QString>

namespace datelark {

// True when the file holds MP3 audio, the kind the sound dialog offers and the player plays;
// told by its content, not its name.
bool isClickSound(const QString& path);

} // namespace datelark
