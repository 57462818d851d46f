#pragma once
// The plain twin of MainMenu's scene end: "next" bounces in and the two task
// sounds play.
#include "platform/engine/script.h"

class scenefinish : public gb::Script {
public:
    static void describe(gb::Describe<scenefinish>& d) { d.method("endscene", &scenefinish::endscene); }

    void endscene();
};
