// The title-screen script on the main menu (its intro, its button row and the
// sound switch), its random sound helpers, and the scene-end moves of
// MainMenu and scenefinish on hand-built objects.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "audio_fx/FillDown.h"
#include "audio_fx/FillUp.h"
#include "audio_fx/LeftArrowEffect.h"
#include "audio_fx/niddle.h"
#include "menus/MainMenu.h"
#include "menus/scenefinish.h"
#include "platform/engine/particles.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "tests/menu/menu_game.h"

namespace {

using menu_test::MenuGame;
using menu_test::open_menu;

// Compares x and y to within a thousandth and ignores z. The slack absorbs float rounding at the
// end of a move, not a move that is still under way.
bool near(gb::Vec3 p, float x, float y) {
    return std::abs(p.x - x) < 1e-3f && std::abs(p.y - y) < 1e-3f;
}

// Runs on to t seconds after t0, counted from that fixed start, so that calls in a row do not add
// up: 1.9 followed by 2.1 runs just another 0.2 s. The extra second is the give-up limit. Its
// result is dropped, so a run that falls short shows up in the checks that follow.
void run_until(MenuGame& g, double t0, double t) {
    g->run_until([&] { return g->world().time() >= t0 + t; }, t + 1);
}

TEST(TitleScreen, IntroBringsInTheTitleAndTheButtonRow) {
    MenuGame g;
    open_menu(g);
    const double t0 = g->world().time();
    // The row from left to right; xs holds the landing place for the same index, so both arrays
    // must keep the same order and length.
    const char* row[] = {"PBtn", "SBtnOn", "RUBtn", "AFBtn"};
    const float xs[] = {-1.97f, -0.52f, 0.84f, 2.23f};

    // 1.9 s and 2.1 s lie on either side of the 2 s mark at which the shadows appear, so the pair
    // of checks pins down the moment and not just the outcome.
    run_until(g, t0, 1.9);
    EXPECT_FALSE(g->find("Button-Shadow1")->get<gb::Sprite>()->enabled());
    EXPECT_FALSE(g->find("Steam")->get<gb::ParticleEmitter>()->is_playing());
    run_until(g, t0, 2.1);
    // The rate and privacy buttons are put away while no link is configured, and their shadows with them.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(g->find("Button-Shadow" + std::to_string(k))->get<gb::Sprite>()->enabled(), k <= 2) << k;

    run_until(g, t0, 2.8);  // the last button lands 1.75 s after the first set off
    for (int i = 0; i < 4; ++i) {
        gb::GameObject* b = g->find(row[i]);
        EXPECT_TRUE(near(b->world_position(), xs[i], MainMenu::kButtonRowY)) << row[i];
        // The component is expected on a button once it has landed, so its presence shows that the
        // arrival step ran for this button too.
        EXPECT_NE(b->get<niddle>(), nullptr) << row[i];
    }
    EXPECT_TRUE(g->find("Steam")->get<gb::ParticleEmitter>()->is_playing());
    run_until(g, t0, 3.1);  // light 1 s, then 1 s, then the 1 s bounce
    gb::GameObject* title = g->find("Title");
    ASSERT_NE(title->get<LeftArrowEffect>(), nullptr);
    EXPECT_NEAR(title->world_position().y, 3.3f, 1e-3f);
    EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();
}

TEST(TitleScreen, SoundSwitchSilencesEverythingAndIsRemembered) {
    MenuGame g;
    open_menu(g);
    g->run_for(3.0);  // the row has landed
    auto* music = g->find("BgMusic")->get<gb::SoundSource>();
    ASSERT_TRUE(music->is_playing());
    ASSERT_TRUE(g->tap("SBtnOn"));
    // The default of -1 tells a stored 0 from a missing key, which would also read as 0 under a
    // default of 0.
    EXPECT_EQ(g->store().get_int("sound", -1), 0);
    EXPECT_FLOAT_EQ(g->mixer().global_volume(), 0.0f);
    EXPECT_FALSE(g->find("SBtnOn")->get<gb::Sprite>()->enabled());
    EXPECT_TRUE(g->find("SBtnOff")->get<gb::Sprite>()->enabled());

    // Loading again within the same game keeps the store, so the switch has to come up in the off
    // position from the saved 0. The three seconds after it let the row land before SBtnOff is
    // tapped.
    ASSERT_TRUE(g->load("MainMene"));  // the next visit, or the next start
    g->run_for(3.0);
    EXPECT_FLOAT_EQ(g->mixer().global_volume(), 0.0f);
    EXPECT_TRUE(g->find("SBtnOff")->get<gb::Sprite>()->enabled());
    ASSERT_TRUE(g->tap("SBtnOff"));
    EXPECT_EQ(g->store().get_int("sound", -1), 1);
    EXPECT_FLOAT_EQ(g->mixer().global_volume(), 1.0f);
    EXPECT_TRUE(g->find("SBtnOn")->get<gb::Sprite>()->enabled());
    EXPECT_FALSE(g->find("SBtnOff")->get<gb::Sprite>()->enabled());
}

TEST(TitleScreen, FreshMenuPlaysItsLoopingMusicAndStoresNoSoundChoice) {
    MenuGame g;
    open_menu(g);
    EXPECT_EQ(g->mixer().count(gb::RecordingMixer::Kind::Start, "bg_music"), 1u);
    // The music must be the first sound recorded here, since it is the front record that is
    // checked for looping.
    EXPECT_TRUE(g->mixer().records().front().loop);
    // Asks for the key itself, because reading the value with a default would hide whether
    // anything had been written.
    EXPECT_FALSE(g->store().has_key("sound"));
    EXPECT_TRUE(g->find("SBtnOn")->get<gb::Sprite>()->enabled());
}

TEST(TitleScreen, RandomSoundHelpersStayWithinTheirFamily) {
    // One helper and its clip family. Names are the prefix plus a number from 1 to variants, such
    // as "click1" to "click6"; with no prefix the clip is the bare number. remembered points at
    // the static string in which MainMenu keeps the last choice.
    struct Case {
        const char* method;
        const char* prefix;
        int variants;
        const std::string* remembered;
    };
    const Case cases[] = {{"apriciationSounds", "", 19, &MainMenu::audio},
                          {"ClickSounds", "click", 6, &MainMenu::audio1},
                          {"effectSounds", "effect", 10, &MainMenu::audio2},
                          {"moveSounds", "move", 7, &MainMenu::audio3}};
    MenuGame g;
    open_menu(g);
    gb::GameObject* menu = g->find("Menu");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        std::set<std::string> heard;
        // With even draws, the chance that 300 rounds miss one of the 19 clips of the largest
        // family is about 19 * (18/19)^300, or two in a million, so the full set can be demanded
        // below.
        for (int i = 0; i < 300; ++i) {
            // Cleared each round so that exactly one start is on record and the last record is the
            // sound of this call.
            g->mixer().clear_records();
            ASSERT_EQ(g->world().send_message(*menu, c.method), 1);
            ASSERT_EQ(g->mixer().count(gb::RecordingMixer::Kind::Start), 1u);
            const std::string& clip = g->mixer().records().back().clip;
            // The remembered string is the resource path while the mixer records the bare clip
            // name: "Sound/click3" against "click3".
            EXPECT_EQ(*c.remembered, "Sound/" + clip);
            heard.insert(clip);
        }
        std::set<std::string> all;
        for (int k = 1; k <= c.variants; ++k) all.insert(c.prefix + std::to_string(k));
        EXPECT_EQ(heard, all);  // never 0 nor one past the last
    }
}

// A scene end built by hand, outside any scene: the scenes that end this way are not built yet.
struct SceneEnd {
    // Creates by name the objects that the ending works on. It has to run before the script under
    // test gets its first frame. The clips are named after their objects, so the mixer's records
    // tell which source was started.
    explicit SceneEnd(MenuGame& g) : w(g->world()) {
        next = &w.create("next");
        next->set_position({12, -1.14f, 0});
        for (const char* name : {"subpar1", "subpar2"}) w.create(name).add<gb::ParticleEmitter>();
        for (const char* name : {"task4", "task5"}) w.create(name).add<gb::SoundSource>().set_clip(name);
        for (const char* name : {"SBtnOn", "SBtnOff"}) w.create(name);  // MainMenu's switch
    }
    bool particles() { return w.find("subpar1")->get<gb::ParticleEmitter>()->is_playing(); }
    gb::World& w;
    gb::GameObject* next;
};

TEST(TitleScreen, SceneEndBringsInNext) {
    // Both scripts start the two sounds and move "next" into place. Those with effects set also
    // start the particles and leave a LeftArrowEffect on "next".
    struct Case {
        const char* script;
        bool effects;
    };
    const Case cases[] = {{"MainMenu", true}, {"scenefinish", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        MenuGame g;
        SceneEnd end(g);
        auto script = g->registry().create(c.script);
        g->world().create("Ender").add_component(script);
        // Gives the new script its first frame before the message arrives, so that it has started
        // by then.
        g->frame();
        g->world().send_message(*script->owner(), "endscene");
        EXPECT_EQ(end.particles(), c.effects);
        EXPECT_EQ(g->mixer().count(gb::RecordingMixer::Kind::Start, "task5"), 1u);
        EXPECT_EQ(g->mixer().count(gb::RecordingMixer::Kind::Start, "task4"), 1u);
        const double t0 = g->world().time();
        // "next" travels from x = 12 to 8.91. The wait gives up after 1.2 s, and the line below
        // then holds the move to 1 s within 0.02.
        ASSERT_TRUE(g->run_until([&] { return near(end.next->world_position(), 8.91f, -1.14f); }, 1.2));
        EXPECT_NEAR(g->world().time() - t0, 1.0, 0.02);
        // The effect is put on after the move has ended, so it needs one more frame before it can
        // be looked for.
        g->frame();
        EXPECT_EQ(end.next->get<LeftArrowEffect>() != nullptr, c.effects);
    }
}

// The hand loop of the title screen, on hand-built objects.
TEST(TitleScreen, HandSweepsWhileTheBarsFillThenResetsThem) {
    MenuGame g;
    gb::World& w = g->world();
    w.create("Light").set_position({-9, 0.35f, 0});
    w.create("OxygenMask");
    gb::GameObject& hand = w.create("Hand");
    hand.set_position({6, -1, 0});
    // Builds a bar with its fill effect switched off, so that the fill stays put until the script
    // turns the effect on. The returned reference points into an object the world owns and is good
    // for as long as the bar exists.
    auto make_bar = [&](const char* name, const char* effect) -> gb::UiImage& {
        gb::GameObject& bar = w.create(name);
        auto& image = bar.add<gb::UiImage>();
        image.filled = true;
        auto e = g->registry().create(effect);
        e->set_enabled(false);
        bar.add_component(e);
        return image;
    };
    gb::UiImage& done = make_bar("StichComplt", "FillUp");
    gb::UiImage& ready = make_bar("ReadyStich", "FillDown");
    for (const char* name : {"SBtnOn", "SBtnOff"}) w.create(name);
    w.create("Director").add_component(g->registry().create("MainMenu"));
    g->frame();
    const double t0 = w.time();

    run_until(g, t0, 3.9);  // light 1 s, mask 1 s, hand 2 s
    EXPECT_FALSE(w.find("StichComplt")->get<FillUp>()->enabled());
    // The hand arrives after 1 + 1 + 2 = 4 s, so 4.8 s is about halfway through the 1.5 s stitch.
    // Both effects must be running by then, and the loose bounds of 0.1 and 0.9 check the
    // direction of each fill rather than its exact speed.
    run_until(g, t0, 4.8);
    EXPECT_TRUE(w.find("StichComplt")->get<FillUp>()->enabled());
    EXPECT_TRUE(w.find("ReadyStich")->get<FillDown>()->enabled());
    EXPECT_GT(done.fill_amount, 0.1f);
    EXPECT_LT(ready.fill_amount, 0.9f);
    // + stitch 1.5 s + away 4 s, a frame later for each leg started by the one before
    ASSERT_TRUE(g->run_until([&] { return near(hand.world_position(), 5.5093f, -1.2f); }, 5.0));
    // 1 + 1 + 2 + 1.5 + 4 = 9.5 s. The tolerance of 0.1 leaves room for the extra frame between
    // legs.
    EXPECT_NEAR(w.time() - t0, 9.5, 0.1);
    // The bars are reset and the hand sets off again after the last leg has ended, so the checks
    // wait two frames.
    g->frames(2);
    EXPECT_FLOAT_EQ(ready.fill_amount, 1.0f);
    EXPECT_FLOAT_EQ(done.fill_amount, 0.0f);
    EXPECT_FALSE(w.find("StichComplt")->get<FillUp>()->enabled());
    EXPECT_FALSE(w.find("ReadyStich")->get<FillDown>()->enabled());
    EXPECT_LT(hand.world_position().x, 5.5f);  // on its way round again
    EXPECT_EQ(w.script_errors(), 0) << w.last_script_error();
}

}  // namespace
