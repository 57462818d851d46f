#pragma once
// Binding of a script's fields and methods by name. Each script class lists
// them once in a static describe() function:
//
//   static void describe(gb::Describe<cake_Controler_MN>& d) {
//       d.field("hand", &cake_Controler_MN::hand)
//        .method("Mixing_Scene", &cake_Controler_MN::Mixing_Scene);
//   }
//
// That list drives scene loading, validation, buttons, animation events,
// delayed calls, messages and debug dumps.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/sequence.h"

namespace gb {

class GameObject;
class Script;
class Component;

// A picture named by its asset name (the file stem under assets/).
struct AssetName {
    std::string name;
    friend bool operator==(const AssetName&, const AssetName&) = default;
    bool empty() const { return name.empty(); }
};

// A sound named by its asset name; a field of this type is checked against the sounds.
struct SoundName {
    std::string name;
    friend bool operator==(const SoundName&, const SoundName&) = default;
    bool empty() const { return name.empty(); }
};

enum class FieldKind { Int, Float, Bool, String, Asset, Sound, Object, Component, Vec3, Color };
const char* field_kind_name(FieldKind k);

using FieldScalar =
    std::variant<int, float, bool, std::string, AssetName, SoundName, Ref<GameObject>, Vec3, Color>;
struct FieldValue {
    std::vector<FieldScalar> items;  // one item for a plain field
};

struct FieldInfo {
    std::string name;
    FieldKind kind;
    bool list = false;
    // For Component fields: the wired object must carry a component of this type.
    std::optional<std::type_index> component_type;
    std::string component_kind;  // for messages; empty for script types (the registry knows them)
    std::function<bool(GameObject&)> has_component;
    std::function<void(Script&, const FieldValue&)> set;
    std::function<FieldValue(const Script&)> get;
};

struct MethodInfo {
    std::string name;
    bool takes_int = false;
    bool is_sequence = false;  // returns a Task: calling it starts a sequence
    std::function<void(Script&, int)> call;
};

namespace detail {

template <class T>
struct FieldTraits;
template <>
struct FieldTraits<int> {
    static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldTraits<float> {
    static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
};
template <>
struct FieldTraits<AssetName> {
    static constexpr FieldKind kind = FieldKind::Asset;
};
template <>
struct FieldTraits<SoundName> {
    static constexpr FieldKind kind = FieldKind::Sound;
};
template <>
struct FieldTraits<Ref<GameObject>> {
    static constexpr FieldKind kind = FieldKind::Object;
};
template <>
struct FieldTraits<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
};
template <>
struct FieldTraits<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
};
template <class C>
    requires std::is_base_of_v<Component, C>
struct FieldTraits<Ref<C>> {
    static constexpr FieldKind kind = FieldKind::Component;
    using component = C;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using element = T;
};

// Converts one stored scalar to the member's element type.
template <class E>
E from_scalar(const FieldScalar& s);
template <class E>
FieldScalar to_scalar(const E& e);

bool has_component_of(GameObject& obj, const std::function<bool(Component&)>& is_type);
Ref<Component> find_component(GameObject& obj, const std::function<bool(Component&)>& is_type);

template <class E>
E from_scalar(const FieldScalar& s) {
    if constexpr (FieldTraits<E>::kind == FieldKind::Component) {
        using C = typename FieldTraits<E>::component;
        const auto& obj = std::get<Ref<GameObject>>(s);
        auto* o = obj.get();
        if (!o) return {};
        auto c = find_component(*o, [](Component& c) { return dynamic_cast<C*>(&c) != nullptr; });
        return Ref<C>(std::dynamic_pointer_cast<C>(c.lock()));
    } else {
        return std::get<E>(s);
    }
}

template <class E>
FieldScalar to_scalar(const E& e) {
    if constexpr (FieldTraits<E>::kind == FieldKind::Component) {
        auto* c = e.get();
        return c && c->owner() ? c->owner()->ref() : Ref<GameObject>{};
    } else {
        return e;
    }
}

}  // namespace detail

// Collects the fields and methods of script class T.
class DescribeBase {
public:
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

template <class T>
class Describe : public DescribeBase {
public:
    template <class M>
    Describe& field(const char* name, M T::*member) {
        FieldInfo f;
        f.name = name;
        using Traits = detail::IsVector<M>;
        if constexpr (Traits::value) {
            using E = typename Traits::element;
            init_kind<E>(f);
            f.list = true;
            f.set = [member](Script& s, const FieldValue& v) {
                auto& dst = static_cast<T&>(s).*member;
                dst.clear();
                for (auto& item : v.items) dst.push_back(detail::from_scalar<E>(item));
            };
            f.get = [member](const Script& s) {
                FieldValue v;
                for (const auto& e : static_cast<const T&>(s).*member) v.items.push_back(detail::to_scalar<E>(e));
                return v;
            };
        } else {
            init_kind<M>(f);
            f.set = [member](Script& s, const FieldValue& v) {
                if (!v.items.empty()) static_cast<T&>(s).*member = detail::from_scalar<M>(v.items.front());
            };
            f.get = [member](const Script& s) {
                return FieldValue{{detail::to_scalar<M>(static_cast<const T&>(s).*member)}};
            };
        }
        fields.push_back(std::move(f));
        return *this;
    }

    Describe& method(const char* name, void (T::*m)()) {
        methods.push_back({name, false, false, [m](Script& s, int) { (static_cast<T&>(s).*m)(); }});
        return *this;
    }
    Describe& method(const char* name, void (T::*m)(int)) {
        methods.push_back({name, true, false, [m](Script& s, int a) { (static_cast<T&>(s).*m)(a); }});
        return *this;
    }
    Describe& method(const char* name, Task (T::*m)());
    Describe& method(const char* name, Task (T::*m)(int));

private:
    template <class E>
    static void init_kind(FieldInfo& f) {
        f.kind = detail::FieldTraits<E>::kind;
        if constexpr (detail::FieldTraits<E>::kind == FieldKind::Component) {
            using C = typename detail::FieldTraits<E>::component;
            f.component_type = std::type_index(typeid(C));
            if constexpr (requires { C::kKind; }) f.component_kind = C::kKind;
            f.has_component = [](GameObject& o) {
                return detail::has_component_of(o,
                                                [](Component& c) { return dynamic_cast<C*>(&c) != nullptr; });
            };
        }
    }
};

}  // namespace gb
