// Real scenes against their own draw lists: the game draws a scene, one
// frame's draw list is saved with its textures (PNG files read back from the
// renderer), and a plain SDL2 replayer draws that list over and over with the
// same textures: the floor for that frame. Both run as child processes on the
// same display, measured alike (CPU of every thread; N frames - 0 frames, so
// neither side's start counts). The game draws every frame here
// (GB_REDRAW_EVERY_FRAME=1): the figure is the cost of a frame that changes.
// Also each scene's overdraw (pixels drawn / canvas pixels), blended ops and
// masked ops. The replayer composes a masked op every frame, as a plain
// program would: its picture and its stamps into two render targets, the
// stamps multiplied in by a custom blend mode, the result blended on. The game
// keeps a composition while its parts stay the same; GB_COMPOSE_EVERY_FRAME=1
// (the line "composed every frame", masked scenes only) makes it compose anew.
// --before PATH measures another build's game too (the same scene, against
// the same replay). A scene named NAME-STATE is played there first by
// bench/plays/NAME-STATE.play (the cream half spread, the cake being eaten).
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/scene_draw_bench [repetitions] [--before PATH] [scenes...]
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_game_setup.h"
#include "bench/child_usage.h"
#include "platform/headless/play_script.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/render_system.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = gb::bench::kGameW, kH = gb::bench::kGameH, kWarmFrames = 120, kFrames = 300;

// ---------------------------------------------------------------- saving a frame

// A texture's pixels, drawn alone into a target and read back.
bool save_texture(SDL_Renderer* r, SDL_Texture* t, const fs::path& file) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return false;
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return false;
    SDL_Texture* old = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target);
    SDL_RenderSetScale(r, 1, 1);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(t, &mode);
    Uint8 cr, cg, cb, ca;
    SDL_GetTextureColorMod(t, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(t, &ca);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, file.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, mode);
    SDL_SetTextureColorMod(t, cr, cg, cb);
    SDL_SetTextureAlphaMod(t, ca);
    SDL_SetRenderTarget(r, old);
    SDL_DestroyTexture(target);
    return ok;
}

// frame.txt: "texture INDEX FILE SCALEMODE" lines, then one "op ..." line per op
// and "v x y u v r g b a" / "i ..." lines for geometry. A masked op's line is
// followed by "mask INSIDE BOX_X BOX_Y BOX_W BOX_H PARTS STAMPS_FROM" and its
// parts, each a "part ..." line like an op's (places in output pixels from
// the box's corner).
bool save_frame(SDL_Renderer* r, const gb::DrawList& list, const fs::path& dir) {
    std::map<SDL_Texture*, int> index;
    std::ofstream out(dir / "frame.txt");
    auto save = [&](SDL_Texture* t) {
        if (!t || index.count(t)) return true;
        int n = static_cast<int>(index.size());
        index[t] = n;
        std::string file = "tex" + std::to_string(n) + ".png";
        if (!save_texture(r, t, dir / file)) return false;
        SDL_ScaleMode sm = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(t, &sm);
        out << "texture " << n << " " << file << " " << int(sm) << "\n";
        return true;
    };
    for (auto& op : list.ops())
        if (!save(op.texture)) return false;
    for (auto& part : list.parts())
        if (!save(part.texture)) return false;
    out.precision(9);
    auto write = [&](const char* tag, const gb::DrawOp& op) {
        out << tag << " " << int(op.kind) << " " << int(op.blend) << " " << op.flip << " " << int(op.color.r) << " "
            << int(op.color.g) << " " << int(op.color.b) << " " << int(op.color.a) << " "
            << (op.texture ? index[op.texture] : -1) << " " << op.dst.x << " " << op.dst.y << " " << op.dst.w << " "
            << op.dst.h << " " << op.angle << " " << op.vertex_count << " " << op.index_count << "\n";
        for (int k = 0; k < op.vertex_count; ++k) {
            const SDL_Vertex& v = list.vertices()[size_t(op.first_vertex + k)];
            out << "v " << v.position.x << " " << v.position.y << " " << v.tex_coord.x << " " << v.tex_coord.y << " "
                << int(v.color.r) << " " << int(v.color.g) << " " << int(v.color.b) << " " << int(v.color.a) << "\n";
        }
        if (op.index_count) {
            out << "i";
            for (int k = 0; k < op.index_count; ++k) out << " " << list.indices()[size_t(op.first_index + k)];
            out << "\n";
        }
    };
    for (auto& op : list.ops()) {
        write("op", op);
        if (op.kind != gb::DrawOp::Kind::Masked) continue;
        out << "mask " << int(op.inside) << " " << op.box.x << " " << op.box.y << " " << op.box.w << " " << op.box.h
            << " " << op.part_count << " " << op.stamps_from << "\n";
        for (int k = 0; k < op.part_count; ++k) write("part", list.parts()[size_t(op.first_part + k)]);
    }
    return bool(out);
}

// ---------------------------------------------------------------- the game side

// `scene` is a scene's name, or "NAME-STATE": bench/plays/NAME-STATE.play
// brings the game there first (a masked picture with its stamps, say).
int child_game(const std::string& scene, int frames, const char* save_dir) {
    gb::PlayScript play;
    const fs::path play_file = fs::path(GB_SOURCE_DIR) / "bench" / "plays" / (scene + ".play");
    const bool played = scene.find('-') != std::string::npos;
    std::string error;
    if (played && !gb::PlayScript::load(play_file, play, error)) {
        std::fprintf(stderr, "scene_draw_bench: %s\n", error.c_str());
        return 1;
    }
    const std::string data_dir = "/tmp/gb-scene-draw-bench-" + std::to_string(getpid());
    gb::bench::GameSetup game(data_dir);
    gb::SdlBackend& backend = game.backend;
    if (!game.open(error)) {
        std::fprintf(stderr, "scene_draw_bench: %s\n", error.c_str());
        return 1;
    }
    int rc = 0;
    {
        gb::bench::GameWorld gw(game);
        gb::World& world = gw.world;
        world.random().seed(7);
        auto play_through = [&] {
            for (int f = 0; f < 60 * 120; ++f) {
                backend.pump(world.input());
                auto status = play.tick(world);
                if (status == gb::PlayScript::Status::Passed) return true;
                if (status == gb::PlayScript::Status::Failed) {
                    std::fprintf(stderr, "scene_draw_bench: %s\n", play.failure().c_str());
                    return false;
                }
                world.step(1.0 / 60);
                backend.present();
            }
            return false;
        };
        if (played ? !play_through() : !world.scenes().load_now(scene)) {
            rc = 1;
        } else {
            for (int f = 0; f < kWarmFrames + frames; ++f) {
                backend.pump(world.input());
                world.step(1.0 / 60);
                backend.present();
            }
            if (*save_dir) {
                const gb::DrawList& list = backend.render_system()->last_frame();
                if (!save_frame(backend.renderer(), list, save_dir)) rc = 1;
                int masked = 0;
                for (auto& op : list.ops()) masked += op.kind == gb::DrawOp::Kind::Masked;
                std::ofstream info(fs::path(save_dir) / "info.txt");
                info << list.pixels_drawn(1920, 1080) / (1920.0 * 1080.0) << " " << list.blended_ops() << " "
                     << list.size() << " " << masked << "\n";
            }
        }
        gw.close();
    }
    fs::remove_all(data_dir);
    return rc;
}

// ---------------------------------------------------------------- the plain SDL2 replayer

struct Op {
    int kind, blend, flip, r, g, b, a, tex;
    SDL_FRect dst;
    float angle;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    // Masked: its parts, and the two targets it is composed in (made once, box-sized).
    bool inside = true;
    SDL_Rect box{};
    int stamps_from = 0;
    std::vector<Op> parts;
    SDL_Texture* picture = nullptr;
    SDL_Texture* stamps = nullptr;
};

bool read_op(std::istringstream& ls, Op& op) {
    int nv = 0, ni = 0;
    return bool(ls >> op.kind >> op.blend >> op.flip >> op.r >> op.g >> op.b >> op.a >> op.tex >> op.dst.x >> op.dst.y >>
                op.dst.w >> op.dst.h >> op.angle >> nv >> ni);
}

void draw_plain(SDL_Renderer* ren, const Op& op, const std::vector<SDL_Texture*>& textures) {
    SDL_Texture* t = op.tex >= 0 ? textures[size_t(op.tex)] : nullptr;
    switch (op.kind) {
        case 0:
            SDL_SetRenderDrawColor(ren, Uint8(op.r), Uint8(op.g), Uint8(op.b), Uint8(op.a));
            SDL_RenderClear(ren);
            break;
        case 1:
            SDL_SetRenderDrawBlendMode(ren, static_cast<SDL_BlendMode>(op.blend));
            SDL_SetRenderDrawColor(ren, Uint8(op.r), Uint8(op.g), Uint8(op.b), Uint8(op.a));
            SDL_RenderFillRectF(ren, &op.dst);
            break;
        case 2:
            SDL_SetTextureColorMod(t, Uint8(op.r), Uint8(op.g), Uint8(op.b));
            SDL_SetTextureAlphaMod(t, Uint8(op.a));
            SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(op.blend));
            SDL_RenderCopyExF(ren, t, nullptr, &op.dst, op.angle, nullptr, static_cast<SDL_RendererFlip>(op.flip));
            break;
        default:
            if (t) {
                SDL_SetTextureColorMod(t, 255, 255, 255);
                SDL_SetTextureAlphaMod(t, 255);
                SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(op.blend));
            } else {
                SDL_SetRenderDrawBlendMode(ren, static_cast<SDL_BlendMode>(op.blend));
            }
            SDL_RenderGeometry(ren, t, op.v.data(), int(op.v.size()), op.idx.empty() ? nullptr : op.idx.data(),
                               int(op.idx.size()));
    }
}

// The picture alone into one target, its stamps into the other, the stamps'
// alpha multiplied into the picture's, the picture blended onto the window.
void draw_masked(SDL_Renderer* ren, const Op& op, const std::vector<SDL_Texture*>& textures, SDL_BlendMode inside,
                 SDL_BlendMode outside) {
    SDL_SetRenderTarget(ren, op.picture);
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 0);
    SDL_RenderClear(ren);
    for (size_t k = 0; k < size_t(op.stamps_from); ++k) draw_plain(ren, op.parts[k], textures);
    SDL_SetRenderTarget(ren, op.stamps);
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 0);
    SDL_RenderClear(ren);
    for (size_t k = size_t(op.stamps_from); k < op.parts.size(); ++k) draw_plain(ren, op.parts[k], textures);
    SDL_SetRenderTarget(ren, op.picture);
    SDL_SetTextureBlendMode(op.stamps, op.inside ? inside : outside);
    SDL_RenderCopy(ren, op.stamps, nullptr, nullptr);
    SDL_SetRenderTarget(ren, nullptr);
    SDL_RenderCopyF(ren, op.picture, nullptr, &op.dst);
}

int child_replay(const char* dir, int frames) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("replay", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kW, kH, 0);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
    if (!ren) return 1;
    SDL_RenderSetLogicalSize(ren, 1920, 1080);
    const SDL_BlendMode inside = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                                            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                            SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const SDL_BlendMode outside = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                                             SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                             SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    std::vector<SDL_Texture*> textures;
    std::vector<Op> ops;
    Op* last = nullptr;  // where "v" and "i" lines go
    std::ifstream in(fs::path(dir) / "frame.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string tag;
        ls >> tag;
        if (tag == "texture") {
            int n = 0, sm = 0;
            std::string file;
            ls >> n >> file >> sm;
            SDL_Texture* t = IMG_LoadTexture(ren, (fs::path(dir) / file).c_str());
            if (!t) return 1;
            SDL_SetTextureScaleMode(t, static_cast<SDL_ScaleMode>(sm));
            textures.push_back(t);
        } else if (tag == "op") {
            ops.emplace_back();
            if (!read_op(ls, ops.back())) return 1;
            last = &ops.back();
        } else if (tag == "mask" && !ops.empty()) {
            Op& op = ops.back();
            int in_mask = 1, parts = 0;
            ls >> in_mask >> op.box.x >> op.box.y >> op.box.w >> op.box.h >> parts >> op.stamps_from;
            op.inside = in_mask != 0;
            op.parts.reserve(size_t(parts));
            for (SDL_Texture** t : {&op.picture, &op.stamps}) {
                *t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, op.box.w, op.box.h);
                if (!*t) return 1;
                SDL_SetTextureScaleMode(*t, SDL_ScaleModeNearest);
                SDL_SetTextureBlendMode(*t, SDL_BLENDMODE_BLEND);
            }
            if (SDL_SetTextureBlendMode(op.stamps, inside) != 0 || SDL_SetTextureBlendMode(op.stamps, outside) != 0) {
                std::fprintf(stderr, "replay: the renderer takes no custom blend modes\n");
                return 1;
            }
        } else if (tag == "part" && !ops.empty()) {
            ops.back().parts.emplace_back();
            if (!read_op(ls, ops.back().parts.back())) return 1;
            last = &ops.back().parts.back();
        } else if (tag == "v" && last) {
            SDL_Vertex v{};
            int r, g, b, a;
            ls >> v.position.x >> v.position.y >> v.tex_coord.x >> v.tex_coord.y >> r >> g >> b >> a;
            v.color = {Uint8(r), Uint8(g), Uint8(b), Uint8(a)};
            last->v.push_back(v);
        } else if (tag == "i" && last) {
            int k;
            while (ls >> k) last->idx.push_back(k);
        }
    }
    for (int f = 0; f < frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        for (auto& op : ops) {
            if (op.kind == int(gb::DrawOp::Kind::Masked))
                draw_masked(ren, op, textures, inside, outside);
            else
                draw_plain(ren, op, textures);
        }
        SDL_RenderPresent(ren);
    }
    for (auto& op : ops)
        for (SDL_Texture* t : {op.picture, op.stamps})
            if (t) SDL_DestroyTexture(t);
    for (auto* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

// ---------------------------------------------------------------- the driver

// The engine's CPU for kFrames frames (N frames - 0 frames) over the replay's, once.
void measure(const std::string& game, const std::string& scene, const std::vector<std::string>& env,
             const std::string& self, const fs::path& dir, gb::bench::Series& out) {
    auto g0 = gb::bench::run({game, "--game", scene, "0", ""}, env);
    auto gN = gb::bench::run({game, "--game", scene, std::to_string(kFrames), ""}, env);
    auto r0 = gb::bench::run({self, "--replay", dir.string(), std::to_string(kWarmFrames)});
    auto rN = gb::bench::run({self, "--replay", dir.string(), std::to_string(kWarmFrames + kFrames)});
    if (g0.ok && gN.ok && r0.ok && rN.ok) out.add(gN.cpu - g0.cpu, rN.cpu - r0.cpu);
}

int driver(int reps, std::vector<std::string> scenes, const std::string& before) {
    if (scenes.empty())
        scenes = {"MainMene", "orderScene", "Cake_selection", "cake_mixing", "cake_baking", "creaming_cake",
                  "creaming_cake-creamed", "CakeFace", "decoration_cake", "decoration_cake-eaten", "FinalScene"};
    const std::string self = gb::bench::self_path();
    const std::vector<std::string> every = {"GB_REDRAW_EVERY_FRAME=1"};
    const std::vector<std::string> compose = {"GB_REDRAW_EVERY_FRAME=1", "GB_COMPOSE_EVERY_FRAME=1"};
    std::printf("engine CPU per frame / its own draw list replayed on plain SDL2; %d repetitions\n\n", reps);
    for (auto& scene : scenes) {
        fs::path dir = fs::temp_directory_path() / ("gb-scene-draw-" + std::to_string(getpid()) + "-" + scene);
        fs::create_directories(dir);
        auto saved = gb::bench::run({self, "--game", scene, "0", dir.string()}, every, false);
        std::ifstream info(dir / "info.txt");
        double overdraw = 0;
        int blended = 0, ops = 0, masked = 0;
        if (!saved.ok || !(info >> overdraw >> blended >> ops >> masked)) {
            std::printf("%-16s could not be recorded\n", scene.c_str());
            continue;
        }
        gb::bench::Series ratio, composing, earlier;
        for (int i = 0; i < reps; ++i) {
            measure(self, scene, every, self, dir, ratio);
            if (masked) measure(self, scene, compose, self, dir, composing);
            // Another build knows no plays: scenes as loaded only.
            if (!before.empty() && scene.find('-') == std::string::npos) measure(before, scene, every, self, dir, earlier);
        }
        char label[160];
        std::snprintf(label, sizeof label, "%s (%d ops, %d blended, %d masked, overdraw %.1f)", scene.c_str(), ops,
                      blended, masked, overdraw);
        ratio.print(label, 1.2);
        if (masked) composing.print("  composed every frame", 1.2);
        if (!earlier.r.empty()) earlier.print("  the build before", 1.2);
        fs::remove_all(dir);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--game") == 0) return child_game(argv[2], std::atoi(argv[3]), argv[4]);
    if (argc == 4 && std::strcmp(argv[1], "--replay") == 0) return child_replay(argv[2], std::atoi(argv[3]));
    int reps = 3;
    std::string before;
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--before") == 0 && i + 1 < argc)
            before = argv[++i];
        else if (std::isdigit(static_cast<unsigned char>(argv[i][0])))
            reps = std::max(1, std::atoi(argv[i]));
        else
            scenes.push_back(argv[i]);
    }
    return driver(reps, scenes, before);
}
