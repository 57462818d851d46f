/*
 * Helpers for the face and decoration steps, most of which quietly do nothing when a handle is
 * empty. Values of other steps are read and written by name through the registry, so the score's
 * star position needs no direct link to the step that owns it. The level end runs in order: reward
 * stars with their coins, the coin shower, then the way on through the loader, where recipe cakes
 * and levels part.
 */
#include "kitchen/finish/decor_moves.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/persistent_keys.h"
#include "core/scene_names.h"
#include "core/LoadingHandeler_Vorn.h"
#include "economy/CoinHandler.h"
#include "economy/PopUpHandler.h"
#include "menus/Menu_order_selection.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/area.h"
#include "platform/engine/easing.h"
#include "platform/engine/particles.h"
#include "platform/engine/registry.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace decor {

void show(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) o->set_active(on);
}

void show_only(const std::vector<gb::Ref<gb::GameObject>>& list, int i) {
    for (size_t k = 0; k < list.size(); ++k) show(list[k], static_cast<int>(k) == i);
}

void show_entry(const std::vector<gb::Ref<gb::GameObject>>& list, int i) {
    if (i >= 0 && static_cast<size_t>(i) < list.size()) show(list[static_cast<size_t>(i)], true);
}

std::string choice(const std::vector<gb::AssetName>& pictures, int i) {
    if (i < 0 || static_cast<size_t>(i) >= pictures.size()) return {};
    return pictures[static_cast<size_t>(i)].name;
}

// An object with both kinds of picture reports the world picture.
std::string picture_of(const gb::GameObject& obj) {
    if (const auto* s = obj.get<gb::Sprite>()) return s->picture;
    if (const auto* im = obj.get<gb::UiImage>()) return im->picture;
    return {};
}

// An empty name keeps the present picture, so the result of choice() can be passed on without a
// check. An object with both kinds gets both set.
void set_picture(gb::GameObject& obj, const std::string& picture) {
    if (picture.empty()) return;
    if (auto* s = obj.get<gb::Sprite>()) s->picture = picture;
    if (auto* im = obj.get<gb::UiImage>()) im->picture = picture;
}

void set_area(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get())
        for (auto* a : o->get_all<gb::Area>()) a->set_enabled(on);
}

void play(const gb::Ref<gb::SoundSource>& sound) {
    if (auto* s = sound.get()) s->play();
}

void play(const gb::Ref<gb::ParticleEmitter>& effect) {
    if (auto* e = effect.get()) e->play();
}

// Plays one emitter, the one the search returns, not every emitter below the object.
void play_particles(const gb::Ref<gb::GameObject>& obj) {
    if (gb::GameObject* o = obj.get())
        if (auto* e = o->get_in_children<gb::ParticleEmitter>(true)) e->play();
}

float static_float(gb::World& world, std::string_view name, float fallback) {
    // Starts as the fallback, and is read over only when the name is registered.
    float v = fallback;
    if (const auto* s = world.registry().find_static(name)) gb::from_text(s->read(), v);
    return v;
}

int static_int(gb::World& world, std::string_view name, int fallback) {
    int v = fallback;
    if (const auto* s = world.registry().find_static(name)) gb::from_text(s->read(), v);
    return v;
}

void set_static(gb::World& world, std::string_view name, const std::string& value) {
    if (const auto* s = world.registry().find_static(name)) s->write(value);
}

namespace {
// The star's x while the mixing step's value is not there to keep it.
float star_x(gb::World& world, const gb::Ref<gb::GameObject>& star) {
    // With neither a stored value nor a star, the position counts as 0.
    float here = star.get() ? star->position().x : 0.0f;
    return static_float(world, kStarPos, here);
}
}  // namespace

void menu_penalty(gb::World& world, const gb::Ref<gb::GameObject>& star, const gb::Ref<gb::UiImage>& fill,
                  double seconds) {
    float x = star_x(world, star) - kStarStep;
    // The target is stored before the star starts moving. Two quick penalties from x 100 therefore
    // aim at 82 and then 64, where reading the moving star would lose part of a step.
    set_static(world, kStarPos, gb::to_text(x));
    if (gb::GameObject* s = star.get()) gb::tween::move_local_x(*s, x, seconds).ease(gb::Ease::Linear);
    Menu_order_selection::Menu_order_points -= kPenalty;
    if (auto* f = fill.get()) f->fill_amount = Menu_order_selection::Menu_order_points;
}

void show_menu_score(gb::World& world, const gb::Ref<gb::GameObject>& star, const gb::Ref<gb::UiImage>& fill) {
    if (gb::GameObject* s = star.get()) s->set_position({star_x(world, star), -60, 0});
    if (auto* f = fill.get()) f->fill_amount = Menu_order_selection::Menu_order_points;
}

void check_failed(const gb::Ref<gb::UiImage>& fill, const gb::Ref<gb::GameObject>& panel) {
    // Compares the bar's fill, not the points, so the bar must be up to date first. The limit
    // equals one penalty: the panel opens with the last 0.05 still showing.
    if (auto* f = fill.get(); f && f->fill_amount <= kFailedAt) show(panel, true);
}

void store_level_done(gb::World& world) {
    // A cake from the menu book is no level: it opens nothing and marks nothing.
    if (!GameManager::Instance().playing_level()) return;
    gb::Store& store = world.store();
    const int level = GameManager::Instance().levelNo;
    const int stored = store.get_int(keys::levelNo);
    // Playing level 3 with 3 stored raises it to 4; replaying level 2 with 4 stored leaves it
    // alone. The step is always one, even if the level played lies further ahead.
    if (level >= stored) store.set_int(keys::levelNo, stored + 1);
    store.set_int(keys::levelC(level), 1);
}

void add_coins(gb::World& world, int n) {
    (void)world;
    if (CoinHandler* wallet = CoinHandler::Instance.get()) wallet->AddSimpleCoin(n);
}

namespace {

// A reward star, shown a moment in its row, flies into the coin bar it paid
// and goes, so it never sits over the level-complete panel that follows.
void fly_to_wallet(gb::GameObject& star, int stars_after) {
    constexpr double kShown = 0.5;    // seconds in the row once the last star is in
    constexpr double kFlight = 0.45;
    constexpr double kBetween = 0.1;  // the stars come in this far apart
    const CoinHandler* wallet = CoinHandler::Instance.get();
    gb::GameObject* icon = wallet ? wallet->_CoinBar.get() : nullptr;
    // Without a coin bar there is nowhere to fly to, and the star stays in its row.
    if (!icon) return;
    // The delay evens out the staggered arrivals. The first star has four after it and waits 0.9
    // seconds; the last comes 0.4 later and waits 0.5, so all of them leave together.
    const double delay = kShown + kBetween * stars_after;
    // The callback keeps a handle, not the reference, because the star may be gone by the time the
    // flight ends.
    gb::Ref<gb::GameObject> ref = star.ref();
    gb::tween::move(star, icon->world_position(), kFlight).delay(delay).ease(gb::Ease::InQuad).on_complete([ref] {
        if (gb::GameObject* s = ref.get()) s->set_active(false);
    });
    gb::tween::scale(star, star.scale() * 0.4f, kFlight).delay(delay);
}

}  // namespace

void reward_star(gb::World& world, const gb::Ref<gb::GameObject>& star, const gb::Ref<gb::GameObject>& row, int k) {
    constexpr gb::Vec3 kStarScale{50.42857f, 50.42857f, 100};
    constexpr float kStarSpacing = 150;  // reference pixels between the stars
    gb::GameObject* original = star.get();
    gb::GameObject* panel = row.get();
    if (original && panel) {
        gb::GameObject& copy = world.instantiate(*original, panel);
        copy.set_scale(kStarScale);
        // Positions are in the row's own space, so the spacing is divided by its scale. At scale
        // 0.5 the step is 300 and the five stars stand at -600, -300, 0, 300 and 600. The small
        // floor avoids a division by zero.
        const float step = kStarSpacing / std::max(panel->scale().x, 1e-6f);
        copy.set_position({(static_cast<float>(k) - 2.0f) * step, 0, 0});
        copy.set_active(true);
        fly_to_wallet(copy, 4 - k);
        // The row's own star stands where the first copy does: it goes along.
        if (k == 0) fly_to_wallet(*original, 4);
    }
    // Paid here, once; the level end's counter shows it with the big coins.
    if (CoinHandler::Instance) ++GameManager::Instance()._TotalEarnCoin;
    add_coins(world, 1);
}

// The handles are taken by value because the coroutine outlives the call that starts it; `world`
// is only a reference and has to last until the end.
gb::Task reward_stars_then_shower(gb::World& world, gb::Ref<gb::GameObject> star, gb::Ref<gb::GameObject> row) {
    show(star, true);
    co_await gb::wait(0.1);
    for (int k = 0; k < 5; ++k) {
        reward_star(world, star, row, k);
        // The last wait is longer so the flights can finish: the stars leave 0.5 seconds after the
        // last one appears and need 0.45, which fits in 1.0.
        co_await gb::wait(k < 4 ? 0.1 : 1.0);
    }
    if (open_coin_shower()) co_await gb::until([] { return !coin_shower_up(); });
}

bool open_coin_shower() {
    PopUpHandler* popups = PopUpHandler::Instance.get();
    if (!popups || !popups->has_level_complete_shower()) return false;
    popups->Active_LevelComplete_CoinPopUp();
    return true;
}

bool coin_shower_up() {
    PopUpHandler* popups = PopUpHandler::Instance.get();
    return popups && popups->level_complete_shower_up();
}

void open_loader(gb::World& world, const gb::Ref<gb::GameObject>& loader, const std::string& scene) {
    gb::GameObject* original = loader.get();
    if (!original) {
        world.scenes().load(scene);
        return;
    }
    gb::GameObject& copy = world.instantiate(*original);
    if (auto handler = copy.get_ref<LoadingHandeler_Vorn>()) {
        // The target scene is filled in before the copy is switched on, so the handler already has
        // it when it becomes active.
        handler->sceneUnloking = LoadingHandeler_Vorn::FromSceneString;
        handler->sceneName = scene;
    }
    copy.set_active(true);
}

bool leave_recipe_cake(gb::World& world, const gb::Ref<gb::GameObject>& loader) {
    // Both conditions are needed, since levels can be played in the free mode as well.
    if (mainMenuScript::Mode != mainMenuScript::kFreeMode || GameManager::Instance().playing_level()) return false;
    open_loader(world, loader, scene::cupcake_selection);
    return true;
}

bool open_next_level(gb::World& world, const gb::Ref<gb::GameObject>& loader, const gb::Ref<gb::GameObject>& cover,
                     int list_from) {
    // A cake from the recipe menu is no level: its end goes back to that
    // menu, never on into the first level.
    if (leave_recipe_cake(world, loader)) {
        show(cover, true);
        return true;
    }
    // Written before the checks below, so it is reset even when the answer is false and the caller
    // falls back to the level list.
    world.store().set_int(keys::showlevel, 0);
    const auto& menu = cakeMainMenu::ins;
    const int next_level = GameManager::Instance().levelNo + 1;
    // Both tables are indexed by level number, so going on from level 7 needs an entry 8 in each,
    // which means at least nine entries. A negative number turns into a huge one here and is
    // refused by the same test.
    const auto n = static_cast<size_t>(next_level);
    if (world.store().get_int(keys::levelNo) >= list_from || !menu || n >= menu->Levels_to_load.size() ||
        n >= menu->Cake_For_Level.size())
        return false;
    // Called only after every check has passed, as it prepares the level and names the scene the
    // loader is to open.
    const std::string first = menu->prepare_level(next_level);
    show(cover, true);
    open_loader(world, loader, first);
    return true;
}

}  // namespace decor
