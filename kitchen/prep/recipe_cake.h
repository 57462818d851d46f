#pragma once
// The cake of the recipe menu ("1-cup_cake_selection"). Its button comes here
// and then to the menu's own CakeMaker, so that the cake choice it opens
// knows the cake is no level: a cake from the menu book shows no level
// banner and writes no level progress.
#include "platform/engine/describe.h"
#include "platform/engine/script.h"

namespace gb {
class World;
}

class recipe_cake : public gb::Script {
public:
    static void describe(gb::Describe<recipe_cake>& d) { d.method("CakeMaker", &recipe_cake::CakeMaker); }

    void CakeMaker();

    // Called by the cake choice as it starts in free mode: after the recipe
    // button the level being played is none, and the level banner counts as
    // shown (every step asks for it; choosing a level brings it back). When a
    // recipe cake was left unfinished and a level begins without naming its
    // own (the very first play does not), it is the first level again.
    static void mark_cake_choice(gb::World& world);

private:
    static inline bool chosen_ = false;  // the next cake choice follows the recipe button
};
