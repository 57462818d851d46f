#include "economy/UnlockLevelWithCoin.h"

#include "menus/LevelLock.h"
#include "platform/engine/button.h"

void UnlockLevelWithCoin::on_created() {
    _inst = gb::Ref<UnlockLevelWithCoin>(std::static_pointer_cast<UnlockLevelWithCoin>(shared_from_this()));
}

void UnlockLevelWithCoin::SetBtn(gb::GameObject& _FunClass) {
    gb::Ref<LevelLock> lock = _FunClass.get_ref<LevelLock>();
    if (!lock) return;
    _LevelL = lock;
    gb::GameObject* ok = _OkBtn.get();
    if (!ok) return;
    // Rebinding in place leaves no moment without an OK button; the old
    // binding is gone at once, so a stale lock can never be paid.
    gb::Button* button = ok->get<gb::Button>();
    if (!button) button = &ok->add<gb::Button>();
    button->target = _FunClass.ref();
    button->script_class = "LevelLock";
    button->method = "OnClick_Lock";
    button->has_arg = false;
    button->interactable = true;
}

void UnlockLevelWithCoin::ClosePopUp() {
    if (gb::GameObject* p = _PopUp.get()) p->set_active(false);
}
