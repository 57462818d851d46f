/*
 * Checks the play-script language from its text to its result. Parsing either yields a play or
 * refuses a line, naming the script and the line number; running a play against small fixture
 * scenes ends in Passed, or in Failed with a reason. The tests look for parts of those messages,
 * so their wording is fixed here too. Most tables build a new game for each case, so one case's
 * scene and store do not reach the next. One test runs the built program through the shell, and
 * the last one steps the world by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/button.h"
#include "platform/headless/game.h"
#include "tests/play/play_test_scripts.h"

namespace {

// The path is built from the source folder given at compile time, so the tests do not depend on
// the folder they are started from.
const std::string kFixtures = std::string(GB_SOURCE_DIR) + "/tests/play/fixtures";

// No data folder is set, so the store stays in memory. Only the test scripts are registered, not
// those of the real game.
gb::Game::Options fixture_options() {
    gb::Game::Options o;
    o.scenes_dir = kFixtures + "/scenes";
    o.register_scripts = PlayTicker::register_all;
    return o;
}

TEST(PlayScript, PassingScriptRunsEveryCheck) {
    gb::Game g(fixture_options());
    gb::PlayScript play;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::load(kFixtures + "/plays/passes.play", play, error)) << error;
    EXPECT_EQ(g.play(play), gb::PlayScript::Status::Passed) << play.failure();
    // Errors raised by scene scripts are counted apart from the play's own status, so both are
    // checked.
    EXPECT_EQ(g.world().script_errors(), 0);
}

TEST(PlayScript, FailedExpectNamesLineExpectedAndFound) {
    gb::Game g(fixture_options());
    gb::PlayScript play;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::load(kFixtures + "/plays/fails.play", play, error)) << error;
    EXPECT_EQ(g.play(play), gb::PlayScript::Status::Failed);
    // A failure is built from the script's name, the line number, the line itself and the value
    // found, so the reader needs no other output to place it.
    EXPECT_NE(play.failure().find("fails.play:4: expect store ticked 2: found 1"), std::string::npos)
        << play.failure();
}

TEST(PlayScript, MalformedLinesAreRejectedWithTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The first case puts the bad line second, after a good one, which shows that lines are
    // counted from 1 and that the number is that of the bad line. The shorter messages leave the
    // rest of the text open.
    const Case cases[] = {
        {"start a\nfly away\n", "t.play:2: unknown command \"fly\""},
        {"wait soon\n", "t.play:1: cannot read \"wait soon\""},
        {"drag a over b\n", "t.play:1: cannot read \"drag a over b\""},
        {"expect colour a red\n", "t.play:1: cannot read"},
        {"tap \"unclosed\n", "t.play:1: unclosed quote"},
        {"release now\n", "t.play:1: \"release\" takes 0 argument(s)"},
    };
    for (const auto& c : cases) {
        gb::PlayScript play;
        std::string error;
        EXPECT_FALSE(gb::PlayScript::parse(c.text, "t.play", play, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(PlayScript, MissingObjectIsNamed) {
    gb::Game g(fixture_options());
    gb::PlayScript play;
    std::string error;
    // The parser accepts any object name, since names can be looked up only in a running scene.
    // The failure therefore comes from play, not from parse.
    ASSERT_TRUE(gb::PlayScript::parse("start play_first\ntap nobody\n", "m.play", play, error));
    EXPECT_EQ(g.play(play), gb::PlayScript::Status::Failed);
    EXPECT_NE(play.failure().find("m.play:2: tap nobody: no object \"nobody\""), std::string::npos)
        << play.failure();
}

// A step's move on is checked by what it asked for, whether or not that scene exists yet.
TEST(PlayScript, ExpectRequestedSeesRefusedAndGrantedRequests) {
    struct Case {
        const char* text;
        bool passes;
        const char* message;
    };
    const Case cases[] = {
        {"start play_first\nexpect requested play_first\n", true, ""},
        {"start play_first\nexpect requested play_second\n", false,
         "r.play:2: expect requested play_second: the last request was \"play_first\""},
    };
    for (const auto& c : cases) {
        gb::Game g(fixture_options());
        gb::PlayScript play;
        std::string error;
        ASSERT_TRUE(gb::PlayScript::parse(c.text, "r.play", play, error)) << error;
        EXPECT_EQ(g.play(play) == gb::PlayScript::Status::Passed, c.passes) << c.text << play.failure();
        // An empty message is found at the start of any text, so this line tests only the cases
        // that must fail.
        EXPECT_NE(play.failure().find(c.message), std::string::npos) << play.failure();
    }
    gb::Game g(fixture_options());
    ASSERT_TRUE(g.load("play_first"));
    // A refused load still records what was asked for, while the current scene stays. That lets a
    // play check a move to a scene that does not exist yet.
    EXPECT_FALSE(g.world().scenes().load("not_built_yet"));
    EXPECT_EQ(g.world().scenes().last_requested(), "not_built_yet");
    EXPECT_EQ(g.world().scenes().current(), "play_first");
}

TEST(PlayScript, SetStaticWritesAClassWideValue) {
    struct Case {
        const char* text;
        bool passes;
        const char* message;
    };
    // All three texts parse. An unknown field or a value that does not fit it is found only when
    // the line runs, so those failures come from play.
    const Case cases[] = {
        {"start play_first\nset static PlayTicker.ticks 41\nexpect static PlayTicker.ticks 41\n", true, ""},
        {"start play_first\nset static Nobody.field 1\n", false,
         "s.play:2: set static Nobody.field 1: no class-wide value \"Nobody.field\" is registered"},
        {"start play_first\nset static PlayTicker.ticks many\n", false, "cannot write \"many\" to PlayTicker.ticks"},
    };
    for (const auto& c : cases) {
        gb::Game g(fixture_options());
        gb::PlayScript play;
        std::string error;
        ASSERT_TRUE(gb::PlayScript::parse(c.text, "s.play", play, error)) << error;
        EXPECT_EQ(g.play(play) == gb::PlayScript::Status::Passed, c.passes) << c.text << play.failure();
        EXPECT_NE(play.failure().find(c.message), std::string::npos) << play.failure();
    }
}

// A button switched off for now is checked as such; one that takes presses is not.
TEST(PlayScript, ExpectDisabledTellsASwitchedOffButton) {
    gb::Game g(fixture_options());
    ASSERT_TRUE(g.load("play_first"));
    gb::GameObject* target = nullptr;
    // Keeps the first active button it meets and passes over the rest. The test takes its name
    // from the scene, so renaming the fixture's button does not break it.
    g.world().visit_active([&](gb::GameObject& o) {
        if (!target && o.get<gb::Button>()) target = &o;
        return true;
    });
    ASSERT_NE(target, nullptr) << "the fixture scene has a button";
    const std::string name = target->name();
    // Sets the flag directly on the same button both ways, so the flag is the only thing that
    // differs between the two runs.
    for (bool interactable : {false, true}) {
        target->get<gb::Button>()->interactable = interactable;
        gb::PlayScript play;
        std::string error;
        // There is no start line, so the play runs in the scene loaded above, where the flag was
        // just set.
        ASSERT_TRUE(gb::PlayScript::parse("expect disabled " + name + "\n", "d.play", play, error)) << error;
        EXPECT_EQ(g.play(play) == gb::PlayScript::Status::Passed, !interactable) << play.failure();
        if (interactable) {
            EXPECT_NE(play.failure().find("its button takes presses"), std::string::npos);
        }
    }
}

TEST(PlayScript, UnknownSceneFailsAndKeepsTheCurrentOne) {
    gb::Game g(fixture_options());
    ASSERT_TRUE(g.load("play_first"));
    gb::PlayScript play;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::parse("start nowhere\n", "u.play", play, error));
    EXPECT_EQ(g.play(play), gb::PlayScript::Status::Failed);
    EXPECT_NE(play.failure().find("unknown scene \"nowhere\""), std::string::npos) << play.failure();
    // The failed start must not unload what was running.
    EXPECT_EQ(g.world().scenes().current(), "play_first");
}

// The real binary: a failing expect exits non-zero and prints its line.
TEST(PlayScript, BinaryExitsNonZeroOnFailedExpect) {
    std::string bin = std::string(GB_BINARY_DIR) + "/app/glimmerbake";
    std::string out = std::string(GB_BINARY_DIR) + "/play_binary_test.txt";
    // The error stream is redirected after the output stream, so both end up in the file,
    // whichever one the program prints its failure to.
    std::string cmd = bin + " --headless --scenes-dir " + kFixtures + "/scenes --play " + kFixtures +
                      "/plays/binary_fails.play > " + out + " 2>&1";
    int rc = std::system(cmd.c_str());
    // A result of -1 means that no shell could be started, and then there is no exit status to
    // take apart.
    ASSERT_NE(rc, -1);
    // A shell that cannot find the program also gives a non-zero status, so the text check below
    // is what shows that the play really ran and failed at its third line.
    EXPECT_NE(WEXITSTATUS(rc), 0);
    FILE* f = std::fopen(out.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[4096] = {};
    // Reads at most 4095 bytes, so the zeroed buffer keeps its ending zero. The string is built
    // from the count read.
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    std::string text(buf, n);
    EXPECT_NE(text.find("binary_fails.play:3: expect active banner: no object \"banner\""), std::string::npos)
        << text;
}

}  // namespace

namespace {

// A press aimed at a target fails, naming why, when the target would not get it.
TEST(PlayScript, PressesThatLandElsewhereFail) {
    struct Case {
        const char* line;
        const char* message;  // empty: the line passes
    };
    // A click finds its button by the bound method and argument, a tap by the object's name, and
    // both must fail alike when the press would not arrive. "covered" and "blocked" hold only when
    // something else takes the press: a disabled or off-screen button is unreachable but not
    // covered, so those lines fail with a reason of their own.
    const Case cases[] = {
        {"click PlayTicker.Pressed 1", ""},
        {"tap OpenButton", ""},
        {"click PlayTicker.Pressed 2",
         "p.play:2: click PlayTicker.Pressed 2: the press at (960, 540) went to \"Canvas/ConsentPanel\", which "
         "covers \"Menu/CoveredButton\""},
        {"tap CoveredButton", "went to \"Canvas/ConsentPanel\", which covers \"Menu/CoveredButton\""},
        {"click PlayTicker.Pressed 3", "p.play:2: click PlayTicker.Pressed 3: \"Menu/DisabledButton\" is disabled"},
        {"click PlayTicker.Pressed 4",
         "p.play:2: click PlayTicker.Pressed 4: the button bound to PlayTicker.Pressed 4, \"Menu/HiddenButton\", is "
         "hidden"},
        {"tap HiddenButton", "p.play:2: tap HiddenButton: object \"HiddenButton\" is hidden"},
        {"click PlayTicker.Pressed 5", "\"Menu/OffButton\" is off screen, at (3960, 540)"},
        {"tap Label", "p.play:2: tap Label: \"Menu/Label\" has no area to press"},
        {"tap FlatButton", "p.play:2: tap FlatButton: \"Menu/FlatButton\" has no area to press"},
        {"tap sleeping_prop", "p.play:2: tap sleeping_prop: \"sleeping_prop\" is disabled (its touch area is off)"},
        {"expect covered CoveredButton", ""},
        {"expect blocked PlayTicker.Pressed 2", ""},
        {"expect covered DisabledButton",
         "p.play:2: expect covered DisabledButton: nothing covers \"Menu/DisabledButton\", yet a press would not "
         "reach it: \"Menu/DisabledButton\" is disabled"},
        {"expect covered OffButton", "nothing covers \"Menu/OffButton\""},
        {"expect covered OpenButton", "p.play:2: expect covered OpenButton: a press at (360, 240) reaches "
                                      "\"Menu/OpenButton\""},
        {"expect blocked PlayTicker.Pressed 1", "reaches \"Menu/OpenButton\""},
    };
    for (const auto& c : cases) {
        gb::Game g(fixture_options());
        gb::PlayScript play;
        std::string error;
        ASSERT_TRUE(gb::PlayScript::parse(std::string("start play_press\n") + c.line + "\n", "p.play", play, error))
            << error;
        // An empty message marks a line that must pass, so the first character alone decides which
        // result is expected.
        const bool passes = *c.message == 0;
        EXPECT_EQ(g.play(play) == gb::PlayScript::Status::Passed, passes) << c.line << ": " << play.failure();
        if (!passes) {
            EXPECT_NE(play.failure().find(c.message), std::string::npos) << play.failure();
        }
    }
    // The uncovered press really arrives; the covered one never does.
    gb::Game g(fixture_options());
    gb::PlayScript play;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::parse("start play_press\nclick PlayTicker.Pressed 1\ntap OpenButton\n", "p.play",
                                      play, error));
    EXPECT_EQ(g.play(play), gb::PlayScript::Status::Passed) << play.failure();
    // The click and the tap reach the same button by two routes, one press each, which makes 2.
    EXPECT_EQ(g.store().get_int("pressed1"), 2);
    // Asks for the key and not its value, so even a stored 0 would show that the covered button
    // had been reached.
    EXPECT_FALSE(g.store().has_key("pressed2"));
}

// Lines that once crashed, hung or slipped through: each is refused with its line and a reason.
TEST(PlayScript, HostileLinesAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Infinite and huge numbers would make a wait or a move that never sensibly ends, and nan is
    // neither below nor above any limit, so a plain range test would let it through. The last case
    // shows that a blank line is skipped but still counted: the bad line is number 2.
    const Case cases[] = {
        {"wait inf\n", "h.play:1: cannot read \"wait inf\": the wait must be"},
        {"wait 1e30\n", "h.play:1: cannot read \"wait 1e30\": the wait must be"},
        {"wait nan\n", "cannot read \"wait nan\""},
        {"wait -1\n", "cannot read \"wait -1\""},
        {"frames 99999999\n", "the frame count must be"},
        {"tilt nan 0 0\n", "h.play:1: cannot read \"tilt nan 0 0\": each tilt value"},
        {"tilt 0 inf 0\n", "each tilt value"},
        {"tilt 0 0 1e30\n", "each tilt value"},
        {"drag a by 1e300 0\n", "the offsets must be"},
        {"drag a by nan 0\n", "the offsets must be"},
        {"click nodot\n", "the button is named CLASS.METHOD"},
        {"click A.B x\n", "the button's argument must be a whole number"},
        {"seed -3\n", "the seed must be"},
        {"expect covered\n", "\"expect\" takes 2 or more argument(s)"},
        {"\v\nwait soon\n", "h.play:2: cannot read \"wait soon\""},
    };
    for (const auto& c : cases) {
        gb::PlayScript play;
        std::string error;
        EXPECT_FALSE(gb::PlayScript::parse(c.text, "h.play", play, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

// Blank lines of any white space are skipped; subnormal numbers read as numbers.
TEST(PlayScript, OddWhiteSpaceAndTinyNumbersRun) {
    gb::Game g(fixture_options());
    gb::PlayScript play;
    std::string error;
    // 1e-40 is smaller than the smallest normal float, about 1.2e-38. Number-reading functions may
    // report underflow for such a value, and that must not be taken for an unreadable number.
    ASSERT_TRUE(gb::PlayScript::parse("\v\n\f\n \v\f \n\r\nstart play_first\ntilt 1e-40 0 0\ndrag banner by 1e-40 0\n"
                                      "wait 1e-40\n",
                                      "w.play", play, error))
        << error;
    // Start, tilt, drag and wait make four commands; the blank lines before them leave nothing in
    // the play.
    EXPECT_EQ(play.size(), 4u);
    EXPECT_EQ(g.play(play), gb::PlayScript::Status::Passed) << play.failure();
}

TEST(PlayScript, AFolderIsNotAPlayScript) {
    gb::PlayScript play;
    std::string error;
    // On Linux, opening a folder for reading can succeed and only the reading fails, so a folder
    // needs a message of its own.
    EXPECT_FALSE(gb::PlayScript::load(kFixtures, play, error));
    EXPECT_NE(error.find(kFixtures + ": is a folder, not a play script"), std::string::npos) << error;
}

}  // namespace

namespace {

// "move to NAME" slides a held finger on; anything else after "move" is refused.
TEST(PlayScript, MoveTakesATargetAfterTo) {
    // The same play and error are used for every parse in this test, so each parse has to replace
    // the earlier content. If lines were added instead, the first move would run before the line
    // under test.
    gb::PlayScript play;
    std::string error;
    EXPECT_TRUE(gb::PlayScript::parse("move to Somewhere\n", "m.play", play, error)) << error;
    // One word after "move" is too few, and the parser refuses it.
    EXPECT_FALSE(gb::PlayScript::parse("move Somewhere\n", "m.play", play, error));
    EXPECT_NE(error.find("m.play:1"), std::string::npos) << error;
    struct Case {
        const char* text;
        const char* message;
    };
    // With two words after "move" the line parses, so a wrong word in place of "to" is reported
    // only when the play runs, just like an unknown target.
    const Case cases[] = {
        {"start play_first\nmove by nowhere\n", "expected \"move to NAME\""},
        {"start play_first\nmove to nowhere\n", "no object \"nowhere\""},
    };
    for (const auto& c : cases) {
        gb::Game g(fixture_options());
        ASSERT_TRUE(gb::PlayScript::parse(c.text, "m.play", play, error)) << error;
        EXPECT_EQ(g.play(play), gb::PlayScript::Status::Failed) << c.text;
        EXPECT_NE(play.failure().find(c.message), std::string::npos) << play.failure();
    }
}

}  // namespace

namespace {

// A window reads the device's tilt anew on every frame (flat when nothing
// tips it); a play's tilt must still hold through its wait, as a hand holding
// the device does, until the play tilts again.
TEST(PlayScript, TiltHoldsWhileTheWindowReadsFlatEachFrame) {
    gb::Game g(fixture_options());
    gb::PlayScript play;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::parse("start play_first\ntilt -0.6 0 -0.8\nwait 0.4\ntilt 0 0 -1\nframes 3\n",
                                      "t.play", play, error))
        << error;
    gb::World& w = g.world();
    int tipped_frames = 0, flat_frames = 0;
    // The limit of 120 frames, two seconds of game time, stops the loop if the play never ends.
    // The status check after it then fails.
    for (int frame = 0; frame < 120 && play.status() == gb::PlayScript::Status::Running; ++frame) {
        w.input().acceleration = {0, 0, -1};  // what the window's own reading says
        // The play ticks after the window's reading and before the world's step, so its tilt
        // replaces the flat reading in time for the scripts to see it. The tick that ends the play
        // leaves the loop and is not counted.
        if (play.tick(w) != gb::PlayScript::Status::Running) break;
        const gb::Vec3 a = w.input().acceleration;
        // Exact comparison works because the tilt is handed on unchanged, not computed. A reading
        // of neither kind is reported with its frame.
        if (a.x == -0.6f && a.z == -0.8f)
            ++tipped_frames;
        else if (a.x == 0 && a.z == -1)
            ++flat_frames;
        else
            ADD_FAILURE() << "frame " << frame << " saw the tilt (" << a.x << ", " << a.y << ", " << a.z << ")";
        w.step(1.0 / 60);
    }
    EXPECT_EQ(play.status(), gb::PlayScript::Status::Passed) << play.failure();
    // At 60 frames a second a wait of 0.4 s is 24 frames. One more is allowed for the frame on
    // which the wait is seen to be over.
    EXPECT_GE(tipped_frames, 24) << "the tilt lasts the whole 0.4 s wait";
    EXPECT_LE(tipped_frames, 25);
    EXPECT_GE(flat_frames, 3) << "the next tilt lays the device flat again";
}

}  // namespace
