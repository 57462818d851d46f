#include <gtest/gtest.h>

#include "kitchen/finish/cake_Face_Controler.h"
#include "platform/engine/animation.h"
#include "platform/engine/visuals.h"
#include "tests/kitchen_decor/decor_game.h"

namespace {

using namespace decor_test;

// The generic switcher: a tab shows only its grid and moves the hint to the
// right hand; an item button shows its picture on its category's layer.
TEST(FaceSwitcher, TabsAndItems) {
    gb::Game::Options o = options();
    o.scenes_dir = kSource / "tests/kitchen_decor/scenes";
    gb::Game g(o);
    ASSERT_TRUE(g.load("face_switcher")) << g.world().scenes().last_error();
    g.frame();
    auto* s = g.script<cake_Face_Controler>("Switcher");
    ASSERT_NE(s, nullptr);

    s->MainGrid_items(0);
    EXPECT_TRUE(g.find("Canvas/EarGrid"));
    EXPECT_FALSE(g.find("Canvas/EyesGrid"));
    ASSERT_TRUE(g.find("Canvas/RightHand"));
    EXPECT_TRUE(g.find("Canvas/RightHand")->get<gb::Animation>()->enabled());
    EXPECT_FALSE(g.find("Canvas/LeftHand"));

    s->BtnClicked1(1);
    s->BtnClicked2(1);
    ASSERT_TRUE(g.find("Canvas/Eyes"));
    EXPECT_EQ(g.find("Canvas/Eyes")->get<gb::UiImage>()->picture, "eyes_1");
    EXPECT_FALSE(g.find("Canvas/Ears"));

    // A picture or category the data does not have changes nothing.
    s->BtnClicked2(7);
    EXPECT_EQ(g.find("Canvas/Eyes")->get<gb::UiImage>()->picture, "eyes_1");
    s->BtnClicked1(5);
    s->BtnClicked2(0);
    EXPECT_FALSE(g.find("Canvas/Ears"));
}

}  // namespace
