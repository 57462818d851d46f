// Finding asset files by name, and what a picture lookup gives when the
// file is an SVG, a PNG, or missing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <iterator>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/sdl/asset_index.h"
#include "platform/sdl/missing_assets.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/svg_size.h"
#include "tests/sdl/sdl_test_support.h"

namespace gb {
namespace {

using test::ScratchDir;

// Follows an asset from its name to something that can be drawn. AssetIndex turns a name into a
// file, missing_assets reports the uses no file answers, and PictureCache makes textures from the
// files the index finds; svg_declared_size and the scale steps are checked on their own. Most
// tests write small files into a scratch folder first and then build the index over it, while the
// GameAssets tests go through the game's real assets folder. The cache tests share a fixture that
// owns the renderer, and each cache lives only inside its test body.
const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#f00"/></svg>)";

class AssetIndexTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so no two tests share this member.
    ScratchDir dir;
};

TEST_F(AssetIndexTest, FindsEachKindByName) {
    // Only the names matter here. star and pop exist in two formats to show which one wins,
    // Logo.SVG has its ending in capitals, and notes.txt lies among the sounds without being one.
    dir.write("pictures/kitchen/bowl.svg");
    dir.write("pictures/kitchen/deep/spoon.png");
    dir.write("pictures/both/star.png");
    dir.write("pictures/both/star.svg");
    dir.write("pictures/Logo.SVG");
    dir.write("sounds/Sound/click3.ogg");
    dir.write("sounds/pop.wav");
    dir.write("sounds/pop.ogg");
    dir.write("sounds/voice/hello.wav");
    dir.write("sounds/notes.txt");
    dir.write("fonts/Quicksand-Bold.ttf");
    dir.write("fonts/ComicNeue-Bold.otf");
    AssetIndex index(dir.path());

    struct Case {
        const char* kind;
        const char* name;
        const char* file;  // relative to the assets folder; nullptr: none
    };
    // A folder in the name works for sounds but not for pictures: "Sound/click3" is found, while
    // "kitchen/bowl" is not, although bowl.svg does lie in kitchen. The bare stem is enough for
    // both kinds, however deep the file is.
    const Case cases[] = {
        {"picture", "bowl", "pictures/kitchen/bowl.svg"},
        {"picture", "spoon", "pictures/kitchen/deep/spoon.png"},
        {"picture", "star", "pictures/both/star.svg"},  // SVG wins over PNG
        {"picture", "Logo", "pictures/Logo.SVG"},
        {"picture", "bowl.svg", nullptr},  // names are stems
        {"picture", "kitchen/bowl", nullptr},
        {"picture", "cup", nullptr},
        {"sound", "Sound/click3", "sounds/Sound/click3.ogg"},
        {"sound", "click3", "sounds/Sound/click3.ogg"},
        {"sound", "Other/click3", nullptr},  // a folder given must be the folder
        {"sound", "pop", "sounds/pop.ogg"},  // OGG wins over WAV
        {"sound", "voice/hello", "sounds/voice/hello.wav"},
        {"sound", "notes", nullptr},
        {"font", "Quicksand-Bold", "fonts/Quicksand-Bold.ttf"},
        {"font", "ComicNeue-Bold", "fonts/ComicNeue-Bold.otf"},
        {"font", "Quicksand", nullptr},
    };
    for (const auto& c : cases) {
        std::string kind = c.kind;
        const std::filesystem::path* found = kind == "picture" ? index.picture(c.name)
                                             : kind == "sound" ? index.sound(c.name)
                                                               : index.font(c.name);
        if (!c.file) {
            EXPECT_EQ(found, nullptr) << c.kind << " " << c.name << " found " << (found ? found->string() : "");
        } else {
            ASSERT_NE(found, nullptr) << c.kind << " " << c.name;
            // Compares the whole path, so a file with the right stem but the wrong folder or
            // format still fails.
            EXPECT_EQ(*found, dir.path() / c.file) << c.kind << " " << c.name;
        }
    }
}

TEST_F(AssetIndexTest, AMissingFolderFindsNothing) {
    // A folder that does not exist acts as an empty index: lookups give null and the count is
    // zero, with no exception.
    AssetIndex index(dir.path() / "nowhere");
    EXPECT_EQ(index.picture("bowl"), nullptr);
    EXPECT_EQ(index.sound("click3"), nullptr);
    EXPECT_EQ(index.picture_count(), 0u);
}

TEST_F(AssetIndexTest, MissingAssetsNamesEveryUseNoFileProvides) {
    dir.write("pictures/bowl.svg");
    dir.write("sounds/Sound/click3.ogg");
    dir.write("fonts/Quicksand-Bold.ttf");
    // Each kind has one use with a file and one without. The last use has an empty name, which
    // counts as no picture asked for, so seven uses give three reports: spoon, click9 and Fancy,
    // in the order of the uses.
    std::vector<AssetUse> uses = {
        {"bowl", AssetKind::Picture, "scenes/a.json: object \"bowl\" > sprite.picture"},
        {"spoon", AssetKind::Picture, "scenes/a.json: object \"spoon\" > sprite.picture"},
        {"click3", AssetKind::Sound, "scenes/a.json: object \"Sndclick\" > sound.clip"},
        {"click9", AssetKind::Sound, "scenes/a.json: object \"Sndclick\" > sound.clip"},
        {"Quicksand-Bold", AssetKind::Font, "scenes/a.json: object \"t\" > text.font"},
        {"Fancy", AssetKind::Font, "scenes/b.json: object \"t\" > text.font"},
        {"", AssetKind::Picture, "scenes/b.json: object \"blank\" > image.picture"},
    };
    auto missing = missing_assets(uses, dir.path());
    ASSERT_EQ(missing.size(), 3u);
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test and the message may go on after it.
    EXPECT_EQ(missing[0].rfind("scenes/a.json: object \"spoon\" > sprite.picture: no picture \"spoon\"", 0), 0u)
        << missing[0];
    EXPECT_NE(missing[1].find("no sound \"click9\""), std::string::npos) << missing[1];
    EXPECT_NE(missing[2].find("scenes/b.json"), std::string::npos) << missing[2];
    EXPECT_NE(missing[2].find("no font \"Fancy\""), std::string::npos) << missing[2];
}

TEST(GameAssets, EveryClipTheScriptsAskForHasAFile) {
    // The random sound helpers load "Sound/<prefix><k>"; the giggles are laugh1..laugh20.
    AssetIndex index(GB_SOURCE_DIR "/assets");
    // Counts from 1 up to and including last: "Sound/click" with 6 asks for Sound/click1 to
    // Sound/click6, and "Sound/" with 19 for the bare numbers. EXPECT rather than ASSERT lets one
    // run list every gap.
    auto expect_series = [&](const std::string& prefix, int last) {
        for (int k = 1; k <= last; ++k) EXPECT_NE(index.sound(prefix + std::to_string(k)), nullptr) << prefix << k;
    };
    expect_series("Sound/", 19);
    expect_series("Sound/click", 6);
    expect_series("Sound/effect", 10);
    expect_series("Sound/move", 7);
    expect_series("laugh", 20);
    for (const char* clip : {"pop", "whoosh", "ding", "coin", "sparkle", "pour", "crack", "mix", "oven_tick", "bell",
                             "bg_music", "voice/yummy", "voice/well_done", "voice/great_job", "voice/hello"})
        EXPECT_NE(index.sound(clip), nullptr) << clip;
    for (const char* font : {"Quicksand-Bold", "Quicksand-Regular", "ComicNeue-Bold", "ComicNeue-Regular"})
        EXPECT_NE(index.font(font), nullptr) << font;
}

// Picture lookups need a renderer: a software one drawing into a surface.
class PictureCacheTest : public ::testing::Test {
protected:
    // The software renderer draws straight into this surface, so these tests need neither a window
    // nor a display.
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    // The renderer goes before the surface it draws into. The null checks matter because gtest
    // still calls this when an assert has stopped SetUp halfway.
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        SDL_Quit();  // frees SDL's per-thread error text, which a failed load leaves behind
    }
    static void size_of(SDL_Texture* t, int& w, int& h) { SDL_QueryTexture(t, nullptr, nullptr, &w, &h); }

    ScratchDir dir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(PictureCacheTest, SvgIsRasterisedOncePerDrawnSize) {
    dir.write("pictures/square.svg", kSquareSvg);
    AssetIndex index(dir.path());
    PictureCache cache(renderer, index);
    auto& p = cache.get("square", "menu");
    ASSERT_FALSE(p.missing);
    int nw = 0, nh = 0, w = 0, h = 0;
    cache.native_size(p, nw, nh);
    EXPECT_EQ(nw, 100);
    EXPECT_EQ(nh, 100);
    // Taken after the native size was asked for, so the later count covers only what the texture
    // calls add.
    const size_t before = cache.raster_count();

    SDL_Texture* half = cache.texture(p, 50, 50);
    size_of(half, w, h);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 50);
    // The larger side, 48, is 0.48 of the native 100. The quarter-octave steps around it are about
    // 0.42 and 0.5, and rounding up gives 0.5, the step the 50x50 raster already has.
    EXPECT_EQ(cache.texture(p, 47, 48), half) << "a size within the same step reuses the raster";
    SDL_Texture* big = cache.texture(p, 400, 300);
    EXPECT_NE(big, half);
    size_of(big, w, h);
    // 400 is exactly four times 100 and so falls right on a step; a size between steps would come
    // out larger than asked.
    EXPECT_EQ(w, 400);  // rasterised at the larger side, square as drawn
    EXPECT_EQ(cache.texture(p, 400, 300), big);
    // Four texture calls have been made by now, but only two different steps, so two rasters.
    EXPECT_EQ(cache.raster_count(), before + 2);
    // Compares addresses: asking again gives the same entry, not an equal copy.
    EXPECT_EQ(&cache.get("square", "menu"), &p);
}

TEST_F(PictureCacheTest, PngIsOneTextureForEverySize) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    // IMG_SavePNG does not create folders, so this one has to exist first.
    std::filesystem::create_directories(dir.path() / "pictures");
    ASSERT_EQ(IMG_SavePNG(s, (dir.path() / "pictures/leaf.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    AssetIndex index(dir.path());
    PictureCache cache(renderer, index);
    auto& p = cache.get("leaf", "menu");
    int nw = 0, nh = 0;
    cache.native_size(p, nw, nh);
    EXPECT_EQ(nw, 30);
    EXPECT_EQ(nh, 20);
    EXPECT_EQ(cache.texture(p, 10, 10), cache.texture(p, 900, 600));
}

TEST_F(PictureCacheTest, MissingPictureIsAPlaceholderNamedOnce) {
    AssetIndex index(dir.path());
    PictureCache cache(renderer, index);
    ::testing::internal::CaptureStderr();
    auto& p = cache.get("cake_top", "cake_mixing");
    SDL_Texture* t1 = cache.texture(p, 100, 100);
    // Asked for a second time and at another size, to show that neither the repeat nor the new
    // size logs the name again.
    auto& again = cache.get("cake_top", "cake_mixing");
    SDL_Texture* t2 = cache.texture(again, 300, 100);
    std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(p.missing);
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1, t2);
    size_t first = log.find("\"cake_top\"");
    ASSERT_NE(first, std::string::npos) << log;
    // The search starts just past the first hit, so a second mention anywhere later in the log is
    // caught.
    EXPECT_EQ(log.find("\"cake_top\"", first + 1), std::string::npos) << "named more than once:\n" << log;
    EXPECT_NE(log.find("cake_mixing"), std::string::npos) << log;
    EXPECT_EQ(cache.missing(), std::vector<std::string>{"cake_top"});
    int nw = 0, nh = 0;
    cache.native_size(p, nw, nh);
    EXPECT_EQ(nw, 100) << "a placeholder stands one world unit tall";
}

TEST_F(PictureCacheTest, UnreadableSvgDrawsThePlaceholder) {
    // Both files exist and have a picture's ending, so the lookup finds them and it is the loading
    // that fails.
    dir.write("pictures/broken.svg", "<svg this is not");
    dir.write("pictures/missing_piece.svg", "");
    AssetIndex index(dir.path());
    PictureCache cache(renderer, index);
    ::testing::internal::CaptureStderr();
    // A name with no file gives the placeholder texture, and the two bad files are then compared
    // with it by pointer.
    SDL_Texture* placeholder = cache.texture(cache.get("no_file", "s"), 10, 10);
#ifdef __SANITIZE_ADDRESS__
    // SDL_image 2.6 keeps the parsed image of an SVG without a size (16 bytes, once per file).
    __lsan_disable();
#endif
    SDL_Texture* broken = cache.texture(cache.get("broken", "s"), 10, 10);
#ifdef __SANITIZE_ADDRESS__
    // Switched back on straight away, so leaks from the other calls in this test are still
    // reported.
    __lsan_enable();
#endif
    SDL_Texture* empty = cache.texture(cache.get("missing_piece", "s"), 10, 10);
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(placeholder, nullptr);
    // nanosvg reads junk as an empty picture; either way the placeholder shows.
    EXPECT_EQ(broken, placeholder);
    EXPECT_EQ(empty, placeholder);
}

TEST(SvgDeclaredSize, ReadsTheRootElementLikeNanosvg) {
    struct Case {
        const char* svg;
        bool known;
        int w, h;
    };
    // A width and height win over the viewBox, and 32.5px rounds up to 33. From the viewBox only
    // the last two numbers count, so "-10,-10, 40,20" gives 40x20. Units such as cm or %, or a
    // width alone without a viewBox, leave the size unknown, and stroke-width must not be taken
    // for width.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120">)", true, 200, 120},
        {R"(<?xml version="1.0"?><svg width='64px' height='32.5px' viewBox="0 0 10 10">)", true, 64, 33},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 150">)", true, 300, 150},
        {R"(<svg viewBox="-10,-10, 40,20" stroke-width="3">)", true, 40, 20},
        {R"(<svg width="10cm" height="5cm">)", false, 0, 0},
        {R"(<svg width="100%" height="100%" viewBox="0 0 5 5">)", false, 0, 0},
        {R"(<svg width="50">)", false, 0, 0},
        {R"(<svg stroke-width="2">)", false, 0, 0},
        {"<svg this is not", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(svg_declared_size(c.svg, w, h), c.known) << c.svg;
        // The numbers are compared only when the size is known; a false result promises nothing
        // about them.
        if (c.known) {
            EXPECT_EQ(w, c.w) << c.svg;
            EXPECT_EQ(h, c.h) << c.svg;
        }
    }
}

TEST(GameAssets, EverySvgRendersAtTheSizeItDeclares) {
    AssetIndex index(GB_SOURCE_DIR "/assets");
    int checked = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(GB_SOURCE_DIR "/assets/pictures")) {
        // The walk also meets folders and other kinds of file, which are passed over here.
        if (!AssetIndex::is_svg(entry.path())) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // SDL reads straight from the string without copying it, so text has to outlive rw. The
        // SVG loader leaves the stream open, hence the close below.
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        SDL_Surface* s = rw ? IMG_LoadSVG_RW(rw) : nullptr;
        if (rw) SDL_RWclose(rw);
        ASSERT_NE(s, nullptr) << entry.path() << ": " << IMG_GetError();
        // Something is drawn: not every pixel is see-through.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        // In RGBA32 the alpha is the last of each pixel's four bytes, whatever the machine's byte
        // order. Rows are pitch bytes apart, which may be more than four times the width. Both
        // loops stop at the first visible pixel.
        bool any = false;
        for (int y = 0; y < rgba->h && !any; ++y)
            for (int x = 0; x < rgba->w && !any; ++x)
                any = static_cast<Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 0;
        EXPECT_TRUE(any) << entry.path() << " draws nothing";
        int w = 0, h = 0;
        // A picture whose declared size cannot be read skips only this comparison; it must still
        // load and draw something.
        if (svg_declared_size(text, w, h)) {
            EXPECT_EQ(w, s->w) << entry.path();
            EXPECT_EQ(h, s->h) << entry.path();
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
        ++checked;
    }
    // Without this, a folder with no SVG in it would pass with nothing checked.
    EXPECT_GT(checked, 0);
    SDL_Quit();
}

TEST(PictureScaleSteps, StepsRoundUpByQuarterOctaves) {
    struct Case {
        float scale;
        int step;
    };
    // Four steps double the scale, so the step is four times the base-2 logarithm, rounded up:
    // 1.01 gives about 0.06 and becomes 1, 0.99 gives about -0.06 and becomes 0. Zero has no
    // logarithm, so tiny scales stop at -24, which is 1/64.
    for (auto c : {Case{1.0f, 0}, Case{0.5f, -4}, Case{2.0f, 4}, Case{1.01f, 1}, Case{0.99f, 0}, Case{0.0f, -24},
                   Case{1e-6f, -24}}) {
        EXPECT_EQ(PictureCache::scale_step(c.scale), c.step) << c.scale;
        if (c.scale >= 1.0f / 64) {
            // Rounding up means the raster is at least as large as it is drawn; the factor only
            // leaves room for float error.
            EXPECT_GE(PictureCache::step_scale(c.step), c.scale * 0.999f);
        }
    }
}

}  // namespace
}  // namespace gb
