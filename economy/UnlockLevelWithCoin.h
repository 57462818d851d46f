#pragma once
// The shared unlock-with-coins pop-up of a scene's coin locks. Each lock that
// opens it rebinds its OK button to itself, so OK always pays for the lock
// the child tapped last and never for an earlier one.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class LevelLock;

class UnlockLevelWithCoin : public gb::Script {
public:
    // The live pop-up of the running scene; empty where the scene has none.
    static inline gb::Ref<UnlockLevelWithCoin> _inst;

    gb::Ref<gb::GameObject> _PopUp;
    gb::Ref<gb::Text> _CoinText;  // the price, written by the lock that opens it
    gb::Ref<gb::GameObject> _OkBtn;
    gb::Ref<gb::GameObject> _ReturnBtn;
    gb::Ref<LevelLock> _LevelL;  // the lock OK acts on

    static void describe(gb::Describe<UnlockLevelWithCoin>& d) {
        d.field("_PopUp", &UnlockLevelWithCoin::_PopUp)
            .field("_CoinText", &UnlockLevelWithCoin::_CoinText)
            .field("_OkBtn", &UnlockLevelWithCoin::_OkBtn)
            .field("_ReturnBtn", &UnlockLevelWithCoin::_ReturnBtn)
            .method("ClosePopUp", &UnlockLevelWithCoin::ClosePopUp);
    }

    // Published on creation, before any lock's scene start asks for it.
    void on_created() override;

    // OK now pays for the lock on `_FunClass` (skipped when it carries none).
    void SetBtn(gb::GameObject& _FunClass);
    void ClosePopUp();
};
