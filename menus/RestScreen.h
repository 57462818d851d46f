#pragma once
// The calm "time for a rest" screen at the end of the play-time: the chef
// waves goodbye over quiet music. Nothing here leads on for a child; the small
// grown-up button opens the parental gate, and passing it gives a fresh
// play-time and goes back to the main menu.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class RestScreen : public gb::Script {
public:
    static constexpr float kQuietMusic = 0.4f;  // of the music's own volume

    gb::Ref<gb::GameObject> gate;  // the gate template ("@parental_gate")

    static void describe(gb::Describe<RestScreen>& d) {
        d.field("gate", &RestScreen::gate).method("GrownUp", &RestScreen::GrownUp);
    }

    void on_start() override;
    void on_destroyed() override;
    // The back key stays here: only the gate leads on.
    bool handles_back_key() const override { return true; }

    void GrownUp();

private:
    float music_volume_ = -1;  // the kept music's volume before; < 0: not lowered
};
