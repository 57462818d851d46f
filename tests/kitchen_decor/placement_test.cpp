#include <gtest/gtest.h>

#include "kitchen/finish/decoration_controler_script.h"
#include "kitchen/finish/toping_placing_MN.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/area.h"
#include "platform/engine/camera.h"
#include "platform/engine/visuals.h"
#include "tests/kitchen_decor/decor_game.h"

namespace {

using namespace decor_test;

decoration_controler_script& controller(gb::Game& g) {
    auto* c = g.script<decoration_controler_script>("DecorationController");
    EXPECT_NE(c, nullptr);
    return *c;
}

toping_placing_MN& placer() {
    toping_placing_MN* p = toping_placing_MN::_instance.get();
    EXPECT_NE(p, nullptr);
    return *p;
}

// Screen point `dx`, `dy` world units from the cake's touch area.
gb::Vec2 near_cake(gb::Game& g, float dx, float dy) {
    gb::Vec2 at = g.screen_point(*g.find("cake"));
    const float k = g.world().camera().pixels_per_unit();
    return {at.x + dx * k, at.y - dy * k};
}

void choose_topping(gb::Game& g, int i) {
    controller(g).Selecting_grid(0);
    controller(g).item_selection(i);
}

void drop_sprinkle(gb::Game& g, float dx = 0) {
    gb::Vec2 at = near_cake(g, dx, 0);
    g.press_at(at);
    g.release_at(at);
}

// A topping pressed onto the cake and let go there stays; one that left the
// cake on the way is taken away, even when it is brought back before release.
TEST(Placement, KeepOrRemove) {
    struct Case {
        const char* what;
        float away;  // world units the finger goes off to the right, 0 = stays on the cake
        size_t kept;
    };
    for (const Case& c : {Case{"let go in place", 0, 1}, Case{"moved on the cake", 0.8f, 1},
                          Case{"off and back", 6, 0}}) {
        DecorGame g;
        start(*g, "decoration_cake", mainMenuScript::kOrderMode);
        choose_topping(*g, 2);
        g->press_at(near_cake(*g, 0, 0));
        g->frames(2);
        g->move_to(near_cake(*g, c.away, 0));
        g->frames(2);
        g->move_to(near_cake(*g, 0, 0));
        g->frames(2);
        g->release_at(near_cake(*g, 0, 0));
        g->frames(2);
        EXPECT_EQ(placer().prefab_list.size(), c.kept) << c.what;
        int copies = 0;
        g->world().visit_active([&](gb::GameObject& o) {
            copies += o.name() == "topping_piece(Clone)";
            return true;
        });
        EXPECT_EQ(copies, static_cast<int>(c.kept)) << c.what;
        if (c.kept) {
            gb::GameObject* piece = placer().prefab_list.front().get();
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->parent(), g->find("tray_with_order")) << c.what;
            EXPECT_EQ(piece->get<gb::Sprite>()->picture, "topping_2");
            // Eating knocks pieces tagged "Finish" off the cake by giving them a body.
            EXPECT_TRUE(piece->compare_tag("Finish"));
            EXPECT_EQ(piece->get<gb::Body>(), nullptr);
        }
    }
}

// The delete button takes back the newest piece, sprinkle bursts included,
// and the burst list follows.
TEST(Placement, DeleteTakesTheNewestFirst) {
    DecorGame g;
    start(*g, "decoration_cake", mainMenuScript::kOrderMode);
    choose_topping(*g, 0);
    tap_at(*g, "cake", {-0.8f, 0});
    controller(*g).Selecting_grid(2);
    controller(*g).Sprinkles_func(3);
    drop_sprinkle(*g);
    choose_topping(*g, 1);
    tap_at(*g, "cake", {0.8f, 0});
    g->frames(2);
    ASSERT_EQ(placer().prefab_list.size(), 3u);
    EXPECT_EQ(controller(*g).sprinkles_list.size(), 1u);

    placer().Destbine();
    g->frame();
    ASSERT_EQ(placer().prefab_list.size(), 2u);
    EXPECT_EQ(placer().prefab_list.back()->name(), "sprinkle_3(Clone)");
    placer().Destbine();
    g->frame();
    ASSERT_EQ(placer().prefab_list.size(), 1u);
    EXPECT_TRUE(controller(*g).sprinkles_list.empty());
    EXPECT_EQ(g->find("sprinkle_3(Clone)"), nullptr);
    EXPECT_EQ(placer().prefab_list.front()->get<gb::Sprite>()->picture, "topping_0");
    placer().Destbine();
    placer().Destbine();  // nothing left: nothing happens
    g->frame();
    EXPECT_TRUE(placer().prefab_list.empty());
}

// The 101st burst removes the oldest from the cake and from every list, so
// the judge, the eating and the delete button never meet a removed piece.
TEST(Placement, BurstCapRemovesTheOldestEverywhere) {
    DecorGame g;
    start(*g, "decoration_cake", mainMenuScript::kOrderMode);
    choose_topping(*g, 4);
    tap_at(*g, "cake");
    controller(*g).Selecting_grid(2);
    controller(*g).Sprinkles_func(0);
    for (int k = 0; k < 100; ++k) drop_sprinkle(*g, (k % 10) * 0.1f - 0.5f);
    g->frame();
    auto& list = controller(*g).sprinkles_list;
    ASSERT_EQ(list.size(), 100u);
    ASSERT_EQ(placer().prefab_list.size(), 101u);
    gb::Ref<gb::GameObject> oldest = list.front();
    drop_sprinkle(*g);
    g->frame();
    EXPECT_EQ(list.size(), 100u);
    EXPECT_FALSE(oldest) << "the oldest burst is off the cake";
    ASSERT_EQ(placer().prefab_list.size(), 101u);
    for (const auto& piece : placer().prefab_list) EXPECT_TRUE(piece);
    EXPECT_EQ(placer().prefab_list.front()->get<gb::Sprite>()->picture, "topping_4");
    // Deleting now takes the newest burst, then the next one, never a gone one.
    placer().Destbine();
    g->frame();
    EXPECT_EQ(list.size(), 99u);
    EXPECT_EQ(placer().prefab_list.size(), 100u);
}

// Before a sprinkle kind is chosen a tap on the cake only takes the hint away.
TEST(Placement, SprinkleTapBeforeAKindIsChosen) {
    DecorGame g;
    start(*g, "decoration_cake", mainMenuScript::kOrderMode);
    drop_sprinkle(*g);
    g->frame();
    EXPECT_TRUE(controller(*g).sprinkles_list.empty());
    EXPECT_TRUE(placer().prefab_list.empty());
}

// Candles have templates of their own; the picture child is raised by its own amount.
TEST(Placement, CandlesUseTheirOwnTemplates) {
    struct Case {
        int choice;
        const char* copy;
        float rise;
    };
    for (const Case& c : {Case{12, "candle1(Clone)", 0.21f}, Case{13, "candle2(Clone)", 0.66f},
                          Case{14, "candle3(Clone)", 0.42f}}) {
        DecorGame g;
        start(*g, "decoration_cake", mainMenuScript::kOrderMode);
        choose_topping(*g, c.choice);
        tap_at(*g, "cake");
        g->frame();
        ASSERT_EQ(placer().prefab_list.size(), 1u) << c.choice;
        gb::GameObject* candle = placer().prefab_list.front().get();
        EXPECT_EQ(candle->name(), c.copy);
        ASSERT_EQ(candle->child_count(), 1u);
        EXPECT_FLOAT_EQ(candle->child(0)->position().y, c.rise);
        EXPECT_EQ(candle->child(0)->scale().x, 1.0f);
    }
}

}  // namespace
