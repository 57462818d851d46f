#pragma once
// The close button of the order reminder panel: the panel shuts at once, the
// idle hand may come back, and the reminder button shows again.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class hint_off : public gb::Script {
public:
    // Empty: the kept order controller's hint panel.
    gb::Ref<gb::GameObject> order_hint;
    // Empty: the running scene's reminder button (hint_script), if any.
    gb::Ref<gb::GameObject> panle_btn;

    static void describe(gb::Describe<hint_off>& d) {
        d.field("order_hint", &hint_off::order_hint)
            .field("panle_btn", &hint_off::panle_btn)
            .method("Hint_off", &hint_off::Hint_off);
    }

    void Hint_off();
};
