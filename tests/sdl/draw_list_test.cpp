// Replaying a draw list: a picture copied at its very size lands texel for
// pixel, wherever the list put it, while a scaled copy is still filtered.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sdl/draw_list.h"

namespace gb {
namespace {

// A hidden window's accelerated renderer: the software renderer puts every
// unscaled copy on whole pixels by itself, so only there does the choice show.
struct AcceleratedTarget {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<uint32_t> pixels;
    AcceleratedTarget() {
        if (!std::getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("draw list", 0, 0, 64, 32, SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    ~AcceleratedTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    bool read() {
        pixels.assign(64 * 32, 0);
        return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 64 * 4) == 0;
    }
    uint32_t at(int x, int y) const { return pixels[size_t(y * 64 + x)]; }
};

// A 4x4 picture of black and white columns.
SDL_Texture* stripes(SDL_Renderer* r) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, x % 2 ? 255 : 0, x % 2 ? 255 : 0, x % 2 ? 255 : 0, 255);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

DrawOp copy(SDL_Texture* t, SDL_FRect dst) {
    DrawOp op;
    op.kind = DrawOp::Kind::Copy;
    op.blend = SDL_BLENDMODE_NONE;
    op.texture = t;
    op.dst = dst;
    return op;
}

bool grey(uint32_t px) {
    const uint8_t v = static_cast<uint8_t>(px & 0xff);
    return v > 8 && v < 247;
}

TEST(DrawListReplay, APictureAtItsOwnSizeLandsTexelForPixel) {
    AcceleratedTarget target;
    if (!target.renderer) GTEST_SKIP() << "no display with an accelerated renderer (xvfb-run)";
    SDL_Texture* t = stripes(target.renderer);
    ASSERT_NE(t, nullptr) << SDL_GetError();
    DrawList list;
    list.add(copy(t, {10.4f, 5.6f, 4, 4}));   // its own size, between pixels
    list.add(copy(t, {30.0f, 4.0f, 16, 16}));  // four times its size
    SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
    SDL_RenderClear(target.renderer);
    list.replay(target.renderer);
    ASSERT_TRUE(target.read()) << SDL_GetError();
    // Put on whole pixels (10, 6): the columns come out black and white, none grey.
    for (int y = 6; y < 10; ++y)
        for (int x = 10; x < 14; ++x) EXPECT_FALSE(grey(target.at(x, y))) << x << "," << y;
    EXPECT_EQ(target.at(10, 7) & 0xff, 0u);
    EXPECT_EQ(target.at(11, 7) & 0xff, 255u);
    // The scaled copy is filtered as the texture asks: greys between the columns.
    int greys = 0;
    for (int x = 30; x < 46; ++x) greys += grey(target.at(x, 10));
    EXPECT_GT(greys, 0);
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(t, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeLinear) << "the texture keeps its own mode for scaled copies";
    SDL_DestroyTexture(t);
}

// Where a frame changed: each moved op's old and new place, joined with
// another changed place only where the box around both is no bigger than the
// two apart (a tall figure and a wide title touching at a corner stay two).
TEST(DrawListDifferences, ChangedPlacesJoinOnlyWhereTheBoxAroundThemIsNoBigger) {
    auto fill = [](SDL_FRect r) {
        DrawOp op;
        op.kind = DrawOp::Kind::FillRect;
        op.dst = r;
        return op;
    };
    auto covers = [](const SDL_FRect& a, const SDL_FRect& r) {
        return a.x <= r.x && a.y <= r.y && a.x + a.w >= r.x + r.w && a.y + a.h >= r.y + r.h;
    };
    struct Case {
        const char* what;
        SDL_FRect a, b;
        size_t areas;
    };
    const Case cases[] = {
        {"touching at a corner", {0, 0, 100, 400}, {90, 0, 400, 50}, 2},
        {"mostly the same place", {0, 0, 100, 100}, {10, 10, 100, 100}, 1},
        {"apart", {0, 0, 50, 50}, {300, 300, 50, 50}, 2},
    };
    for (const Case& c : cases) {
        DrawList before, now;
        DrawOp clear;
        clear.kind = DrawOp::Kind::Clear;
        before.add(clear);
        now.add(clear);
        before.add(fill(c.a));
        before.add(fill(c.b));
        const SDL_FRect a2{c.a.x + 4, c.a.y, c.a.w, c.a.h}, b2{c.b.x, c.b.y + 4, c.b.w, c.b.h};
        now.add(fill(a2));
        now.add(fill(b2));
        std::vector<SDL_FRect> areas;
        ASSERT_TRUE(now.differences(before, {}, areas)) << c.what;
        EXPECT_EQ(areas.size(), c.areas) << c.what;
        for (const SDL_FRect& r : {c.a, a2, c.b, b2}) {
            bool covered = false;
            for (auto& area : areas) covered = covered || covers(area, r);
            EXPECT_TRUE(covered) << c.what << ": a changed place left out";
        }
    }
}

}  // namespace
}  // namespace gb
