#pragma once
// The controller of "2-cupCake_Mixing", the cupcakes' first kitchen step: the
// cake's mixing counter with two eggs and baking powder in place of the
// fruit, the same for every mode. It runs the pours of the milk, the sugar,
// the flour and the baking powder, brings the mixer in once the powder is
// in the bowl, and opens the paper-cup choice from the next button.
#include <vector>

#include "kitchen/prep/mixing_counter.h"
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cupcake_mixing_controler : public gb::Script, public kitchen::MixingCounter {
public:
    static constexpr double kIntroDelay = 0.5;

    // The scene's live controller; empty once its object is gone.
    static inline gb::Ref<cupcake_mixing_controler> Instance;

    // Besides the shared counter, where `furite` is the baking powder bag
    // (named "fruitPlate") and `fruitPlate`, `im` and `fruite_sprites` are
    // kept for scene data only: the second egg and the powder's particles.
    gb::Ref<gb::GameObject> EGG2;
    gb::Ref<gb::GameObject> powder_particle;
    gb::Ref<gb::GameObject> spone_inner;  // scene data only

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

    bool powder_poured_ = false;
};
