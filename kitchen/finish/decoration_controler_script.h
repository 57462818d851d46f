#pragma once
// The controller of the "decoration_cake" scene. The home buttons read its
// ad-caller object, so the class is declared here with those members; the
// controller's own behaviour is added to this class in kitchen/finish/.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class decoration_controler_script : public gb::Script {
public:
    // The controller of the running decoration scene; empty once it is gone.
    static inline gb::Ref<decoration_controler_script> inst;

    // Showing this object asks for an interstitial ad.
    gb::Ref<gb::GameObject> Ads_caller;
};
