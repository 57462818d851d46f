#pragma once
// What an object looks like: world pictures, UI images, texts and canvases.
// These carry state only; the backend draws them (nothing is drawn headless).
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace gb {

// How a picture meets the picture masks of its scene.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A picture in the world (world units; 1 unit = 108 reference pixels).
class Sprite : public ComponentOf<Sprite> {
public:
    static constexpr const char* kKind = "Sprite";
    const char* kind() const override { return kKind; }

    std::string picture;       // asset name
    Color color{};             // tint and alpha
    int order = 0;             // drawing order within its sorting layer; higher is in front
    Vec2 size{0, 0};           // world units; 0,0 = the picture's own size at 100 px per unit
    bool flip_x = false;
    MaskInteraction mask_interaction = MaskInteraction::None;
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture on a UI canvas (reference pixels). The fill shows only part of
// the picture: a fraction measured from `fill_origin` (0 = left / bottom /
// the first corner or side, following the method).
class UiImage : public ComponentOf<UiImage> {
public:
    static constexpr const char* kKind = "Image";
    const char* kind() const override { return kKind; }

    std::string picture;
    Color color{};
    Vec2 size{100, 100};  // reference pixels
    bool filled = false;
    FillMethod fill_method = FillMethod::Horizontal;
    int fill_origin = 0;
    bool fill_clockwise = true;
    float fill_amount = 1.0f;
    bool raycast_target = true;  // takes pointer events when it has an area or button

    // Sets `size` to the picture's own pixel size (the backend knows it).
    void set_native_size(Vec2 native) { size = native; }
};

enum class TextAlign { Left, Center, Right };

class Text : public ComponentOf<Text> {
public:
    static constexpr const char* kKind = "Text";
    const char* kind() const override { return kKind; }

    std::string text;
    std::string font = "Quicksand-Bold";
    float font_size = 48;  // reference pixels
    Color color{0.2f, 0.15f, 0.3f, 1};
    TextAlign align = TextAlign::Center;
    Vec2 box{400, 100};  // reference pixels; text wraps inside it
};

// The root of a UI tree. Canvases draw after the world, in `order`.
class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr const char* kKind = "Canvas";
    const char* kind() const override { return kKind; }
    int order = 0;
};

}  // namespace gb
