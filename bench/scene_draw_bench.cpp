// Real scenes against their own draw lists: the game draws a scene, one
// frame's draw list is saved with its textures (PNG files read back from the
// renderer), and a plain SDL2 replayer draws that list over and over with the
// same textures: the floor for that frame. Both run as child processes on the
// same display, measured alike (CPU of every thread; N frames - 0 frames, so
// neither side's start counts). The game draws every frame here
// (GB_REDRAW_EVERY_FRAME=1): the figure is the cost of a frame that changes.
// Also each scene's overdraw (pixels drawn / canvas pixels) and blended ops.
// Masked pictures are composed through render targets outside the list: a
// scene with masks is marked so, its replay does less than the game.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/scene_draw_bench [repetitions] [scenes...]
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

#include "app/game_scripts.h"
#include "bench/child_usage.h"
#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/engine_systems.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/sdl/declared_picture_sizes.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/render_system.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/store/sqlite_store.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 1280, kH = 720, kWarmFrames = 120, kFrames = 300;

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
// and "v x y u v r g b a" / "i ..." lines for geometry.
bool save_frame(SDL_Renderer* r, const gb::DrawList& list, const fs::path& dir) {
    std::map<SDL_Texture*, int> index;
    std::ofstream out(dir / "frame.txt");
    for (auto& op : list.ops()) {
        if (!op.texture || index.count(op.texture)) continue;
        int n = static_cast<int>(index.size());
        index[op.texture] = n;
        std::string file = "tex" + std::to_string(n) + ".png";
        if (!save_texture(r, op.texture, dir / file)) return false;
        SDL_ScaleMode sm = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(op.texture, &sm);
        out << "texture " << n << " " << file << " " << int(sm) << "\n";
    }
    out.precision(9);
    for (auto& op : list.ops()) {
        out << "op " << int(op.kind) << " " << int(op.blend) << " " << op.flip << " " << int(op.color.r) << " "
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
    }
    return bool(out);
}

// ---------------------------------------------------------------- the game side

int child_game(const char* scene, int frames, const char* save_dir) {
    gb::ScriptRegistry registry;
    register_game_scripts(registry);
    gb::ComponentCodecs codecs;
    gb::register_engine_codecs(codecs);
    const fs::path root = GB_SOURCE_DIR;
    gb::JsonSceneSource source(root / "scenes", registry, codecs);
    gb::SdlOptions so;
    so.audio = false;
    so.vsync = false;
    so.frame_limit = 0;
    gb::SdlBackend backend(so);
    gb::BackendOptions bo;
    bo.width = kW;
    bo.height = kH;
    bo.assets_dir = (root / "assets").string();
    bo.data_dir = "/tmp/gb-scene-draw-bench-" + std::to_string(getpid());
    std::string error;
    if (!backend.open(bo, error)) {
        std::fprintf(stderr, "scene_draw_bench: %s\n", error.c_str());
        return 1;
    }
    int rc = 0;
    {
        gb::SqliteStore store(bo.data_dir);
        gb::EngineSystems systems;
        gb::DeclaredPictureSizes sizes(root / "assets");
        gb::World world(registry);
        world.set_store(&store);
        world.random().seed(7);
        world.scenes().set_source(&source);
        systems.attach(world);
        backend.attach(world);
        world.add_system(sizes);
        if (!world.scenes().load_now(scene)) {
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
                std::ofstream info(fs::path(save_dir) / "info.txt");
                info << list.pixels_drawn(1920, 1080) / (1920.0 * 1080.0) << " " << list.blended_ops() << " "
                     << list.size() << " " << backend.render_system()->last_frame_masked() << "\n";
            }
        }
        store.flush();
        backend.close();
    }
    fs::remove_all(bo.data_dir);
    return rc;
}

// ---------------------------------------------------------------- the plain SDL2 replayer

struct Op {
    int kind, blend, flip, r, g, b, a, tex;
    SDL_FRect dst;
    float angle;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
};

int child_replay(const char* dir, int frames) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("replay", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kW, kH, 0);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
    if (!ren) return 1;
    SDL_RenderSetLogicalSize(ren, 1920, 1080);
    std::vector<SDL_Texture*> textures;
    std::vector<Op> ops;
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
            Op op{};
            int nv = 0, ni = 0;
            ls >> op.kind >> op.blend >> op.flip >> op.r >> op.g >> op.b >> op.a >> op.tex >> op.dst.x >> op.dst.y >>
                op.dst.w >> op.dst.h >> op.angle >> nv >> ni;
            ops.push_back(op);
        } else if (tag == "v" && !ops.empty()) {
            SDL_Vertex v{};
            int r, g, b, a;
            ls >> v.position.x >> v.position.y >> v.tex_coord.x >> v.tex_coord.y >> r >> g >> b >> a;
            v.color = {Uint8(r), Uint8(g), Uint8(b), Uint8(a)};
            ops.back().v.push_back(v);
        } else if (tag == "i" && !ops.empty()) {
            int k;
            while (ls >> k) ops.back().idx.push_back(k);
        }
    }
    for (int f = 0; f < frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        for (auto& op : ops) {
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
                    SDL_RenderCopyExF(ren, t, nullptr, &op.dst, op.angle, nullptr,
                                      static_cast<SDL_RendererFlip>(op.flip));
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
        SDL_RenderPresent(ren);
    }
    for (auto* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

// ---------------------------------------------------------------- the driver

int driver(int reps, std::vector<std::string> scenes) {
    if (scenes.empty())
        scenes = {"MainMene", "orderScene", "Cake_selection", "cake_mixing", "cake_baking", "creaming_cake",
                  "CakeFace", "decoration_cake", "FinalScene"};
    const std::string self = gb::bench::self_path();
    const std::vector<std::string> every = {"GB_REDRAW_EVERY_FRAME=1"};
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
        gb::bench::Series ratio;
        for (int i = 0; i < reps; ++i) {
            auto g0 = gb::bench::run({self, "--game", scene, "0", ""}, every);
            auto gN = gb::bench::run({self, "--game", scene, std::to_string(kFrames), ""}, every);
            auto r0 = gb::bench::run({self, "--replay", dir.string(), std::to_string(kWarmFrames)});
            auto rN = gb::bench::run({self, "--replay", dir.string(), std::to_string(kWarmFrames + kFrames)});
            if (g0.ok && gN.ok && r0.ok && rN.ok) ratio.add(gN.cpu - g0.cpu, rN.cpu - r0.cpu);
        }
        char label[160];
        std::snprintf(label, sizeof label, "%s (%d ops, %d blended, overdraw %.1f%s)", scene.c_str(), ops, blended,
                      overdraw, masked ? "; masks outside the list" : "");
        ratio.print(label, 1.2);
        fs::remove_all(dir);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--game") == 0) return child_game(argv[2], std::atoi(argv[3]), argv[4]);
    if (argc == 4 && std::strcmp(argv[1], "--replay") == 0) return child_replay(argv[2], std::atoi(argv[3]));
    int reps = 3;
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        if (std::isdigit(static_cast<unsigned char>(argv[i][0])))
            reps = std::max(1, std::atoi(argv[i]));
        else
            scenes.push_back(argv[i]);
    }
    return driver(reps, scenes);
}
