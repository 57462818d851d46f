#pragma once
// A UI button: a click (press and release inside) calls a method by name on
// a script of the target object, with an optional int argument.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace gb {

class GameObject;
class Script;

class Button : public ComponentOf<Button> {
public:
    static constexpr const char* kKind = "Button";
    const char* kind() const override { return kKind; }

    Ref<GameObject> target;
    std::string script_class;  // empty: the first script of the target that binds `method`
    std::string method;
    int arg = 0;
    bool has_arg = false;
    bool interactable = true;

    // The script the click goes to, or nullptr when the target or method is gone.
    Script* receiver() const;
    // Calls the bound method; false when nothing received it.
    bool click();
};

}  // namespace gb
