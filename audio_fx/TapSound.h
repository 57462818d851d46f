#pragma once
// Answers every tap on its object with a sound: its own sound source, or the
// named sound object when `sound` is set, as the finger goes down. Like
// SoundHalper.PlaySound it does not restart a sound that is playing, so a
// button whose handler plays the same click is heard once. Put it on any
// button or prop that reacts, next to whatever else the tap does.
#include <string>

#include "platform/engine/script.h"

class TapSound : public gb::Script {
public:
    std::string sound;  // a sound object's name; empty: this object's own source

    static void describe(gb::Describe<TapSound>& d) { d.field("sound", &TapSound::sound); }

    void on_pointer_pressed(const gb::PointerEvent&) override;
};
