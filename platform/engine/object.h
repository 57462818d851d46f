#pragma once
// A scene object: name, tag, active flag, place in the tree, transform and
// components. Objects are owned by their parent (roots by the world) and are
// reached from scripts through raw pointers valid for the current call or
// through Ref<GameObject> handles that read as empty once destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace gb {

class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // --- identity
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool compare_tag(std::string_view t) const { return tag_ == t; }

    // --- activity: effective activity needs this flag and every parent's.
    bool active_self() const { return active_self_; }
    bool active() const;
    void set_active(bool on);

    // --- tree
    GameObject* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: to the root). keep_world keeps the
    // world placement; otherwise the local values stay as they are.
    void set_parent(GameObject* parent, bool keep_world = true);
    size_t child_count() const { return children_.size(); }
    GameObject* child(size_t index) const;
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int sibling_index() const;
    void set_sibling_index(int index);
    // A descendant by name or "a/b/c" path, active or not; nullptr when absent.
    GameObject* find_child(std::string_view path) const;
    // Path from the root, "a/b/c", for messages.
    std::string path() const;
    bool is_ancestor_of(const GameObject& other) const;

    // --- transform: position relative to the parent, rotation about z in degrees.
    Vec3 position() const { return position_; }
    void set_position(Vec3 p) { position_ = p; }
    float rotation() const { return rotation_; }
    void set_rotation(float degrees) { rotation_ = degrees; }
    Vec3 scale() const { return scale_; }
    void set_scale(Vec3 s) { scale_ = s; }

    Vec3 world_position() const;
    void set_world_position(Vec3 p);
    float world_rotation() const;
    void set_world_rotation(float degrees);
    Vec3 world_scale() const;  // product of the scales up the tree (shear ignored)
    Vec3 to_world(Vec3 local) const;
    Vec3 to_local(Vec3 world) const;

    // --- components
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->destroyed()) return t;
        return nullptr;
    }
    template <class T>
    Ref<T> get_ref() const {
        for (auto& c : components_)
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !t->destroyed()) return Ref<T>(t);
        return {};
    }
    template <class T>
    std::vector<T*> get_all() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->destroyed()) out.push_back(t);
        return out;
    }
    // First match on this object or any descendant (inactive ones included when asked).
    template <class T>
    T* get_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active()) return nullptr;
        if (auto* t = get<T>()) return t;
        for (auto& c : children_)
            if (auto* t = c->get_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        add_component(std::move(c));
        return ref;
    }
    // Attaches a component; scripts added to a live object get their lifecycle calls.
    void add_component(std::shared_ptr<Component> c);
    // Removes at once (scripts get hidden and destroyed calls first).
    void remove_component(Component& c);

    // --- life
    World& world() const { return *world_; }
    bool destroyed() const { return destroyed_; }
    bool kept_across_loads() const { return kept_; }
    bool live() const { return live_; }
    Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

private:
    friend class World;
    void detach_from_parent();
    void set_live(bool live);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_self_ = true;
    bool destroyed_ = false;
    bool pending_destroy_ = false;
    bool kept_ = false;
    bool live_ = false;  // in the running scene tree (not a template, not a staged load)
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 position_{};
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};
};

// Walks an "a/b/c" path down from `list`, trying every same-named object at
// each step, depth first; `keep(obj)` may rule objects out on the way. Calls
// `visit(obj)` on each object the whole path reaches, until it returns false.
// Returns false when a visit stopped the walk.
template <class Keep, class Visit>
bool walk_path(const std::vector<std::shared_ptr<GameObject>>& list, std::string_view path, Keep&& keep,
               Visit&& visit) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& o : list) {
        if (o->name() != head || !keep(*o)) continue;
        bool go_on = slash == std::string_view::npos
                         ? visit(*o)
                         : walk_path(o->children(), path.substr(slash + 1), keep, visit);
        if (!go_on) return false;
    }
    return true;
}

}  // namespace gb
