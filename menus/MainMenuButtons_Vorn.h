#pragma once
// The main menu's panels: the consent panel until it is accepted, and the
// back key, which closes an open panel or else opens the exit panel (or the
// rate panel while "rateus" is 0). "rateus" becomes 1 once the rate panel has
// been answered or closed, so the next back key offers the way out. Failures here are handed to the error
// reporter with "function not set" and the menu carries on.
#include <exception>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class MainMenuButtons_Vorn : public gb::Script {
public:
    static constexpr const char* kFailureNote = "function not set";

    gb::Ref<gb::GameObject> ExistPanel;  // exit panel
    gb::Ref<gb::GameObject> RateUs;      // rate panel
    gb::Ref<gb::GameObject> GDPRPanel;   // consent panel
    gb::Ref<gb::GameObject> gate;        // the parental gate template, in front of every link out
    bool ispanel = false;                // a panel is open

    static void describe(gb::Describe<MainMenuButtons_Vorn>& d) {
        d.field("ExistPanel", &MainMenuButtons_Vorn::ExistPanel)
            .field("RateUs", &MainMenuButtons_Vorn::RateUs)
            .field("GDPRPanel", &MainMenuButtons_Vorn::GDPRPanel)
            .field("ispanel", &MainMenuButtons_Vorn::ispanel)
            .field("gate", &MainMenuButtons_Vorn::gate)
            .method("ClosePanel", &MainMenuButtons_Vorn::ClosePanel)
            .method("CloseGDPRPanel", &MainMenuButtons_Vorn::CloseGDPRPanel)
            .method("ExitApplication", &MainMenuButtons_Vorn::ExitApplication)
            .method("MoreGames", &MainMenuButtons_Vorn::MoreGames)
            .method("RateUsLink", &MainMenuButtons_Vorn::RateUsLink)
            .method("PrivacyPolicyLink", &MainMenuButtons_Vorn::PrivacyPolicyLink);
    }

    void on_start() override;
    void on_frame() override;
    bool handles_back_key() const override { return true; }

    // Hides the rate and exit panels (not the consent panel).
    void ClosePanel();
    // The consent was given: remembered, and the panel goes (no panel is open then).
    void CloseGDPRPanel();
    void ExitApplication();
    // The links open behind the parental gate.
    void MoreGames();
    void RateUsLink();
    void PrivacyPolicyLink();

private:
    void report(const std::exception& e);
    bool panel_open() const;
    // Another shown script (the parental gate) answers the back key now.
    bool other_script_takes_back_key() const;
};
