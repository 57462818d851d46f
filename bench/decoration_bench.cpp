// What a fully decorated cake costs a frame of "decoration_cake": the scene
// with 30 toppings and the 100 sprinkle bursts the cap allows, and the same
// while a topping follows the finger, each as a ratio of the bare scene's
// frame measured in the same run (headless, the real scene file).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_scripts.h"
#include "bench/ratio_reporter.h"
#include "kitchen/finish/decoration_controler_script.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/camera.h"
#include "platform/headless/game.h"

namespace {

std::unique_ptr<gb::Game> decoration_scene() {
    gb::Game::Options o;
    o.register_scripts = register_game_scripts;
    auto g = std::make_unique<gb::Game>(o);
    mainMenuScript::Mode = mainMenuScript::kOrderMode;
    g->load("decoration_cake");
    g->frame();
    return g;
}

gb::Vec2 on_cake(gb::Game& g, float dx, float dy) {
    gb::Vec2 at = g.screen_point(*g.find("cake"));
    const float k = g.world().camera().pixels_per_unit();
    return {at.x + dx * k, at.y - dy * k};
}

void decorate(gb::Game& g) {
    auto* c = g.script<decoration_controler_script>("DecorationController");
    c->Selecting_grid(0);
    for (int k = 0; k < 30; ++k) {
        c->item_selection(k % 7);
        gb::Vec2 at = on_cake(g, (k % 6) * 0.4f - 1.0f, (k / 6) * 0.3f - 0.6f);
        g.press_at(at);
        g.release_at(at);
    }
    c->Selecting_grid(2);
    c->Sprinkles_func(1);
    for (int k = 0; k < 110; ++k) {
        gb::Vec2 at = on_cake(g, (k % 10) * 0.2f - 1.0f, (k / 10) * 0.1f - 0.5f);
        g.press_at(at);
        g.release_at(at);
    }
    g.frames(10);
}

void BM_BareScene(benchmark::State& state) {
    auto g = decoration_scene();
    for (auto _ : state) g->frame();
}

void BM_DecoratedCake(benchmark::State& state) {
    auto g = decoration_scene();
    decorate(*g);
    for (auto _ : state) g->frame();
}

void BM_DecoratedCakeDragging(benchmark::State& state) {
    auto g = decoration_scene();
    decorate(*g);
    auto* c = g->script<decoration_controler_script>("DecorationController");
    c->Selecting_grid(0);
    c->item_selection(3);
    g->press_at(on_cake(*g, 0, 0));
    float x = 0;
    for (auto _ : state) {
        x = x > 1 ? -1 : x + 0.01f;
        g->move_to(on_cake(*g, x, 0));
    }
}

BENCHMARK(BM_BareScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecoratedCake)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecoratedCakeDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<gb::bench::Ratio> ratios = {{"BM_DecoratedCake", "BM_BareScene", gb::bench::Clock::Cpu},
                                            {"BM_DecoratedCakeDragging", "BM_BareScene", gb::bench::Clock::Cpu}};
    return gb::bench::run_benchmarks_with_ratios(argc, argv, ratios, /*interleave=*/false);
}
