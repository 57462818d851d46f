#pragma once
// The controller of "2-cupCake_Mixing", the cupcakes' first kitchen step: the
// cake's mixing counter with two eggs and baking powder in place of the
// fruit, the same for every mode. It runs the pours of the milk, the sugar,
// the flour and the baking powder, brings the mixer in once the powder is
// in the bowl, and opens the paper-cup choice from the next button.
#include <vector>

#include "kitchen/prep/PourFlags.h"
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cupcake_mixing_controler : public gb::Script, public PourFlags {
public:
    static constexpr float kPourAngle = 70;
    static constexpr float kOutOfView = 10000;
    static constexpr gb::Vec3 kMixerArrival{-354, 57, 0};
    static constexpr double kIntroDelay = 0.5;
    static constexpr const char* kMilkSound = "milk_sound";
    static constexpr const char* kSugarSound = "addsugr";

    // The scene's live controller; empty once its object is gone.
    static inline gb::Ref<cupcake_mixing_controler> Instance;

    gb::Ref<gb::GameObject> Milk, suger, eggs_holder, butter_holder, butter, flour, flour_spone, spone_suger;
    gb::Ref<gb::GameObject> milk_in_bowl, suger_in_bowl, flour_in_bowl, fruite_in_bowl, Milk_powder;
    gb::Ref<gb::GameObject> hand, hand2, rotation_icon, belander, bowl;
    gb::Ref<gb::GameObject> furite;  // the baking powder bag, named "fruitPlate"
    gb::Ref<gb::GameObject> EGG2;
    gb::Ref<gb::GameObject> sugerParticles, flour_particle, milk_particles, powder_particle, level_complete;
    gb::Ref<gb::GameObject> Next_btn;
    // Kept from the cake's screen for scene data; this screen does not use them.
    gb::Ref<gb::GameObject> fruitPlate, im, spone_inner;
    std::vector<gb::AssetName> fruite_sprites;
    bool ratation_cheak = false;

    static void describe(gb::Describe<cupcake_mixing_controler>& d);

    void on_created() override;
    void on_start() override;
    void on_destroyed() override;

    gb::Task Adding_item();
    gb::Task Adding_suger();
    gb::Task Adding_flour();
    gb::Task Adding_BakingPowder();
    gb::Task After_Fruite();
    void Next();

private:
    gb::Task intro();

    // Each pour and the mixer's arrival happen once, however often they are asked for.
    bool milk_poured_ = false;
    bool sugar_poured_ = false;
    bool flour_poured_ = false;
    bool powder_poured_ = false;
    bool mixer_called_ = false;
};
