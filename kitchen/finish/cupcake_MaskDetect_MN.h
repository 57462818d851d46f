#pragma once
// The cupcake's cream detector, on its detection area. Every frame the tube
// is held over it, one mask stamp is made under the finger and the count
// rises; at 150 the whole cream shows, the tube goes and next appears.
// Stamping stops there: a child who goes on rubbing adds no more stamps.
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"

class cupcake_MaskDetect_MN : public gb::Script {
public:
    static constexpr int kStampsToCover = 150;
    static constexpr gb::Vec3 kStampScale{42, 42, 1};
    static constexpr float kStampZ = -2;

    static inline bool check_is_knif = false;

    gb::Ref<gb::GameObject> prefa, mask, ParentObj, knifeObj, Next_btn, grid;
    gb::Ref<gb::ParticleEmitter> level_complete_particle;
    int gerated_count = 0;
    bool paticle_cheak = false;
    gb::Ref<gb::SoundSource> drag_sound, win_sound;

    static void describe(gb::Describe<cupcake_MaskDetect_MN>& d) {
        using C = cupcake_MaskDetect_MN;
        d.field("prefa", &C::prefa)
            .field("mask", &C::mask)
            .field("ParentObj", &C::ParentObj)
            .field("knifeObj", &C::knifeObj)
            .field("Next_btn", &C::Next_btn)
            .field("level_complete_particle", &C::level_complete_particle)
            .field("grid", &C::grid)
            .field("drag_sound", &C::drag_sound)
            .field("win_sound", &C::win_sound);
    }

    void on_start() override;
    void on_pointer_hovering(const gb::PointerEvent& event) override;

    bool complete() const { return gerated_count >= kStampsToCover; }

private:
    void stamp(gb::Vec3 at);
    void finish_cream();
};
