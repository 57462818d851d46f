#pragma once
// Registration of the readers of the engine's own components, one per service.
namespace gb {
class ComponentCodecs;
void register_button_codec(ComponentCodecs& codecs);
void register_visual_codecs(ComponentCodecs& codecs);
void register_anim_codecs(ComponentCodecs& codecs);
void register_touch_codecs(ComponentCodecs& codecs);
}  // namespace gb
