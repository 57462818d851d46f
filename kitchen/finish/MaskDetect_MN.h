#pragma once
// The cake's cream detector, on its detection area. Every frame the knife is
// held over it, one mask stamp is made under the finger, so the cream layer
// shows there, and the count rises. On the 100th stamped frame the whole
// layer shows, the knife and bowl go away and next appears.
// In menu mode the first stamp charges a wrong cream colour, once per visit.
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

class MaskDetect_MN : public gb::Script {
public:
    static constexpr int kStampsToCover = 100;
    static constexpr gb::Vec3 kStampScale{42, 42, 1};
    static constexpr float kStampZ = -2;
    static constexpr gb::Vec3 kToolAway{1800, 0, 0};

    // The knife is held; written by knife_MN.
    static inline bool check_is_knif = false;

    gb::Ref<gb::GameObject> prefa;      // the mask stamp template
    gb::Ref<gb::GameObject> mask;       // the last stamp made
    gb::Ref<gb::GameObject> ParentObj;  // stamps go under it
    gb::Ref<gb::GameObject> knifeObj;
    gb::Ref<gb::GameObject> Next_btn;
    gb::Ref<gb::GameObject> tool;  // the knife
    gb::Ref<gb::GameObject> cup;   // the cream bowl
    gb::Ref<gb::Sprite> creem;     // the cream layer, drawn inside the stamps
    gb::Ref<gb::GameObject> hand;
    int gerated_count = 0;
    gb::Ref<gb::ParticleEmitter> winParticle;
    gb::Ref<gb::SoundSource> Winsound, Winsound1;
    bool winCheak = true;
    bool creamCheak = true;

    static void describe(gb::Describe<MaskDetect_MN>& d) {
        d.field("prefa", &MaskDetect_MN::prefa)
            .field("mask", &MaskDetect_MN::mask)
            .field("ParentObj", &MaskDetect_MN::ParentObj)
            .field("knifeObj", &MaskDetect_MN::knifeObj)
            .field("Next_btn", &MaskDetect_MN::Next_btn)
            .field("tool", &MaskDetect_MN::tool)
            .field("cup", &MaskDetect_MN::cup)
            .field("creem", &MaskDetect_MN::creem)
            .field("hand", &MaskDetect_MN::hand)
            .field("winParticle", &MaskDetect_MN::winParticle)
            .field("Winsound", &MaskDetect_MN::Winsound)
            .field("Winsound1", &MaskDetect_MN::Winsound1);
    }

    void on_start() override;
    void on_pointer_hovering(const gb::PointerEvent& event) override;

private:
    void charge_wrong_cream();
    void stamp(gb::Vec3 at);
    void complete();
};
