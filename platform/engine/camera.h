#pragma once
// The orthographic world camera and the UI canvas, both mapped onto a logical
// 1920x1080 screen. World: 10 units tall, origin at the screen centre, y up.
// Canvas: reference pixels, origin at the screen centre, y up.
#include "platform/engine/math.h"

namespace gb {

struct Camera {
    Vec2 screen_size{1920, 1080};
    float world_height = 10.0f;
    Vec2 center{0, 0};  // world point at the screen centre

    float pixels_per_unit() const { return screen_size.y / world_height; }
    Vec2 world_to_screen(Vec3 w) const {
        float k = pixels_per_unit();
        return {screen_size.x / 2 + (w.x - center.x) * k, screen_size.y / 2 - (w.y - center.y) * k};
    }
    Vec3 screen_to_world(Vec2 s) const {
        float k = pixels_per_unit();
        return {(s.x - screen_size.x / 2) / k + center.x, (screen_size.y / 2 - s.y) / k + center.y, 0};
    }
    static Vec2 canvas_to_screen(Vec3 c, Vec2 screen) { return {screen.x / 2 + c.x, screen.y / 2 - c.y}; }
    static Vec3 screen_to_canvas(Vec2 s, Vec2 screen) { return {s.x - screen.x / 2, screen.y / 2 - s.y, 0}; }
};

}  // namespace gb
