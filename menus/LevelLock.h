#pragma once
// A coin lock on a level button or a menu-dish button. The lock object is a
// child of the button; its own name is its store key (0 locked, 1 bought), so
// lock names are unique across the game. While locked the parent's button is
// off and a tap on the lock opens the scene's shared unlock pop-up.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class LevelLock : public gb::Script {
public:
    // Played when a lock is bought, where the scene has it.
    static constexpr const char* kOpenSound = "LockOpenSnd";

    int _CoinToUnlock = 100;
    int ref_value = 0;    // dish number, from 1
    int check_value = 0;  // dish kind: 1 without face, 2 with face
    // Taken from the scene's unlock pop-up on start.
    gb::Ref<gb::GameObject> _PopUp;
    gb::Ref<gb::Text> _PopUpText;

    static void describe(gb::Describe<LevelLock>& d) {
        d.field("_CoinToUnlock", &LevelLock::_CoinToUnlock)
            .field("ref_value", &LevelLock::ref_value)
            .field("check_value", &LevelLock::check_value)
            .method("OnClick_Lock", &LevelLock::OnClick_Lock)
            .method("ClosePopUp", &LevelLock::ClosePopUp)
            .method("OpenPopUp", &LevelLock::OpenPopUp)
            .method("OpenPopUp_Withou_shape", &LevelLock::OpenPopUp_Withou_shape);
    }

    void on_start() override;

    void SetLock();
    // The pop-up's buy button: pays and opens, or sends the child to the shop.
    void OnClick_Lock();
    void ClosePopUp();
    // The lock on a menu dish: remembers the dish, then opens the pop-up.
    void OpenPopUp();
    // The lock on a level.
    void OpenPopUp_Withou_shape();

    bool bought() const;
    // Opens the parent without a price (the ladder's progress reached it).
    void open();

private:
    void take_popup();
    void show_popup();
    void set_parent_button(bool on) const;
    bool opened_ = false;
};
