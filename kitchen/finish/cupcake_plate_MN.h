#pragma once
// The end of the cupcake chain: the finished cupcake on its plate in the
// middle, a celebration, the coins and achievement progress a finished free
// level earns, and the ways on (home, or another recipe).
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"

class cupcake_plate_MN : public gb::Script {
public:
    static constexpr int kCoins = 5;
    static constexpr float kFreeLevelProgress = 10;
    static constexpr gb::Vec3 kShowPlace{0, -0.3f, 0};
    static constexpr float kShowScale = 1.15f;

    gb::Ref<gb::GameObject> tray;                  // the decorated cupcake
    std::vector<gb::Ref<gb::GameObject>> hide;     // the tools that go away
    gb::Ref<gb::GameObject> finished;              // the finished panel: ribbon, buttons
    gb::Ref<gb::ParticleEmitter> celebration;
    gb::Ref<gb::SoundSource> cheer;

    static void describe(gb::Describe<cupcake_plate_MN>& d) {
        using C = cupcake_plate_MN;
        d.field("tray", &C::tray)
            .field("hide", &C::hide)
            .field("finished", &C::finished)
            .field("celebration", &C::celebration)
            .field("cheer", &C::cheer)
            .method("Done", &C::Done);
    }

    void Done();
    bool done() const { return done_; }

private:
    gb::Task pay();
    bool done_ = false;
};
