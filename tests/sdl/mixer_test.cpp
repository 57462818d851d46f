// Sound: SDL2_mixer on SDL's dummy audio driver (a device that plays into
// nothing at the real rate), the silent stand-in where no device opens, and
// clip lengths read from file headers.
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL2/SDL.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/sdl/asset_index.h"
#include "platform/sdl/sdl_mixer.h"
#include "tests/sdl/sdl_test_support.h"

namespace gb {
namespace {

using test::ScopedEnv;
using test::ScratchDir;

// Built on the first call and kept until the program ends, so all tests share one index and no
// mixer made in a test outlives it.
const AssetIndex& game_assets() {
    static const AssetIndex index(GB_SOURCE_DIR "/assets");
    return index;
}

VoiceStart clip(const char* name, bool loop = false) {
    VoiceStart s;
    s.clip = name;
    s.source = "test";
    s.loop = loop;
    return s;
}

// Waits (bounded) for a voice to end on a device that plays in real time.
bool ends_within(const Mixer& m, Voice v, double seconds) {
    // The deadline is looked at only while the voice still plays. A voice of 0 counts as ended and
    // gives true at once, so a failed start would pass here unless the caller checks the voice
    // itself.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (m.is_playing(v)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Opens a real SdlMixer on the dummy driver for each test. Voices advance with the clock here, so
// the tests wait for clips to end instead of calling update().
class DeviceMixer : public ::testing::Test {
protected:
    void SetUp() override {
        mixer = std::make_unique<SdlMixer>(game_assets());
        std::string why;
        ASSERT_TRUE(mixer->open(why)) << why;
    }
    void TearDown() override { mixer.reset(); }
    // Members are built before SetUp runs, so the variable is already set when open() picks a
    // driver. It is declared before the mixer and so restored after the mixer is gone.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<SdlMixer> mixer;
};

TEST_F(DeviceMixer, OneShotsPlayOnTopAndEnd) {
    Voice a = mixer->start(clip("click3"));  // found in assets/sounds/Sound/
    // The same clip again while the first still plays: the second start must get a voice of its
    // own and not cut off the first.
    Voice b = mixer->start(clip("click3"));
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(mixer->is_playing(a));
    EXPECT_TRUE(mixer->is_playing(b));
    EXPECT_TRUE(ends_within(*mixer, a, 5.0));
    EXPECT_TRUE(ends_within(*mixer, b, 5.0));
}

TEST_F(DeviceMixer, LoopsPlayUntilStopped) {
    Voice music = mixer->start(clip("bg_music", true));
    Voice pop = mixer->start(clip("pop"));
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(ends_within(*mixer, pop, 5.0));
    EXPECT_TRUE(mixer->is_playing(music)) << "a loop outlives a one-shot";
    // Stopping takes effect at once, so is_playing() is checked without a wait.
    mixer->stop(music);
    EXPECT_FALSE(mixer->is_playing(music));
    mixer->stop(music);  // stopping twice, or a voice never started, is harmless
    // An id that no start returned. 0 is what start() gives when it fails, so asking about it has
    // to be allowed as well.
    mixer->stop(12345);
    EXPECT_FALSE(mixer->is_playing(0));
}

TEST_F(DeviceMixer, PausedVoicesHoldAndCountAsPlaying) {
    Voice v = mixer->start(clip("ding"));
    mixer->pause_all();
    // Started during the pause, this voice gets an id but has to begin held, or it would sound
    // while the game is paused.
    Voice later = mixer->start(clip("bell"));
    EXPECT_TRUE(mixer->paused());
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // longer than "ding"
    EXPECT_TRUE(mixer->is_playing(v)) << "held, not finished";
    EXPECT_TRUE(mixer->is_playing(later));
    mixer->resume_all();
    // Shows that the pause held the voice and did not lose it: after resuming, it plays on to its
    // end.
    EXPECT_TRUE(ends_within(*mixer, v, 5.0));
}

TEST_F(DeviceMixer, VolumesAreClampedAndKept) {
    mixer->set_global_volume(0.25f);
    EXPECT_FLOAT_EQ(mixer->global_volume(), 0.25f);
    mixer->set_global_volume(3.0f);
    // 3.0 is cut to full volume and not refused, so the getter reports 1.0 and not the 0.25 set
    // before.
    EXPECT_FLOAT_EQ(mixer->global_volume(), 1.0f);
    Voice v = mixer->start(clip("bg_music", true));
    mixer->set_voice_volume(v, 0.5f);
    EXPECT_TRUE(mixer->is_playing(v));
}

TEST_F(DeviceMixer, MissingClipIsSilentAndNamedOnce) {
    ::testing::internal::CaptureStderr();
    Voice a = mixer->start(clip("no_such_clip"));
    Voice b = mixer->start(clip("no_such_clip"));
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 0u);
    size_t first = log.find("no_such_clip");
    ASSERT_NE(first, std::string::npos) << log;
    // Searching on from just behind the first hit shows that two failed starts name the clip a
    // single time; a clip asked for over and over must not flood the log.
    EXPECT_EQ(log.find("no_such_clip", first + 1), std::string::npos) << log;
}

TEST_F(DeviceMixer, ManyVoicesAtOnceGetMoreChannels) {
    std::vector<Voice> voices;
    // SDL2_mixer begins with 8 channels, so 40 voices need more to be allocated. They loop so that
    // none ends and frees its channel before the checks.
    for (int i = 0; i < 40; ++i) voices.push_back(mixer->start(clip("bg_music", true)));
    for (Voice v : voices) {
        ASSERT_NE(v, 0u);
        EXPECT_TRUE(mixer->is_playing(v));
    }
}

TEST(MakeMixer, NoDeviceMeansASilentMixerSaidOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_audio_driver");
    ::testing::internal::CaptureStderr();
    auto m = make_mixer(game_assets(), true);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(dynamic_cast<SilentMixer*>(m.get()), nullptr);
    EXPECT_NE(log.find("the game plays without sound"), std::string::npos) << log;
    // Counting line ends catches messages from SDL's audio drivers, which may write to stderr on
    // their own while a device is tried.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "one line, not the drivers' own:\n" << log;

    ::testing::internal::CaptureStderr();
    auto quiet = make_mixer(game_assets(), false);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "sound turned off on purpose is not news";
    EXPECT_NE(dynamic_cast<SilentMixer*>(quiet.get()), nullptr);
}

// The two cases fail at different stages: the first library can't be loaded at all, the second
// loads but lacks the functions. The dummy driver would open, so the library is the one possible
// cause, and the reason has to name it.
TEST(SdlMixerWithoutTheLibrary, DoesNotOpenSaysWhichLibraryIsMissingAndGoesSilent) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");  // a device that would open
    struct Case {
        const char* library;
        const char* reason;
    } cases[] = {
        {"libgb-no-such-mixer.so.0", "libgb-no-such-mixer.so.0 cannot be loaded"},
        {"libz.so.1", "libz.so.1 has no function Mix_Init"},  // a library, but not SDL2_mixer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        SdlMixer m(game_assets(), c.library);
        std::string why;
        EXPECT_FALSE(m.open(why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        // True after a failed attempt as well: it says that opening was tried, not that a device
        // is there.
        EXPECT_TRUE(m.opened()) << "tried once, not again at every frame";
        // The silent bookkeeping: a voice plays for its clip's length.
        Voice v = m.start(clip("click3"));
        ASSERT_NE(v, 0u);
        EXPECT_TRUE(m.is_playing(v));
        // Without a device, time moves only through update(). 30 seconds is far more than the 0.07
        // of this clip.
        m.update(30.0);
        EXPECT_FALSE(m.is_playing(v));
    }
}

// The window opens the device after its first frame; what the first scene
// started by then plays from its beginning once it is open.
TEST(SdlMixerOpenedLate, VoicesStartedBeforeTheDeviceOpensPlayOnIt) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlMixer m(game_assets());
    // What is set before the device opens has to survive opening; the volume is read back
    // afterwards.
    m.set_global_volume(0.5f);
    Voice music = m.start(clip("bg_music", true));
    Voice pop = m.start(clip("pop"));
    Voice dropped = m.start(clip("ding"));
    ASSERT_NE(music, 0u);
    ASSERT_NE(pop, 0u);
    EXPECT_TRUE(m.is_playing(music));
    EXPECT_TRUE(m.is_playing(pop));
    // This voice is still waiting for the device, so stopping must take it off the waiting voices,
    // or open() would start it after all.
    m.stop(dropped);
    EXPECT_FALSE(m.is_playing(dropped)) << "stopped before the device opened";
    m.set_voice_volume(music, 0.25f);

    std::string why;
    ASSERT_TRUE(m.open(why)) << why;
    EXPECT_FLOAT_EQ(m.global_volume(), 0.5f);
    // Callers keep the id from before, so opening may change what plays the voice but not its
    // number.
    EXPECT_TRUE(m.is_playing(music)) << "the same voice, now on the device";
    EXPECT_FALSE(m.is_playing(dropped));
    EXPECT_TRUE(ends_within(m, pop, 5.0));
    EXPECT_TRUE(m.is_playing(music)) << "a loop outlives a one-shot";
    m.stop(music);
    EXPECT_FALSE(m.is_playing(music));
    Voice later = m.start(clip("click3"));
    EXPECT_TRUE(m.is_playing(later));
    // The loop has been stopped by now, yet its id isn't handed out again, so an old id can't
    // reach a newer voice.
    EXPECT_NE(later, music);
}

TEST(SdlMixerOpenedLate, WithoutADeviceTheWaitingVoicesGoOnSilentlySaidOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_audio_driver");
    SdlMixer m(game_assets());
    Voice music = m.start(clip("bg_music", true));
    Voice pop = m.start(clip("pop"));
    // Paused while the voices still wait, to show that the pause is carried over when they go on
    // silently.
    m.pause_all();
    ::testing::internal::CaptureStderr();
    m.open_or_go_silent();
    // The second call must neither try the device again nor print its line a second time.
    m.open_or_go_silent();
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("the game plays without sound"), std::string::npos) << log;
    m.update(30.0);
    EXPECT_TRUE(m.is_playing(pop)) << "paused before the device was tried: held";
    m.resume_all();
    m.update(30.0);
    EXPECT_FALSE(m.is_playing(pop));
    // A loop has no end to reach, so however much time passes it plays until it is stopped.
    EXPECT_TRUE(m.is_playing(music));
    m.stop(music);
    EXPECT_FALSE(m.is_playing(music));
}

TEST(SdlMixerOpenedLate, AWaitingVoiceWithAMissingClipIsNamedWhenTheDeviceIsTried) {
    // The drivers are silenced while the device opens; our own lines are not.
    for (const char* driver : {"dummy", "no_such_audio_driver"}) {
        SCOPED_TRACE(driver);
        ScopedEnv audio("SDL_AUDIODRIVER", driver);
        SdlMixer m(game_assets());
        // Started before stderr is captured: the name has to be printed while the device is being
        // tried, or the log below would lack it.
        m.start(clip("no_such_clip"));
        ::testing::internal::CaptureStderr();
        std::string why;
        // The result is ignored because it differs between the two drivers; the message about the
        // clip must come in both cases.
        m.open(why);
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("no_such_clip"), std::string::npos) << log;
    }
}

TEST(SilentMixer, KeepsTheBookkeepingOfARealOne) {
    SilentMixer m(game_assets());
    const double click = m.clip_length("click3");
    EXPECT_NEAR(click, 0.07, 0.005);

    Voice once = m.start(clip("click3"));
    Voice loop = m.start(clip("bg_music", true));
    ASSERT_NE(once, 0u);
    EXPECT_TRUE(m.is_playing(once));
    // Half the clip, then 10 paused seconds, then the other half: 0.035 + 0.035 reaches the 0.07
    // of the clip, so the voice ends exactly there if the pause was left out of the sum.
    m.update(click / 2);
    EXPECT_TRUE(m.is_playing(once));
    m.pause_all();
    m.update(10);  // paused time does not count
    EXPECT_TRUE(m.is_playing(once));
    m.resume_all();
    m.update(click / 2);
    EXPECT_FALSE(m.is_playing(once)) << "ends when its clip would have";
    m.update(100);
    EXPECT_TRUE(m.is_playing(loop));
    m.stop(loop);
    EXPECT_FALSE(m.is_playing(loop));

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(m.start(clip("no_such_clip")), 0u);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no_such_clip"), std::string::npos);
    m.set_global_volume(0.5f);
    EXPECT_FLOAT_EQ(m.global_volume(), 0.5f);
}

TEST(SoundFileLength, ReadsOggAndWavHeaders) {
    ScratchDir dir;
    // A mono 8 kHz, 16-bit WAV of 0.25 s.
    const uint32_t rate = 8000, samples = 2000, bytes = samples * 2;
    std::string wav = "RIFF";
    // Appends the number's bytes as they lie in memory, which on a little-endian machine is the
    // order WAV files use.
    auto u32 = [&](uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    // This size counts what follows the first 8 bytes: 4 for WAVE, 24 for the format chunk, 8 for
    // the head of the data chunk and the 4000 bytes of samples, 4036 in all.
    u32(36 + bytes);
    wav += "WAVEfmt ";
    // In order: the chunk's size, plain PCM, one channel, samples per second, bytes per second,
    // bytes per sample frame and bits per sample. The length follows as 4000 bytes / 16000 bytes
    // per second = 0.25 s.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    wav += "data";
    u32(bytes);
    wav.append(bytes, '\0');
    auto file = dir.write("tone.wav", wav);
    EXPECT_NEAR(sound_file_length(file.string()), 0.25, 1e-6);

    EXPECT_NEAR(sound_file_length(GB_SOURCE_DIR "/assets/sounds/bg_music.ogg"), 16.0, 0.01);
    // A negative length means that it could not be read. A file that merely starts like an Ogg and
    // one that doesn't exist are reported alike, and neither can be mistaken for a clip of zero
    // length.
    EXPECT_LT(sound_file_length(dir.write("junk.ogg", "OggS but nothing else").string()), 0);
    EXPECT_LT(sound_file_length((dir.path() / "absent.wav").string()), 0);
}

}  // namespace
}  // namespace gb
