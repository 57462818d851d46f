// The motion effects and the sound helper the menus use, on hand-built objects.
#include <gtest/gtest.h>

#include <cmath>

#include "audio_fx/FillDown.h"
#include "audio_fx/FillUp.h"
#include "audio_fx/LeftArrowEffect.h"
#include "audio_fx/SoundHalper.h"
#include "audio_fx/niddle.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "tests/menu/menu_game.h"

namespace {

using menu_test::MenuGame;
using Kind = gb::RecordingMixer::Kind;

// The reference is for callers that drive the component directly, as the FillUpFast test does with
// set_enabled. The object must still carry the component at that point.
gb::Script& add(MenuGame& g, gb::GameObject& obj, const char* script) {
    auto s = g->registry().create(script);
    obj.add_component(s);
    return *s;
}

// One frame moves the fill by 1/200 of its range, so 100 frames reach the half and 200 the end.
// For FillDown the first frame gives 1 + (0 - 1) * 0.005 = 0.995.
TEST(Effects, FillsCountFramesAndRestartWhenShownAgain) {
    struct Case {
        const char* effect;
        float start, after_100, end;
    };
    const Case cases[] = {{"FillUp", 0, 0.5f, 1}, {"FillDown", 1, 0.5f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        MenuGame g;
        gb::GameObject& bar = g->world().create("bar");
        auto& image = bar.add<gb::UiImage>();
        // Neither of the two start values, so the checks fail if an effect builds on the fill it
        // finds instead of setting its own.
        image.fill_amount = 0.3f;
        add(g, bar, c.effect);
        g->frame();  // shown: the start value, then the first step
        EXPECT_NEAR(image.fill_amount, c.start + (c.end - c.start) * 0.005f, 1e-4f);
        g->frames(99);
        EXPECT_NEAR(image.fill_amount, c.after_100, 1e-3f);
        // This makes 250 frames in all, 50 more than the full run, so an effect that went on
        // counting would show.
        g->frames(150);
        EXPECT_EQ(image.fill_amount, c.end);  // held at the end, never past it
        bar.set_active(false);
        bar.set_active(true);
        // Read without running a frame: the restart has to happen in the activation itself.
        EXPECT_EQ(image.fill_amount, c.start);
    }
}

TEST(Effects, FillUpFastStartsFromEmptyEveryTimeItIsSwitchedOn) {
    MenuGame g;
    gb::GameObject& line = g->world().create("line");
    auto& image = line.add<gb::UiImage>();
    image.fill_amount = 0.7f;
    gb::Script& fx = add(g, line, "FillUpFast");
    g->frame();
    // Steps of 0.05 fill the line in 20 frames; the 30 frames that follow run past the end.
    EXPECT_NEAR(image.fill_amount, 0.05f, 1e-4f);
    g->frames(30);
    EXPECT_EQ(image.fill_amount, 1.0f);
    // Switched off and on again (as the splash does), the wipe starts over.
    fx.set_enabled(false);
    fx.set_enabled(true);
    // Switching on the script alone is checked here and the whole object below; either must empty
    // the line before the next frame runs.
    EXPECT_EQ(image.fill_amount, 0.0f);
    g->frames(10);
    EXPECT_NEAR(image.fill_amount, 0.5f, 1e-4f);
    line.set_active(false);
    line.set_active(true);
    EXPECT_EQ(image.fill_amount, 0.0f);
}

TEST(Effects, LeftArrowBobsToTheRightAndBack) {
    MenuGame g;
    gb::GameObject& arrow = g->world().create("arrow");
    arrow.set_position({1, 2, 0});
    add(g, arrow, "LeftArrowEffect");
    // At half a second x has gone from 1 to 1.2 and z from 0 to -1; x is back at 1 after the full
    // second.
    g->run_for(0.5);
    EXPECT_NEAR(arrow.world_position().x, 1.2f, 1e-3f);
    EXPECT_NEAR(arrow.world_position().y, 2, 1e-4f);
    EXPECT_NEAR(arrow.world_position().z, -1, 1e-3f);
    g->run_for(0.5);
    EXPECT_NEAR(arrow.world_position().x, 1, 1e-3f);
}

TEST(Effects, NeedleSwingsAroundItsOwnAngle) {
    // The second angle tells a swing around the object's own rotation from one around zero: at 30
    // the limits must be 25 and 35, not -5 and 5.
    for (float angle : {0.0f, 30.0f}) {
        SCOPED_TRACE(angle);
        MenuGame g;
        gb::GameObject& button = g->world().create("button");
        button.set_rotation(angle);
        add(g, button, "niddle");
        g->frame();
        // Start values far outside the swing, so the first frame measured replaces both.
        float low = 1e9f, high = -1e9f;
        for (int i = 0; i < 200; ++i) {
            g->frame();
            low = std::min(low, button.rotation());
            high = std::max(high, button.rotation());
        }
        EXPECT_NEAR(low, angle - 5, 0.2f);
        EXPECT_NEAR(high, angle + 5, 0.2f);
    }
}

// The bell has a three-second clip, the silent object has no sound source, and Sounds carries the
// script under test.
class SoundHelper : public ::testing::Test {
protected:
    void SetUp() override {
        gb::GameObject& bell = g->world().create("bell");
        auto& source = bell.add<gb::SoundSource>();
        source.set_clip("bell");
        g->mixer().set_clip_length("bell", 3.0);
        gb::GameObject& silent = g->world().create("silent");
        (void)silent;
        add(g, g->world().create("Sounds"), "SoundHalper");
        g->frame();
        sounds = SoundHalper::in(g->world());
        ASSERT_NE(sounds, nullptr);
    }
    // Counts the recorded starts, so a sound that has ended still counts. The flag separates
    // PlaySoundOnce (true) from PlaySound (false).
    size_t started(bool one_shot) {
        size_t n = 0;
        for (auto& r : g->mixer().records()) n += r.kind == Kind::Start && r.one_shot == one_shot;
        return n;
    }
    MenuGame g;
    SoundHalper* sounds = nullptr;
};

TEST_F(SoundHelper, PlaySoundDoesNotRestartAPlayingSound) {
    sounds->PlaySound("bell");
    g->frames(10);
    sounds->PlaySound("bell");
    EXPECT_EQ(started(false), 1u);
    EXPECT_EQ(g->mixer().count(Kind::Stop, "bell"), 0u);
    g->run_for(3.1);  // it has ended: plays again
    sounds->PlaySound("bell");
    EXPECT_EQ(started(false), 2u);
}

TEST_F(SoundHelper, PlaySoundOnceOverlaps) {
    sounds->PlaySoundOnce("bell");
    sounds->PlaySoundOnce("bell");
    EXPECT_EQ(started(true), 2u);
    EXPECT_EQ(g->mixer().playing_count(), 2u);
    // A single StopSound has to end both overlapping copies.
    sounds->StopSound("bell");
    EXPECT_EQ(g->mixer().playing_count(), 0u);
}

TEST_F(SoundHelper, UnknownOrSilentObjectsAreSkipped) {
    for (const char* name : {"nothing", "silent"}) {
        sounds->PlaySound(name);
        sounds->PlaySoundOnce(name);
        sounds->StopSound(name);
    }
    EXPECT_TRUE(g->mixer().records().empty());
    EXPECT_EQ(g->world().script_errors(), 0);
}

}  // namespace
