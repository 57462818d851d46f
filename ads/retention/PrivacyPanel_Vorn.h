#pragma once
// The privacy notice card for grown-ups, on its own object: it stays away
// once accepted ("PrivacyPolicy" = 1). Its link opens the configured privacy
// policy behind the parental gate (the button is hidden when none is set).
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class PrivacyPanel_Vorn : public gb::Script {
public:
    gb::Ref<gb::GameObject> gate;  // the parental gate template

    static void describe(gb::Describe<PrivacyPanel_Vorn>& d) {
        d.field("gate", &PrivacyPanel_Vorn::gate)
            .method("VisitWebsite", &PrivacyPanel_Vorn::VisitWebsite)
            .method("AcceptOurPrivacyPolicy", &PrivacyPanel_Vorn::AcceptOurPrivacyPolicy);
    }

    void on_start() override;
    void VisitWebsite();
    // Remembered, and the card goes.
    void AcceptOurPrivacyPolicy();
};
