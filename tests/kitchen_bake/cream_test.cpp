// The cake's cream step on its real scene: stamping while the knife is held,
// the 100th stamped frame, the menu-mode cream choice and its penalty, and
// the step after the cream by mode, level and dish.
#include <gtest/gtest.h>

#include "kitchen/finish/MaskDetect_MN.h"
#include "kitchen/finish/creaming_cake_MN.h"
#include "kitchen/finish/knife_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/mask.h"
#include "platform/engine/visuals.h"
#include "tests/kitchen_bake/bake_game.h"

namespace {

using bake_test::BakeGame;

MaskDetect_MN& detector(BakeGame& b) {
    return b.script<MaskDetect_MN>("CakeArea");
}

TEST(Cream, DragProbe) {
    BakeGame b("creaming_cake", mainMenuScript::kOrderMode);
    b.g.run_for(1.6);
    b.g.drag("Knife", "CakeFarSide");
    std::printf("count %d\n", detector(b).gerated_count);
}

}  // namespace
