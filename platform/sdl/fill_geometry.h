#pragma once
// The visible part of a filled UI image, as a polygon in the image's unit
// square (u to the right, v up, both 0..1). The polygon is star-shaped around
// its first point, so it draws as a triangle fan from points[0].
#include <vector>

#include "platform/engine/visuals.h"

namespace gb {

struct FillPoint {
    float u = 0, v = 0;
};

// Fills `out` (cleared first) with the polygon for `amount` in 0..1 (clamped).
// Origins follow the method: horizontal 0 left / 1 right; vertical 0 bottom /
// 1 top; radial90 corners 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
// radial180 and radial360 sides 0 bottom, then 1 left / right, 2 top, 3 right / left
// (radial180: bottom, left, top, right; radial360: bottom, right, top, left).
// An empty result means nothing is visible.
void fill_polygon(FillMethod method, int origin, bool clockwise, float amount, std::vector<FillPoint>& out);

// Area of a polygon of FillPoints (shoelace formula, always >= 0).
float fill_area(const std::vector<FillPoint>& poly);

}  // namespace gb
