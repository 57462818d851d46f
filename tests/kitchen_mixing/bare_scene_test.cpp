// A mixing screen whose scene wires nothing: every step skips what is not
// there, and nothing fails.
#include <gtest/gtest.h>

#include "app/game_scripts.h"
#include "kitchen/prep/FuriteSelection.h"
#include "kitchen/prep/cake_Controler_MN.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/world.h"
#include "platform/headless/game.h"
#include "tests/kitchen_mixing/mixing_game.h"

namespace {

TEST(BareMixingScene, EveryStepSkipsWhatIsNotWired) {
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        // Class-wide values outlive a Game, so each pass starts by clearing them. The mode is set
        // after this call, which would put it back to 0, and before the load, so the screen starts
        // in it.
        mixing_test::reset_statics();
        mainMenuScript::Mode = mode;
        gb::Game::Options o;
        o.scenes_dir = std::string(GB_SOURCE_DIR) + "/tests/kitchen_mixing/scenes";
        o.register_scripts = register_game_scripts;
        gb::Game g(o);
        ASSERT_TRUE(g.load("cake_mixing")) << g.world().scenes().last_error();
        g.frame();
        cake_Controler_MN* c = cake_Controler_MN::Instance.get();
        ASSERT_NE(c, nullptr);
        // The steps are called by name straight after the load, with none of the play that
        // normally leads to them.
        for (const char* step : {"Adding_item", "Adding_suger", "Adding_flour", "After_Fruite", "Making_scene",
                                 "Furite_Plate_button", "ISOk_func", "Next_furite_plate", "Rest_fruite"})
            EXPECT_TRUE(c->call(step)) << step;
        // Game time passes so that delayed work begun by the steps also runs against the missing
        // objects.
        g.run_for(5);
        // The props, the fruit panel and the mixer, pressed and dropped on the bowl.
        g.drag("fruite1", "bowl");
        g.tap("fruite1");
        g.drag("bowl", "fruite1");
        g.drag("fruite1", "plate_furite_panal");
        g.script<FuriteSelection>("plate_furite_panal")->Reset();
        g.script<FuriteSelection>("plate_furite_panal")->Fruite_funcion();
        g.run_for(5);
        c->Next();
        g.frame();
        // A script failure shows up as a count in the world, so without this check the pass could
        // end green.
        EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
        mixing_test::reset_statics();
    }
}

}  // namespace
