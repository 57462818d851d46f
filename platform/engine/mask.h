#pragma once
// Picture masks and distortion effects: state the renderer draws from and
// the game's coverage logic reads.
//
// A PictureMask is a stamp: its picture, stretched over `size` (local units
// of its object, so the object's scale applies), marks where masked pictures
// show. A Sprite with VisibleInsideMask shows only where some stamp covers
// it; one with VisibleOutsideMask only where none does. Headless there are no
// pixels, so `shape` stands for the opaque part of the stamp's picture.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace gb {

class Sprite;
class World;

enum class MaskShape { Circle, Box };  // Circle: the ellipse inside the box of `size`

class PictureMask : public ComponentOf<PictureMask> {
public:
    static constexpr const char* kKind = "PictureMask";
    const char* kind() const override { return kKind; }

    std::string picture;  // asset name
    MaskShape shape = MaskShape::Circle;
    Vec2 size{1, 1};  // local units, centred on the object
    // When set, the stamp affects only sprites whose drawing order is within
    // [range_back, range_front]; otherwise every masked sprite.
    bool custom_range = false;
    int range_back = 0, range_front = 0;

    // The stamp covers this world point (ignores whether it is enabled or shown).
    bool covers(Vec3 world_point) const;
    bool affects(const Sprite& s) const;
};

// The "always visible" switch of a masked picture: while on, the picture shows
// everywhere as if it had no mask interaction; its interaction stays as it
// was for when the switch goes off. Stored as a MaskOverride on its object.
void set_always_visible(Sprite& s, bool on);
bool is_always_visible(const Sprite& s);

class MaskOverride : public ComponentOf<MaskOverride> {
public:
    static constexpr const char* kKind = "MaskOverride";
    const char* kind() const override { return kKind; }
    bool always_visible = true;
};

// Whether `sprite` shows at `world_point` as far as masks go: false when the
// sprite is disabled or its object hidden; otherwise by its mask interaction
// against the enabled stamps on shown objects of its world. The picture's own
// extent is not tested.
bool visible_at(const Sprite& sprite, Vec3 world_point);

// Parameters of one distortion effect.
struct DistortionEffect {
    bool on = false;
    float amplitude = 0.05f;  // fraction of the picture's size
    float frequency = 1;      // waves across the picture
    float speed = 1;          // cycles per second
};

// Distortion of the picture on the same object. jelly: a squash-and-stretch
// wobble about the picture's bottom; wave: a ripple running across it.
class Distortion : public ComponentOf<Distortion> {
public:
    static constexpr const char* kKind = "Distortion";
    const char* kind() const override { return kKind; }

    DistortionEffect jelly;
    DistortionEffect wave;
    bool any_on() const { return enabled() && (jelly.on || wave.on); }
};

// Where the point `p` of the picture moves at `time` seconds, in picture
// units (x, y in -0.5..0.5, y up, 0,0 the centre). The backend displaces a
// grid of the picture by this; zero when no effect is on.
Vec2 distortion_offset(const Distortion& d, Vec2 p, double time);

}  // namespace gb
