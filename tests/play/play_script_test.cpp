#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/headless/game.h"
#include "tests/play/play_test_scripts.h"

namespace {

const std::string kFixtures = std::string(GB_SOURCE_DIR) + "/tests/play/fixtures";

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
    EXPECT_EQ(g.world().script_errors(), 0);
}

TEST(PlayScript, FailedExpectNamesLineExpectedAndFound) {
    gb::Game g(fixture_options());
    gb::PlayScript play;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::load(kFixtures + "/plays/fails.play", play, error)) << error;
    EXPECT_EQ(g.play(play), gb::PlayScript::Status::Failed);
    EXPECT_NE(play.failure().find("fails.play:4: expect store ticked 2: found 1"), std::string::npos)
        << play.failure();
}

TEST(PlayScript, MalformedLinesAreRejectedWithTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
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
        EXPECT_NE(play.failure().find(c.message), std::string::npos) << play.failure();
    }
    gb::Game g(fixture_options());
    ASSERT_TRUE(g.load("play_first"));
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

TEST(PlayScript, UnknownSceneFailsAndKeepsTheCurrentOne) {
    gb::Game g(fixture_options());
    ASSERT_TRUE(g.load("play_first"));
    gb::PlayScript play;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::parse("start nowhere\n", "u.play", play, error));
    EXPECT_EQ(g.play(play), gb::PlayScript::Status::Failed);
    EXPECT_NE(play.failure().find("unknown scene \"nowhere\""), std::string::npos) << play.failure();
    EXPECT_EQ(g.world().scenes().current(), "play_first");
}

// The real binary: a failing expect exits non-zero and prints its line.
TEST(PlayScript, BinaryExitsNonZeroOnFailedExpect) {
    std::string bin = std::string(GB_BINARY_DIR) + "/app/glimmerbake";
    std::string out = std::string(GB_BINARY_DIR) + "/play_binary_test.txt";
    std::string cmd = bin + " --headless --scenes-dir " + kFixtures + "/scenes --play " + kFixtures +
                      "/plays/binary_fails.play > " + out + " 2>&1";
    int rc = std::system(cmd.c_str());
    ASSERT_NE(rc, -1);
    EXPECT_NE(WEXITSTATUS(rc), 0);
    FILE* f = std::fopen(out.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[4096] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    std::string text(buf, n);
    EXPECT_NE(text.find("binary_fails.play:3: expect active banner: no object \"banner\""), std::string::npos)
        << text;
}

}  // namespace
