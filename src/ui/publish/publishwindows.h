#pragma once

namespace datelark::ui {

// Registers the pictures of the publishing windows (once).
void ensurePublishResources();

} // namespace datelark::ui
