/*
 * Runs the object tree and the lives of its scripts, one frame per step call. Objects are owned by
 * roots_ and by their parents' child lists, while scripts_ lists the live scripts flat so the
 * per-frame passes need no tree walk. Showing a script runs on_created the first time, then
 * on_shown, and queues on_start for the next run_starts; ending it runs on_hidden and then
 * on_destroyed. Callbacks may change the tree while it is being walked, so the code leans on
 * copies, index loops and shared pointers, and ordinary destroys wait in queues for
 * sweep_destroyed.
 */
#include "platform/engine/world.h"

#include <algorithm>
#include <functional>
#include <iostream>

#include "platform/engine/button.h"
#include "platform/engine/registry.h"
#include "platform/engine/store.h"

namespace gb {

World::World(const ScriptRegistry& registry) : registry_(registry), scenes_(*this) {}

World::~World() {
    // Systems may already be gone; scripts still get their last calls.
    systems_.clear();
    // A copy: a last callback may still create objects.
    auto roots = roots_;
    // A root that an earlier callback already destroyed is skipped inside destroy_subtree.
    for (auto& r : roots) destroy_subtree(*r);
    roots_.clear();
    scripts_.clear();
}

Store& World::store() const {
    if (!store_) throw std::logic_error("the world has no store");
    return *store_;
}

AppHost& World::host() const {
    if (!host_) throw std::logic_error("the world has no app host");
    return *host_;
}

// Not for use inside a system's hook: step walks systems_ with range loops, which an erase would
// invalidate.
void World::remove_system(System& s) { std::erase(systems_, &s); }

// ---------------------------------------------------------------- frame

void World::step(double dt) {
    // The clock moves first, so input, scripts and systems in this frame read the same time and
    // frame number.
    ++frame_;
    dt_ = dt;
    time_ += dt;
    for (auto* s : systems_) s->on_input(*this);
    // Starts come before frame calls, so a script shown during the last frame gets on_start ahead
    // of its first on_frame.
    run_starts();
    run_frame_calls();
    run_sequences();
    for (auto* s : systems_) s->on_animate(*this, dt);
    for (auto* s : systems_) s->on_overlap(*this);
    // Objects queued for destroy still took part in the animation and overlap passes above, but
    // are gone before rendering.
    sweep_destroyed();
    // Read before both calls below, so a switch made by either one is noticed.
    const uint64_t switches = scenes_.switch_count();
    scenes_.advance_background_loads();
    scenes_.apply_pending();
    if (scenes_.switch_count() != switches) run_starts();  // a new scene (or a reload) is drawn started
    for (auto* s : systems_) s->on_render(*this);
}

// A throw ends only the current callback: it is counted and logged, and the caller goes on. Types
// not derived from std::exception pass through. Callers set their state flags before the call, so
// a hook that throws is not run again.
template <class F>
void World::guarded(Script& s, const char* where, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        report_script_error(s, where, e.what());
    }
}

void World::report_script_error(const Script& s, std::string_view where, std::string_view what) {
    std::string on = s.owner() ? " on \"" + s.owner()->path() + "\"" : "";
    report_error(std::string(s.kind()) + "." + std::string(where) + on + ": " + std::string(what));
}

void World::report_error(std::string message) {
    ++script_errors_;
    last_script_error_ = std::move(message);
    std::cerr << "script error: " << last_script_error_ << "\n";
}

void World::run_starts() {
    // An index loop, because on_start may show more scripts and so grow the queue; those start in
    // this same pass.
    for (size_t i = 0; i < start_queue_.size(); ++i) {
        auto s = start_queue_[i].lock();
        if (!s || s->destroyed()) continue;
        // Cleared before the shown test, so a script hidden while it waited can be queued again
        // the next time it is shown.
        s->start_queued_ = false;
        if (s->started_ || !s->shown_) continue;
        s->started_ = true;
        guarded(*s, "on_start", [&] { s->on_start(); });
    }
    start_queue_.clear();
}

void World::run_frame_calls() {
    // Scripts added during the pass wait for the next frame. The second bound in the loop covers a
    // list that shrinks meanwhile, as unload_scene can make it do.
    size_t n = scripts_.size();
    for (size_t i = 0; i < n && i < scripts_.size(); ++i) {
        std::shared_ptr<Script> s = scripts_[i];  // kept alive through destroy_now
        if (s->destroyed() || !s->shown_ || !s->started_) continue;
        guarded(*s, "on_frame", [&] { s->on_frame(); });
    }
}

void World::run_sequences() {
    size_t n = scripts_.size();
    for (size_t i = 0; i < n && i < scripts_.size(); ++i) {
        std::shared_ptr<Script> s = scripts_[i];
        // There is no shown_ test here, unlike in run_frame_calls, so hidden scripts still get
        // their delayed calls run.
        if (s->destroyed()) continue;
        s->run_delayed_calls(time_, frame_);
        // Tested again because a delayed call may have destroyed its own script.
        if (!s->destroyed()) s->resume_sequences(time_, frame_);
    }
}

// ---------------------------------------------------------------- lifecycle

void World::show_script(Script& s) {
    // This comes before the enabled test, so a disabled script on an active object still gets
    // on_created, and gets it once.
    if (!s.created_) {
        s.created_ = true;
        guarded(s, "on_created", [&] { s.on_created(); });
        // on_created may have destroyed the script or switched its object off; then it must not be
        // shown.
        if (s.destroyed() || !s.owner() || !s.owner()->active()) return;
    }
    if (!s.enabled() || s.shown_) return;
    // Set before the callback, so a nested activation from on_shown finds the script already shown
    // and does nothing.
    s.shown_ = true;
    guarded(s, "on_shown", [&] { s.on_shown(); });
    // A script that has started once is not queued again when it is hidden and shown later.
    if (!s.started_ && !s.start_queued_ && !s.destroyed()) {
        s.start_queued_ = true;
        start_queue_.push_back(std::static_pointer_cast<Script>(s.shared_from_this()));
    }
}

void World::hide_script(Script& s) {
    if (!s.shown_) return;
    // Cleared first, so a nested hide from on_hidden returns at once; the sequences are already
    // stopped when on_hidden runs.
    s.shown_ = false;
    s.stop_all_sequences();
    guarded(s, "on_hidden", [&] { s.on_hidden(); });
}

void World::activate_subtree(GameObject& obj) {
    // Only the object's own flag is tested here; callers see to it that its parents are active.
    if (!obj.active_self() || obj.destroyed()) return;
    // The copy keeps the components alive and the loop valid while callbacks add or remove some.
    // obj.active() is asked again for each script, since an earlier one may have switched the
    // object off.
    auto comps = obj.components_;
    for (auto& c : comps)
        if (auto* s = dynamic_cast<Script*>(c.get()); s && !s->destroyed() && obj.active()) show_script(*s);
    // A child that a callback moved to another parent fails the parent_ test below and is left to
    // its new place.
    auto kids = obj.children_;
    for (auto& k : kids)
        if (k->parent_ == &obj && obj.active()) activate_subtree(*k);
}

// `obj` was active until now; its children with their own flag set were too.
void World::deactivate_subtree(GameObject& obj) {
    auto comps = obj.components_;
    for (auto& c : comps)
        if (auto* s = dynamic_cast<Script*>(c.get())) hide_script(*s);
    // Children whose own flag is off were hidden already, so their branches are skipped.
    auto kids = obj.children_;
    for (auto& k : kids)
        if (k->active_self()) deactivate_subtree(*k);
}

void World::on_activity_changed(GameObject& obj, bool now_active) {
    if (now_active)
        activate_subtree(obj);
    else
        deactivate_subtree(obj);
}

void World::on_component_enabled_changed(Script& s) {
    if (s.enabled())
        show_script(s);
    else
        hide_script(s);
}

// attached_live_ makes this safe to repeat: the second call returns at once. Scripts join
// scripts_, while other components are told through on_attached.
void World::attach_live(const std::shared_ptr<Component>& c) {
    if (c->attached_live_ || c->destroyed_) return;
    c->attached_live_ = true;
    if (auto s = std::dynamic_pointer_cast<Script>(c)) {
        // Looked up by runtime type and kept. Scripts whose class_ stays null receive no messages
        // and have no fields remapped in clones.
        if (!s->class_) s->class_ = registry_.find(std::type_index(typeid(*s)));
        if (!s->registered_) scripts_.push_back(s);  // a script retired this frame is still listed
        s->registered_ = true;
    } else {
        c->on_attached();
    }
}

void World::on_component_added(GameObject& obj, Component& c) {
    // scripts_ needs shared ownership, so the owning pointer is looked up in the object's list; a
    // component that is not there is ignored.
    std::shared_ptr<Component> sp;
    for (auto& p : obj.components_)
        if (p.get() == &c) sp = p;
    if (!sp) return;
    attach_live(sp);
    if (auto* s = dynamic_cast<Script*>(&c); s && obj.active()) show_script(*s);
}

void World::detach_live(Component& c) {
    if (auto* s = dynamic_cast<Script*>(&c)) {
        end_script(*s);
    } else if (c.attached_live_) {
        c.on_detached();
        c.attached_live_ = false;
    }
}

void World::on_component_removed(GameObject&, Component& c) { detach_live(c); }

// Marks and lists the whole subtree without running script hooks; these follow in
// activate_subtree, when every object in it is already live.
void World::make_live(GameObject& obj) {
    obj.live_ = true;
    auto comps = obj.components_;
    for (auto& c : comps) attach_live(c);
    for (auto& k : obj.children_) make_live(*k);
}

void World::retire_subtree(GameObject& obj) {
    // Scripts are hidden while the object still counts as active, but not destroyed: created_ and
    // started_ stay set, so a later adopt_subtree shows them without repeating on_created or
    // on_start.
    if (obj.active()) deactivate_subtree(obj);
    std::function<void(GameObject&)> retire = [&](GameObject& o) {
        for (auto& c : o.components_) {
            if (!c->attached_live_) continue;
            c->attached_live_ = false;
            // If the subtree is adopted again before the sweep, attached_live_ is true once more
            // and the script keeps its single entry in scripts_.
            if (dynamic_cast<Script*>(c.get()))
                scripts_dirty_ = true;  // leaves scripts_ at the sweep, never mid-iteration
            else
                c->on_detached();
        }
        o.live_ = false;
        for (auto& k : o.children_) retire(*k);
    };
    retire(obj);
}

void World::adopt_subtree(GameObject& obj) {
    make_live(obj);
    if (obj.active()) activate_subtree(obj);
}

void World::adopt_scene(SceneContent& content) {
    // Every object is findable before the first on_created runs.
    for (auto& r : content.roots) {
        r->parent_ = nullptr;
        roots_.push_back(r);
        make_live(*r);
    }
    // Walks content.roots rather than roots_, which the callbacks may change.
    for (auto& r : content.roots)
        if (!r->destroyed() && r->active()) activate_subtree(*r);
    content.roots.clear();
}

void World::unload_scene() {
    // kept_ is read at each root's turn, so a root that an earlier root's last callback chose to
    // keep survives.
    auto roots = roots_;
    for (auto& r : roots)
        if (!r->kept_ && !r->destroyed()) {
            destroy_subtree(*r);
            std::erase(roots_, r);
        }
    // Destroys that the callbacks above asked for on kept objects still happen.
    std::erase_if(destroy_queue_, [](auto& o) { return o->destroyed_; });
    std::erase_if(component_destroy_queue_, [](auto& c) { return c->destroyed_; });
    std::erase_if(scripts_, [](auto& s) { return s->destroyed(); });
}

// ---------------------------------------------------------------- objects

GameObject& World::create(std::string name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    if (parent) {
        obj->parent_ = parent;
        // A child made under a detached parent stays out of the running tree until that tree is
        // adopted.
        obj->live_ = parent->live_;
        parent->children_.push_back(std::move(obj));
    } else {
        obj->live_ = true;
        roots_.push_back(std::move(obj));
    }
    return ref;
}

std::shared_ptr<GameObject> World::create_detached(std::string name) {
    return std::make_shared<GameObject>(*this, std::move(name));
}

// Only links the object as a root. Unlike create and adopt_subtree, it makes nothing live and runs
// no callbacks.
void World::attach_root(std::shared_ptr<GameObject> obj) {
    obj->parent_ = nullptr;
    roots_.push_back(std::move(obj));
}

// Hands ownership to the caller and clears the keep mark, but does not retire the object. An
// object that is not a root gives null.
std::shared_ptr<GameObject> World::release_root(GameObject& obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &obj; });
    if (it == roots_.end()) return nullptr;
    auto sp = *it;
    roots_.erase(it);
    sp->kept_ = false;
    return sp;
}

std::shared_ptr<GameObject> World::clone_tree(const GameObject& src,
                                              std::vector<std::pair<const GameObject*, GameObject*>>& map) {
    auto obj = std::make_shared<GameObject>(*this, src.name_);
    // The map pairs each original with its copy, parents before children; prepare_clone uses it to
    // redirect references.
    map.emplace_back(&src, obj.get());
    obj->tag_ = src.tag_;
    obj->active_self_ = src.active_self_;
    obj->position_ = src.position_;
    obj->rotation_ = src.rotation_;
    obj->scale_ = src.scale_;
    for (auto& c : src.components_) {
        if (c->destroyed_) continue;
        std::shared_ptr<Component> copy;
        if (auto* s = dynamic_cast<Script*>(c.get())) {
            auto sc = registry_.copy(*s);
            // A script the registry returns no copy for is left out of the clone, and the rest is
            // still copied.
            if (!sc) continue;
            copy = sc;
        } else {
            copy = c->clone();
        }
        copy->owner_ = obj.get();
        obj->components_.push_back(std::move(copy));
    }
    for (auto& k : src.children_) {
        auto kc = clone_tree(*k, map);
        kc->parent_ = obj.get();
        obj->children_.push_back(std::move(kc));
    }
    return obj;
}

std::shared_ptr<GameObject> World::prepare_clone(const GameObject& original) {
    std::vector<std::pair<const GameObject*, GameObject*>> map;
    auto obj = clone_tree(original, map);
    // Only the top object is renamed: "Coin" becomes "Coin(Clone)", and a clone of that becomes
    // "Coin(Clone)(Clone)". Children keep their names, so paths below the top still match.
    obj->name_ = original.name_ + "(Clone)";
    // References inside the copied subtree point at the copy's own objects.
    auto remap = [&](const Ref<GameObject>& r) -> Ref<GameObject> {
        GameObject* t = r.get();
        // For example, if a door inside the subtree and a player outside it are both referenced,
        // the door is swapped for its copy and the player stays the same object.
        for (auto& [from, to] : map)
            if (from == t) return to->ref();
        return r;
    };
    for (auto& entry : map) {
        for (auto& c : entry.second->components_) {
            if (auto* b = dynamic_cast<Button*>(c.get())) b->target = remap(b->target);
            auto* s = dynamic_cast<Script*>(c.get());
            if (!s || !s->class_) continue;
            for (auto& f : s->class_->fields) {
                // These two kinds hold their items as object references, which the std::get below
                // depends on; it would throw on another type.
                if (f.kind != FieldKind::Object && f.kind != FieldKind::Component) continue;
                FieldValue v = f.get(*s);
                for (auto& item : v.items) item = remap(std::get<Ref<GameObject>>(item));
                f.set(*s, v);
            }
        }
    }
    return obj;
}

GameObject& World::place_clone(std::shared_ptr<GameObject> obj, GameObject* parent) {
    GameObject& ref = *obj;
    if (parent) {
        obj->parent_ = parent;
        parent->children_.push_back(std::move(obj));
        // Under a parent that is not live the clone is only linked, and comes to life when that
        // parent's tree is adopted.
        if (parent->live_) adopt_subtree(ref);
    } else {
        roots_.push_back(std::move(obj));
        adopt_subtree(ref);
    }
    return ref;
}

GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
    return place_clone(prepare_clone(original), parent);
}

GameObject& World::instantiate(const GameObject& original, Vec3 world_position, GameObject* parent) {
    // Placed before it becomes live so its first callbacks see the final position.
    auto obj = prepare_clone(original);
    obj->position_ = parent ? parent->to_local(world_position) : world_position;
    return place_clone(std::move(obj), parent);
}

GameObject* World::find(std::string_view name) const {
    if (name.starts_with('/')) name.remove_prefix(1);  // a leading '/' only says "from a root"
    GameObject* found = nullptr;
    // Tested after the strip, so "/Play" takes the plain name search below, while "/Menu/Play"
    // takes the path walk.
    if (name.find('/') != std::string_view::npos) {
        auto active = [](const GameObject& o) { return o.active_self(); };
        walk_path(roots_, name, active, [&](GameObject& o) {
            found = &o;
            return false;
        });
        return found;
    }
    // The first match in depth-first order wins. An object queued for destroy can still be found
    // until the sweep.
    visit_active([&](GameObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

GameObject* World::find_with_tag(std::string_view tag) const {
    GameObject* found = nullptr;
    visit_active([&](GameObject& o) {
        if (o.tag() == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> World::find_all_with_tag(std::string_view tag) const {
    std::vector<GameObject*> out;
    visit_active([&](GameObject& o) {
        if (o.tag() == tag) out.push_back(&o);
        return true;
    });
    return out;
}

int World::send_message(GameObject& obj, std::string_view method, int arg) {
    int called = deliver_message(obj, method, arg);
    // A handler that threw still counts as called, so this error means that no live script binds
    // the method.
    if (called == 0)
        report_error("send_message: no script on \"" + obj.path() + "\" has a method \"" +
                     std::string(method) + "\"");
    return called;
}

// The listeners are gathered first: handlers may add or remove components, and
// only the scripts there now hear it. The list is reused; a nested message
// (sent from a handler) gathers into its own.
int World::deliver_message(GameObject& obj, std::string_view method, int arg) {
    std::vector<Listener> nested;
    auto& listeners = delivering_ ? nested : listeners_;
    listeners.clear();
    for (auto& c : obj.components_)
        if (auto s = std::dynamic_pointer_cast<Script>(c); s && !s->destroyed() && s->class_)
            if (const MethodInfo* m = s->class_->method(method)) listeners.push_back({std::move(s), m});
    // Saved and put back, so the end of a nested message leaves the flag true for the outer one,
    // and the outer one sets it back to false.
    const bool was_delivering = delivering_;
    delivering_ = true;
    int called = 0;
    for (auto& l : listeners) {  // not a structured binding: clang 14 cannot capture one
        Script& s = *l.script;
        const MethodInfo* m = l.method;
        // An earlier handler may have destroyed this listener.
        if (s.destroyed()) continue;
        ++called;
        guarded(s, m->name.c_str(), [&] { m->call(s, arg); });
    }
    delivering_ = was_delivering;
    // Drops the shared pointers, which would otherwise keep destroyed scripts in memory until the
    // next message.
    listeners.clear();
    return called;
}

// ---------------------------------------------------------------- destroying

void World::destroy(GameObject& obj) {
    // The pending mark keeps an object from being queued twice. Until the sweep it stays in the
    // tree and its scripts keep running.
    if (obj.destroyed_ || obj.pending_destroy_) return;
    obj.pending_destroy_ = true;
    destroy_queue_.push_back(obj.shared_from_this());
}

void World::destroy(Component& c) {
    if (c.destroyed_ || !c.owner_) return;
    // Components have no pending mark, so a second request may queue a second entry; the sweep
    // tests owner_ and destroyed_ again before removing.
    for (auto& p : c.owner_->components_)
        if (p.get() == &c) component_destroy_queue_.push_back(p);
}

void World::destroy_after(GameObject& obj, double delay) {
    // Stored as a moment, not a countdown: a delay of 2.5 asked for at time 10 falls due at 12.5.
    // The weak pointer lets the object go earlier by other ways.
    timed_destroys_.push_back({obj.weak_from_this(), time_ + delay});
}

void World::destroy_now(GameObject& obj) {
    if (obj.destroyed_) return;
    // Unlinking below may release the tree's last pointer, so this one holds the object until the
    // function returns.
    auto keep = obj.shared_from_this();
    destroy_subtree(obj);
    if (obj.parent_)
        obj.detach_from_parent();
    else
        std::erase(roots_, keep);
}

bool World::destroy_by_name(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {  // a path names active objects, as find does
        GameObject* at = find(name);
        if (!at || at->pending_destroy_) return false;
        destroy(*at);
        return true;
    }
    // Active objects first, then inactive ones; one already on its way out is skipped.
    GameObject* found = nullptr;
    visit_active([&](GameObject& o) {
        if (o.name() == name && !o.pending_destroy_) found = &o;
        return found == nullptr;
    });
    if (!found)
        visit_all([&](GameObject& o) {
            // visit_all cannot stop early, so the !found test is what keeps the first match.
            if (!found && o.name() == name && !o.destroyed() && !o.pending_destroy_) found = &o;
        });
    if (!found) return false;
    destroy(*found);
    return true;
}

void World::keep_across_loads(GameObject& obj) {
    // unload_scene looks for the keep mark on roots only, so a nested object has to become a root
    // first.
    if (obj.parent_) obj.set_parent(nullptr, true);
    obj.kept_ = true;
}

void World::end_script(Script& s) {
    if (s.destroyed_) return;
    hide_script(s);
    // on_destroyed is owed only to scripts that had on_created. Timing is dropped afterwards, so
    // delays or sequences begun in this last callback go too.
    if (s.created_) guarded(s, "on_destroyed", [&] { s.on_destroyed(); });
    s.drop_all_timing();
    s.destroyed_ = true;
    scripts_dirty_ = true;
}

void World::destroy_subtree(GameObject& obj) {
    if (obj.destroyed_) return;
    // Systems hear first, while the object's children and components are still in place. Children
    // then end before the object's own scripts.
    for (auto* sys : systems_) sys->on_object_destroyed(obj);
    auto kids = obj.children_;
    for (auto& k : kids) destroy_subtree(*k);
    auto comps = obj.components_;
    for (auto& c : comps) {
        detach_live(*c);
        c->destroyed_ = true;
    }
    obj.destroyed_ = true;
    obj.live_ = false;
}

void World::sweep_destroyed() {
    for (auto& t : timed_destroys_)
        if (auto o = t.obj.lock(); o && t.at <= time_ + 1e-6) {
            destroy(*o);
            t.obj.reset();
        }
    std::erase_if(timed_destroys_, [](auto& t) { return t.obj.expired(); });

    // An index loop with a copied pointer, because a callback during removal may queue more and
    // move the vector's storage; the additions are handled in this pass.
    for (size_t i = 0; i < component_destroy_queue_.size(); ++i) {
        auto c = component_destroy_queue_[i];
        if (c->owner_ && !c->destroyed_) c->owner_->remove_component(*c);
    }
    component_destroy_queue_.clear();

    for (size_t i = 0; i < destroy_queue_.size(); ++i) {
        auto obj = destroy_queue_[i];
        if (obj->destroyed_) continue;
        destroy_subtree(*obj);
        // Only the top object is unlinked; its destroyed children stay linked beneath it and are
        // released with it.
        if (obj->parent_)
            obj->detach_from_parent();
        else
            std::erase(roots_, obj);
    }
    destroy_queue_.clear();
    if (scripts_dirty_) {
        std::erase_if(scripts_, [](auto& s) {
            bool gone = s->destroyed() || !s->attached_live_;
            // Lets a retired script be listed afresh if its object is adopted after this sweep.
            if (gone) s->registered_ = false;
            return gone;
        });
        scripts_dirty_ = false;
    }
}

}  // namespace gb
