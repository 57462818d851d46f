#pragma once
// What the face and decoration steps share: showing wired objects, picture
// choices on world pictures and UI images, class-wide values of steps built
// elsewhere (reached by name, so a missing step reads its default), the
// menu-mode score, level progress and the wallet.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

namespace gb {
class ParticleEmitter;
class Script;
class SoundSource;
class UiImage;
class World;
}  // namespace gb

namespace decor {

// Shows or hides a wired object; an empty handle is skipped.
void show(const gb::Ref<gb::GameObject>& obj, bool on);
// Only entry `i` of the list shown (i outside the list: all hidden).
void show_only(const std::vector<gb::Ref<gb::GameObject>>& list, int i);
// Entry `i` shown, the others left as they are.
void show_entry(const std::vector<gb::Ref<gb::GameObject>>& list, int i);

// Choice `i` of a picture list, "" when it is outside the list.
std::string choice(const std::vector<gb::AssetName>& pictures, int i);
// The object's picture: its world picture, else its UI image ("" when none).
std::string picture_of(const gb::GameObject& obj);
// Sets the object's world picture or UI image (whichever it has).
void set_picture(gb::GameObject& obj, const std::string& picture);
// Switches the object's touch areas on or off (an empty handle is skipped).
void set_area(const gb::Ref<gb::GameObject>& obj, bool on);

void play(const gb::Ref<gb::SoundSource>& sound);
void play(const gb::Ref<gb::ParticleEmitter>& effect);
// Plays the particles of the object or its children.
void play_particles(const gb::Ref<gb::GameObject>& obj);

// A class-wide value of another step, by "Class.field"; the fallback while
// that step is not registered.
float static_float(gb::World& world, std::string_view name, float fallback);
int static_int(gb::World& world, std::string_view name, int fallback);
void set_static(gb::World& world, std::string_view name, const std::string& value);

// --- the menu-mode score (the score bar's fill, its star marker at x star_pos)
inline constexpr float kPenalty = 0.05f;
inline constexpr float kStarStep = 18.0f;
inline constexpr float kFailedAt = 0.05f;
inline constexpr const char* kStarPos = "cake_Controler_MN.star_pos";
// Lowers the score by one step: the star moves left over `seconds`, the fill follows.
void menu_penalty(gb::World& world, const gb::Ref<gb::GameObject>& star, const gb::Ref<gb::UiImage>& fill,
                  double seconds);
// Places the star marker at the score's x (y -60), and the fill at the score.
void show_menu_score(gb::World& world, const gb::Ref<gb::GameObject>& star, const gb::Ref<gb::UiImage>& fill);
// The failed panel, shown once the fill is used up.
void check_failed(const gb::Ref<gb::UiImage>& fill, const gb::Ref<gb::GameObject>& panel);

// --- free-mode progress: the level being played is done.
// "levelNo" is raised when the level is the newest one; "levelC"+n stored.
// A cake that is no level (GameManager::playing_level) stores nothing.
void store_level_done(gb::World& world);

// Pays `n` coins through the scene's wallet, when it has one.
void add_coins(gb::World& world, int n);
// Reward star `k` of five (k = 0..4): a copy of `star` in a row on `row`, and
// one coin through the wallet, counted with the scene's earned coins. Both
// level ends (face and decoration) show it.
void reward_star(gb::World& world, const gb::Ref<gb::GameObject>& star, const gb::Ref<gb::GameObject>& row, int k);

// The level end's big-coin shower, where the scene's wallet has one: opens
// it and says so; a scene without one goes straight on to its panel.
bool open_coin_shower();
// The shower or its counter is still up (the counter's next closes both).
bool coin_shower_up();

// The level end's first half, shared by face and decoration: `star` shown,
// the five reward stars one after the other on `row`, then the big-coin
// shower until it is closed (where the scene has one). The caller opens its
// panel after.
gb::Task reward_stars_then_shower(gb::World& world, gb::Ref<gb::GameObject> star, gb::Ref<gb::GameObject> row);

// Opens the loading screen (a copy of the template `loader`) for `scene`;
// without a loader the scene is asked for at once.
void open_loader(gb::World& world, const gb::Ref<gb::GameObject>& loader, const std::string& scene);

// The level end's ways on for a cake that is no level (one from the recipe
// menu): back to that menu through the loader. False, doing nothing, when a
// level is played or the mode is not the free one.
bool leave_recipe_cake(gb::World& world, const gb::Ref<gb::GameObject>& loader);

// The level end's "next", shared by face and decoration: a recipe cake goes
// back to the recipe menu, a level on to the next level's first scene, both
// through the loader with `cover` shown. False, having opened nothing, when
// the level list is the way on: past the last level, without the level
// tables, or once the stored level number reaches `list_from`.
bool open_next_level(gb::World& world, const gb::Ref<gb::GameObject>& loader, const gb::Ref<gb::GameObject>& cover,
                     int list_from);

}  // namespace decor
