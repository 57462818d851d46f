#include "platform/sdl/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace gb {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Where a ray from `c` at `deg` leaves the unit square.
FillPoint ray_exit(FillPoint c, float deg) {
    float dx = std::cos(deg * kPi / 180), dy = std::sin(deg * kPi / 180);
    float t = 1e9f;
    // Components this small are rounding noise of an axis-parallel ray.
    if (std::fabs(dx) > 1e-6f) {
        float tx = ((dx > 0 ? 1.0f : 0.0f) - c.u) / dx;
        if (tx > 1e-6f) t = std::min(t, tx);
    }
    if (std::fabs(dy) > 1e-6f) {
        float ty = ((dy > 0 ? 1.0f : 0.0f) - c.v) / dy;
        if (ty > 1e-6f) t = std::min(t, ty);
    }
    if (t > 1e8f) t = 0;
    return {std::clamp(c.u + dx * t, 0.0f, 1.0f), std::clamp(c.v + dy * t, 0.0f, 1.0f)};
}

float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// A sector of the unit square around `c`: from `start` degrees (counter-clockwise
// from +u) sweeping `sweep` degrees, clockwise or not.
void sector(FillPoint c, float start, float sweep, bool clockwise, std::vector<FillPoint>& out) {
    float dir = clockwise ? -1.0f : 1.0f;
    out.push_back(c);
    out.push_back(ray_exit(c, start));
    struct Corner {
        float offset;
        FillPoint p;
    } corners[4];
    int n = 0;
    const FillPoint square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (auto p : square) {
        float du = p.u - c.u, dv = p.v - c.v;
        if (du * du + dv * dv < 1e-12f) continue;
        float offset = wrap360((std::atan2(dv, du) * 180 / kPi - start) * dir);
        if (offset > 1e-3f && offset < sweep - 1e-3f) corners[n++] = {offset, p};
    }
    // At most four: an insertion sort (std::sort here trips a false array-bounds warning at -O3).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && corners[j].offset < corners[j - 1].offset; --j) std::swap(corners[j], corners[j - 1]);
    for (int i = 0; i < n; ++i) out.push_back(corners[i].p);
    out.push_back(ray_exit(c, start + dir * sweep));
}

}  // namespace

void fill_polygon(FillMethod method, int origin, bool clockwise, float amount, std::vector<FillPoint>& out) {
    out.clear();
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
        case FillMethod::Horizontal: {
            float a = origin % 2 == 0 ? 0.0f : 1.0f - amount, b = a + amount;
            out = {{a, 0}, {b, 0}, {b, 1}, {a, 1}};
            return;
        }
        case FillMethod::Vertical: {
            float a = origin % 2 == 0 ? 0.0f : 1.0f - amount, b = a + amount;
            out = {{0, a}, {1, a}, {1, b}, {0, b}};
            return;
        }
        case FillMethod::Radial90: {
            // The corner is the centre; its quadrant starts at `low` degrees.
            static const FillPoint centre[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float low[4] = {0, 270, 180, 90};
            float start = clockwise ? low[origin] + 90 : low[origin];
            sector(centre[origin], start, 90 * amount, clockwise, out);
            return;
        }
        case FillMethod::Radial180: {
            static const FillPoint centre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float low[4] = {0, 270, 180, 90};
            float start = clockwise ? low[origin] + 180 : low[origin];
            sector(centre[origin], start, 180 * amount, clockwise, out);
            return;
        }
        case FillMethod::Radial360: {
            // Starts pointing at the origin side: bottom, right, top, left.
            static const float start[4] = {270, 0, 90, 180};
            sector({0.5f, 0.5f}, start[origin], 360 * amount, clockwise, out);
            return;
        }
    }
}

float fill_area(const std::vector<FillPoint>& poly) {
    double twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const FillPoint& a = poly[i];
        const FillPoint& b = poly[(i + 1) % poly.size()];
        twice += double(a.u) * b.v - double(b.u) * a.v;
    }
    return static_cast<float>(std::fabs(twice) / 2);
}

}  // namespace gb
