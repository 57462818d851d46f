// The corner's settings, the mixer's sound groups and the reset backup, on
// the store and the recording mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include <unistd.h>

#include "audio_fx/sound_groups.h"
#include "core/corner_settings.h"
#include "platform/engine/sound.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace {

// The audible volume is the product of voice, group and global volume: 0.3 x 0.5 x 1 = 0.15 for
// the tune. The pop stays at 0.8 because its group was not changed.
TEST(SoundGroups, GroupVolumesSitBetweenTheVoiceAndTheGlobalVolume) {
    gb::RecordingMixer m;
    m.set_clip_group("tune", gb::SoundGroup::music);
    gb::Voice tune = m.start({.clip = "tune", .source = "BgMusic", .volume = 0.3f, .loop = true});
    gb::Voice pop = m.start({.clip = "pop", .source = "Pop", .volume = 0.8f});
    m.set_group_volume(gb::SoundGroup::music, 0.5f);
    // Playing voices follow at once; other groups are untouched.
    EXPECT_FLOAT_EQ(m.audible_volume(tune), 0.15f);
    EXPECT_FLOAT_EQ(m.audible_volume(pop), 0.8f);
    m.set_global_volume(0);
    EXPECT_FLOAT_EQ(m.audible_volume(tune), 0.0f);
    // Muting must not overwrite the group volume, so the tune returns to 0.15 and not to 0.3.
    m.set_global_volume(1);
    EXPECT_FLOAT_EQ(m.audible_volume(tune), 0.15f);
    // Out-of-range and non-finite levels are clamped or ignored.
    m.set_group_volume(gb::SoundGroup::effects, 4.0f);
    EXPECT_FLOAT_EQ(m.group_volume(gb::SoundGroup::effects), 1.0f);
    // NaN fails every comparison, so a clamp alone may let it through. The level set before, 1,
    // has to stay.
    m.set_group_volume(gb::SoundGroup::effects, std::nanf(""));
    EXPECT_FLOAT_EQ(m.group_volume(gb::SoundGroup::effects), 1.0f);
    m.set_group_volume(gb::SoundGroup::effects, -1.0f);
    EXPECT_FLOAT_EQ(m.group_volume(gb::SoundGroup::effects), 0.0f);
}

// Compares the list with the .ogg files in both directions: a new recording missing from the list
// fails, and so does a listed name without a file.
TEST(SoundGroups, EverySpokenClipIsFiledAsAVoice) {
    std::set<std::string> listed(sound_groups::kVoices, sound_groups::kVoices + sound_groups::kVoiceCount);
    std::set<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(GB_SOURCE_DIR) / "assets/sounds/voice"))
        if (f.path().extension() == ".ogg") files.insert(f.path().stem().string());
    EXPECT_EQ(listed, files);
    gb::RecordingMixer m;
    sound_groups::file_clips(m);
    EXPECT_EQ(m.group_of("bg_music"), gb::SoundGroup::music);
    EXPECT_EQ(m.group_of("pick_a_cake"), gb::SoundGroup::voices);
    EXPECT_EQ(m.group_of("pop"), gb::SoundGroup::effects);
}

TEST(CornerBackup, SerialisedProgressReadsBackExactly) {
    // Colons, line breaks and empty texts check that lengths, not separators, mark where a key or
    // value ends. 1e-38f lies below the smallest normal float, about 1.18e-38, so the text form
    // must keep subnormal values. The lowest int is written as a subtraction because 2147483648
    // does not fit an int.
    std::vector<gb::StoreEntry> cases = {
        {"levelNo", 7},
        {"BronzeFree", 0.1f},
        {"tiny", 1e-38f},
        {"negative", -2147483647 - 1},
        {"with:colon", std::string("a:b")},
        {"line\nbreak", std::string("two\nlines\n")},
        {"empty", std::string()},
        {"", 3},
        {"not a number", std::nanf("")},
    };
    std::vector<gb::StoreEntry> back;
    ASSERT_TRUE(corner_settings::parse(corner_settings::serialise(cases), back));
    ASSERT_EQ(back.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(back[i].key, cases[i].key);
        // The index tells which type the value holds, so an int that came back as a float fails
        // here even if the number is the same.
        EXPECT_EQ(back[i].value.index(), cases[i].value.index()) << cases[i].key;
        // NaN is not equal to itself, so it needs isnan in place of the comparison.
        if (const float* f = std::get_if<float>(&cases[i].value); f && std::isnan(*f))
            EXPECT_TRUE(std::isnan(std::get<float>(back[i].value)));
        else
            EXPECT_EQ(back[i].value, cases[i].value) << cases[i].key;
    }
}

// Each text breaks one rule of the form "i7:levelNo1:7" plus a line break: no final break, a wrong
// value length, an unknown type letter, text that is no int or float, a key length past the end,
// and a missing value. No entry may be handed out from a refused text.
TEST(CornerBackup, DamagedTextIsRefused) {
    for (const char* bad : {"x", "i7:levelNo1:7", "i7:levelNo2:7\n", "q1:a1:1\n", "i1:a3:abc\n", "f1:a2:zz\n",
                            "i99:a1:1\n", "s1:a\n"}) {
        std::vector<gb::StoreEntry> out;
        EXPECT_FALSE(corner_settings::parse(bad, out)) << bad;
        EXPECT_TRUE(out.empty());
    }
}

TEST(CornerSettings, LevelsAndSwitchesReadTheirDefaultsAndClamp) {
    gb::MemoryStore s;
    EXPECT_EQ(corner_settings::music_level(s), 10);
    EXPECT_EQ(corner_settings::effects_level(s), 10);
    EXPECT_TRUE(corner_settings::voices_on(s));
    EXPECT_TRUE(corner_settings::reminders_on(s));
    EXPECT_EQ(corner_settings::play_minutes(s), 0);
    // Written straight to the store, past any setter, so it is the reading side that must bring 99
    // down to 10 and -3 up to 0.
    s.set_int(corner_keys::musicLevel, 99);
    EXPECT_EQ(corner_settings::music_level(s), 10);
    s.set_int(corner_keys::musicLevel, -3);
    EXPECT_EQ(corner_settings::music_level(s), 0);
    // Only 15, 30 and 45 are kept. The 20 follows the 45, so reading 0 shows that an unsupported
    // value switches the limit off and does not leave the old one in place. The first entry names
    // std::pair so that the bare braces after it can take its type.
    for (auto [asked, kept] : {std::pair{15, 15}, {30, 30}, {45, 45}, {20, 0}, {-15, 0}, {0, 0}}) {
        corner_settings::set_play_minutes(s, asked);
        EXPECT_EQ(corner_settings::play_minutes(s), kept) << asked;
    }
    corner_settings::set_reminders(s, false);
    EXPECT_FALSE(corner_settings::reminders_on(s));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(s.get_int(corner_keys::reminders, -1), 0);
}

TEST(CornerBackup, TheSaveFileListsEveryKeyTypedAndInOrder) {
    auto dir = std::filesystem::temp_directory_path() / ("gb_parents_entries_" + std::to_string(::getpid()));
    // A process number can come round again, so a folder left by an earlier run is removed first.
    std::filesystem::remove_all(dir);
    {
        // The inner block closes this store before the second one opens, so the entries below are
        // read from the file. The keys go in as b, a, c to show that the listing sorts them, and
        // the removed key must not appear.
        gb::SqliteStore s(dir);
        s.set_int("b", 2);
        s.set_float("a", 0.25f);
        s.set_string("c", "three");
        s.set_int("gone", 1);
        s.remove("gone");
    }
    gb::SqliteStore s(dir);
    std::vector<gb::StoreEntry> all;
    ASSERT_TRUE(s.entries(all));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, "a");
    EXPECT_EQ(all[0].value, gb::StoreValue(0.25f));
    EXPECT_EQ(all[1].value, gb::StoreValue(2));
    EXPECT_EQ(all[2].value, gb::StoreValue(std::string("three")));
    std::filesystem::remove_all(dir);
}

TEST(CornerSettings, AStoreThatCannotListKeepsItsProgress) {
    // Forwards every typed call to a memory store but leaves entries as the base class has it,
    // which makes this a store that cannot list its keys.
    struct Unlisted : gb::Store {
        gb::MemoryStore inner;
        int get_int(std::string_view k, int f) override { return inner.get_int(k, f); }
        void set_int(std::string_view k, int v) override { inner.set_int(k, v); }
        float get_float(std::string_view k, float f) override { return inner.get_float(k, f); }
        void set_float(std::string_view k, float v) override { inner.set_float(k, v); }
        std::string get_string(std::string_view k, std::string_view f) override { return inner.get_string(k, f); }
        void set_string(std::string_view k, std::string_view v) override { inner.set_string(k, v); }
        bool has_key(std::string_view k) override { return inner.has_key(k); }
        void remove(std::string_view k) override { inner.remove(k); }
    } s;
    s.set_int("levelNo", 4);
    // Without a list no backup can be made, so the reset must refuse before it removes anything:
    // the level stays at 4 and there is nothing to undo.
    EXPECT_EQ(corner_settings::reset_progress(s), corner_settings::Result::store_cannot_list);
    EXPECT_EQ(s.get_int("levelNo", 0), 4);
    EXPECT_FALSE(corner_settings::can_undo(s));
}

}  // namespace
