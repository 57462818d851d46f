#pragma once
// The close button of a panel that grows into view (the order reminder's
// "Your order" panel): a tap stops the panel's growing and shuts it at once,
// so the child need not find the small button that opened it again. The
// button's own sound source, if it has one, answers the tap. While the panel
// is open the back key closes it too (and goes no further that frame).
#include <cstdint>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class panel_close_button : public gb::Script {
public:
    gb::Ref<gb::GameObject> panel;

    static void describe(gb::Describe<panel_close_button>& d) {
        d.field("panel", &panel_close_button::panel).method("Close", &panel_close_button::Close);
    }

    void on_frame() override;
    bool handles_back_key() const override;

    void Close();

private:
    bool panel_open() const;
    uint64_t closed_by_back_at_ = 0;  // frame number; 0: never
};
