#pragma once
// The cookies creaming screen's controller: only its next handler has work,
// going on to the cookies decoration.
#include "platform/engine/describe.h"
#include "platform/engine/script.h"

class cookies_creaming_MN : public gb::Script {
public:
    static void describe(gb::Describe<cookies_creaming_MN>& d) {
        d.method("Next_func", &cookies_creaming_MN::Next_func);
    }
    void Next_func();
};
