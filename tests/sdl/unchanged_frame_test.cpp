// A frame asking for exactly what the last one drew is not drawn again: the
// window keeps showing it. Any change to what is seen draws the frame anew.
// The scene holds a masked picture too: masks are part of the frame.
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <string>

#include "platform/engine/mask.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/sdl/render_system.h"
#include "tests/sdl/backend_fixture.h"

#ifdef GB_TEST_X11
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace gb {
namespace {

class UnchangedFrame : public test::BackendTest {
protected:
    void SetUp() override {
        open(640, 360);
        ASSERT_TRUE(opened) << open_error;
        backend->attach(world);
        cupcake = &world.create("Cupcake");
        cupcake->add<Sprite>().picture = "fixture_cupcake";
        auto& canvas = world.create("Canvas");
        canvas.add<Canvas>();
        label = &world.create("Label", &canvas);
        label->add<Text>().text = "Hello";
        cream = &world.create("Cream");
        cream->set_position({3, 0.5f, 0});
        auto& s = cream->add<Sprite>();
        s.picture = "fixture_sprinkles";
        s.size = {3, 3};
        s.order = 5;
        s.mask_interaction = MaskInteraction::VisibleInsideMask;
        stamp = &world.create("Stamp");
        stamp->set_position({2.6f, 0.2f, 0});
        auto& m = stamp->add<PictureMask>();
        m.picture = "fixture_stamp";
        m.size = {1.6f, 1.6f};
    }
    // The window again, on an accelerated renderer: only there are frames redrawn in parts.
    void open_accelerated(int w, int h) {
        SdlOptions o = test::quiet_options();
        o.software_renderer = false;
        open(w, h, "x11", o);
        ASSERT_TRUE(opened) << open_error;
        backend->attach(world);
    }
    // One frame; true when it drew anything.
    bool frame() {
        backend->pump(world.input());
        world.step(1.0 / 60);
        backend->present();
        return !backend->render_system()->frame_skipped();
    }

    // A dozen overlapping pictures, some turned, some half transparent, on three drawing orders.
    void add_scenery() {
        const char* pictures[] = {"fixture_star", "fixture_bowl", "fixture_cookie", "fixture_ring"};
        for (int i = 0; i < 12; ++i) {
            auto& o = world.create("p" + std::to_string(i));
            o.set_position({-6.0f + i, (i % 3) - 1.0f, 0});
            if (i % 4 == 1) o.set_rotation(25);
            auto& s = o.add<Sprite>();
            s.picture = pictures[i % 4];
            s.size = {1.5f, 1.5f};
            s.order = i % 3;
            s.color.a = i % 2 ? 0.7f : 1.0f;
        }
    }
    // The frame drawn whole into the window's back buffer, read back.
    std::vector<uint8_t> full_drawing() {
        SDL_Renderer* r = backend->renderer();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        backend->render_system()->draw(world);
        std::vector<uint8_t> full(size_t(w) * h * 4);
        SDL_RenderSetViewport(r, nullptr);
        EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, full.data(), w * 4), 0) << SDL_GetError();
        return full;
    }

    ScriptRegistry registry;
    World world{registry};
    GameObject* cupcake = nullptr;
    GameObject* label = nullptr;
    GameObject* cream = nullptr;  // shows inside the stamp
    GameObject* stamp = nullptr;
};

TEST_F(UnchangedFrame, IdleFramesDrawNothing) {
    EXPECT_TRUE(frame());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(frame()) << "idle frame " << i;
        EXPECT_EQ(backend->render_system()->ops_sent(), 0u);
    }
}

TEST_F(UnchangedFrame, EveryVisibleChangeDrawsTheFrame) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"moved", [&] { cupcake->set_position({0.5f, 0, 0}); }},
        {"turned", [&] { cupcake->set_rotation(30); }},
        {"tinted", [&] { cupcake->get<Sprite>()->color = {1, 0.5f, 0.5f, 1}; }},
        {"another picture", [&] { cupcake->get<Sprite>()->picture = "fixture_star"; }},
        {"text changed", [&] { label->get<Text>()->text = "Hellp"; }},
        {"hidden", [&] { cupcake->set_active(false); }},
        {"stamp moved", [&] { stamp->set_position({2.8f, 0.2f, 0}); }},
        {"masked picture tinted", [&] { cream->get<Sprite>()->color = {0.8f, 1, 1, 1}; }},
    };
    frame();
    for (auto& c : changes) {
        ASSERT_FALSE(frame()) << "before " << c.what;
        c.apply();
        EXPECT_TRUE(frame()) << c.what;
        EXPECT_GT(backend->render_system()->ops_sent(), 0u) << c.what;
    }
}

// A slow drift is drawn once it adds up to a window pixel from where the
// window shows the picture (two, the frame after one was drawn), and where it
// comes to rest is drawn exactly.
TEST_F(UnchangedFrame, SlowDriftsDrawWhenTheyAddUpAndWhereTheyStop) {
    int out_w = 0;
    SDL_GetRendererOutputSize(backend->renderer(), &out_w, nullptr);
    const float window_pixels_per_unit = world.camera().pixels_per_unit() * float(out_w) / world.camera().screen_size.x;
    const float step = 0.3f / window_pixels_per_unit;
    frame();
    ASSERT_FALSE(frame());
    std::vector<bool> drawn;
    for (int i = 1; i <= 8; ++i) {
        cupcake->set_position({step * float(i), 0, 0});
        drawn.push_back(frame());
    }
    // 0.3, 0.6, 0.9 px wait, 1.2 px draws; the same again from there.
    EXPECT_EQ(drawn, (std::vector<bool>{false, false, false, true, false, false, false, true}));
    cupcake->set_position({step * 9, 0, 0});
    EXPECT_FALSE(frame()) << "0.3 px from where it was drawn";
    EXPECT_TRUE(frame()) << "at rest 0.3 px off: drawn where it is";
    EXPECT_FALSE(frame());
    // A colour change draws at once, however small, and so does a move of a whole pixel.
    cupcake->get<Sprite>()->color = {1, 1, 1, 0.99f};
    EXPECT_TRUE(frame());
    frame();
    cupcake->set_position({step * 13, 0, 0});
    EXPECT_TRUE(frame());
    // Moving 1.5 px a frame, it is drawn every other frame; 3 px a frame, every frame.
    drawn.clear();
    for (int i = 1; i <= 4; ++i) {
        cupcake->set_position({step * (13 + 5 * float(i)), 0, 0});
        drawn.push_back(frame());
    }
    EXPECT_EQ(drawn, (std::vector<bool>{false, true, false, true}));
    for (int i = 1; i <= 3; ++i) {
        cupcake->set_position({step * (33 + 10 * float(i)), 0, 0});
        EXPECT_TRUE(frame()) << "fast move " << i;
    }
}

TEST_F(UnchangedFrame, AWindowEventDrawsTheFrame) {
    frame();
    ASSERT_FALSE(frame());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    EXPECT_TRUE(frame());
}

// A masked picture is composed again only when it or its stamps change;
// frames drawn for other reasons draw the composition kept.
TEST_F(UnchangedFrame, MaskedPicturesAreComposedOnlyWhenTheyChange) {
    const MaskCompositor& masks = backend->render_system()->masks();
    frame();
    const int made = masks.compositions_made();
    EXPECT_EQ(made, 1);
    for (int i = 1; i <= 3; ++i) {
        cupcake->set_position({0.7f * float(i), 0, 0});
        ASSERT_TRUE(frame());
    }
    EXPECT_EQ(masks.compositions_made(), made) << "only another picture moved";
    stamp->set_position({2.9f, 0.2f, 0});
    ASSERT_TRUE(frame());
    EXPECT_EQ(masks.compositions_made(), made + 1) << "the stamp moved";
    auto& more = world.create("Stamp2");
    more.set_position({3.6f, 1.0f, 0});
    more.add<PictureMask>().picture = "fixture_stamp";
    ASSERT_TRUE(frame());
    EXPECT_EQ(masks.compositions_made(), made + 2) << "a stamp added";
    EXPECT_FALSE(frame());
    EXPECT_EQ(masks.compositions_made(), made + 2);
}

namespace {
std::vector<uint8_t> window_pixels(SDL_Renderer* r);
size_t differing_pixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
}  // namespace

// Shown inside its stamps and with none yet (the cream before it is spread),
// a masked picture draws nothing and is not composed; its first stamp shows it.
TEST_F(UnchangedFrame, AMaskedPictureWithNoStampsShowsNothingUntilOneArrives) {
    const MaskCompositor& masks = backend->render_system()->masks();
    SDL_Renderer* r = backend->renderer();
    world.destroy(*stamp);
    cream->set_active(false);
    frame();
    const auto without = window_pixels(r);
    ASSERT_FALSE(without.empty()) << SDL_GetError();
    cream->set_active(true);
    const int made = masks.compositions_made();
    ASSERT_TRUE(frame()) << "the masked picture is in the frame";
    EXPECT_EQ(differing_pixels(window_pixels(r), without), 0u) << "no stamp: nothing of it shows";
    EXPECT_EQ(masks.compositions_made(), made) << "nothing composed";
    auto& first = world.create("FirstStamp");
    first.set_position({2.6f, 0.2f, 0});
    auto& m = first.add<PictureMask>();
    m.picture = "fixture_stamp";
    m.size = {1.6f, 1.6f};
    ASSERT_TRUE(frame());
    EXPECT_EQ(masks.compositions_made(), made + 1) << "the first stamp";
    const auto shown = window_pixels(r);
    EXPECT_GT(differing_pixels(shown, without), 100u) << "it shows inside the stamp";
    backend->render_system()->draw(world);
    EXPECT_EQ(differing_pixels(window_pixels(r), shown), 0u) << "the same frame drawn whole";
}

namespace {
// Largest difference of one colour channel between two readbacks.
int largest_difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
}  // namespace

// A half-transparent picture shown inside a stamp that covers it wholly looks
// as it does unmasked: its alpha is applied once, not again on the composition.
// On the CPU path, and on the GPU's blend modes where there is a display.
TEST_F(UnchangedFrame, AMaskedPictureBlendsLikeThePlainOne) {
    for (bool gpu : {false, true}) {
        if (gpu) {
            if (!std::getenv("DISPLAY")) break;
            open_accelerated(640, 360);
        }
        SDL_Renderer* r = backend->renderer();
        stamp->get<PictureMask>()->size = {40, 40};
        Sprite& s = *cream->get<Sprite>();
        s.color.a = 0.5f;
        s.mask_interaction = MaskInteraction::VisibleInsideMask;
        frame();
        const auto masked = window_pixels(r);
        ASSERT_FALSE(masked.empty()) << SDL_GetError();
        s.mask_interaction = MaskInteraction{};  // none: X11 takes the name for a macro
        backend->render_system()->draw(world);
        const auto plain = window_pixels(r);
        EXPECT_LE(largest_difference(masked, plain), 3) << (gpu ? "blend modes" : "cpu");
        EXPECT_EQ(backend->render_system()->masks().uses_blend_mode(), gpu) << "the path meant";
    }
}

namespace {

// The window's pixels (RGB), as the renderer holds them now.
std::vector<uint8_t> window_pixels(SDL_Renderer* r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<uint8_t> px(size_t(w) * h * 4);
    SDL_RenderSetViewport(r, nullptr);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) px.clear();
    return px;
}

int largest_difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int most = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (i % 4 != 3) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    return most;
}

size_t differing_pixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
    return n;
}

}  // namespace

// A frame redrawn only where it changed shows the very pixels a full drawing does.
// Needs a display with an accelerated renderer (xvfb-run): only there are parts redrawn.
TEST_F(UnchangedFrame, RedrawingWhatChangedGivesTheFullFrame) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the software renderer redraws whole frames";
    open_accelerated(640, 360);
    add_scenery();
    frame();
    frame();
    cupcake->set_position({1.3f, 0.4f, 0});
    label->get<Text>()->color = {0.2f, 0.3f, 0.9f, 1};
    ASSERT_TRUE(frame());
    const auto partial = window_pixels(backend->renderer());
    ASSERT_FALSE(partial.empty()) << SDL_GetError();
    // The same frame drawn whole into the window.
    std::vector<uint8_t> full = full_drawing();
    ASSERT_EQ(full.size(), partial.size());
    EXPECT_EQ(differing_pixels(partial, full), 0u);
}

// The same with masked pictures in the changed parts: a composition kept
// (another picture moved over it) or made anew (a stamp added, the bite moved)
// and drawn under the redrawn parts' clip.
TEST_F(UnchangedFrame, RedrawingAroundMasksGivesTheFullFrame) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the software renderer redraws whole frames";
    open_accelerated(640, 360);
    // Pictures across the screen, so that a part redrawn holds few of the frame's ops.
    for (int i = 0; i < 8; ++i) {
        auto& o = world.create("p" + std::to_string(i));
        o.set_position({-7.0f + 2 * float(i), -3.5f, 0});
        o.add<Sprite>().picture = "fixture_star";
    }
    // A bitten cookie: it shows outside its own box stamp only.
    auto& cookie = world.create("Cookie");
    cookie.set_position({-3, 1.5f, 0});
    auto& s = cookie.add<Sprite>();
    s.picture = "fixture_cookie";
    s.order = 6;
    s.mask_interaction = MaskInteraction::VisibleOutsideMask;
    auto& bite = world.create("Bite");
    bite.set_position({-2.5f, 2.0f, 0});
    bite.set_rotation(45);
    auto& b = bite.add<PictureMask>();
    b.shape = MaskShape::Box;
    b.size = {0.9f, 0.9f};
    b.custom_range = true;
    b.range_back = b.range_front = 6;
    auto& m = *stamp->get<PictureMask>();
    m.custom_range = true;
    m.range_back = m.range_front = 5;
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"a picture moved over the masked one", [&] { cupcake->set_position({2.7f, 0.4f, 0}); }},
        {"a stamp added", [&] {
             auto& more = world.create("Stamp2");
             more.set_position({3.5f, 1.1f, 0});
             auto& pm = more.add<PictureMask>();
             pm.picture = "fixture_stamp";
             pm.custom_range = true;
             pm.range_back = pm.range_front = 5;
         }},
        {"the bite moved", [&] { bite.set_position({-2.6f, 1.8f, 0}); }},
    };
    SDL_Renderer* r = backend->renderer();
    float shade = 0;
    for (auto& c : changes) {
        frame();
        // A small change first: the frame canvas takes the whole frame once,
        // so that the change after it is redrawn in parts.
        shade += 0.2f;
        label->get<Text>()->color = {shade, 0.3f, 0.5f, 1};
        frame();
        ASSERT_FALSE(frame()) << "before " << c.what;
        c.apply();
        ASSERT_TRUE(frame()) << c.what;
        EXPECT_LT(backend->render_system()->ops_sent(), backend->render_system()->last_frame().size())
            << c.what << ": redrawn in parts";
        auto partial = window_pixels(r);
        ASSERT_FALSE(partial.empty()) << SDL_GetError();
        backend->render_system()->draw(world);
        auto full = window_pixels(r);
        EXPECT_EQ(differing_pixels(partial, full), 0u) << c.what;
    }
}

#ifdef GB_TEST_X11
// Where frames reach the window by copying only their changed parts, what the
// window shows after several such frames is the very frame drawn whole: every
// changed place was put, and nothing the frames before put is lost.
TEST_F(UnchangedFrame, TheWindowShowsTheFullFrameWhenOnlyPartsArePut) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    SdlOptions shown = test::quiet_options();
    shown.software_renderer = false;
    shown.hidden = false;  // an unmapped window has no pixels to read
    // 0.4 window pixels a canvas pixel: clips whose ends fall between window pixels.
    open(768, 432, "x11", shown);
    ASSERT_TRUE(opened) << open_error;
    if (!backend->presents_in_parts()) GTEST_SKIP() << "this display swaps whole frames (a GPU, or no MESA_copy_sub_buffer)";
    backend->attach(world);
    add_scenery();
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(backend->window(), &wm)) << SDL_GetError();
    ASSERT_EQ(wm.subsystem, SDL_SYSWM_X11);
    auto window_pixels = [&] {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(backend->renderer(), &w, &h);
        XSync(wm.info.x11.display, False);
        std::vector<uint8_t> rgb;
        XImage* im = XGetImage(wm.info.x11.display, wm.info.x11.window, 0, 0, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        if (!im) return rgb;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned long p = XGetPixel(im, x, y);
                rgb.insert(rgb.end(), {uint8_t((p & im->red_mask) >> 16), uint8_t((p & im->green_mask) >> 8),
                                       uint8_t(p & im->blue_mask)});
            }
        XDestroyImage(im);
        return rgb;
    };
    auto& overlay = world.create("Overlay");
    overlay.add<Canvas>();
    GameObject* slab = &world.create("Slab", &overlay);
    auto& flat = slab->add<UiImage>();
    flat.color = {0.1f, 0.4f, 0.2f, 1};
    flat.size = {90, 70};
    slab->set_position({0, 300, 0});
    GameObject* p3 = world.find("p3");
    GameObject* p5 = world.find("p5");
    ASSERT_TRUE(p3 && p5);
    const std::function<void()> changes[] = {
        [&] { cupcake->set_position({1.3f, 0.4f, 0}); },
        [&] { label->get<Text>()->color = {0.2f, 0.3f, 0.9f, 1}; },
        [&] { p3->set_active(!p3->active_self()); },
        [&] { cupcake->set_position({-2.5f, -1.2f, 0}); },  // its last place must be mended too
        [&] { p5->set_rotation(p5->rotation() - 40); },
        // A masked picture composed anew: its stamp moved.
        [&] { stamp->set_position(stamp->position() + Vec3{0.3f, -0.2f, 0}); },
        // Across the window's far edges, where the clip's rounding may lose a row or column.
        [&] { slab->set_position({301, -517, 0}); },
        [&] { slab->set_position({943, 122, 0}); },
        [&] { slab->set_position({-150, -520, 0}); },
        [&] { slab->set_position({935, -526, 0}); },
    };
    for (int round = 0; round < 2; ++round) {
        frame();
        frame();
        for (size_t i = 0; i < std::size(changes); ++i) {
            if (round == 1) cupcake->set_position({0.4f * float(i), 0.8f, 0});
            changes[(i + size_t(round)) % std::size(changes)]();
            ASSERT_TRUE(frame());
            EXPECT_NE(backend->render_system()->changed_parts(), nullptr) << "change " << i << " was put whole";
        }
        std::vector<uint8_t> shown_px = window_pixels();
        std::vector<uint8_t> full = full_drawing();
        ASSERT_EQ(shown_px.size() / 3, full.size() / 4);
        size_t differing = 0;
        for (size_t p = 0; p < shown_px.size() / 3; ++p)
            for (int c = 0; c < 3; ++c)
                if (shown_px[p * 3 + size_t(c)] != full[p * 4 + size_t(c)]) {
                    ++differing;
                    break;
                }
        EXPECT_EQ(differing, 0u) << "round " << round;
    }
    // A window made smaller, then larger again: the frames after show the whole frame too.
    for (auto [w, h] : {std::pair{640, 360}, std::pair{800, 450}}) {
        SDL_SetWindowSize(backend->window(), w, h);
        for (int i = 0; i < 4; ++i) {
            SDL_Delay(20);  // the window's new size reaches it as an event
            cupcake->set_position({0.3f * float(i) - 2, 1.0f, 0});
            frame();
        }
        std::vector<uint8_t> shown_px = window_pixels();
        std::vector<uint8_t> full = full_drawing();
        int out_w = 0;
        SDL_GetRendererOutputSize(backend->renderer(), &out_w, nullptr);
        ASSERT_EQ(out_w, w);
        ASSERT_EQ(shown_px.size() / 3, full.size() / 4);
        size_t differing = 0;
        for (size_t p = 0; p < shown_px.size() / 3; ++p)
            for (int c = 0; c < 3; ++c)
                if (shown_px[p * 3 + size_t(c)] != full[p * 4 + size_t(c)]) {
                    ++differing;
                    break;
                }
        EXPECT_EQ(differing, 0u) << "resized to " << w << "x" << h;
    }
}
#endif

}  // namespace
}  // namespace gb
