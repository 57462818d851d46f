#pragma once
// The first scene: shows the splash for 3 s while the main menu loads in the
// background, then opens it.
#include <memory>

#include "platform/engine/scenes.h"
#include "platform/engine/script.h"

class SplashScreenSCript : public gb::Script {
public:
    static constexpr double kSplashSeconds = 3.0;

    static void describe(gb::Describe<SplashScreenSCript>&) {}

    void on_start() override;

private:
    gb::Task show_then_menu();

    std::shared_ptr<gb::AsyncLoad> menu_;
};
