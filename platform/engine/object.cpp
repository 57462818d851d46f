/*
 * Implements the scene tree: links between objects, activity, transforms and component ownership.
 * Placement is stored relative to the parent, and world values are worked out on each call by
 * recursing up the tree, so moving a parent needs no update below it. An object acts on the
 * world's lifecycle only while live_ is set; set_active, set_parent and the component methods then
 * report changes to the world, which the code here relies on to run callbacks.
 */
#include "platform/engine/object.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/script.h"
#include "platform/engine/world.h"

namespace gb {

GameObject& Component::game_object() const {
    if (!owner_) throw EmptyHandleError(std::string("component ") + kind() + " has no object");
    return *owner_;
}

World& Component::world() const { return game_object().world(); }

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Others may still share a component, so its back pointer is cleared; game_object() then
    // throws instead of following a dangling pointer.
    for (auto& c : components_) c->owner_ = nullptr;
}

bool GameObject::active() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_self_) return false;
    return true;
}

void GameObject::set_active(bool on) {
    if (active_self_ == on) return;
    // The world hears only of changes in effective activity: under an inactive parent the flag
    // changes silently.
    bool parents_active = !parent_ || parent_->active();
    active_self_ = on;
    if (live_ && parents_active && !destroyed_) world_->on_activity_changed(*this, on);
}

GameObject* GameObject::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

int GameObject::sibling_index() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::set_sibling_index(int index) {
    if (!parent_) return;  // root order carries no meaning for drawing
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    auto self = *it;
    list.erase(it);
    // The index counts places after this object has been taken out: in A, B, C, moving A to 1
    // gives B, A, C. Negative values go to the front, too large ones to the end.
    size_t at = std::clamp<size_t>(index < 0 ? 0 : static_cast<size_t>(index), 0, list.size());
    list.insert(list.begin() + static_cast<long>(at), self);
}

GameObject* GameObject::find_child(std::string_view path) const {
    GameObject* found = nullptr;
    auto any = [](const GameObject&) { return true; };
    // The visitor returns false at the first hit, which ends the walk.
    walk_path(children_, path, any, [&](GameObject& o) {
        found = &o;
        return false;
    });
    return found;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool GameObject::is_ancestor_of(const GameObject& other) const {
    for (const GameObject* o = other.parent_; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void GameObject::detach_from_parent() {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::remove_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; }), list.end());
    parent_ = nullptr;
}

// Refuses a move to the current parent, to itself or below itself, which would make a cycle. World
// placement and activity are read first, because they depend on the old parent; the object is then
// relinked, placed again and its lifecycle brought in line with the new place.
void GameObject::set_parent(GameObject* parent, bool keep_world) {
    if (parent == parent_ || parent == this || (parent && is_ancestor_of(*parent))) return;
    Vec3 wp = world_position();
    float wr = world_rotation();
    Vec3 ws = world_scale();
    bool was_active = active();
    // Leaving the running tree (under a template or a staged load): its scripts
    // and components say goodbye first, while the tree around them is intact.
    if (live_ && parent && !parent->live_) world_->retire_subtree(*this);

    std::shared_ptr<GameObject> self;
    if (parent_) {
        // The parent's list may hold the last owning pointer, so a second one is taken before the
        // entry is erased.
        self = shared_from_this();
        detach_from_parent();
    } else {
        self = world_->release_root(*this);
        if (!self) self = shared_from_this();
    }
    if (parent) {
        parent->children_.push_back(self);
        parent_ = parent;
        kept_ = false;
    } else {
        world_->attach_root(self);
    }
    if (keep_world) {
        set_world_position(wp);
        set_world_rotation(wr);
        Vec3 ps = parent ? parent->world_scale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        // A parent scale of 2 and a world scale of 6 give a local scale of 3. On an axis where the
        // parent's scale is 0 no local value can restore the old one, so the world scale is kept
        // as it is.
        scale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    bool now_live = parent ? parent->live_ : true;  // every root of the world runs
    if (now_live && !live_) {
        world_->adopt_subtree(*this);  // runs the lifecycle of whatever is active
        return;
    }
    if (!now_live) set_live(false);
    bool now_active = active();
    // For an object that was live before and still is, only a difference in effective activity is
    // reported.
    if (live_ && was_active != now_active && !destroyed_) world_->on_activity_changed(*this, now_active);
}

void GameObject::set_live(bool live) {
    live_ = live;
    for (auto& c : children_) c->set_live(live);
}

static Vec3 rotate_z(Vec3 v, float degrees) {
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 GameObject::world_position() const {
    return parent_ ? parent_->to_world(position_) : position_;
}

Vec3 GameObject::to_world(Vec3 local) const {
    // Scale, then rotate, then move: local (1, 0) with scale 2, rotation 90 and position (5, 0)
    // becomes (2, 0), (0, 2) and finally (5, 2).
    Vec3 p = rotate_z(local * scale_, rotation_) + position_;
    return parent_ ? parent_->to_world(p) : p;
}

Vec3 GameObject::to_local(Vec3 world) const {
    // Undoes to_world in reverse, outermost parent first. A zero-scaled axis cannot be undone and
    // gives 0.
    Vec3 p = parent_ ? parent_->to_local(world) : world;
    p = rotate_z(p - position_, -rotation_);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(p.x, scale_.x), div(p.y, scale_.y), div(p.z, scale_.z)};
}

void GameObject::set_world_position(Vec3 p) { position_ = parent_ ? parent_->to_local(p) : p; }

float GameObject::world_rotation() const {
    return parent_ ? parent_->world_rotation() + rotation_ : rotation_;
}

void GameObject::set_world_rotation(float degrees) {
    rotation_ = parent_ ? degrees - parent_->world_rotation() : degrees;
}

Vec3 GameObject::world_scale() const { return parent_ ? parent_->world_scale() * scale_ : scale_; }

void GameObject::add_component(std::shared_ptr<Component> c) {
    // The owner is set before the world is told, so callbacks can already reach the object.
    c->owner_ = this;
    components_.push_back(c);
    if (live_ && !destroyed_) world_->on_component_added(*this, *c);
}

void GameObject::remove_component(Component& c) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it == components_.end()) return;
    auto keep = *it;  // alive until the callbacks are done
    // Runs while the component still has its owner and is not yet marked destroyed, so callbacks
    // can use both.
    if (live_) world_->on_component_removed(*this, c);
    c.destroyed_ = true;
    c.owner_ = nullptr;
    // Looked up again because callbacks may have changed the list, leaving the first iterator
    // invalid or the component already gone.
    auto again = std::find(components_.begin(), components_.end(), keep);
    if (again != components_.end()) components_.erase(again);
}

}  // namespace gb
