#pragma once
// The exit prompt: the device back key shows and hides it; Yes leaves the app.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class exit_script : public gb::Script {
public:
    gb::Ref<gb::GameObject> exitpop;

    static void describe(gb::Describe<exit_script>& d) {
        d.field("exitpop", &exit_script::exitpop)
            .method("No", &exit_script::No)
            .method("Yes", &exit_script::Yes);
    }

    void on_frame() override;
    bool handles_back_key() const override { return true; }
    void No();
    void Yes();
};
