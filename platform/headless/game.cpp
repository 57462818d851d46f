/*
 * Drives a complete game without a window, for callers that play it from code. The constructor
 * builds the registry, scene source, store and world and connects them; the world keeps plain
 * pointers to what it is given, so this class owns those parts and ends the world first. Input
 * helpers go through input_frame, which pumps the backend, applies one change and steps one
 * fixed-length frame, so game time moves only when a method here runs frames.
 */
#include "platform/headless/game.h"

#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/sdl/declared_picture_sizes.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

#ifndef GB_SOURCE_DIR
// Without a path from the build, the default scene and asset folders are looked for under the
// working directory.
#define GB_SOURCE_DIR "."
#endif

namespace gb {

namespace {

// Pictures' own sizes, the asset folder indexed the first time a script asks
// one: most plays never do, and the index was a tenth of a start.
class FirstUsePictureSizes final : public PictureSizes {
public:
    explicit FirstUsePictureSizes(std::filesystem::path assets) : assets_(std::move(assets)) {}
    bool own_size(std::string_view picture, Vec2& pixels) override {
        // The index is built on the first call and reused afterwards, so files added later are not
        // indexed by this object.
        if (!sizes_) sizes_ = std::make_unique<DeclaredPictureSizes>(assets_);
        return sizes_->own_size(picture, pixels);
    }

private:
    std::filesystem::path assets_;
    std::unique_ptr<DeclaredPictureSizes> sizes_;
};

}  // namespace

Game::Game(Options options) : options_(std::move(options)) {
    // Scripts are registered before the scene source and the world receive the registry.
    if (options_.register_scripts) options_.register_scripts(registry_);
    codecs_ = std::make_unique<ComponentCodecs>();
    register_engine_codecs(*codecs_);
    auto dir = options_.scenes_dir.empty() ? std::filesystem::path(GB_SOURCE_DIR) / "scenes" : options_.scenes_dir;
    source_ = std::make_unique<JsonSceneSource>(dir, registry_, *codecs_);
    // An empty data_dir means nothing is saved to disk; a set one selects the SQLite store.
    if (options_.data_dir.empty())
        store_ = std::make_unique<MemoryStore>();
    else
        store_ = std::make_unique<SqliteStore>(options_.data_dir);
    world_ = std::make_unique<World>(registry_);
    world_->set_store(store_.get());
    world_->random().seed(options_.seed);
    world_->scenes().set_source(source_.get());
    world_->scenes().trace = options_.trace;
    backend_.attach(*world_);
    systems_.attach(*world_);
    world_->add_system(ads_);
    // Pictures' own sizes as their files declare them, as the window knows them.
    auto assets = options_.assets_dir;
    if (assets.empty()) assets = std::filesystem::path(GB_SOURCE_DIR) / "assets";
    picture_sizes_ = std::make_unique<FirstUsePictureSizes>(assets);
    world_->add_system(*picture_sizes_);
    // An in-memory store keeps no files either.
    folders_ = std::make_unique<AppFolders>(options_.data_dir, assets);
    world_->add_system(*folders_);
}

Game::~Game() {
    world_.reset();  // scripts' last calls may still use the store and systems
}

bool Game::load(std::string_view scene) { return world_->scenes().load_now(scene); }

void Game::input_frame(const std::function<void(InputState&)>& apply) {
    backend_.pump(world_->input());
    if (apply) apply(world_->input());
    world_->step(HeadlessBackend::kFrameTime);
}

void Game::frame() { input_frame(nullptr); }

void Game::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void Game::run_for(double seconds) {
    // The 1e-6 in the loop test stops a tiny rounding remainder from costing one extra frame.
    double until = world_->time() + seconds;
    while (world_->time() + 1e-6 < until) frame();
}

bool Game::run_until(const std::function<bool()>& done, double max_seconds) {
    double until = world_->time() + max_seconds;
    // The condition is tested before the time limit, so one that already holds runs no frame, and
    // one met by the last frame still counts as success.
    while (!done()) {
        if (world_->time() + 1e-6 >= until) return false;
        frame();
    }
    return true;
}

std::string Game::static_value(std::string_view name) const {
    const auto* s = registry_.find_static(name);
    // An unknown name gives an empty string, the same as a static that reads as empty.
    return s ? s->read() : std::string();
}

void Game::press_at(Vec2 screen) {
    input_frame([&](InputState& in) { in.press_pointer(screen); });
}

void Game::move_to(Vec2 screen) {
    input_frame([&](InputState& in) { in.move_pointer(screen); });
}

void Game::release_at(Vec2 screen) {
    input_frame([&](InputState& in) { in.release_pointer(screen); });
}

// Lets go where the pointer last was, so the release adds no movement.
void Game::release() { release_at(world_->input().pointer); }

bool Game::press(std::string_view name) {
    GameObject* o = find(name);
    // A name that is not found returns false without running a frame.
    if (!o) return false;
    press_at(screen_point(*o));
    return true;
}

bool Game::tap(std::string_view name) {
    if (!press(name)) return false;
    // The press and the release each take a frame, so a tap lasts two.
    release();
    return true;
}

static void drag_between(Game& g, Vec2 from, Vec2 to) {
    constexpr int kSteps = 12;
    g.press_at(from);
    // Twelve even moves, the last exactly on the target: from x 0 to 120 they land on 10, 20 and
    // so on up to 120. With press and release a drag takes 14 frames.
    for (int i = 1; i <= kSteps; ++i) g.move_to(from + (to - from) * (static_cast<float>(i) / kSteps));
    g.release_at(to);
}

bool Game::drag(std::string_view name, std::string_view to) {
    GameObject* o = find(name);
    GameObject* t = find(to);
    if (!o || !t) return false;
    // Both points are fixed before the press, so a target that moves during the drag is not
    // followed.
    drag_between(*this, screen_point(*o), screen_point(*t));
    return true;
}

bool Game::drag_by(std::string_view name, float dx, float dy) {
    GameObject* o = find(name);
    if (!o) return false;
    // The offset is added to the object's world position before conversion, so dx and dy are in
    // those units, not in screen pixels.
    Vec2 to = PointerSystem::to_screen(*world_, *o, o->world_position().xy() + Vec2{dx, dy});
    drag_between(*this, screen_point(*o), to);
    return true;
}

// Runs no frame itself; the value is there for the next step to read.
void Game::tilt(Vec3 acceleration) { world_->input().acceleration = acceleration; }

void Game::back() {
    // Press and release go in separate frames, so scripts can see the button held for one.
    input_frame([](InputState& in) { in.press_back(); });
    input_frame([](InputState& in) { in.release_back(); });
}

PlayScript::Status Game::play(PlayScript& script, double max_seconds) {
    script.trace = options_.trace;
    double until = world_->time() + max_seconds;
    while (true) {
        backend_.pump(world_->input());
        // The script ticks before the world steps, so its input reaches the frame that follows. A
        // script that finishes right at the limit returns its own status; one still running there
        // gives Failed.
        if (script.tick(*world_) != PlayScript::Status::Running) return script.status();
        if (world_->time() >= until) return PlayScript::Status::Failed;
        world_->step(HeadlessBackend::kFrameTime);
    }
}

}  // namespace gb
