#pragma once
// The grown-ups' play-time per start (set in the parents' corner: off, 15,
// 30 or 45 minutes). It counts game time, so time with the window hidden does
// not count (the frame loop gives none). When the time is up it waits for the
// next natural break, the end of a step when the game moves on to another
// scene, never in the middle of one, and shows the rest screen instead of
// that scene. Only the parental gate there leads on, with a fresh count.
//
// It sits on a kept object of the main menu; a second copy removes itself.
#include <cstdint>
#include <string>

#include "core/scene_names.h"
#include "platform/engine/handle.h"
#include "platform/engine/script.h"

class PlayTimeKeeper : public gb::Script {
public:
    static gb::Ref<PlayTimeKeeper> Instance;
    // Seconds of play counted since the start (or since the gate gave more time).
    static float played_seconds;

    std::string restScene = scene::rest_screen;

    static void describe(gb::Describe<PlayTimeKeeper>& d) { d.field("restScene", &PlayTimeKeeper::restScene); }

    void on_created() override;
    void on_frame() override;

    // The time is up and the next scene change shows the rest screen.
    bool rest_due() const { return due_; }
    // A grown-up passed the gate on the rest screen: the count starts again.
    static void grant_more_time();

private:
    bool counting() const;
    bool due_ = false;
    uint64_t seen_switches_ = UINT64_MAX;
};
