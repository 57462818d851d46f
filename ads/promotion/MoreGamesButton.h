#pragma once
// The "more games" button: opens the promotion panel over the scene (a copy
// of the panel template). The panel itself closes by its close button or the
// back key, and every link on it waits behind the parental gate.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class MoreGamesButton : public gb::Script {
public:
    gb::Ref<gb::GameObject> panel;  // the promotion panel's template

    static void describe(gb::Describe<MoreGamesButton>& d) {
        d.field("panel", &MoreGamesButton::panel).method("Open", &MoreGamesButton::Open);
    }

    void Open();
};
