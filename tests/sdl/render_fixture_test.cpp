// One frame of the fixture scene (every kind of visual) drawn offscreen on
// the software renderer and compared with a stored reference picture, plus
// probes of the parts whose meaning a reference cannot tell: mask inside and
// outside, fill extents, the placeholder, texts drawn.
//
// To regenerate the reference after an intended change in drawing:
//   GB_UPDATE_REFERENCE=1 ctest --test-dir BUILD -R RenderFixture
// and look at tests/sdl/reference/fixture_visuals.png before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/world.h"
#include "platform/sdl/render_system.h"
#include "tests/sdl/backend_fixture.h"
#include "tests/sdl/fixture_world.h"

namespace gb {
namespace {

namespace fs = std::filesystem;
using test::Image;

const fs::path kReference = GB_SOURCE_DIR "/tests/sdl/reference/fixture_visuals.png";
constexpr int kFrames = 30;  // half a second: particles have spread, the jelly has moved

struct Rgb {
    int r, g, b;
};

// A colour test of the pixel under a logical canvas point, in a capture of scale `k`.
struct Probe {
    const char* what;
    float x, y;  // logical pixels
    bool (*test)(Rgb);
};

bool pinkish(Rgb c) { return c.r > 220 && c.g > 140 && c.g < 215 && c.b > 170 && c.b < 235; }
bool bluer_than_red(Rgb c) { return c.b > c.r + 10; }
bool redder_than_blue(Rgb c) { return c.r > c.b + 30; }
bool cookie_dough(Rgb c) { return c.r > 200 && c.g > 150 && c.g < 215 && c.b < 150; }
bool ring_blue(Rgb c) { return c.b > 200 && c.r < 140; }
bool green_over_blue(Rgb c) { return c.g > c.b + 20; }

class RenderFixture : public test::BackendTest {
protected:
    Image draw_fixture(int w, int h, const char* driver, bool force_cpu_masks, std::string* log = nullptr) {
        SdlOptions options = test::quiet_options();
        options.software_renderer = std::string(driver) == "dummy";
        open(w, h, driver, options);
        if (!opened) return {};
        backend->render_system()->masks().force_cpu(force_cpu_masks);
        used_blend_mode = backend->render_system()->masks().uses_blend_mode();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(backend->renderer(), &info);
        renderer_name = info.name ? info.name : "";
        fixture = std::make_unique<test::FixtureWorld>();
        EXPECT_TRUE(fixture->load());
        backend->attach(fixture->world);
        if (log) ::testing::internal::CaptureStderr();
        for (int i = 0; i < kFrames; ++i) {
            backend->pump(fixture->world.input());
            fixture->world.step(1.0 / 60);
            backend->present();
        }
        if (log) *log = ::testing::internal::GetCapturedStderr();
        std::string shot = backend->capture_screen();
        EXPECT_FALSE(shot.empty());
        auto img = Image::load(shot);
        EXPECT_TRUE(img.has_value());
        backend->close();
        return img ? *img : Image{};
    }

    static void check_probes(const Image& img, const char* label) {
        const float k = img.w / 1920.0f;
        const Probe probes[] = {
            {"inside the round stamp: sprinkles", 1057, 400, pinkish},
            {"sprinkle square outside the stamp: wall", 1207, 400, bluer_than_red},
            {"cookie away from the bite: dough", 610, 370, cookie_dough},
            {"the bite out of the cookie: wall", 673, 308, bluer_than_red},
            {"horizontal fill, shown part", 1300, 650, green_over_blue},
            {"horizontal fill, hidden part: backing", 1540, 650, bluer_than_red},
            {"fill from the right, shown part", 1560, 740, redder_than_blue},
            {"radial 360 from the top, shown to the right", 1530, 910, ring_blue},
            {"radial 360 from the top, hidden upper left: table", 1440, 870, redder_than_blue},
        };
        for (const auto& p : probes) {
            const uint8_t* px = img.at(static_cast<int>(p.x * k), static_cast<int>(p.y * k));
            Rgb c{px[0], px[1], px[2]};
            EXPECT_TRUE(p.test(c)) << label << ": " << p.what << " at (" << p.x << ", " << p.y << ") is " << c.r
                                   << "," << c.g << "," << c.b;
        }
    }

    // Share of pixels in a logical box that satisfy `test`.
    static double share(const Image& img, float x0, float y0, float x1, float y1, bool (*test)(Rgb)) {
        const float k = img.w / 1920.0f;
        int hits = 0, all = 0;
        for (int y = static_cast<int>(y0 * k); y < static_cast<int>(y1 * k); ++y)
            for (int x = static_cast<int>(x0 * k); x < static_cast<int>(x1 * k); ++x) {
                const uint8_t* px = img.at(x, y);
                hits += test({px[0], px[1], px[2]}) ? 1 : 0;
                ++all;
            }
        return all ? double(hits) / all : 0;
    }

    std::unique_ptr<test::FixtureWorld> fixture;
    bool used_blend_mode = false;
    std::string renderer_name;
};

TEST_F(RenderFixture, MatchesTheReference) {
    std::string log;
    Image img = draw_fixture(960, 540, "dummy", false, &log);
    ASSERT_TRUE(opened) << open_error;
    // Drawn in a 960x540 window, captured at the canvas size.
    ASSERT_EQ(img.w, 1920);
    ASSERT_EQ(img.h, 1080);

    // The missing picture is named once, with the scene that asked for it.
    size_t first = log.find(test::kMissingPicture);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(test::kMissingPicture, first + 1), std::string::npos) << log;
    EXPECT_NE(log.find(std::string("scene \"") + test::kFixtureScene + "\""), std::string::npos) << log;
    EXPECT_EQ(log.find("font"), std::string::npos) << "every font of the fixture exists:\n" << log;

    check_probes(img, "software");
    // The placeholder (one unit square about (-2.6, -0.9)) is a magenta checker.
    auto magenta = [](Rgb c) { return c.r > 200 && c.g < 80 && c.b > 150; };
    EXPECT_GT(share(img, 640, 600, 720, 680, magenta), 0.3);
    // Texts were drawn: the title's purple, the blurb's dark purple.
    auto title = [](Rgb c) { return std::abs(c.r - 0x7a) < 30 && std::abs(c.g - 0x3f) < 30 && std::abs(c.b - 0xa0) < 30; };
    EXPECT_GT(share(img, 1280, 110, 1840, 200, title), 0.05);
    auto blurb = [](Rgb c) { return c.r < 130 && c.g < 90 && c.b < 140; };
    EXPECT_GT(share(img, 1290, 230, 1850, 360, blurb), 0.03);
    // Particles: yellow-to-pink dots about the bowl.
    auto sparkle = [](Rgb c) { return c.r > 230 && c.g > 120 && c.b < 190 && c.g > c.b; };
    EXPECT_GT(share(img, 700, 350, 1100, 750, sparkle), 0.005);

    if (std::getenv("GB_UPDATE_REFERENCE")) {
        fs::create_directories(kReference.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.w, img.h, 32, img.w * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(s, kReference.string().c_str()), 0);
        SDL_FreeSurface(s);
        std::printf("wrote %s\n", kReference.string().c_str());
        return;
    }
    auto ref = Image::load(kReference);
    ASSERT_TRUE(ref.has_value()) << "no reference at " << kReference << " (make it with GB_UPDATE_REFERENCE=1)";
    auto diff = test::compare(img, *ref);
    EXPECT_LT(diff.mean, 1.5) << "mean difference per channel";
    EXPECT_LT(diff.far_share, 0.005) << "share of pixels far from the reference";
}

TEST_F(RenderFixture, MaskBlendModeAndCpuPathAgree) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "LeakSanitizer cannot follow the threads of Mesa's software OpenGL";
#endif
    // A GPU renderer without a display: SDL's offscreen driver with EGL.
    Image blended = draw_fixture(960, 540, "offscreen", false);
    if (!opened || renderer_name == "software" || !used_blend_mode)
        GTEST_SKIP() << "no offscreen renderer with custom blend modes here (" << renderer_name << open_error << ")";
    ASSERT_EQ(blended.w, 1920);
    Image cpu = draw_fixture(960, 540, "offscreen", true);
    ASSERT_FALSE(used_blend_mode);
    ASSERT_EQ(cpu.w, 1920);
    check_probes(blended, "blend mode");
    check_probes(cpu, "cpu");
    auto diff = test::compare(blended, cpu);
    EXPECT_LT(diff.mean, 0.2);
    EXPECT_LT(diff.far_share, 0.0005);
}

}  // namespace
}  // namespace gb
