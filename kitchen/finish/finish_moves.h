#pragma once
// Small moves the oven and cream steps share: swapping the picture of a world
// picture or UI image, showing an object, playing a wired sound or effect, and
// the drag script a prop gains or loses. Every call skips what is not wired.
#include <string>
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"

namespace gb {
class Button;
class ParticleEmitter;
class Script;
class SoundSource;
}  // namespace gb

namespace finish {

void set_active(const gb::Ref<gb::GameObject>& obj, bool on);
// Sets the picture of the object's world picture or UI image.
void set_picture(const gb::Ref<gb::GameObject>& obj, const std::string& picture);
std::string picture_of(const gb::Ref<gb::GameObject>& obj);
// The picture `i` of a table, or "" when the index is outside it.
std::string pick(const std::vector<gb::AssetName>& table, int i);
void set_touchable(const gb::Ref<gb::GameObject>& obj, bool on);
// Shows or hides a hint hand's picture; the object stays active.
void show_hint(const gb::Ref<gb::GameObject>& hand, bool shown);
void set_interactable(const gb::Ref<gb::Button>& button, bool on);
void play(const gb::Ref<gb::SoundSource>& sound);
void stop(const gb::Ref<gb::SoundSource>& sound);
void play(const gb::Ref<gb::ParticleEmitter>& effect);
// Gives the prop the cake screens' drag script (once) or takes it away.
void add_drag(gb::GameObject& prop);
void remove_drag(gb::GameObject& prop);

// The picture of the active button that sent `method(i)` to `receiver`: the
// pressed choice button. "" when there is none.
std::string pressed_button_picture(const gb::Script& receiver, const char* method, int i);

}  // namespace finish
