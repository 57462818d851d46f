// The parents' corner scene: sound levels reaching the mixer and surviving a
// restart, the switches, the progress summary, reset with its one undo.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "achievements/achievement_keys.h"
#include "core/corner_settings.h"
#include "core/persistent_keys.h"
#include "menus/MainMenu.h"
#include "menus/ParentsCorner.h"
#include "platform/engine/sound.h"
#include "tests/parents/parents_game.h"

using namespace parents_test;

namespace {

// A failed ASSERT here only returns from this helper, so the calling test carries on. The two
// frames let the scene's objects start before a test looks them up.
void open_corner(gb::Game& g) {
    ASSERT_TRUE(g.load("parents_corner")) << g.world().scenes().last_error();
    g.frames(2);
}

// Runs one frame after each press, so that a press is handled before the next one or before the
// caller reads a label. As in open_corner, a failed ASSERT leaves only this loop's function, not
// the test.
void tap(gb::Game& g, std::string_view name, int times = 1) {
    for (int i = 0; i < times; ++i) {
        ASSERT_TRUE(g.tap(name)) << name;
        g.frame();
    }
}

std::string text_of(gb::Game& g, std::string_view name) {
    gb::GameObject* o = g.find(name);
    const gb::Text* t = o ? o->get<gb::Text>() : nullptr;
    return t ? t->text : "<none>";
}

// Every key and typed value of the store, one a line, in key order.
void dump(gb::Store& s, const std::filesystem::path& file) {
    std::vector<gb::StoreEntry> all;
    ASSERT_TRUE(s.entries(all));
    // Binary mode keeps line ends as they are, here and in read_file, so two dumps can be compared
    // byte by byte.
    std::ofstream out(file, std::ios::binary);
    out << corner_settings::serialise(all);
}

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes integer, float and string keys, so that reset and undo have to deal with every one of
// these kinds. The summary test expects 6 levels, 6 cakes, 4 orders, 345 coins and 1 achievement
// from these values, so a change here must be matched there.
void fill_progress(gb::Store& s) {
    s.set_int(keys::levelNo, 6);
    for (int i = 0; i < 6; ++i) s.set_int(keys::levelC(i), 1);
    s.set_int(keys::firstTime, 1);
    s.set_int(keys::Level_Saved_baby, 5);
    s.set_int(keys::TotalCoin, 345);
    s.set_float(keys::SkillBarValue, 0.37f);
    s.set_float(achievement_keys::BronzeFree, 60.0f);
    s.set_float(achievement_keys::OrdersServed, 4.0f);
    s.set_int(keys::achievementUnlock(achievement_keys::BronzeFree), 1);
    s.set_int(keys::achievementClaimed("Little Baker"), 1);
    s.set_int("MenuButtonLock", 1);
    s.set_string(keys::coinJournal, "claim:50");
}

}  // namespace

TEST(ParentsCorner, VolumesReachTheMixerAndSurviveARestart) {
    auto dir = temp_dir("volumes");
    {
        // The inner block destroys this game before the second one opens the same folder, so the
        // later checks see what was saved and not what was still in memory.
        auto g = make_game(dir);
        open_corner(*g);
        // One press moves a level by a tenth. From 100 %, three presses down give 70 %, and five
        // down with one up give 60 %.
        tap(*g, "MusicDown", 3);
        tap(*g, "EffectsDown", 5);
        tap(*g, "EffectsUp", 1);
        EXPECT_EQ(text_of(*g, "MusicValue"), "70 %");
        EXPECT_EQ(text_of(*g, "EffectsValue"), "60 %");
        auto& m = g->mixer();
        EXPECT_FLOAT_EQ(m.group_volume(gb::SoundGroup::music), 0.7f);
        EXPECT_FLOAT_EQ(m.group_volume(gb::SoundGroup::effects), 0.6f);
        // A playing tune follows at once.
        gb::Voice tune = m.start({.clip = "bg_music", .source = "BgMusic", .volume = 0.3f, .loop = true});
        // A sound is heard at its own volume times that of its group: 0.3 * 0.7 = 0.21 here, and
        // 0.18 after one more press down, without starting the tune again.
        EXPECT_FLOAT_EQ(m.audible_volume(tune), 0.3f * 0.7f);
        tap(*g, "MusicDown");
        EXPECT_FLOAT_EQ(m.audible_volume(tune), 0.3f * 0.6f);
        tap(*g, "VoicesSwitch");
        EXPECT_FLOAT_EQ(m.group_volume(gb::SoundGroup::voices), 0.0f);
    }
    auto g = make_game(dir);
    open_menu(*g);
    auto& m = g->mixer();
    EXPECT_FLOAT_EQ(m.group_volume(gb::SoundGroup::music), 0.6f);
    EXPECT_FLOAT_EQ(m.group_volume(gb::SoundGroup::effects), 0.6f);
    EXPECT_FLOAT_EQ(m.group_volume(gb::SoundGroup::voices), 0.0f);
    // No group is passed for these two. At a volume of 1.0 each is heard at its group's level, so
    // the switched-off voices give 0 for the first and the second comes out at 0.6.
    gb::Voice hello = m.start({.clip = "hello", .source = "Hello", .volume = 1.0f});
    gb::Voice pop = m.start({.clip = "pop", .source = "Pop", .volume = 1.0f});
    EXPECT_FLOAT_EQ(m.audible_volume(hello), 0.0f);
    EXPECT_FLOAT_EQ(m.audible_volume(pop), 0.6f);
    // The child's switch stays a plain on/off over the grown-ups' levels.
    ASSERT_TRUE(g->tap("SBtnOn"));
    g->frame();
    // The child's switch is a further factor over the groups: 1.0 * 0.6 * 0 is silence, and
    // setting it back to 1 gives 0.6 again because the group levels were never touched.
    EXPECT_EQ(m.global_volume(), 0.0f);
    EXPECT_FLOAT_EQ(m.audible_volume(pop), 0.0f);
    ASSERT_TRUE(g->tap("SBtnOff"));
    g->frame();
    EXPECT_EQ(m.global_volume(), 1.0f);
    EXPECT_FLOAT_EQ(m.audible_volume(pop), 0.6f);
    std::filesystem::remove_all(dir);
}

TEST(ParentsCorner, LevelsStopAtTheirEnds) {
    auto g = make_game();
    open_corner(*g);
    // A fresh store starts at 100 %, so these presses all go past the upper end. The twelve
    // presses down are two more than the ten steps to zero, which tests the lower end too.
    tap(*g, "MusicUp", 3);
    EXPECT_EQ(text_of(*g, "MusicValue"), "100 %");
    tap(*g, "MusicDown", 12);
    EXPECT_EQ(text_of(*g, "MusicValue"), "0 %");
    EXPECT_EQ(g->store().get_int(corner_keys::musicLevel), 0);
    EXPECT_FLOAT_EQ(g->mixer().group_volume(gb::SoundGroup::music), 0.0f);
}

TEST(ParentsCorner, SwitchesAndTheTimerAreStored) {
    auto g = make_game();
    open_corner(*g);
    tap(*g, "RemindersSwitch");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(g->store().get_int(corner_keys::reminders, -1), 0);
    EXPECT_EQ(g->find("RemindersSwitch")->get<gb::UiImage>()->picture, "toggle_off");
    tap(*g, "RemindersSwitch");
    EXPECT_EQ(g->store().get_int(corner_keys::reminders, -1), 1);
    // The timer starts at "Off", so four presses go once round the choices and end where they
    // began.
    const char* shown[] = {"15 minutes", "30 minutes", "45 minutes", "Off"};
    for (const char* want : shown) {
        tap(*g, "TimerNext");
        EXPECT_EQ(text_of(*g, "TimerValue"), want);
    }
}

TEST(ParentsCorner, TheSummaryReadsTheGamesOwnKeys) {
    auto g = make_game();
    // The progress must be in the store before the scene opens, since the summary is read with no
    // further press.
    fill_progress(g->store());
    open_corner(*g);
    EXPECT_EQ(text_of(*g, "Summary"),
              "Levels passed: 6 of 25\nLevel cakes made: 6\nOrders served: 4\nCoins: 345\nAchievements: 1 of 9");
}

TEST(ParentsCorner, ResetThenUndoGivesBackTheSameStore) {
    auto dir = temp_dir("reset");
    auto g = make_game(dir);
    fill_progress(g->store());
    // These two are choices and not progress, so the reset further down must leave them alone.
    g->store().set_int(keys::privacy, 1);
    g->store().set_int(keys::sound, 0);
    open_corner(*g);
    tap(*g, "MusicDown", 2);
    // The music level is changed before this dump, so the dump already holds a setting that both
    // the reset and the undo must keep.
    dump(g->store(), dir / "before.txt");
    EXPECT_EQ(g->find("UndoButton"), nullptr) << "nothing to undo yet";

    tap(*g, "ResetButton");
    ASSERT_NE(g->find("ConfirmPanel"), nullptr) << "a reset is asked first";
    tap(*g, "MusicDown");  // under the question: the shade takes the press
    // Two presses took the level from 10 to 8. Had the press gone through the shade, it would be
    // 7. The tap itself still counts as done, because a finger did land there.
    EXPECT_EQ(g->store().get_int(corner_keys::musicLevel), 8);
    tap(*g, "No");
    EXPECT_EQ(g->store().get_int(keys::TotalCoin), 345) << "keeping it changes nothing";

    tap(*g, "ResetButton");
    tap(*g, "Yes");
    gb::Store& s = g->store();
    // The list mixes integer, float and string keys, a single level's key and one key spelled out
    // by hand, so a reset that handles only some kinds of key is noticed.
    for (const char* gone : {keys::levelNo, keys::TotalCoin, keys::SkillBarValue, "levelC3", "MenuButtonLock",
                             achievement_keys::BronzeFree, keys::coinJournal})
        EXPECT_FALSE(s.has_key(gone)) << gone;
    // The corner's own settings and the other choices stay.
    EXPECT_EQ(s.get_int(corner_keys::musicLevel), 8);
    EXPECT_EQ(s.get_int(keys::privacy), 1);
    // With a default of -1, a sound key removed by the reset would not pass for the stored 0.
    EXPECT_EQ(s.get_int(keys::sound, -1), 0);
    EXPECT_EQ(text_of(*g, "Summary"),
              "Levels passed: 0 of 25\nLevel cakes made: 0\nOrders served: 0\nCoins: 0\nAchievements: 0 of 9");
    ASSERT_NE(g->find("UndoButton"), nullptr);

    tap(*g, "UndoButton");
    dump(s, dir / "after.txt");
    // Whole dumps also show a key left behind or a value that came back with another type, which
    // reading single keys would miss.
    EXPECT_EQ(read_file(dir / "before.txt"), read_file(dir / "after.txt"));
    EXPECT_EQ(g->find("UndoButton"), nullptr) << "a reset is undone once";
    // Asks the settings code directly, so the undo is known to be spent and not merely without a
    // button.
    EXPECT_EQ(corner_settings::undo_reset(s), corner_settings::Result::nothing_to_undo);
    std::filesystem::remove_all(dir);
}

TEST(ParentsCorner, UndoKeepsSettingsChangedSinceTheReset) {
    auto g = make_game();
    fill_progress(g->store());
    open_corner(*g);
    tap(*g, "ResetButton");
    tap(*g, "Yes");
    // Played a little after the reset, and turned the music down.
    g->store().set_int(keys::TotalCoin, 5);
    g->store().set_int("levelC0", 1);
    tap(*g, "MusicDown");
    tap(*g, "UndoButton");
    // The undo puts the old progress over what was earned since: 345 replaces the 5.
    EXPECT_EQ(g->store().get_int(keys::TotalCoin), 345);
    // One press after the reset took the level from 10 to 9, and the undo must not bring back the
    // older level.
    EXPECT_EQ(g->store().get_int(corner_keys::musicLevel), 9);
    // This key was removed by the reset and not written again, so only the backup can have
    // supplied it.
    EXPECT_EQ(g->store().get_int("levelC5"), 1);
}

TEST(ParentsCorner, ADamagedBackupIsNotRestored) {
    auto g = make_game();
    g->store().set_int(keys::TotalCoin, 9);
    g->store().set_string(corner_keys::progressBackup, "i8:TotalCoin5:12");
    open_corner(*g);
    // The undo is still offered for this text. Pressing it must leave the 9 coins as they are and
    // say what is wrong in the notice.
    ASSERT_NE(g->find("UndoButton"), nullptr);
    tap(*g, "UndoButton");
    EXPECT_EQ(g->store().get_int(keys::TotalCoin), 9);
    EXPECT_NE(text_of(*g, "Notice").find("damaged"), std::string::npos);
}

TEST(ParentsCorner, TheBackKeyClosesTheQuestionThenGoesHome) {
    auto g = make_game();
    // The consent is stored first, as open_menu does, because the second back press ends on the
    // main menu.
    g->store().set_int(keys::privacy, 1);
    g->store().set_int(keys::TotalCoin, 3);
    open_corner(*g);
    tap(*g, "ResetButton");
    ASSERT_NE(g->find("ConfirmPanel"), nullptr);
    g->back();
    g->frames(2);
    // The first back press answers the question like "No": the panel goes, while the scene and the
    // coins stay.
    EXPECT_EQ(g->find("ConfirmPanel"), nullptr);
    EXPECT_EQ(g->world().scenes().current(), "parents_corner");
    EXPECT_EQ(g->store().get_int(keys::TotalCoin), 3);
    g->back();
    // Leaving the scene takes some game time, so a whole second is run before the check.
    g->run_for(1.0);
    EXPECT_EQ(g->world().scenes().current(), "MainMene");
}

TEST(ParentsCorner, EveryButtonAnswersWithASound) {
    auto g = make_game();
    open_corner(*g);
    // The order matters: "No" and "Yes" exist only while the question is open, and "UndoButton"
    // only after a confirmed reset.
    for (const char* name : {"MusicDown", "MusicUp", "EffectsDown", "EffectsUp", "VoicesSwitch", "RemindersSwitch",
                             "TimerNext", "ResetButton", "No", "ResetButton", "Yes", "UndoButton"}) {
        g->run_for(1.5);  // the last click has ended, so a new one starts
        // Clearing the records ties the count below to this press, not to an earlier button's
        // click.
        g->mixer().clear_records();
        ASSERT_TRUE(g->tap(name)) << name;
        g->frame();
        EXPECT_GE(g->mixer().count(gb::RecordingMixer::Kind::Start, "click1"), 1u) << name;
    }
}
