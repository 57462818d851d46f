#pragma once
// Small scripts that the flow fixtures use to reach and observe the game's.
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"

namespace flow_test {

// Holds a reference to a template, the way menu scripts will hold the loader.
class TemplateRef : public gb::Script {
public:
    gb::Ref<gb::GameObject> templ;
    static void describe(gb::Describe<TemplateRef>& d) { d.field("templ", &TemplateRef::templ); }
};

// Counts how often its object was shown.
class ShowCounter : public gb::Script {
public:
    int shown = 0;
    static void describe(gb::Describe<ShowCounter>&) {}
    void on_shown() override { ++shown; }
};

void register_test_scripts(gb::ScriptRegistry& r);

}  // namespace flow_test
