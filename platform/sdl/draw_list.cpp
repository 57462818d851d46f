#include "platform/sdl/draw_list.h"

#include <cmath>
#include <cstring>

namespace gb {

namespace {

bool same_op(const DrawOp& a, const DrawOp& b) {
    return a.kind == b.kind && a.blend == b.blend && a.flip == b.flip && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a && a.texture == b.texture &&
           a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w && a.dst.h == b.dst.h &&
           a.angle == b.angle && a.first_vertex == b.first_vertex && a.vertex_count == b.vertex_count &&
           a.first_index == b.first_index && a.index_count == b.index_count;
}

bool same_vertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a;
}

double triangle_area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
           2;
}

}  // namespace

void DrawList::clear() {
    ops_.clear();
    verts_.clear();
    idx_.clear();
}

void DrawList::add_geometry(SDL_Texture* tex, SDL_BlendMode blend, const SDL_Vertex* v, int nv, const int* idx,
                            int ni) {
    DrawOp op;
    op.kind = DrawOp::Kind::Geometry;
    op.texture = tex;
    op.blend = blend;
    op.first_vertex = static_cast<int>(verts_.size());
    op.vertex_count = nv;
    op.first_index = static_cast<int>(idx_.size());
    op.index_count = idx ? ni : 0;
    verts_.insert(verts_.end(), v, v + nv);
    if (idx) idx_.insert(idx_.end(), idx, idx + ni);
    ops_.push_back(op);
}

size_t DrawList::replay(SDL_Renderer* r, size_t from) const {
    for (size_t i = from; i < ops_.size(); ++i) {
        const DrawOp& op = ops_[i];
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
            case DrawOp::Kind::Copy:
                SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                SDL_SetTextureBlendMode(op.texture, op.blend);
                SDL_RenderCopyExF(r, op.texture, nullptr, &op.dst, op.angle, nullptr,
                                  static_cast<SDL_RendererFlip>(op.flip));
                break;
            case DrawOp::Kind::Geometry:
                if (op.texture) {
                    // Geometry colours come from the vertices; the texture's own modulation must not add to them.
                    SDL_SetTextureColorMod(op.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(op.texture, 255);
                    SDL_SetTextureBlendMode(op.texture, op.blend);
                } else {
                    SDL_SetRenderDrawBlendMode(r, op.blend);
                }
                SDL_RenderGeometry(r, op.texture, verts_.data() + op.first_vertex, op.vertex_count,
                                   op.index_count ? idx_.data() + op.first_index : nullptr, op.index_count);
                break;
        }
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);  // what the rest of the renderer's users expect
    return ops_.size();
}

bool DrawList::same_as(const DrawList& o) const {
    if (ops_.size() != o.ops_.size() || verts_.size() != o.verts_.size() || idx_ != o.idx_) return false;
    for (size_t i = 0; i < ops_.size(); ++i)
        if (!same_op(ops_[i], o.ops_[i])) return false;
    for (size_t i = 0; i < verts_.size(); ++i)
        if (!same_vertex(verts_[i], o.verts_[i])) return false;
    return true;
}

double DrawList::pixels_drawn(float canvas_w, float canvas_h) const {
    double px = 0;
    for (auto& op : ops_) {
        switch (op.kind) {
            case DrawOp::Kind::Clear: px += double(canvas_w) * canvas_h; break;
            case DrawOp::Kind::FillRect:
            case DrawOp::Kind::Copy: px += double(op.dst.w) * op.dst.h; break;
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

int DrawList::blended_ops() const {
    int n = 0;
    for (auto& op : ops_)
        if (op.kind != DrawOp::Kind::Clear && op.blend != SDL_BLENDMODE_NONE) ++n;
    return n;
}

}  // namespace gb
