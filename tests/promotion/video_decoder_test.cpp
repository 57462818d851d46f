// The clip decoder on the packaged clip, and on broken and hostile files
// (truncated, garbage, mutated): never a crash, always a message naming the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "platform/engine/live_pictures.h"
#include "platform/headless/game.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_player.h"
#include "tests/promotion/promo_fakes.h"

namespace fs = std::filesystem;

namespace {

const fs::path kClip = fs::path(GB_SOURCE_DIR) / "assets" / "videos" / "maker_clip.mkv";

// Binary mode keeps the bytes exact, which matters for clips that are cut or mutated on purpose.
// An existing file is replaced.
void write(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Reads up to `frames` frames; returns how many came. Checks the frame stays whole.
int drain(gb::VideoDecoder& d, int frames) {
    // next_frame(true) starts over at the end of the clip, so the limit is what stops a healthy
    // file. A result below `frames` means that decoding failed. The size check allows four bytes a
    // pixel, so 384 by 216 gives 331776.
    int n = 0;
    while (n < frames && d.next_frame(true)) {
        EXPECT_EQ(d.rgba().size(), size_t(d.width()) * size_t(d.height()) * 4);
        ++n;
    }
    return n;
}

}  // namespace

TEST(VideoDecoder, ThePackagedClipHasItsFramesAtItsSize) {
    gb::VideoDecoder d;
    ASSERT_TRUE(d.open(kClip)) << d.error();
    EXPECT_EQ(d.width(), 384);
    EXPECT_EQ(d.height(), 216);
    EXPECT_DOUBLE_EQ(d.frame_rate(), 15.0);
    // Without looping the clip runs out: 60 frames at 15 a second, which is 4 seconds.
    int frames = 0;
    while (d.next_frame(false)) ++frames;
    EXPECT_EQ(frames, 60);
    EXPECT_TRUE(d.ended());
    // Running out also leaves a message with the path, although ended() tells it apart from a
    // failure.
    EXPECT_NE(d.error().find(kClip.string()), std::string::npos);
    // Not a blank picture: the cake is there, on the cream background.
    ASSERT_TRUE(d.open(kClip));
    ASSERT_TRUE(d.next_frame());
    const auto& px = d.rgba();
    // Byte offsets into rows of 384 pixels: row 150, column 192 is pixel 57792, so byte 231168.
    // The corner is the fifth pixel of the top row, byte 16.
    size_t cake = (size_t(150) * 384 + 192) * 4, corner = 4 * 4;
    int diff = 0;
    for (int c = 0; c < 3; ++c) diff += std::abs(int(px[cake + c]) - int(px[corner + c]));
    // The sum runs over red, green and blue, so the two pixels must differ by more than 20 a
    // channel on average.
    EXPECT_GT(diff, 60);
    EXPECT_EQ(px[corner + 3], 255);
}

TEST(VideoDecoder, LoopsAndScalesDownWithinTheAskedBox) {
    gb::VideoDecoder d;
    // The box is square but the clip is not: the width sets the scale, 384 to 192, and the height
    // follows from 216 to 108.
    ASSERT_TRUE(d.open(kClip, 0, 0, 192, 192)) << d.error();
    EXPECT_EQ(d.width(), 192);
    EXPECT_EQ(d.height(), 108);
    // 150 frames from a clip of 60 means two full passes and half of a third, so the decoder has
    // to rewind twice.
    EXPECT_EQ(drain(d, 150), 150) << d.error();
    EXPECT_EQ(d.frames_decoded(), 150);
}

TEST(VideoDecoder, BrokenFilesFailWithTheirNameAndNeverCrash) {
    fs::path dir = promo_test::temp_dir("video");
    std::string clip = promo_test::read_file(kClip);
    // Makes sure the cuts below really shorten the clip and leave some data in its half.
    ASSERT_GT(clip.size(), 20000u);
    // A fixed seed gives the same garbage on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string garbage(20000, '\0');
    for (auto& c : garbage) c = static_cast<char>(rng());
    struct Case {
        const char* name;
        std::string bytes;
        bool write = true;
    } cases[] = {
        {"missing.mkv", "", false},
        {"empty.mkv", ""},
        {"text.mkv", "this is not a video at all\n"},
        {"garbage.mkv", garbage},
        {"head_only.mkv", clip.substr(0, 100)},
        {"truncated_1k.mkv", clip.substr(0, 1000)},
        {"truncated_half.mkv", clip.substr(0, clip.size() / 2)},
    };
    for (auto& c : cases) {
        fs::path p = dir / c.name;
        // The missing file is deliberately left unwritten; the empty one is written with no bytes.
        if (c.write) write(p, c.bytes);
        gb::VideoDecoder d;
        bool opened = d.open(p);
        int frames = opened ? drain(d, 200) : 0;
        // A damaged file may still open, so either outcome is accepted. What is required is a
        // message with the full path whenever it refuses to open or stops short of 200 frames.
        if (!opened || frames < 200) {
            EXPECT_NE(d.error().find(p.string()), std::string::npos) << c.name << ": " << d.error();
        }
    }
    // A truncated clip still plays what it has, over and over.
    gb::VideoDecoder half;
    ASSERT_TRUE(half.open(dir / "truncated_half.mkv"));
    // More than the 60 frames of the whole clip, so the half must loop at least once.
    EXPECT_EQ(drain(half, 100), 100) << half.error();
    fs::remove_all(dir);
}

TEST(VideoDecoder, MutatedClipsNeverCrash) {
    fs::path dir = promo_test::temp_dir("fuzz");
    std::string clip = promo_test::read_file(kClip);
    // Seeded, so the mutant of a given round is the same every time and can be rebuilt from its
    // number.
    std::mt19937 rng(2024);
    for (int round = 0; round < 40; ++round) {
        std::string bytes = clip;
        // Overwrites 1 to 64 bytes at random places; a place may be hit twice, or get the value it
        // had.
        int flips = 1 + static_cast<int>(rng() % 64);
        for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] = static_cast<char>(rng());
        // Every fifth round, starting with round 4, also cuts the file to a random shorter length,
        // which may be zero.
        if (round % 5 == 4) bytes.resize(rng() % bytes.size());
        fs::path p = dir / ("mutant_" + std::to_string(round) + ".mkv");
        write(p, bytes);
        gb::VideoDecoder d;
        if (d.open(p, 0, 0, 640, 360)) {
            // The number of frames is not checked, since a mutant may decode fully, partly or not
            // at all. The size limits must hold whatever the damaged header claims.
            drain(d, 90);
            EXPECT_LE(d.width(), 640);
            EXPECT_LE(d.height(), 360);
        } else {
            EXPECT_NE(d.error().find(p.string()), std::string::npos) << d.error();
        }
    }
    fs::remove_all(dir);
}

TEST(VideoPlayer, PlaysIntoOneLivePictureAtTheClipsRate) {
    gb::Game g;
    auto* live = gb::LivePictures::of(g.world());
    ASSERT_NE(live, nullptr);
    gb::VideoPlayer player;
    ASSERT_TRUE(player.play(g.world(), kClip, "live:test_clip", 640, 360)) << player.error();
    EXPECT_TRUE(player.prepared());
    const auto* f = live->find("live:test_clip");
    ASSERT_NE(f, nullptr);
    // The box of 640 by 360 is larger than the clip, and the picture keeps its own size: the box
    // only limits.
    EXPECT_EQ(f->w, 384);
    EXPECT_EQ(f->h, 216);
    for (int i = 0; i < 60; ++i) player.advance(1.0 / 60);
    EXPECT_EQ(player.decoder().frames_decoded(), 16);  // the first and 15 a second
    // Playing again and again holds one picture.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(player.play(g.world(), kClip, "live:test_clip", 640, 360));
    // Each play() reuses the same picture name, so a leftover from an earlier play would raise
    // this count.
    EXPECT_EQ(live->count(), 1u);
    player.stop();
    EXPECT_EQ(live->find("live:test_clip"), nullptr);
}

TEST(VideoPlayer, ABrokenFileShowsNothingAndSaysWhichFile) {
    gb::Game g;
    fs::path dir = promo_test::temp_dir("player");
    write(dir / "broken.mkv", "nope");
    gb::VideoPlayer player;
    EXPECT_FALSE(player.play(g.world(), dir / "broken.mkv", "live:test_clip", 640, 360));
    EXPECT_FALSE(player.playing());
    EXPECT_NE(player.error().find("broken.mkv"), std::string::npos);
    EXPECT_EQ(gb::LivePictures::of(g.world())->find("live:test_clip"), nullptr);
    fs::remove_all(dir);
}

TEST(VideoDecoder, APlaylistInADownloadReachesForNothingElse) {
    fs::path dir = promo_test::temp_dir("playlist");
    // Lists that point at other files and at the network: FFmpeg would follow them.
    write(dir / "media_0.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\n" + kClip.string() +
                               "\n#EXTINF:4,\nhttp://127.0.0.1:9/x.ts\n#EXT-X-ENDLIST\n");
    // The list names the clip by its bare file name, and the clip is copied beside it below. The
    // entry would therefore resolve, so a refusal cannot be put down to a missing file.
    write(dir / "list.ffconcat", "ffconcat version 1.0\nfile '" + kClip.filename().string() + "'\n");
    fs::copy_file(kClip, dir / kClip.filename());
    for (const char* name : {"media_0.m3u8", "list.ffconcat"}) {
        gb::VideoDecoder d;
        EXPECT_FALSE(d.open(dir / name)) << name;
        EXPECT_NE(d.error().find(name), std::string::npos) << d.error();
    }
    fs::remove_all(dir);
}

TEST(VideoDecoder, WithoutFfmpegAVideoFailsNamingWhatIsMissing) {
    const gb::FfmpegLibraryNames real = gb::ffmpeg_library_names();
    // The names go in the order avutil, swscale, avcodec, avformat. Each case breaks one of them,
    // and the message must name that one.
    struct Case {
        const char* what;
        gb::FfmpegLibraryNames names;
        std::string missing;  // in the message
    } cases[] = {
        {"no codec library", {real.avutil, real.swscale, "libgb_no_avcodec.so.59", real.avformat}, "libgb_no_avcodec.so.59"},
        {"no first library", {"libgb_no_avutil.so.57", real.swscale, real.avcodec, real.avformat}, "libgb_no_avutil.so.57"},
        // A library that loads but is not the one asked for: the function is missing.
        {"wrong library", {real.avutil, real.swscale, real.avcodec, real.avutil}, real.avutil + " has no function avformat_open_input"},
    };
    for (const Case& c : cases) {
        {
            // Lives only for the inner block. The decoder, game and player are declared after it,
            // so they are destroyed before the real libraries are loaded again.
            promo_test::FfmpegFrom from(c.names);
            gb::VideoDecoder d;
            EXPECT_FALSE(d.open(kClip)) << c.what;
            EXPECT_FALSE(d.is_open());
            EXPECT_NE(d.error().find(kClip.string()), std::string::npos) << c.what << ": " << d.error();
            EXPECT_NE(d.error().find(c.missing), std::string::npos) << c.what << ": " << d.error();
            EXPECT_FALSE(d.next_frame());

            gb::Game g;
            gb::VideoPlayer player;
            EXPECT_FALSE(player.play(g.world(), kClip, "live:test_clip", 640, 360)) << c.what;
            EXPECT_FALSE(player.playing());
            EXPECT_NE(player.error().find(c.missing), std::string::npos) << player.error();
            EXPECT_EQ(gb::LivePictures::of(g.world())->find("live:test_clip"), nullptr);
        }
        // Outside the block the real libraries are back; this shows that a failed load is not
        // remembered.
        gb::VideoDecoder d;
        EXPECT_TRUE(d.open(kClip) && d.next_frame()) << "the real libraries again after " << c.what << ": " << d.error();
    }
}

TEST(VideoDecoder, FfmpegIsLoadedOnceForAllThreads) {
    const gb::FfmpegLibraryNames real = gb::ffmpeg_library_names();
    EXPECT_NE(real.avformat.find("libavformat.so."), std::string::npos);
    promo_test::FfmpegFrom from(real);  // loaded afresh, first by several threads at once
    // Sized before the threads start and never resized, so each thread can write to its own slot
    // without a lock.
    std::vector<const gb::Ffmpeg*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (auto& s : seen)
        threads.emplace_back([&s] {
            std::string error;
            s = gb::ffmpeg(error);
        });
    // The slots may be read only after the joins.
    for (auto& t : threads) t.join();
    // Checked first, since eight null pointers would also be equal to each other.
    ASSERT_NE(seen[0], nullptr);
    for (const auto* s : seen) EXPECT_EQ(s, seen[0]);
    gb::VideoDecoder d;
    EXPECT_TRUE(d.open(kClip) && d.next_frame()) << d.error();
}
