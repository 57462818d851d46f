#pragma once
// Puts the ad service (a kept object, `service` names its template) into the
// run if it is not there yet, so a run that starts at any scene holding a
// starter has it. A second start finds it there and does nothing.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class AdServiceStarter : public gb::Script {
public:
    gb::Ref<gb::GameObject> service;

    static void describe(gb::Describe<AdServiceStarter>& d) {
        d.field("service", &AdServiceStarter::service);
    }

    void on_created() override;
};
