// Copies of a template: names, independent script fields, and references
// inside the copied subtree pointing at the copy.
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "tests/engine/probe.h"

namespace gb::test {
namespace {

// Builds a three-level template outside the scene, copies it with World::instantiate, and compares
// the copy with the original. Coin carries plain values, a list, and handles that point inside and
// outside the template. Mint wires two Coins and a Button together through those handles, and a
// test starts from a fresh Mint, so edits to the template do not leak between tests. The checks
// cover names, field values, where handles point, lifecycle notes in the stage's journal, and
// placement under a parent.
class Coin : public Script {
public:
    // The string "Collect" bound here is the one Mint stores in the button, so renaming it means
    // changing both places. The counter `collected` is not bound.
    static void describe(Describe<Coin>& d) {
        d.field("value", &Coin::value)
            .field("stack", &Coin::stack)
            .field("sparkle", &Coin::sparkle)
            .field("purse", &Coin::purse)
            .field("glints", &Coin::glints)
            .field("twin", &Coin::twin)
            .method("Collect", &Coin::Collect);
    }
    int value = 0;
    std::vector<int> stack;
    Ref<GameObject> sparkle;  // inside the template
    Ref<GameObject> purse;    // outside it
    std::vector<Ref<GameObject>> glints;
    Ref<Coin> twin;  // a script inside the template
    // Tells the two coins apart after a click: the one whose count went up is the one that
    // received the call.
    int collected = 0;
    void Collect() { ++collected; }
    void on_created() override { note(game_object().name() + ":created"); }
    void on_start() override { note(game_object().name() + ":start"); }
};

// Members initialise in the order they are declared, so stage must stay above w, and w above the
// objects made through it.
struct Mint {
    Stage stage;
    World& w = stage.world;
    GameObject& purse = w.create("purse");
    std::shared_ptr<GameObject> coin = w.create_detached("coin");
    std::shared_ptr<GameObject> sparkle = w.create_detached("sparkle");
    std::shared_ptr<GameObject> shine = w.create_detached("shine");
    Coin* face = nullptr;
    Coin* back = nullptr;
    Button* button = nullptr;

    Mint() {
        stage.registry.add<Coin>("Coin");
        // The chain is coin > sparkle > shine. Two levels below the root let the tests see that
        // copying and handle rewriting reach grandchildren too.
        sparkle->set_parent(coin.get(), false);
        shine->set_parent(sparkle.get(), false);
        shine->set_position({0, 1, 0});
        face = &coin->add<Coin>();
        back = &sparkle->add<Coin>();
        face->value = 5;
        face->stack = {1, 2, 3};
        face->sparkle = sparkle->ref();
        face->purse = purse.ref();
        // One list mixes the three outcomes: a handle into the template, a handle outside it, and
        // an empty one.
        face->glints = {shine->ref(), purse.ref(), {}};
        // The two Coins refer to each other, parent to child and child to parent, so a copy has to
        // resolve handles in both directions.
        face->twin = sparkle->get_ref<Coin>();
        back->twin = coin->get_ref<Coin>();
        button = &shine->add<Button>();
        // The button sits two levels down and names the root as its target, which gives a copied
        // click an observable effect.
        button->target = coin->ref();
        button->method = "Collect";
    }
};

TEST(Clone, NamedAfterTheTemplateWithChildrenAsTheyAre) {
    Mint m;
    GameObject& copy = m.w.instantiate(*m.coin);
    EXPECT_EQ(copy.name(), "coin(Clone)");
    ASSERT_EQ(copy.child_count(), 1u);
    EXPECT_EQ(copy.child(0)->name(), "sparkle");
    EXPECT_EQ(copy.child(0)->child(0)->name(), "shine");
    EXPECT_EQ(m.w.find("coin(Clone)/sparkle/shine"), copy.child(0)->child(0));
    EXPECT_EQ(m.w.find("coin"), nullptr);  // the template is not in the scene
    // The source may itself be a copy that is in the scene; the suffix is added again, not
    // replaced.
    GameObject& again = m.w.instantiate(copy);
    EXPECT_EQ(again.name(), "coin(Clone)(Clone)");
}

TEST(Clone, ScriptFieldsAreIndependentCopies) {
    Mint m;
    GameObject& copy = m.w.instantiate(*m.coin);
    Coin* c = copy.get<Coin>();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c, m.face);
    EXPECT_EQ(c->value, 5);
    EXPECT_EQ(c->stack, (std::vector<int>{1, 2, 3}));
    // Writing to the copy and then reading the template would expose a shared vector: the template
    // must still hold 3 elements after the copy has grown to 4.
    c->value = 9;
    c->stack.push_back(4);
    EXPECT_EQ(m.face->value, 5);
    EXPECT_EQ(m.face->stack.size(), 3u);
    EXPECT_EQ(m.w.instantiate(*m.coin).get<Coin>()->value, 5);
}

TEST(Clone, ReferencesInsideTheCopyPointAtTheCopy) {
    Mint m;
    GameObject& copy = m.w.instantiate(*m.coin);
    GameObject* sparkle = copy.child(0);
    GameObject* shine = sparkle->child(0);
    Coin* face = copy.get<Coin>();
    Coin* back = sparkle->get<Coin>();
    EXPECT_EQ(face->sparkle.get(), sparkle);
    EXPECT_EQ(face->purse.get(), &m.purse);  // outside the subtree: unchanged
    ASSERT_EQ(face->glints.size(), 3u);
    EXPECT_EQ(face->glints[0].get(), shine);
    EXPECT_EQ(face->glints[1].get(), &m.purse);
    // An empty handle stays empty and keeps its slot, so the list still has three entries.
    EXPECT_EQ(face->glints[2].get(), nullptr);
    EXPECT_EQ(face->twin.get(), back);
    EXPECT_EQ(back->twin.get(), face);
    Button* b = shine->get<Button>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->target.get(), &copy);
    // The click goes through the copied button's target and method name, so a count of 1 here and
    // 0 on the template's face shows that it reached the copy.
    EXPECT_TRUE(b->click());
    EXPECT_EQ(face->collected, 1);
    EXPECT_EQ(m.face->collected, 0);
    // The template itself is untouched.
    EXPECT_EQ(m.face->sparkle.get(), m.sparkle.get());
    EXPECT_EQ(m.button->target.get(), m.coin.get());
}

TEST(Clone, CopyRunsItsOwnLifecycle) {
    Mint m;
    m.stage.frame();
    // Drops what the first frame noted, so the next comparison holds just the calls made by
    // instantiate: created comes at once, parent before child, and start waits for a frame.
    m.stage.log.take();
    m.w.instantiate(*m.coin);
    EXPECT_EQ(m.stage.log.take(), "coin(Clone):created sparkle:created");
    m.stage.frame();
    EXPECT_EQ(m.stage.log.take(), "| coin(Clone):start sparkle:start");
    // A hidden part of the template stays hidden, and silent, in the copy.
    m.sparkle->set_active(false);
    GameObject& hidden = m.w.instantiate(*m.coin);
    EXPECT_EQ(m.stage.log.take(), "coin(Clone):created");
    EXPECT_FALSE(hidden.child(0)->active());
}

TEST(Clone, CopyOfALiveObjectStartsFresh) {
    Mint m;
    GameObject& first = m.w.instantiate(*m.coin);
    // Two frames take the first copy past its start. The second copy still gets its own created
    // call, while its value of 12 comes from the running object, not from the template's 5.
    m.stage.frames(2);
    first.get<Coin>()->value = 12;
    m.stage.log.take();
    GameObject& second = m.w.instantiate(first);
    EXPECT_EQ(m.stage.log.take(), "coin(Clone)(Clone):created sparkle:created");
    EXPECT_EQ(second.get<Coin>()->value, 12);
    EXPECT_EQ(second.get<Coin>()->sparkle.get(), second.child(0));
}

TEST(Clone, PlacedAtAWorldPositionUnderAParent) {
    Mint m;
    auto& tray = m.w.create("tray");
    tray.set_position({10, 0, 0});
    tray.set_scale({2, 2, 1});
    // The position is in world space, and the local one is derived from the tray: (4 - 10) / 2 =
    // -3 and (6 - 0) / 2 = 3.
    GameObject& copy = m.w.instantiate(*m.coin, Vec3{4, 6, 0}, &tray);
    EXPECT_EQ(copy.parent(), &tray);
    EXPECT_FLOAT_EQ(copy.world_position().x, 4);
    EXPECT_FLOAT_EQ(copy.world_position().y, 6);
    EXPECT_FLOAT_EQ(copy.position().x, -3);
    EXPECT_FLOAT_EQ(copy.position().y, 3);
    EXPECT_EQ(m.w.find("tray/coin(Clone)"), &copy);
}

}  // namespace
}  // namespace gb::test
