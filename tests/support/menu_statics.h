#pragma once
// The main menu's run-wide values back at a fresh start, so that one test's
// play never leaks into the next one in the same process.
#include "core/GameManager.h"
#include "core/ParentalGate.h"
#include "core/PlayTimeKeeper.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"

namespace gb::test {

inline void reset_menu_statics() {
    mainMenuScript::Mode = 0;
    mainMenuScript::level_played_count_baby = 0;
    mainMenuScript::level_played_count_nob = 0;
    cakeMainMenu::ins.reset();
    GameManager::Instance().levelNo = 0;
    ParentalGate::closed_until = 0;
    PlayTimeKeeper::Instance.reset();
    PlayTimeKeeper::played_seconds = 0;
}

}  // namespace gb::test
