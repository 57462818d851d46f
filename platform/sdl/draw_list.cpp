/*
 * Holds a frame as a list of ops over shared vertex, index and part arrays, so it can be replayed,
 * compared with an earlier frame or partly redrawn. Ops refer to the arrays by offset; a masked op
 * refers to a run of parts, which are ops themselves and use the same vertices. differences yields
 * the rectangles that replay_within takes, and hold_small_moves rewrites ops to match a list
 * already shown, which leaves less to redraw. Most comparisons of single ops ignore where their
 * data sits in the arrays, while same_as compares whole lists with their offsets.
 */
#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/mask_compositor.h"

namespace gb {

namespace {

// Compares field by field, so padding bytes do not count. The offsets into the arrays count too;
// same_settings zeroes them first where position does not matter. A field added to DrawOp has to
// be added here, or a change in it goes unnoticed.
bool same_op(const DrawOp& a, const DrawOp& b) {
    return a.kind == b.kind && a.blend == b.blend && a.flip == b.flip && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a && a.texture == b.texture &&
           a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w && a.dst.h == b.dst.h &&
           a.angle == b.angle && a.first_vertex == b.first_vertex && a.vertex_count == b.vertex_count &&
           a.first_index == b.first_index && a.index_count == b.index_count && a.first_part == b.first_part &&
           a.part_count == b.part_count && a.stamps_from == b.stamps_from && a.box.x == b.box.x &&
           a.box.y == b.box.y && a.box.w == b.box.w && a.box.h == b.box.h && a.inside == b.inside;
}

bool same_vertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a;
}

double triangle_area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    // Half the cross product of two sides; the absolute value makes the winding irrelevant.
    // Corners (0,0), (4,0) and (0,3) give 12 / 2 = 6.
    return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
           2;
}

}  // namespace

void DrawList::clear() {
    ops_.clear();
    verts_.clear();
    idx_.clear();
    parts_.clear();
    // Ends a mask that was begun but not finished, which would otherwise catch the next frame's
    // geometry as parts.
    masking_ = false;
}

// Copies the caller's vertices and indices, so the pointers need to last only for this call.
// Indices stay relative to the op's own first vertex, because replay passes a pointer to that
// vertex: with 10 vertices stored, a new quad gets first_vertex 10 and still uses indices 0 to 3.
// This lets add_masked_from move the data without rewriting indices. Between begin_masked and
// end_masked the op becomes a part.
void DrawList::add_geometry(SDL_Texture* tex, SDL_BlendMode blend, const SDL_Vertex* v, int nv, const int* idx,
                            int ni) {
    DrawOp op;
    op.kind = DrawOp::Kind::Geometry;
    op.texture = tex;
    op.blend = blend;
    op.first_vertex = static_cast<int>(verts_.size());
    op.vertex_count = nv;
    op.first_index = static_cast<int>(idx_.size());
    // Without idx the count is 0 whatever ni says, and replay then draws the vertices in order.
    op.index_count = idx ? ni : 0;
    verts_.insert(verts_.end(), v, v + nv);
    if (idx) idx_.insert(idx_.end(), idx, idx + ni);
    (masking_ ? parts_ : ops_).push_back(op);
}

void DrawList::begin_masked() {
    masking_ = true;
    // Both marks start at the same place, so if mask_stamps is not called before end_masked, all
    // the parts count as stamps.
    mask_first_ = mask_stamps_ = parts_.size();
}

void DrawList::mask_stamps() { mask_stamps_ = parts_.size(); }

// Turns the two marks into offsets and records the mask as one op. If parts_ held 5 entries at
// begin_masked, 7 at mask_stamps and 10 now, first_part is 5, part_count 5 and stamps_from 2:
// parts 5 and 6 come before the stamps, and 7 to 9 are the stamps.
void DrawList::end_masked(const SDL_Rect& box, float output_scale, bool inside) {
    masking_ = false;
    DrawOp op;
    op.kind = DrawOp::Kind::Masked;
    op.first_part = static_cast<int>(mask_first_);
    op.part_count = static_cast<int>(parts_.size() - mask_first_);
    op.stamps_from = static_cast<int>(mask_stamps_ - mask_first_);
    op.box = box;
    op.inside = inside;
    // dst is the box in the units of the other ops, so bounds can treat a mask like a rectangle.
    // At a scale of 2 a box 100 wide gives a dst 50 wide; a scale of zero or less counts as 1.
    const float k = output_scale > 0 ? output_scale : 1;
    op.dst = {box.x / k, box.y / k, box.w / k, box.h / k};
    ops_.push_back(op);
}

namespace {

// Marks a texture whose own scale mode is linear while it is drawn nearest.
char kDrawnNearest;

// A copy of a picture at its very size, upright, samples texel for pixel: put on
// whole window pixels it needs no filtering, which costs a software rasteriser
// about a third more. Such copies draw nearest, the rest as the texture says.
void sample_exactly(SDL_Renderer* r, const DrawOp& op, SDL_FRect& dst) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    int tw = 0, th = 0;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_QueryTexture(op.texture, nullptr, nullptr, &tw, &th) != 0 || SDL_GetTextureScaleMode(op.texture, &mode) != 0)
        return;
    // Only the address of kDrawnNearest matters. It tells a texture switched here from one that
    // was nearest from the start, which must not be turned linear later.
    const bool switched = SDL_GetTextureUserData(op.texture) == &kDrawnNearest;
    if (mode != SDL_ScaleModeLinear && !switched) return;  // nearest by its own choice
    // Sizes are compared in output pixels, with a thousandth of a pixel for float rounding: a
    // texture 64 wide drawn 32 wide at scale 2 is exact.
    const bool exact = op.angle == 0 && std::fabs(dst.w * sx - float(tw)) < 1e-3f && std::fabs(dst.h * sy - float(th)) < 1e-3f;
    if (exact) {
        // Rounds in output pixels, then goes back to list units: at scale 2, x = 10.3 becomes
        // 20.6, then 21, then 10.5.
        dst.x = std::round(dst.x * sx) / sx;
        dst.y = std::round(dst.y * sy) / sy;
    }
    // The mode already fits, so the flush below, which breaks up SDL's batching, is spared.
    if (exact == switched) return;
    // Draws queued with the texture must keep the mode they were queued with.
    SDL_RenderFlush(r);
    SDL_SetTextureScaleMode(op.texture, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureUserData(op.texture, exact ? &kDrawnNearest : nullptr);
}

}  // namespace

void DrawList::replay_op(SDL_Renderer* r, const DrawOp& op) const {
    switch (op.kind) {
        case DrawOp::Kind::Clear:
            SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderClear(r);
            break;
        case DrawOp::Kind::FillRect:
            SDL_SetRenderDrawBlendMode(r, op.blend);
            SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRectF(r, &op.dst);
            break;
        case DrawOp::Kind::Copy: {
            // Colour, alpha and blend mode belong to the texture and outlast a draw, so they are
            // set for each copy; otherwise a copy would take over the tint of the one before.
            SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
            SDL_SetTextureAlphaMod(op.texture, op.color.a);
            SDL_SetTextureBlendMode(op.texture, op.blend);
            // A copy, because sample_exactly may shift it to whole pixels while the list keeps the
            // recorded place.
            SDL_FRect dst = op.dst;
            sample_exactly(r, op, dst);
            SDL_RenderCopyExF(r, op.texture, nullptr, &dst, op.angle, nullptr, static_cast<SDL_RendererFlip>(op.flip));
            break;
        }
        case DrawOp::Kind::Geometry:
            if (op.texture) {
                // Geometry colours come from the vertices; the texture's own modulation must not add to them.
                SDL_SetTextureColorMod(op.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(op.texture, 255);
                SDL_SetTextureBlendMode(op.texture, op.blend);
            } else {
                SDL_SetRenderDrawBlendMode(r, op.blend);
            }
            // Without indices SDL takes the vertices in order, three to a triangle.
            SDL_RenderGeometry(r, op.texture, verts_.data() + op.first_vertex, op.vertex_count,
                               op.index_count ? idx_.data() + op.first_index : nullptr, op.index_count);
            break;
        case DrawOp::Kind::Masked:
            // Without a compositor a masked op draws nothing. The list goes along because the op
            // holds only offsets into it.
            if (masks_) masks_->draw(*this, op);
            break;
    }
}

// Copies a masked op together with the parts, vertices and indices it refers to, so this list can
// be replayed after other is cleared; textures are still shared by pointer. The array offsets are
// rewritten for this list, while stamps_from counts from the first part and stays as it is. other
// has to be a different list, since a vector cannot insert a range of its own elements.
void DrawList::add_masked_from(const DrawList& other, const DrawOp& masked) {
    DrawOp op = masked;
    op.first_part = static_cast<int>(parts_.size());
    for (int k = 0; k < masked.part_count; ++k) {
        DrawOp part = other.parts_[size_t(masked.first_part + k)];
        if (part.kind == DrawOp::Kind::Geometry) {
            const auto v = other.verts_.begin() + part.first_vertex;
            const auto i = other.idx_.begin() + part.first_index;
            part.first_vertex = static_cast<int>(verts_.size());
            part.first_index = static_cast<int>(idx_.size());
            verts_.insert(verts_.end(), v, v + part.vertex_count);
            idx_.insert(idx_.end(), i, i + part.index_count);
        }
        parts_.push_back(part);
    }
    ops_.push_back(op);
}

void DrawList::replay_parts(SDL_Renderer* r, const DrawOp& masked, bool stamps) const {
    // stamps_from splits the run: with 5 parts and stamps_from 2, false draws parts 0 and 1, true
    // draws 2 to 4.
    const int from = stamps ? masked.stamps_from : 0, to = stamps ? masked.part_count : masked.stamps_from;
    for (int k = from; k < to; ++k) replay_op(r, parts_[size_t(masked.first_part + k)]);
}

// Returns the number of ops in the list. Passed back as from, it makes a later call draw only the
// ops added since.
size_t DrawList::replay(SDL_Renderer* r, size_t from) const {
    for (size_t i = from; i < ops_.size(); ++i) replay_op(r, ops_[i]);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);  // what the rest of the renderer's users expect
    return ops_.size();
}

namespace {

// An op's offsets depend on what was recorded before it, so one extra vertex early in the frame
// would make the later ops look changed. They are zeroed in copies; the counts and stamps_from do
// not depend on earlier ops and still have to match.
bool same_settings(const DrawOp& a, const DrawOp& b) {
    DrawOp x = a, y = b;
    x.first_vertex = y.first_vertex = 0;
    x.first_index = y.first_index = 0;
    x.first_part = y.first_part = 0;
    return same_op(x, y);
}

// The same drawing: settings, textures (none made anew), vertices and, for a masked op, every part.
bool same_drawing(const DrawList& la, const DrawOp& a, const DrawList& lb, const DrawOp& b,
                  const std::vector<SDL_Texture*>& fresh) {
    // Equal settings also mean equal counts, so the loops below can walk both lists by a's counts.
    if (!same_settings(a, b)) return false;
    // A texture made this frame may sit where a freed one was: the same pointer, other pixels.
    if (a.texture && std::find(fresh.begin(), fresh.end(), a.texture) != fresh.end()) return false;
    if (a.kind == DrawOp::Kind::Masked) {
        // The recursion holds each part to the same tests, its texture against fresh included.
        for (int k = 0; k < a.part_count; ++k)
            if (!same_drawing(la, la.parts()[size_t(a.first_part + k)], lb, lb.parts()[size_t(b.first_part + k)], fresh))
                return false;
        return true;
    }
    if (a.kind != DrawOp::Kind::Geometry) return true;
    for (int k = 0; k < a.vertex_count; ++k)
        if (!same_vertex(la.vertices()[size_t(a.first_vertex + k)], lb.vertices()[size_t(b.first_vertex + k)]))
            return false;
    for (int k = 0; k < a.index_count; ++k)
        if (la.indices()[size_t(a.first_index + k)] != lb.indices()[size_t(b.first_index + k)]) return false;
    return true;
}

// Large but finite, so that x + w in overlap and unite stays an ordinary number.
constexpr float kEverywhere = 1e9f;

bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    // Rectangles that only share an edge do not overlap: x from 0 to 10 and from 10 to 20 fails at
    // 10 < 10.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

double size_of(const SDL_FRect& r) { return double(r.w) * r.h; }

// Adds `r`, joining each rectangle it overlaps where the box around both is no
// bigger than the two apart. Others may overlap it: their common pixels are
// redrawn twice, to the same colours, which costs less than a box around a
// figure and a title that only touch at a corner.
void add_area(std::vector<SDL_FRect>& areas, SDL_FRect r) {
    // A joined rectangle may reach areas that r did not, so the search starts again after each
    // join; it ends because each join removes an area. Two 10 by 10 squares set 2 apart in x join,
    // as 120 is no more than 200. Set 8 apart both ways they would need 324 and stay separate.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            if (!overlap(areas[i], r)) continue;
            SDL_FRect both = unite(areas[i], r);
            if (size_of(both) > size_of(areas[i]) + size_of(r)) continue;
            r = both;
            areas.erase(areas.begin() + static_cast<long>(i));
            joined = true;
            break;
        }
    }
    areas.push_back(r);
}

}  // namespace

SDL_FRect DrawList::bounds(size_t i) const {
    const DrawOp& op = ops_[i];
    switch (op.kind) {
        case DrawOp::Kind::Clear: return {-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere};
        case DrawOp::Kind::FillRect:
        case DrawOp::Kind::Masked: return op.dst;
        case DrawOp::Kind::Copy: {
            if (op.angle == 0) return op.dst;
            // Turned about its centre: within the circle through its corners.
            float cx = op.dst.x + op.dst.w / 2, cy = op.dst.y + op.dst.h / 2;
            // The radius is half the diagonal: 30 by 40 gives 25, so the box is 50 by 50 whatever
            // the angle.
            float r = std::sqrt(op.dst.w * op.dst.w + op.dst.h * op.dst.h) / 2;
            return {cx - r, cy - r, 2 * r, 2 * r};
        }
        case DrawOp::Kind::Geometry: {
            // Without vertices there is no first one to start the box from.
            if (op.vertex_count == 0) return {0, 0, 0, 0};
            const SDL_Vertex* v = verts_.data() + op.first_vertex;
            float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
            for (int k = 1; k < op.vertex_count; ++k) {
                x0 = std::min(x0, v[k].position.x), x1 = std::max(x1, v[k].position.x);
                y0 = std::min(y0, v[k].position.y), y1 = std::max(y1, v[k].position.y);
            }
            return {x0, y0, x1 - x0, y1 - y0};
        }
    }
    return {0, 0, 0, 0};
}

bool DrawList::same_op_as(size_t i, const DrawList& before, size_t j,
                          const std::vector<SDL_Texture*>& fresh) const {
    return same_drawing(*this, ops_[i], before, before.ops_[j], fresh);
}

bool DrawList::same_parts(const DrawOp& a, const DrawList& other, const DrawOp& b) const {
    // With no fresh textures given, textures are compared by pointer alone.
    return a.kind == DrawOp::Kind::Masked && same_drawing(*this, a, other, b, {});
}

// Fills out with rectangles over what changed since before. False means the frame has to be drawn
// whole, because a Clear is among the changes or too many areas came together; out may then hold
// only some of them. A changed op adds both its old and its new place, since the pixels it left
// need painting too. Equal lists give true and no areas.
bool DrawList::differences(const DrawList& before, const std::vector<SDL_Texture*>& fresh,
                           std::vector<SDL_FRect>& out) const {
    out.clear();
    constexpr size_t kMostAreas = 24;
    const size_t n = ops_.size(), m = before.ops_.size();
    // Pictures shown or hidden shift the ops after them: match the ends, and
    // within the stretch between, ops at the same place.
    size_t head = 0;
    while (head < n && head < m && same_op_as(head, before, head, fresh)) ++head;
    // The limits keep the tail from matching ops the head has taken. Before A B C D and now A C D
    // give a head of 1 and a tail of 2, which leaves only B.
    size_t tail = 0;
    while (tail < n - head && tail < m - head && same_op_as(n - 1 - tail, before, m - 1 - tail, fresh)) ++tail;
    auto add = [&](const DrawList& l, size_t i) {
        const DrawOp& op = l.ops_[i];
        // A changed Clear can alter every pixel, so false is passed up and ends the search.
        if (op.kind == DrawOp::Kind::Clear) return false;
        if (op.kind == DrawOp::Kind::Geometry && op.index_count >= 6) {
            // Particles: each quad where it is, not one box around the whole cloud.
            const SDL_Vertex* v = l.verts_.data() + op.first_vertex;
            const int* k = l.idx_.data() + op.first_index;
            // Counts on six indices a quad, as two triangles: 12 indices give two boxes.
            for (int t = 0; t + 5 < op.index_count; t += 6) {
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (int c = 0; c < 6; ++c) {
                    const SDL_FPoint& p = v[k[t + c]].position;
                    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
                }
                add_area(out, {x0, y0, x1 - x0, y1 - y0});
            }
            return true;
        }
        add_area(out, l.bounds(i));
        return true;
    };
    // Middles of equal length are paired by place and matching ops skipped. With different lengths
    // there are no pairs, so all the ops between the ends are added from both lists.
    if (n - head - tail == m - head - tail) {
        for (size_t i = head; i < n - tail; ++i) {
            if (same_op_as(i, before, i, fresh)) continue;
            if (!add(*this, i) || !add(before, i)) return false;
        }
    } else {
        for (size_t i = head; i < n - tail; ++i)
            if (!add(*this, i)) return false;
        for (size_t i = head; i < m - tail; ++i)
            if (!add(before, i)) return false;
    }
    // Each area is one more pass over the ops under a scissor: past a few
    // dozen, drawing the frame whole is cheaper.
    return out.size() <= kMostAreas;
}

// Draws, in list order, the ops that may touch one area and returns how many were sent. It chooses
// ops but sets no clip: an op reaching beyond the area is drawn in full, so the caller has to set
// the clip first.
size_t DrawList::replay_within(SDL_Renderer* r, const SDL_FRect& area) const {
    size_t sent = 0;
    // Ops touching the area's edge too: the clip rounds to whole output pixels.
    const SDL_FRect reach{area.x - 8, area.y - 8, area.w + 16, area.h + 16};
    for (size_t i = 0; i < ops_.size(); ++i) {
        const DrawOp& op = ops_[i];
        if (op.kind == DrawOp::Kind::Clear) {
            // A renderer's clear ignores the clip; a fill does not. Far wider than the
            // area, so every pixel the clip lets through is covered however it rounds.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
            // The area's own size plus 64 is added on each side: from x = 100 and a width of 50
            // the fill runs from -14 to 264.
            SDL_FRect wide{area.x - area.w - 64, area.y - area.h - 64, 3 * area.w + 128, 3 * area.h + 128};
            SDL_RenderFillRectF(r, &wide);
            ++sent;
            continue;
        }
        if (!overlap(bounds(i), reach)) continue;
        replay_op(r, op);
        ++sent;
    }
    // Leaves the same blend mode behind as replay does.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return sent;
}

// Exact equality of two whole lists, offsets included. The sizes are compared first, which also
// keeps the loops within both lists. Textures are compared by pointer, so new pixels under an old
// pointer do not show here.
bool DrawList::same_as(const DrawList& o) const {
    if (ops_.size() != o.ops_.size() || verts_.size() != o.verts_.size() || idx_ != o.idx_) return false;
    for (size_t i = 0; i < ops_.size(); ++i)
        if (!same_op(ops_[i], o.ops_[i])) return false;
    for (size_t i = 0; i < verts_.size(); ++i)
        if (!same_vertex(verts_[i], o.verts_[i])) return false;
    if (parts_.size() != o.parts_.size()) return false;
    for (size_t i = 0; i < parts_.size(); ++i)
        if (!same_op(parts_[i], o.parts_[i])) return false;
    return true;
}

namespace {

bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Vertex colours (particles fading) a few steps of 255 apart look the same.
bool near_colour(SDL_Color a, SDL_Color b) {
    constexpr int kSteps = 4;
    // The 8-bit channels are subtracted as int, so 2 - 5 is -3 and does not wrap around.
    return std::abs(a.r - b.r) <= kSteps && std::abs(a.g - b.g) <= kSteps && std::abs(a.b - b.b) <= kSteps &&
           std::abs(a.a - b.a) <= kSteps;
}

// Settings other than place and angle have to match exactly. Geometry passes on its settings and
// counts alone; close_op goes on to compare its indices and vertices.
bool close_ops(const DrawOp& a, const DrawOp& b, float tol) {
    // A masked picture's parts move with it: it is drawn again, not held.
    if (a.kind == DrawOp::Kind::Masked) return false;
    if (a.kind != b.kind || a.blend != b.blend || a.flip != b.flip || a.texture != b.texture ||
        a.vertex_count != b.vertex_count || a.index_count != b.index_count || std::memcmp(&a.color, &b.color, sizeof a.color) != 0)
        return false;
    if (a.kind == DrawOp::Kind::Geometry || a.kind == DrawOp::Kind::Clear) return true;
    // Far edges are compared instead of widths, so that a shift and a growth cannot add up unseen:
    // with a tolerance of 0.5, x moving by 0.4 and w growing by 0.4 puts the right edge 0.8 away
    // and is refused.
    if (!near(a.dst.x, b.dst.x, tol) || !near(a.dst.y, b.dst.y, tol) || !near(a.dst.x + a.dst.w, b.dst.x + b.dst.w, tol) ||
        !near(a.dst.y + a.dst.h, b.dst.y + b.dst.h, tol))
        return false;
    if (a.angle == b.angle) return true;
    // A turn moves the corners by the angle (radians) times the half diagonal.
    const float half_diagonal = std::sqrt(a.dst.w * a.dst.w + a.dst.h * a.dst.h) / 2;
    // 0.0174533 turns degrees into radians. A 60 by 80 picture has a half diagonal of 50, so one
    // degree moves its corners by about 0.87.
    return std::fabs(a.angle - b.angle) * 0.0174533f * half_diagonal <= tol;
}

}  // namespace

bool DrawList::close_op(size_t i, const DrawList& o, float tolerance) const {
    const DrawOp &a = ops_[i], &b = o.ops_[i];
    if (!close_ops(a, b, tolerance)) return false;
    if (a.kind != DrawOp::Kind::Geometry) return true;
    // close_ops has found the counts equal, so a's counts serve both lists. Indices and texture
    // coordinates get no tolerance, as a difference there shows other pixels and not a small
    // shift.
    for (int k = 0; k < a.index_count; ++k)
        if (idx_[size_t(a.first_index + k)] != o.idx_[size_t(b.first_index + k)]) return false;
    for (int k = 0; k < a.vertex_count; ++k) {
        const SDL_Vertex &x = verts_[size_t(a.first_vertex + k)], &y = o.verts_[size_t(b.first_vertex + k)];
        if (!near(x.position.x, y.position.x, tolerance) || !near(x.position.y, y.position.y, tolerance) ||
            x.tex_coord.x != y.tex_coord.x || x.tex_coord.y != y.tex_coord.y || !near_colour(x.color, y.color))
            return false;
    }
    return true;
}

// Puts ops that are within the tolerance of their place in shown back to that place, and returns
// how many. The distance is measured from shown, so slow movement adds up: at 0.3 a frame and a
// tolerance of 0.5, an op is held at 0.3 and let go at 0.6. An op equal to its counterpart in
// previous has come to rest and is not held, so it settles where it belongs.
int DrawList::hold_small_moves(const DrawList& shown, const DrawList& previous, float tolerance) {
    const size_t n = ops_.size();
    // Ops are paired by index, so lists of different lengths hold nothing.
    if (shown.ops_.size() != n || previous.ops_.size() != n) return 0;
    int held = 0;
    for (size_t i = 0; i < n; ++i) {
        if (same_op_as(i, previous, i, {}) || same_op_as(i, shown, i, {}) || !close_op(i, shown, tolerance)) continue;
        DrawOp& op = ops_[i];
        const DrawOp& was = shown.ops_[i];
        // After close_op only place, angle and vertices can differ, so copying these makes the op
        // equal to the shown one. The vertices bring their colours, so a slight fade is held back
        // too.
        op.dst = was.dst;
        op.angle = was.angle;
        for (int k = 0; k < op.vertex_count; ++k)
            verts_[size_t(op.first_vertex + k)] = shown.verts_[size_t(was.first_vertex + k)];
        ++held;
    }
    return held;
}

// Adds up the area of the ops, with overdraw counted each time and nothing cut at the canvas edge.
// A cleared 100 by 100 canvas and one 50 by 50 copy give 12500.
double DrawList::pixels_drawn(float canvas_w, float canvas_h) const {
    double px = 0;
    for (auto& op : ops_) {
        switch (op.kind) {
            case DrawOp::Kind::Clear: px += double(canvas_w) * canvas_h; break;
            case DrawOp::Kind::FillRect:
            case DrawOp::Kind::Copy:
            case DrawOp::Kind::Masked: px += double(op.dst.w) * op.dst.h; break;
            case DrawOp::Kind::Geometry:
                if (op.index_count) {
                    for (int i = 0; i + 2 < op.index_count; i += 3) {
                        const int* k = idx_.data() + op.first_index + i;
                        const SDL_Vertex* v = verts_.data() + op.first_vertex;
                        px += triangle_area(v[k[0]], v[k[1]], v[k[2]]);
                    }
                } else {
                    const SDL_Vertex* v = verts_.data() + op.first_vertex;
                    for (int i = 0; i + 2 < op.vertex_count; i += 3) px += triangle_area(v[i], v[i + 1], v[i + 2]);
                }
                break;
        }
    }
    return px;
}

// Adds up the ops' bounding boxes, cut to the area, so turned copies and geometry can count for
// more than they cover. A Clear counts as the full area.
double DrawList::pixels_within(const SDL_FRect& area) const {
    double px = 0;
    for (size_t i = 0; i < ops_.size(); ++i) {
        SDL_FRect b = bounds(i);
        float x0 = std::max(b.x, area.x), y0 = std::max(b.y, area.y);
        float x1 = std::min(b.x + b.w, area.x + area.w), y1 = std::min(b.y + b.h, area.y + area.h);
        if (x1 > x0 && y1 > y0) px += double(x1 - x0) * (y1 - y0);
    }
    return px;
}

int DrawList::blended_ops() const {
    int n = 0;
    for (auto& op : ops_)
        if (op.kind != DrawOp::Kind::Clear && op.blend != SDL_BLENDMODE_NONE) ++n;
    return n;
}

}  // namespace gb
