#pragma once
// The counter the cake and the cupcake mixing screens share: the same props
// wired under the same names, and the pours of the milk, the sugar and the
// flour and the mixer's arrival, which run alike on both. Each controller
// derives from this next to gb::Script and adds what is its own (the fruit
// panel, the baking powder) around these steps.
#include <vector>

#include "kitchen/prep/PourFlags.h"
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

namespace gb {
class World;
}

namespace kitchen {

class MixingCounter : public PourFlags {
public:
    static constexpr float kPourAngle = 70;
    static constexpr float kOutOfView = 10000;
    static constexpr gb::Vec3 kMixerArrival{-354, 57, 0};
    static constexpr const char* kMilkSound = "milk_sound";
    static constexpr const char* kSugarSound = "addsugr";

    gb::Ref<gb::GameObject> Milk, suger, eggs_holder, butter_holder, butter, flour, flour_spone, spone_suger;
    gb::Ref<gb::GameObject> milk_in_bowl, suger_in_bowl, flour_in_bowl, fruite_in_bowl, Milk_powder;
    gb::Ref<gb::GameObject> hand, hand2, rotation_icon, belander, bowl;
    gb::Ref<gb::GameObject> fruitPlate, furite, im;
    std::vector<gb::AssetName> fruite_sprites;
    gb::Ref<gb::GameObject> sugerParticles, flour_particle, milk_particles, level_complete, Next_btn;
    bool ratation_cheak = false;

    // The shared fields, under their scene names, for the controller C's describe().
    template <class C>
    static void describe_counter(gb::Describe<C>& d);

protected:
    // How the milk pour ends differs a little between the screens.
    struct MilkPour {
        bool carton_leaves_touch;  // the carton takes no more taps once it pours
        double settle_seconds;     // after the milk is in, before the carton goes
        bool ends_tilt;            // the pour phase's tilt flag is cleared with it
    };

    // The milk and the sugar pour once, and only while no other prop's tilt
    // holds the pour phase; asked again (a second tap, a tilt) they do nothing.
    gb::Task pour_milk(gb::World& w, MilkPour how);
    // The jar tips and empties, goes, and the flour spoon is offered; then the
    // given pour flag is cleared.
    gb::Task pour_sugar(gb::World& w, bool PourFlags::*clear_after);
    // The spoon empties into the bowl and the flour bag goes (the caller
    // guards it with flour_poured_ and offers what comes next).
    gb::Task pour_flour(gb::World& w, double spoon_seconds, double fill_seconds);
    // The mixer comes to the bowl (the caller guards it with mixer_called_).
    gb::Task bring_mixer();

    bool pour_phase_open() const { return !(cheak && !touch_cheak); }
    // True the first time for each step.
    static bool first_time(bool& done) {
        if (done) return false;
        done = true;
        return true;
    }
    bool milk_poured_ = false;
    bool sugar_poured_ = false;
    bool flour_poured_ = false;
    bool mixer_called_ = false;
};

template <class C>
void MixingCounter::describe_counter(gb::Describe<C>& d) {
    using Obj = gb::Ref<gb::GameObject>;
    const auto own = [](Obj MixingCounter::*m) { return static_cast<Obj C::*>(m); };
    d.field("Milk", own(&MixingCounter::Milk))
        .field("suger", own(&MixingCounter::suger))
        .field("eggs_holder", own(&MixingCounter::eggs_holder))
        .field("butter_holder", own(&MixingCounter::butter_holder))
        .field("butter", own(&MixingCounter::butter))
        .field("flour", own(&MixingCounter::flour))
        .field("flour_spone", own(&MixingCounter::flour_spone))
        .field("spone_suger", own(&MixingCounter::spone_suger))
        .field("milk_in_bowl", own(&MixingCounter::milk_in_bowl))
        .field("suger_in_bowl", own(&MixingCounter::suger_in_bowl))
        .field("flour_in_bowl", own(&MixingCounter::flour_in_bowl))
        .field("fruite_in_bowl", own(&MixingCounter::fruite_in_bowl))
        .field("Milk_powder", own(&MixingCounter::Milk_powder))
        .field("hand", own(&MixingCounter::hand))
        .field("hand2", own(&MixingCounter::hand2))
        .field("rotation_icon", own(&MixingCounter::rotation_icon))
        .field("belander", own(&MixingCounter::belander))
        .field("bowl", own(&MixingCounter::bowl))
        .field("fruitPlate", own(&MixingCounter::fruitPlate))
        .field("furite", own(&MixingCounter::furite))
        .field("im", own(&MixingCounter::im))
        .field("fruite_sprites", static_cast<std::vector<gb::AssetName> C::*>(&MixingCounter::fruite_sprites))
        .field("sugerParticles", own(&MixingCounter::sugerParticles))
        .field("flour_particle", own(&MixingCounter::flour_particle))
        .field("milk_particles", own(&MixingCounter::milk_particles))
        .field("level_complete", own(&MixingCounter::level_complete))
        .field("Next_btn", own(&MixingCounter::Next_btn));
}

}  // namespace kitchen
