// Sound through the recording mixer: the one music stream of a run, the
// stored sound switch, the named sound objects, the celebration keeper, and
// every scene of the scene list heard within its first seconds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "audio_fx/BgSoundController.h"
#include "audio_fx/SoundHalper.h"
#include "audio_fx/SoundManager.h"
#include "audio_fx/TapSound.h"
#include "audio_fx/music_keeper.h"
#include "menus/MainMenu.h"
#include "platform/engine/button.h"
#include "platform/engine/store.h"
#include "platform/headless/press_check.h"
#include "tests/audio_fx/sound_game.h"

namespace {

using gb::RecordingMixer;
using sound_test::open;
using sound_test::playing;

constexpr const char* kMusic = "bg_music";
// The music sits well under the voices and effects (all clips share one loudness).
constexpr float kMusicVolumeAtMost = 0.35f;

// playing() subtracts ends from starts, so a stop followed by a new start would still give 1 after
// each load. The totals after the loop rule that out: one Start and no Stop in the whole run.
TEST(Music, OutlivesTenSceneLoadsAsOneStream) {
    gb::Game g(sound_test::options());
    open(g, "SplashScene");
    // SplashScene and MainMene come round more than once, because a repeated load is where a
    // second stream would show up.
    const char* road[] = {"MainMene", "Selction", "Cake_selection", "orderScene", "SplashScene",
                          "LoadingScene", "MainMene", "SplashScene", "Selction", "MainMene"};
    for (const char* scene : road) {
        SCOPED_TRACE(scene);
        open(g, scene);
        g.run_for(0.5);
        EXPECT_EQ(playing(g.mixer(), kMusic), 1);
    }
    EXPECT_EQ(g.mixer().count(RecordingMixer::Kind::Start, kMusic), 1u) << "the tune never restarts";
    EXPECT_EQ(g.mixer().count(RecordingMixer::Kind::Stop, kMusic), 0u);
    // Goes through every record of the tune, not just its start, so a later change that made it
    // louder would be caught too.
    for (const auto& r : g.mixer().records())
        if (r.clip == kMusic) {
            EXPECT_LE(r.volume, kMusicVolumeAtMost);
        }
}

TEST(Music, BgSoundScriptKeepsOnlyTheFirstMusicObjectHoweverOftenItsSceneLoads) {
    gb::Game g(sound_test::options(sound_test::kFixtures));
    for (int i = 0; i < 4; ++i) {
        open(g, "music");
        g.run_for(0.2);
    }
    EXPECT_EQ(g.mixer().count(RecordingMixer::Kind::Start, kMusic), 1u);
    EXPECT_EQ(playing(g.mixer(), kMusic), 1);
    int tunes = 0;
    // visit_all also reaches inactive objects, so a copy that was merely switched off would be
    // counted. Objects already marked destroyed are left out.
    g.world().visit_all([&](gb::GameObject& o) { tunes += o.name() == "Tune" && !o.destroyed(); });
    EXPECT_EQ(tunes, 1);
}

TEST(Music, AScenesOwnCopyOfTheTuneIsSwitchedOffAndItsOtherSoundsPlay) {
    gb::Game g(sound_test::options(sound_test::kFixtures));
    // Loaded first so that a kept tune is already running when the scenes with their own copy
    // arrive.
    open(g, "music");
    for (int i = 0; i < 3; ++i) {
        open(g, "own_tune");
        g.run_for(0.5);
        EXPECT_EQ(playing(g.mixer(), kMusic), 1);
        // Still 1 on the third load, so the scene's other sound is neither silenced along with the
        // tune nor piled up from load to load.
        EXPECT_EQ(playing(g.mixer(), "pour"), 1);
    }
}

TEST(Music, ASecondControllerRemovesItselfAndTheFirstStaysTheInstance) {
    gb::Game g(sound_test::options());
    open(g, "SplashScene");
    BgSoundController* first = BgSoundController::Instance.get();
    ASSERT_NE(first, nullptr);
    open(g, "MainMene");  // holds a music object of its own
    // One more frame, so that the second controller's removal is over before the instance is
    // compared.
    g.frame();
    EXPECT_EQ(BgSoundController::Instance.get(), first);
    // The controller and the keeper must name the same object. If they differed, one part of the
    // game would steer a music object that the other does not keep.
    EXPECT_EQ(music_keeper::kept(), &first->game_object());
}

class MuteAcrossRestart : public ::testing::TestWithParam<const char*> {};

TEST_P(MuteAcrossRestart, StartsSilentAndSoundOnBringsItBack) {
    // Per process: other checkouts may run the same test at the same time.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("gb_mute_" + std::string(GetParam()) + "_" + std::to_string(::getpid()));
    // Clears what an aborted run with the same process id may have left, since an old stored
    // switch would change the start.
    std::filesystem::remove_all(dir);
    {
        // The first of two runs on one data folder. The block ends this game before the next one
        // opens the folder, as quitting and starting again would.
        gb::Game g(sound_test::options({}, dir));
        open(g, "MainMene");
        g.script<MainMenu>("Menu")->SoundOff();
        // The default of -1 tells a stored 0 from a switch that was never written.
        EXPECT_EQ(g.store().get_int("sound", -1), 0);
        EXPECT_EQ(g.mixer().global_volume(), 0.0f);
    }
    {
        // Nothing but the folder links this game to the first one, so its silence has to come from
        // the stored value.
        gb::Game g(sound_test::options({}, dir));
        open(g, GetParam());
        g.run_for(2.0);
        EXPECT_EQ(g.mixer().global_volume(), 0.0f);
        // Voices may well be running here; audible() leaves out those that cannot be heard, so
        // this asks about loudness and not about starts.
        EXPECT_TRUE(sound_test::audible(g.mixer()).empty()) << "heard while muted";
        // The switch belongs to the main menu's script, so whichever scene the run began with has
        // to give way to that one first.
        open(g, "MainMene");
        g.script<MainMenu>("Menu")->SoundOn();
        EXPECT_EQ(g.store().get_int("sound", -1), 1);
        g.frame();
        EXPECT_FALSE(sound_test::audible(g.mixer()).empty());
    }
    std::filesystem::remove_all(dir);
}

// The first scene of a run, and scenes a run can start at directly.
INSTANTIATE_TEST_SUITE_P(StartScenes, MuteAcrossRestart,
                         ::testing::Values("SplashScene", "MainMene", "Cake_selection", "orderScene"));

// --- named sound objects

struct HelperGame {
    // Opens the fixture scene with the named sound objects. `helper` points into that scene, so it
    // is good only as long as the scene stays loaded.
    gb::Game g{sound_test::options(sound_test::kFixtures)};
    SoundHalper* helper = nullptr;
    HelperGame() {
        open(g, "sounds");
        helper = SoundHalper::in(g.world());
        // The object called "long" plays this clip. With 10 s set as its length, a voice cannot
        // run out during the half second between two calls.
        g.mixer().set_clip_length(kMusic, 10.0);
        // Drops whatever opening the scene recorded, so the tests count from zero.
        g.mixer().clear_records();
    }
};

TEST(SoundHalper, PlaySoundTwicePlaysOncePlaySoundOnceTwiceOverlaps) {
    struct Case {
        const char* what;
        // A member pointer lets both methods go through exactly the same steps, so a difference in
        // the counts can only come from the method.
        void (SoundHalper::*call)(std::string_view);
        size_t starts;
        size_t playing_after;
    };
    const Case cases[] = {
        {"PlaySound twice", &SoundHalper::PlaySound, 1, 1},
        {"PlaySoundOnce twice", &SoundHalper::PlaySoundOnce, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HelperGame h;
        ASSERT_NE(h.helper, nullptr);
        (h.helper->*c.call)("long");
        // The first voice is still sounding when the second call comes. PlaySound then leaves it
        // at one start, while PlaySoundOnce adds a second voice over it.
        h.g.run_for(0.5);
        (h.helper->*c.call)("long");
        h.g.frame();
        EXPECT_EQ(h.g.mixer().count(RecordingMixer::Kind::Start, kMusic), c.starts);
        // Counts voices of every clip, so it would also show one that the object was not meant to
        // start.
        EXPECT_EQ(h.g.mixer().playing_count(), c.playing_after);
        h.helper->StopSound("long");
        EXPECT_EQ(h.g.mixer().playing_count(), 0u) << "stop ends every voice of the object";
    }
}

TEST(SoundHalper, AMissingObjectOrSourceIsSkipped) {
    HelperGame h;
    for (const char* name : {"nothing", "mute_box", ""}) {
        SCOPED_TRACE(name);
        h.helper->PlaySound(name);
        h.helper->PlaySoundOnce(name);
        h.helper->StopSound(name);
    }
    h.g.frame();
    // The records were emptied when the game was set up, so a single entry here means that one of
    // the skipped calls did reach the mixer.
    EXPECT_TRUE(h.g.mixer().records().empty());
    EXPECT_EQ(h.g.world().script_errors(), 0);
    // A scene without a helper plays nothing through it.
    gb::Game quiet(sound_test::options(sound_test::kFixtures));
    // Here the static play() is used, which has to look for the helper itself and must cope with
    // finding none.
    open(quiet, "quiet");
    SoundHalper::play(quiet.world(), "long");
    EXPECT_TRUE(quiet.mixer().records().empty());
}

TEST(SoundHalper, TheBabyLaughIsOneOfTheTwentyAndAllOfThemCome) {
    HelperGame h;
    std::set<std::string> heard;
    // With even draws, one given laugh is missed 400 times in a row with a chance of 0.95 to the
    // power 400, about one in a billion. A missing laugh therefore points to the range of the draw
    // and not to bad luck.
    for (int i = 0; i < 400; ++i) {
        h.helper->PlayBabyLaugh();
        h.g.run_for(1.1);  // each giggle ends before the next
    }
    for (const auto& r : h.g.mixer().records())
        if (r.kind == RecordingMixer::Kind::Start) heard.insert(r.clip);
    EXPECT_EQ(heard.size(), 20u);
    for (const auto& clip : heard) {
        // Cuts off the five letters of "laugh", so "laugh7" gives 7.
        const int k = std::stoi(clip.substr(5));
        EXPECT_TRUE(clip.starts_with("laugh") && k >= 1 && k <= 20) << clip;
    }
}

TEST(SoundHalper, ClosingTheVideoPopUpHidesItAndTakesTheButtonOff) {
    HelperGame h;
    // Fetched while the pop-up is open. The reference is used again after closing, which works
    // because the pop-up is hidden and its objects live on; just the Button component is taken
    // off.
    gb::GameObject& button = sound_test::obj(h.g, "Popup/Body/WatchButton");
    ASSERT_NE(button.get<gb::Button>(), nullptr);
    h.helper->ClosePopUpWatchVideo();
    h.g.frame();
    EXPECT_EQ(h.g.find("Popup"), nullptr);
    EXPECT_EQ(button.get<gb::Button>(), nullptr);
    h.helper->ClosePopUpWatchVideo();  // again: nothing left to do
    EXPECT_EQ(h.g.world().script_errors(), 0);
}

TEST(MainMenuSounds, AppreciationNeverPlaysZeroOrTwentyAndTheClipIsRemembered) {
    gb::Game g(sound_test::options());
    open(g, "MainMene");
    std::set<std::string> seen;
    // 300 draws over 19 clips leave out a given one with a chance of about one in ten million, so
    // the count of 19 below is steady from run to run.
    for (int i = 0; i < 300; ++i) {
        g.script<MainMenu>("Menu")->apriciationSounds();
        seen.insert(MainMenu::audio);
    }
    EXPECT_EQ(seen.size(), 19u);
    for (const auto& s : seen) {
        // Cuts off the six characters of "Sound/", so "Sound/7" gives 7.
        const int k = std::stoi(s.substr(6));
        EXPECT_TRUE(s.starts_with("Sound/") && k >= 1 && k <= 19) << s;
    }
}

// --- celebrations

TEST(SoundManager, KeepsBothCelebrationsAcrossLoadsAndALaterManagerDoesNothing) {
    gb::Game g(sound_test::options());
    open(g, "SplashScene");
    SoundManager* m = SoundManager::Instance.get();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->_TaskCompletePart.get(), nullptr);
    ASSERT_NE(m->_LevelCompletePart.get(), nullptr);
    // Set off shortly before the load, so that particles are in flight when the scene changes.
    // Were the effect to go down with its scene, the check after the load would find none.
    m->LevelCompleteParticel();
    g.run_for(0.3);
    open(g, "MainMene");  // the burst goes on over the next scene
    EXPECT_GT(m->_LevelCompletePart->particles().size(), 0u);
    // Loading the first scene again brings a second manager. The instance must still be the old
    // one, and the burst after it shows that its effects survived as well.
    open(g, "SplashScene");  // a second manager
    g.frame();
    EXPECT_EQ(SoundManager::Instance.get(), m);
    m->TaskCompleteParticel();
    g.frame();
    EXPECT_GT(m->_TaskCompletePart->particles().size(), 0u);
}

// --- taps

TEST(Taps, EveryCakeAndTheHomeButtonOfTheCakeChoiceAnswerWithASound) {
    const char* buttons[] = {"Cake0", "Cake1", "Cake2", "Cake3", "HomeButton"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        // A new game for every button, so that whatever one tap sets off cannot affect the next.
        gb::Game g(sound_test::options());
        open(g, "Cake_selection");
        g.run_for(2.6);  // the cakes are in
        // Forgets the music and the sounds of the entrance. Any Start counted after this was
        // caused by the tap.
        g.mixer().clear_records();
        ASSERT_TRUE(g.tap(name));
        EXPECT_GE(g.mixer().count(RecordingMixer::Kind::Start), 1u);
    }
}

// A child taps the cake instead of dragging the knife, or the bowl instead of
// a prop: the step's drop target answers with the click.
TEST(Taps, TheKitchenStepsDropTargetsAnswerATap) {
    const struct {
        const char* scene;
        const char* target;
    } cases[] = {{"creaming_cake", "CakeArea"},
                 {"6-cupcake_creaming", "CupcakeArea"},
                 {"6-cookies_creeming", "CookieArea"},
                 {"2-cookies_mixing", "Canvas/Kitchen/bowl"},
                 {"4_cookies_sahping", "dough_spot"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        gb::Game g(sound_test::options());
        open(g, "SplashScene");
        open(g, c.scene);
        g.run_for(3);
        // Clears the clicks and voices of the scene's first three seconds, since a "click1" among
        // them would pass for the answer to the tap.
        g.mixer().clear_records();
        ASSERT_TRUE(g.tap(c.target));
        g.frame();
        // Asks for this very clip, so some other sound that happens to start in the same frame is
        // not enough.
        EXPECT_GE(g.mixer().count(RecordingMixer::Kind::Start, "click1"), 1u);
    }
}

TEST(Taps, ChoosingACakeSetsOffTheTaskCompleteBurst) {
    gb::Game g(sound_test::options());
    // The celebration manager comes with this scene and is kept. The cake choice is opened after
    // it, so that the tap finds a manager to call.
    open(g, "SplashScene");
    open(g, "Cake_selection");
    g.run_for(2.6);
    SoundManager* m = SoundManager::Instance.get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->_TaskCompletePart);
    // No particles before the tap, so those seen afterwards must come from it.
    EXPECT_TRUE(m->_TaskCompletePart->particles().empty());
    ASSERT_TRUE(g.tap("Cake2"));
    g.frame();
    EXPECT_FALSE(m->_TaskCompletePart->particles().empty());
}

TEST(Taps, TheLevelUnlockPanelSpeaksAndItsButtonAnswers) {
    gb::Game g(sound_test::options());
    open(g, "orderScene");
    g.mixer().clear_records();
    sound_test::obj(g, "Canvas").world();  // scene is up
    gb::GameObject* panel = nullptr;
    // The panel is hidden until it is switched on below, so the search goes through all objects
    // and not just the active ones.
    g.world().visit_all([&](gb::GameObject& o) {
        if (o.name() == "LevelUnlock") panel = &o;
    });
    ASSERT_NE(panel, nullptr);
    panel->set_active(true);
    g.frame();
    // Exactly one start each: showing the panel must set off its voice and its chime, and neither
    // of them twice.
    EXPECT_EQ(g.mixer().count(RecordingMixer::Kind::Start, "play_levels_first"), 1u);
    EXPECT_EQ(g.mixer().count(RecordingMixer::Kind::Start, "ding"), 1u);
    // Cleared again, or the panel's own two sounds would count as the button's answer.
    g.mixer().clear_records();
    ASSERT_TRUE(g.tap("LevelsButton"));
    EXPECT_GE(g.mixer().count(RecordingMixer::Kind::Start), 1u);
}

// --- no silent screen

class SceneHeard : public ::testing::TestWithParam<std::string> {};

// As a child meets it: the game started at its first scene, then this scene.
TEST_P(SceneHeard, WithinItsFirstFiveSeconds) {
    gb::Game g(sound_test::options());
    open(g, "SplashScene");
    open(g, GetParam());
    std::set<std::string> heard;
    // 300 frames are the five seconds. The mixer is asked in every frame, because a short sound
    // could start and end between two wider samples.
    for (int i = 0; i < 5 * 60; ++i) {
        for (auto& c : sound_test::audible(g.mixer())) heard.insert(c);
        g.frame();
    }
    std::string list;
    for (const auto& c : heard) list += c + " ";
    EXPECT_FALSE(heard.empty()) << GetParam() << " is silent";
    // The check before it is met by the music alone. This one adds that it is a single stream, and
    // the list of heard clips helps to tell what went wrong.
    EXPECT_EQ(playing(g.mixer(), kMusic), 1) << "heard: " << list;
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

// Started on its own (--scene, a test), a scene has the run's music too: one
// stream, as quiet as ever, kept on through the scenes after it.
TEST_P(SceneHeard, AsTheFirstSceneStartsTheKeptMusic) {
    gb::Game g(sound_test::options());
    open(g, GetParam());
    g.run_for(1);
    EXPECT_EQ(playing(g.mixer(), kMusic), 1) << GetParam() << " started first has no music";
    // A voice can be running and still be too quiet to hear. Finding the tune here sets a lower
    // bound on its volume, and the loop below sets the upper one.
    const auto heard = sound_test::audible(g.mixer());
    EXPECT_NE(std::find(heard.begin(), heard.end(), kMusic), heard.end());
    for (const auto& r : g.mixer().records())
        if (r.clip == kMusic) {
            EXPECT_LE(r.volume, kMusicVolumeAtMost);
        }
    // The second scene must differ from the first, so cake_mixing itself goes on to cake_baking
    // and all the others go on to cake_mixing.
    const std::string next = GetParam() == "cake_mixing" ? "cake_baking" : "cake_mixing";
    open(g, next);
    g.run_for(1);
    EXPECT_EQ(playing(g.mixer(), kMusic), 1) << "on through " << next;
    EXPECT_EQ(g.mixer().count(RecordingMixer::Kind::Start, kMusic), 1u) << "the tune never restarts";
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

// Every button shown once the scene is in answers a tap with a sound: a tap
// sound of its own, the click the music object gives it, or its handler's.
TEST_P(SceneHeard, EveryShownButtonAnswersATap) {
    // The names are gathered in a game of their own and each is then tapped in a new one, so no
    // tap can change the scene under the buttons still to come.
    std::vector<std::string> buttons;
    {
        gb::Game g(sound_test::options());
        open(g, "SplashScene");
        open(g, GetParam());
        g.run_for(2.6);  // entrances are over
        g.world().visit_active([&](gb::GameObject& o) {
            auto* b = o.get<gb::Button>();
            // Taps go by name, so a button is taken only if looking up its name leads back to it.
            // Of several with the same name, the others are passed over.
            if (b && b->enabled() && b->interactable && g.find(o.name()) == &o) buttons.push_back(o.name());
            return true;
        });
    }
    for (const auto& name : buttons) {
        SCOPED_TRACE(name);
        gb::Game g(sound_test::options());
        // Written before the first scene opens, so that the scenes find it when they start.
        g.store().set_int("privacy", 1);  // no consent panel over the main menu
        open(g, "SplashScene");
        open(g, GetParam());
        g.run_for(2.6);
        gb::GameObject* target = g.find(name);
        // What was shown in the gathering run may be out of reach in this one. Such a button is
        // skipped, since a tap that cannot arrive says nothing about its sound.
        if (!target || !gb::aim_press(g.world(), *target).reaches) continue;  // covered, shrunk or gone in this run
        g.mixer().clear_records();
        g.tap(name);
        g.frame();
        size_t starts = 0;
        // The music is left out: a tune that starts at this moment is no answer to a tap.
        for (const auto& r : g.mixer().records())
            starts += r.kind == RecordingMixer::Kind::Start && r.clip != kMusic;
        // Read after the tap. The button that turns the sound off may start nothing, and the
        // volume of 0 it leaves behind counts as its answer.
        const bool muted = g.mixer().global_volume() == 0;  // the sound switch answers by going quiet
        EXPECT_TRUE(starts >= 1 || muted) << GetParam() << ": a tap on " << name << " is silent";
    }
}

// The list is read from the game itself, so a scene added there gets all three tests with no
// change here.
INSTANTIATE_TEST_SUITE_P(SceneList, SceneHeard, ::testing::ValuesIn(sound_test::scene_list()),
                         [](const auto& info) {
                             std::string n = info.param;
                             // The test library accepts just letters, digits and underscores in
                             // these names, so "6-cookies_creeming" becomes "6_cookies_creeming".
                             // Two scenes that differ only in such a character would end up with
                             // the same name, which it refuses.
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return n;
                         });

}  // namespace
