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

enum class FieldKind { Int, Float, Bool, String, Asset, Sound, Object, Component, Vec3, Color, Record };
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
    // On the field's script (top-level fields other than records).
    std::function<void(Script&, const FieldValue&)> set;
    std::function<FieldValue(const Script&)> get;
    // On the owner behind a void pointer: the Script* for top-level fields, the
    // record for fields inside a record.
    std::function<void(void*, const FieldValue&)> set_raw;
    std::function<FieldValue(const void*)> get_raw;
    // Records: their fields, and the record (or list element) inside an owner.
    std::vector<FieldInfo> sub;
    std::function<void*(void* owner, size_t index, size_t count)> element;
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

template <class R>
class Records;

// A plain record (a struct inside a script, or a list of them) that scene data
// fills field by field: it has `static void describe(gb::Records<R>& d)`.
template <class R>
concept DescribedRecord = requires(Records<R>& d) { R::describe(d); };

namespace detail {

template <class M>
struct ElementOf {
    using type = M;
};
template <class T>
struct ElementOf<std::vector<T>> {
    using type = T;
};

template <class E>
void init_kind(FieldInfo& f) {
    f.kind = FieldTraits<E>::kind;
    if constexpr (FieldTraits<E>::kind == FieldKind::Component) {
        using C = typename FieldTraits<E>::component;
        f.component_type = std::type_index(typeid(C));
        if constexpr (requires { C::kKind; }) f.component_kind = C::kKind;
        f.has_component = [](GameObject& o) {
            return has_component_of(o, [](Component& c) { return dynamic_cast<C*>(&c) != nullptr; });
        };
    }
}

// The field `member` of an owner that `owner_of` finds behind a void pointer
// (a script for top-level fields, a record for the fields inside one).
template <class O, class M, class Cast>
FieldInfo make_field(const char* name, M O::*member, Cast owner_of) {
    FieldInfo f;
    f.name = name;
    using Traits = IsVector<M>;
    using E = typename ElementOf<M>::type;
    f.list = Traits::value;
    if constexpr (DescribedRecord<E>) {
        f.kind = FieldKind::Record;
        Records<E> sub;
        E::describe(sub);
        f.sub = std::move(sub.fields);
        // A list takes the length the data gives it; index SIZE_MAX only sizes it.
        f.element = [member, owner_of](void* owner, size_t index, size_t count) -> void* {
            auto& m = owner_of(owner)->*member;
            if constexpr (Traits::value) {
                if (m.size() != count) m.resize(count);
                return index < m.size() ? static_cast<void*>(&m[index]) : nullptr;
            } else {
                (void)index, (void)count;
                return static_cast<void*>(&m);
            }
        };
    } else {
        init_kind<E>(f);
        f.set_raw = [member, owner_of](void* owner, const FieldValue& v) {
            auto& dst = owner_of(owner)->*member;
            if constexpr (Traits::value) {
                dst.clear();
                for (auto& item : v.items) dst.push_back(from_scalar<E>(item));
            } else if (!v.items.empty()) {
                dst = from_scalar<E>(v.items.front());
            }
        };
        f.get_raw = [member, owner_of](const void* owner) {
            const auto& src = owner_of(const_cast<void*>(owner))->*member;
            FieldValue v;
            if constexpr (Traits::value) {
                for (const auto& e : src) v.items.push_back(to_scalar<E>(e));
            } else {
                v.items.push_back(to_scalar<E>(src));
            }
            return v;
        };
    }
    return f;
}

}  // namespace detail

template <class R>
class Records {
public:
    std::vector<FieldInfo> fields;
    template <class M>
    Records& field(const char* name, M R::*member) {
        fields.push_back(detail::make_field(name, member, [](void* p) { return static_cast<R*>(p); }));
        return *this;
    }
};

// Collects the fields and methods of script class T.
class DescribeBase {
public:
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

template <class T>
class Describe : public DescribeBase {
public:
    // Top-level fields reach their script as a Script* behind the void pointer.
    template <class M>
    Describe& field(const char* name, M T::*member) {
        FieldInfo f = detail::make_field(name, member,
                                         [](void* p) { return static_cast<T*>(static_cast<Script*>(p)); });
        if (f.kind != FieldKind::Record) {
            f.set = [raw = f.set_raw](Script& s, const FieldValue& v) { raw(static_cast<void*>(&s), v); };
            f.get = [raw = f.get_raw](const Script& s) {
                return raw(static_cast<const void*>(&s));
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

};

}  // namespace gb
