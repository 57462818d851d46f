#pragma once
// The game's own screenshot-and-share operation: the whole screen as a PNG,
// handed to the platform's share service (on the desktop: kept in the
// user's pictures folder), and a note for the grown-up saying where it went.
#include <string>

#include "platform/services/share.h"

namespace gb {
class World;
}

namespace retention {

// Captures the screen as it is now into a new PNG and shares it (ShareImage).
gb::ShareResult TakeScreenShot(gb::World& world);
// Hands `png_file` to the share service and tells the grown-up where it
// went (a toast and a desktop notification). A picture that could not be
// handed over is deleted, so nothing is left behind.
gb::ShareResult ShareImage(gb::World& world, const std::string& png_file);

// "Picture saved in ~/Pictures as Glimmerbake-20261224-183000.png"
std::string saved_note(const gb::ShareResult& r);

}  // namespace retention
