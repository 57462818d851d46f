// Rasters kept on disk come back exactly as kept, only for the same content
// and size; damaged files are ignored; a second picture cache on the same
// folder does not rasterise again, and reads the first frame's rasters ahead;
// rasters gathered from a frame are made together.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/sdl/asset_index.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/raster_store.h"
#include "tests/sdl/sdl_test_support.h"

namespace gb {
namespace {

SDL_Surface* gradient(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, Uint8(x * 7), Uint8(y * 5), 90, Uint8((x + y) * 3));
    return s;
}

bool same_pixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        size_t(a->w) * 4) != 0)
            return false;
    return true;
}

TEST(RasterStore, GivesBackWhatItKeptForTheSameContentAndSizeOnly) {
    test::ScratchDir dir;
    RasterStore store(dir.path() / "rasters");
    SDL_Surface* s = gradient(21, 13);
    store.keep("<svg a/>", 21, 13, s);
    SDL_Surface* back = store.find("<svg a/>", 21, 13);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(same_pixels(s, back));
    SDL_FreeSurface(back);
    EXPECT_EQ(store.find("<svg b/>", 21, 13), nullptr);
    EXPECT_EQ(store.find("<svg a/>", 22, 13), nullptr);
    EXPECT_EQ(RasterStore().find("<svg a/>", 21, 13), nullptr);  // off
    SDL_FreeSurface(s);
}

TEST(RasterStore, DamagedFilesAreIgnoredAndWrittenOver) {
    test::ScratchDir dir;
    RasterStore store(dir.path());
    SDL_Surface* s = gradient(16, 16);
    store.keep("x", 16, 16, s);
    std::filesystem::path file;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) file = e.path();
    ASSERT_FALSE(file.empty());
    const std::string damage[] = {"", "GBRAST01", std::string(5000, '\x7f')};
    for (auto& bytes : damage) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(store.find("x", 16, 16), nullptr) << bytes.size() << " bytes";
    }
    std::filesystem::resize_file(file, 0);
    store.keep("x", 16, 16, s);
    SDL_Surface* back = store.find("x", 16, 16);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(same_pixels(s, back));
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
}

// What the first frame asked for is listed; the next start reads it before
// anyone asks, and a list naming anything but the store's own files is not followed.
TEST(RasterStore, TheFirstFramesRastersAreReadAheadNextTime) {
    test::ScratchDir dir;
    SDL_Surface* s = gradient(21, 13);
    {
        RasterStore first(dir.path());
        first.keep("<svg a/>", 21, 13, s);
        SDL_FreeSurface(first.find("<svg a/>", 21, 13));
        EXPECT_EQ(first.find("<svg b/>", 8, 8), nullptr);  // asked for, never made
        first.first_frame_done();
        EXPECT_EQ(first.find("<svg c/>", 8, 8), nullptr);  // after the first frame: not listed
    }
    const auto list = dir.path() / RasterStore::kFirstFrameList;
    std::string listed;
    {
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);) listed += line + "\n";
    }
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 2) << listed;
    std::ofstream(list, std::ios::app) << "../../etc/passwd\nfirst-frame.list\n\n";

    RasterStore next(dir.path());
    next.start_reading_ahead();
    ASSERT_EQ(next.read_ahead(), 1u);
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().extension() == ".raw") std::filesystem::remove(e.path());
    SDL_Surface* back = next.find("<svg a/>", 21, 13);  // from memory: the file is gone
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(same_pixels(s, back));
    SDL_FreeSurface(back);
    EXPECT_EQ(next.find("<svg a/>", 21, 13), nullptr);  // handed over once
    SDL_FreeSurface(s);
}

TEST(RasterStore, ASecondStartDoesNotRasteriseAgain) {
    test::ScratchDir dir;
    AssetIndex assets(GB_SOURCE_DIR "/assets");
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(r, nullptr);
    int rasterised[2] = {};
    for (int run = 0; run < 2; ++run) {
        PictureCache cache(r, assets);
        cache.set_store(RasterStore(dir.path()));
        auto& pic = cache.get("fixture_star", "test");
        ASSERT_TRUE(pic.svg);
        EXPECT_NE(cache.texture(pic, 80, 80), nullptr);
        EXPECT_NE(cache.texture(pic, 200, 200), nullptr);
        rasterised[run] = cache.rasterised();
    }
    EXPECT_EQ(rasterised[0], 2);
    EXPECT_EQ(rasterised[1], 0);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
}

// Rasters a frame lacks are noted while gathering, then made together.
TEST(RasterStore, GatheredRastersAreMadeTogether) {
    AssetIndex assets(GB_SOURCE_DIR "/assets");
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(r, nullptr);
    {
        PictureCache cache(r, assets);
        const char* names[] = {"fixture_star", "fixture_bowl", "fixture_ring", "fixture_backdrop"};
        cache.gather(true);
        std::vector<SDL_Texture*> stand_ins;
        for (auto* n : names) stand_ins.push_back(cache.texture(cache.get(n, "test"), 90, 90));
        EXPECT_EQ(cache.rasterised(), 0);
        cache.gather(false);
        ASSERT_TRUE(cache.rasterise_wanted());
        EXPECT_EQ(cache.rasterised(), 4);
        EXPECT_FALSE(cache.rasterise_wanted());
        for (size_t i = 0; i < 4; ++i) {
            SDL_Texture* t = cache.texture(cache.get(names[i], "test"), 90, 90);
            EXPECT_NE(t, stand_ins[i]) << names[i] << " still the placeholder";
        }
        EXPECT_EQ(cache.rasterised(), 4);  // found, not made again
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
}

}  // namespace
}  // namespace gb
