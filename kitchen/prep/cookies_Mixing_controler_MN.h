#pragma once
// The controller of "2-cookies_mixing", the cookies' first kitchen step: the
// props slide in one at a time to the stage beside the bowl, and this runs
// the three pours (flour, milk, water). The butter, the brown sugar, the egg
// and the hand mixer run their own sequences. Once the hand mixer has mixed
// long enough (see cookies_grinder_script_MN) the next button shows.
#include <vector>

#include "kitchen/prep/PourFlags.h"
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class cookies_Mixing_controler_MN : public gb::Script, public PourFlags {
public:
    static constexpr gb::Vec3 kStage{433, 0, 0};
    static constexpr gb::Vec3 kSugarStage{435, 0, 0};
    static constexpr gb::Vec3 kOutOfView{10000, 0, 0};
    static constexpr float kPourAngle = 70;

    static inline gb::Ref<cookies_Mixing_controler_MN> Instance;

    gb::Ref<gb::GameObject> Flour, milk, water, butter, suger, bowl;
    gb::Ref<gb::GameObject> flour_in_bowl, milk_in_bowl, water_in_bowl, butter_in_bowl, suger_in_bowl;
    gb::Ref<gb::GameObject> water_in_jug;
    gb::AssetName water_layer;
    gb::Ref<gb::GameObject> hand, tiled_icon;
    gb::Ref<gb::GameObject> flour_particles, milk_particle, water_particle, level_complete_particle;
    gb::Ref<gb::GameObject> milk_sound, add_water_sound, add_chees_sound;
    // The mixing's end: the next button and its cheer.
    gb::Ref<gb::GameObject> Next_btn, win_sound;

    static void describe(gb::Describe<cookies_Mixing_controler_MN>& d);

    void on_created() override;
    void on_start() override;
    void on_destroyed() override;

    gb::Task Adding_flour();
    gb::Task Adding_milk();
    gb::Task Adding_water();
    // The dough is mixed: next shows, with a cheer. Once.
    void Mixing_complete();
    bool mixing_done() const { return mixed_; }
    void Next();

private:
    // The pourable has been dropped and waits beside the bowl.
    static bool parked(const gb::Ref<gb::GameObject>& prop);
    // Each pour happens once, however often a tap or a tilt asks for it.
    bool flour_poured_ = false;
    bool milk_poured_ = false;
    bool water_poured_ = false;
    bool mixed_ = false;
};
