/*
 * Checks how sound sources start, overlap, end and stop, without real audio. A source plays
 * through the mixer set on its world, and the recording mixer logs each start, stop and end, so
 * the tests compare counts and records as well as is_playing. Time passes only when the world
 * steps, which makes clip endings exact to the frame. Most tests share a fixture, while those that
 * need a fresh log or no mixer build their own world.
 */
#include "platform/engine/sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/registry.h"
#include "platform/engine/world.h"

namespace {

using gb::RecordingMixer;
using gb::SoundSource;
using Kind = RecordingMixer::Kind;

// Sixty steps make one second, so a clip of 0.5 s is expected to end on the 30th.
constexpr double kFrame = 1.0 / 60.0;

class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        w.set_mixer(&mixer);
        w.add_system(sounds);
    }
    // The length is stored in the mixer under the clip's name, not in the source, so sources
    // sharing a clip share its length.
    SoundSource& source(const char* name, const char* clip, double length = 1.0) {
        auto& o = w.create(name);
        auto& s = o.add<SoundSource>();
        s.set_clip(clip);
        mixer.set_clip_length(clip, length);
        return s;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    // "What SoundHalper.PlaySound does": play unless it is playing already.
    static void play_unless_playing(SoundSource& s) {
        if (!s.is_playing()) s.play();
    }

    RecordingMixer mixer;  // outlives the world
    gb::ScriptRegistry reg;
    gb::World w{reg};
    gb::SoundSystem sounds;
};

// What follows the last slash is the name, so a path ending in a slash gives an empty one.
TEST(SoundClipPath, ResourcePathsNameTheLastPart) {
    struct Case {
        const char* given;
        const char* clip;
    };
    const Case cases[] = {
        {"click3", "click3"}, {"Sound/click3", "click3"},
        {"Sound/7", "7"},     {"Music/Loops/bg", "bg"},
        {"Sound/", ""},       {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(gb::sound_clip_from_path(c.given), c.clip) << c.given;
}

TEST_F(SoundTest, PlayPlayOnceAndAlreadyPlaying) {
    struct Case {
        const char* name;
        std::vector<char> ops;  // 'p' play, 'o' play once, 'u' play unless playing, 's' stop
        // The starts include the one-shots: a play and then a play once count as 2 starts, of
        // which 1 is a one-shot.
        size_t starts, one_shot_starts, stops;
        size_t playing_after;  // voices of the mixer playing at the end
    };
    // A source has one own voice, which a second play stops and replaces, while each one-shot adds
    // another voice. So play, once, once, stop gives 3 starts and 3 stops, one for each voice.
    const Case cases[] = {
        {"play", {'p'}, 1, 0, 0, 1},
        {"play twice restarts the own voice", {'p', 'p'}, 2, 0, 1, 1},
        {"play unless playing, twice, plays once", {'u', 'u'}, 1, 0, 0, 1},
        {"play once twice overlaps", {'o', 'o'}, 2, 2, 0, 2},
        {"play once on top of play", {'p', 'o'}, 2, 1, 0, 2},
        {"a one-shot counts as playing", {'o', 'u'}, 1, 1, 0, 1},
        {"stop ends the voice and the one-shots", {'p', 'o', 'o', 's'}, 3, 2, 3, 0},
        {"stop with nothing playing records nothing", {'s'}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own mixer because the log and the playing voices would carry over to
        // the next one. The world is never stepped, so no clip ends by itself and the stops come
        // from the calls alone.
        RecordingMixer m;
        gb::ScriptRegistry r;
        gb::World world(r);
        world.set_mixer(&m);
        auto& s = world.create("CountCoinSnd").add<SoundSource>();
        s.set_clip("coin");
        m.set_clip_length("coin", 5);
        for (char op : c.ops) {
            if (op == 'p') s.play();
            if (op == 'o') s.play_once();
            if (op == 'u') play_unless_playing(s);
            if (op == 's') s.stop();
        }
        EXPECT_EQ(m.count(Kind::Start), c.starts);
        size_t one_shots = 0;
        for (auto& rec : m.records())
            if (rec.kind == Kind::Start && rec.one_shot) ++one_shots;
        EXPECT_EQ(one_shots, c.one_shot_starts);
        EXPECT_EQ(m.count(Kind::Stop), c.stops);
        EXPECT_EQ(m.playing_count(), c.playing_after);
        // A source counts as playing while it has a voice of either kind.
        EXPECT_EQ(s.is_playing(), c.playing_after > 0);
        for (auto& rec : m.records()) {
            EXPECT_EQ(rec.clip, "coin");
            EXPECT_EQ(rec.source, "CountCoinSnd");
        }
    }
}

// The frames add up to 30 for the short clip and 120 for the long one, each checked one frame
// before its end and at it. The looped clip passes its 0.25 s many times without recording an end,
// which leaves 2 ends.
TEST_F(SoundTest, ClipsEndWhenTheirLengthHasPlayed) {
    auto& long_one = source("music", "long", 2.0);
    auto& short_one = source("tick", "tick", 0.5);
    auto& looped = source("bg", "bg", 0.25);
    looped.loop = true;
    long_one.play();
    short_one.play_once();
    looped.play();
    frames(29);
    EXPECT_TRUE(short_one.is_playing());
    frames(1);
    EXPECT_FALSE(short_one.is_playing());
    frames(89);
    EXPECT_TRUE(long_one.is_playing());
    frames(1);
    EXPECT_FALSE(long_one.is_playing());
    EXPECT_TRUE(looped.is_playing());
    EXPECT_EQ(mixer.count(Kind::End), 2u);
    EXPECT_NEAR(mixer.records().back().time, 2.0, 1e-9);
    EXPECT_EQ(mixer.records().back().clip, "long");
}

TEST_F(SoundTest, UnlistedClipsLastTheDefaultLength) {
    // The source is made by hand because the fixture's helper would register a length for the
    // clip. At 0.25 s the default runs out on frame 15.
    auto& o = w.create("snd");
    auto& s = o.add<SoundSource>();
    s.set_clip("Sound/click3");
    EXPECT_EQ(s.clip(), "click3");
    mixer.default_length = 0.25;
    s.play();
    frames(14);
    EXPECT_TRUE(s.is_playing());
    frames(1);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(SoundTest, GlobalVolumeSilencesWithoutStopping) {
    auto& s = source("WelDonMy", "weldone", 3);
    // What is heard is the source's volume times the global one: 0.5 x 0 = 0, and 0.5 again once
    // the global volume is back at 1.
    s.set_volume(0.5f);
    s.play();
    const gb::Voice v = 1;  // the recording mixer numbers voices from 1
    EXPECT_FLOAT_EQ(mixer.audible_volume(v), 0.5f);
    mixer.set_global_volume(0);
    EXPECT_FLOAT_EQ(mixer.audible_volume(v), 0);
    EXPECT_TRUE(s.is_playing());
    s.play_once();  // still recorded, heard at nothing
    EXPECT_FLOAT_EQ(mixer.audible_volume(2), 0);
    mixer.set_global_volume(1);
    EXPECT_FLOAT_EQ(mixer.audible_volume(2), 0.5f);
    s.set_volume(2);  // clamped, and applied to what plays
    EXPECT_FLOAT_EQ(mixer.audible_volume(v), 1);
    // A record keeps the volume the voice started with, and later changes do not rewrite it.
    EXPECT_FLOAT_EQ(mixer.records().front().volume, 0.5f);
}

// The clip needs 60 played frames and gets 30 + 29 + 1. The 60 paused ones in between leave it
// playing but unheard.
TEST_F(SoundTest, PausedTimeDoesNotCount) {
    auto& s = source("snd", "clip", 1.0);
    s.play();
    frames(30);
    mixer.pause_all();
    frames(60);
    EXPECT_TRUE(s.is_playing());
    EXPECT_FLOAT_EQ(mixer.audible_volume(1), 0);
    mixer.resume_all();
    frames(29);
    EXPECT_TRUE(s.is_playing());
    frames(1);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(SoundTest, HidingOrDestroyingTheObjectStopsIt) {
    auto& a = source("a", "clip", 10);
    auto& b = source("b", "clip", 10);
    a.play();
    b.play();
    b.play_once();
    a.game_object().set_active(false);
    frames(1);
    EXPECT_FALSE(a.is_playing());
    a.play();  // a hidden source stays silent
    EXPECT_FALSE(a.is_playing());
    w.destroy(b.game_object());
    frames(1);
    EXPECT_EQ(mixer.playing_count(), 0u);
    // One stop comes from the hidden source and two from the destroyed one, which had its own
    // voice and a one-shot. The refused play adds none.
    EXPECT_EQ(mixer.count(Kind::Stop), 3u);
}

// Showing the parent is enough to start the sound, and it starts before the next step. Hiding the
// parent stops it and showing it again starts a new voice, hence 2 starts and 1 stop.
TEST_F(SoundTest, PlayOnStartPlaysWhenShown) {
    auto& parent = w.create("panel");
    parent.set_active(false);
    auto& o = w.create("bgm", &parent);
    auto& s = o.add<SoundSource>();
    s.set_clip("bgm");
    s.loop = true;
    s.play_on_start = true;
    frames(5);
    EXPECT_EQ(mixer.count(Kind::Start), 0u);
    parent.set_active(true);
    EXPECT_TRUE(s.is_playing());  // a script's first look already sees it playing
    frames(5);
    EXPECT_EQ(mixer.count(Kind::Start), 1u);
    EXPECT_TRUE(mixer.records().back().loop);
    parent.set_active(false);
    frames(1);
    parent.set_active(true);
    frames(1);
    EXPECT_EQ(mixer.count(Kind::Start), 2u);
    EXPECT_EQ(mixer.count(Kind::Stop), 1u);
}

TEST_F(SoundTest, CopiesCarrySettingsNotVoices) {
    auto& s = source("snd", "clip", 10);
    s.set_volume(0.3f);
    s.loop = true;
    s.play();
    auto& copy = w.instantiate(s.game_object());
    auto* cs = copy.get<SoundSource>();
    ASSERT_NE(cs, nullptr);
    EXPECT_FALSE(cs->is_playing());
    EXPECT_EQ(cs->clip(), "clip");
    EXPECT_FLOAT_EQ(cs->volume(), 0.3f);
    EXPECT_TRUE(cs->loop);
    // The copy has no voice of its own, so stopping it must leave the original's voice alone.
    cs->stop();
    EXPECT_TRUE(s.is_playing());
}

// Without a mixer the calls must do nothing, including a stop with no voice to end.
TEST(SoundWithoutMixer, PlaysNothing) {
    gb::ScriptRegistry r;
    gb::World world(r);
    auto& s = world.create("snd").add<SoundSource>();
    s.set_clip("clip");
    s.play();
    s.play_once();
    EXPECT_FALSE(s.is_playing());
    s.stop();
}

}  // namespace
