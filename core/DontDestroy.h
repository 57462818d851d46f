#pragma once
// Keeps its object across scene loads. Carried by the objects that outlive
// their scene ("OrderControler", "Menu_selection", "tray_with_order"); they
// stay until something destroys them by name.
#include "platform/engine/script.h"

class DontDestroy : public gb::Script {
public:
    static void describe(gb::Describe<DontDestroy>&) {}

    void on_start() override;
};
