#pragma once
// A plain record of an unlock pop-up's price text and OK button, for scenes
// that keep several pop-ups; it does nothing by itself.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class UnlLockPopUpObject : public gb::Script {
public:
    gb::Ref<gb::Text> _CoinText;
    gb::Ref<gb::GameObject> _OkBtn;

    static void describe(gb::Describe<UnlLockPopUpObject>& d) {
        d.field("_CoinText", &UnlLockPopUpObject::_CoinText).field("_OkBtn", &UnlLockPopUpObject::_OkBtn);
    }
};
