// Which panels count as loading covers, the ones hidden again when the scene
// they announced cannot be loaded.
#include <gtest/gtest.h>

#include "core/LoadingHandeler_Vorn.h"
#include "core/loading_covers.h"
#include "platform/engine/visuals.h"
#include "tests/game/flow_game.h"

namespace {

using flow_test::FlowGame;

TEST(LoadingCovers, FullScreenLoadingPanelsAndLoadersOnly) {
    FlowGame g;
    gb::World& w = g->world();
    // Gives the object an image of the stated size and returns its address, so that each table row
    // can build its own panel in place.
    auto image = [](gb::GameObject& o, float width, float height) {
        o.add<gb::UiImage>().size = {width, height};
        return &o;
    };
    struct Case {
        const char* what;
        gb::GameObject* obj;
        bool cover;
    };
    gb::GameObject& canvas_panel = w.create("loadingCanvace");
    // The canvas object gets no image of its own; only this child is screen-sized, so the row
    // passes only if children are examined.
    image(w.create("Backdrop", &canvas_panel), 1920, 1080);
    gb::GameObject& loader = w.create("loader(Clone)");
    loader.set_active(false);  // its loading would start when shown
    loader.add<LoadingHandeler_Vorn>();
    const Case cases[] = {
        {"the cake choice's Loading panel", image(w.create("Loading"), 1920, 1080), true},
        {"a lower-case name", image(w.create("loading"), 1920, 1080), true},
        {"a canvas whose child covers the screen", &canvas_panel, true},
        {"the loader overlay", &loader, true},
        {"a score bar named like a loading bar", image(w.create("Loading_bar"), 700, 80), false},
        {"a label", &w.create("LoadingLabel"), false},
        {"a full-screen shade of a result panel", image(w.create("Shade"), 1920, 1080), false},
    };
    // The loader is inactive here and is still expected to count as a cover, so the answer must
    // not depend on whether the object is shown.
    for (const auto& c : cases) EXPECT_EQ(loading_covers::is_cover(*c.obj), c.cover) << c.what;

    loader.set_active(false);
    // Four rows are covers, but the loader is already hidden, so the count is three: it covers the
    // objects this call hides, not each one that qualifies.
    const int hidden = loading_covers::hide_all(w);
    EXPECT_EQ(hidden, 3) << "the three shown covers";
    EXPECT_FALSE(w.find("Loading"));
    EXPECT_FALSE(w.find("loadingCanvace"));
    // The bar and the label share the loading name and the shade has the full size, so neither
    // trait alone may get an object hidden.
    EXPECT_TRUE(w.find("Loading_bar"));
    EXPECT_TRUE(w.find("Shade"));
    EXPECT_TRUE(w.find("LoadingLabel"));
}

}  // namespace
