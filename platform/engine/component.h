#pragma once
// Base of everything attached to a scene object: scripts and the engine's
// visuals, areas, bodies, sounds. A component belongs to exactly one object.
#include <memory>

namespace gb {

class GameObject;
class World;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // Copies carry settings only; the copy belongs to no object until attached.
    Component(const Component& other) : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // A short kind name for messages ("Sprite", "Button", or the script's class name).
    virtual const char* kind() const = 0;
    virtual std::shared_ptr<Component> clone() const = 0;

    // The object this is attached to; throws EmptyHandleError once detached.
    GameObject& game_object() const;
    GameObject* owner() const { return owner_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    virtual void set_enabled(bool on) { enabled_ = on; }
    bool destroyed() const { return destroyed_; }

protected:
    // Called when the component joins or leaves a live object of a running world.
    virtual void on_attached() {}
    virtual void on_detached() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool destroyed_ = false;
    bool attached_live_ = false;
};

// Implements clone() for a concrete component by copy construction.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace gb
