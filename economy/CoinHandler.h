#pragma once
// The coin wallet of a scene with a coin bar. Every coin change of the game
// goes through the live handler of the running scene:
//
//   if (CoinHandler* coins = CoinHandler::Instance.get()) coins->AddSimpleCoin(5);
//
// The balance lives in the store under "TotalCoin" and is written in one
// store write per operation, so a change is either all there or not there at
// all, whenever the game is stopped. The balance stays within 0..kMaxCoins:
// the same cap holds for paying at once and for the counted-up coin flights.
//
// A coin flight copies `_CoinPrefeb` from a tapped object to the coin icon;
// the coin counts on arrival. The skill star flies beside it to `_StarBar`
// and hands its arrival to the skill bar ("FillSkillBar", when the scene's
// handler has one).
#include <string_view>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

namespace gb {
class Store;
}

class CoinHandler : public gb::Script {
public:
    // The balance never goes above this, however the coins come.
    static constexpr int kMaxCoins = 999999;

    static constexpr const char* kCountSound = "CountCoinSnd1";  // paid or spent at once
    static constexpr const char* kTickSound = "COINSOUND";       // each coin counted up
    static constexpr const char* kDropSound = "DropCoinSnd";     // a flight starts
    static constexpr const char* kBarParticle = "CoinBarParticle";

    static constexpr float kPulseScale = 1.2f;
    static constexpr double kPulseSeconds = 0.5;
    static constexpr double kCountStep = 0.05;
    static constexpr double kFlightMove = 1.0;
    static constexpr double kStarJump = 1.5;
    static constexpr double kSoundAfter = 0.2;
    static constexpr double kShrinkAfter = 0.8;
    static constexpr double kShrinkSeconds = 0.7;
    static constexpr float kSpinDegrees = 90;
    static constexpr double kArrivalPause = 0.5;
    static constexpr int kFadeSteps = 10;
    static constexpr double kFadeStep = 0.1;
    static constexpr double kCoinRemoveDelay = 0.5;
    static constexpr double kStarRemoveDelay = 0.4;
    static constexpr double kTestCoinGap = 0.3;

    // The live handler of the running scene; empty where the scene has none.
    static inline gb::Ref<CoinHandler> Instance;

    gb::Ref<gb::GameObject> _CoinPrefeb;  // the flying coin: a UI image with its own sound
    gb::Ref<gb::GameObject> _CoinParent;  // where flying coins are made (at the canvas origin)
    gb::Ref<gb::GameObject> _CoinBar;     // the coin icon the coins fly to
    gb::Ref<gb::GameObject> _StarPrefeb;
    gb::Ref<gb::GameObject> _StarParent;
    gb::Ref<gb::GameObject> _StarBar;
    gb::Ref<gb::Text> _CoinText;  // the balance counter
    // A second counter of the same balance, for a panel that covers the coin
    // bar (the achievement panel); optional.
    gb::Ref<gb::Text> _PanelCoinText;
    // Size a flying coin shrinks to as it reaches the bar; always positive, so
    // a coin stays visible and the right way round wherever the bar stands.
    float _CoinArrivalScale = 0.6f;

    // The coin shop's three piles, their shadows and shines.
    std::vector<gb::Ref<gb::GameObject>> _CoinPack1;
    std::vector<gb::Ref<gb::GameObject>> _CoinPack2;
    std::vector<gb::Ref<gb::GameObject>> _CoinPack3;
    std::vector<gb::Ref<gb::GameObject>> _CoinShado;
    std::vector<gb::Ref<gb::GameObject>> _CoinShine1;
    std::vector<gb::Ref<gb::GameObject>> _CoinShine2;
    std::vector<gb::Ref<gb::GameObject>> _CoinShine3;
    gb::Ref<gb::GameObject> _WatchVideoOpenPop_Btn;
    gb::Ref<gb::GameObject> _WatchVideoClosePop_Btn;

    static void describe(gb::Describe<CoinHandler>& d) {
        d.field("_CoinPrefeb", &CoinHandler::_CoinPrefeb)
            .field("_CoinParent", &CoinHandler::_CoinParent)
            .field("_CoinBar", &CoinHandler::_CoinBar)
            .field("_StarPrefeb", &CoinHandler::_StarPrefeb)
            .field("_StarParent", &CoinHandler::_StarParent)
            .field("_StarBar", &CoinHandler::_StarBar)
            .field("_CoinText", &CoinHandler::_CoinText)
            .field("_PanelCoinText", &CoinHandler::_PanelCoinText)
            .field("_CoinArrivalScale", &CoinHandler::_CoinArrivalScale)
            .field("_CoinPack1", &CoinHandler::_CoinPack1)
            .field("_CoinPack2", &CoinHandler::_CoinPack2)
            .field("_CoinPack3", &CoinHandler::_CoinPack3)
            .field("_CoinShado", &CoinHandler::_CoinShado)
            .field("_CoinShine1", &CoinHandler::_CoinShine1)
            .field("_CoinShine2", &CoinHandler::_CoinShine2)
            .field("_CoinShine3", &CoinHandler::_CoinShine3)
            .field("_WatchVideoOpenPop_Btn", &CoinHandler::_WatchVideoOpenPop_Btn)
            .field("_WatchVideoClosePop_Btn", &CoinHandler::_WatchVideoClosePop_Btn)
            .method("AddSimpleCoin", &CoinHandler::AddSimpleCoin)
            .method("DetectCoin", &CoinHandler::DetectCoin)
            .method("AddCoinEffect", &CoinHandler::AddCoinEffect)
            .method("TestCoinsSet", &CoinHandler::TestCoinsSet)
            .method("StartCoinEffect", &CoinHandler::StartCoinEffect)
            .method("ResetCoin", &CoinHandler::ResetCoin);
    }

    void on_start() override;

    // The stored balance (0 when none is stored yet).
    static int Balance(gb::Store& store);
    // Completes a ChangeAndMark that was under way when the game stopped; every
    // wallet does this as it starts, before showing the balance.
    static void FinishInterruptedChange(gb::Store& store);

    // Pays `_Amount` at once (up to the cap) and pulses the counter.
    void AddSimpleCoin(int _Amount);
    // Spends `_Amount` at once and pulses the counter. Callers compare the
    // balance with the price first; a spend the balance cannot cover (or a
    // negative one) changes nothing.
    void DetectCoin(int _Amount);
    // Spends the price when the balance covers it; otherwise changes nothing
    // and opens the scene's coin shop. True when paid.
    bool Spend(int price);
    // Changes the balance by `delta` (a reward paid, a price spent) and stores
    // 1 under `mark_key` (claimed, unlocked) as one step: stopped at any
    // moment, either both are done or neither is. False, changing nothing,
    // when the balance cannot cover a spend. Counts and pulses as above.
    bool ChangeAndMark(int delta, std::string_view mark_key);

    // Stores the whole amount at once, then counts the counter up coin by
    // coin. Nothing happens once the balance is at the cap.
    gb::Task AddCoinEffect(int _AddCoin);

    // Flights from `from`'s place: a coin (+1 on arrival, +1 to the scene's
    // tally at once), a skill star, or both.
    void GenerateCoin(gb::GameObject& from);
    void GenerateStar(gb::GameObject& from);
    void GenerateCoin_Star(gb::GameObject& from);
    // Two coin flights from the handler's own object, 0.3 s apart.
    gb::Task TestCoinsSet();

    // The coin shop's piles appear one by one, pile 3 first; its close button
    // waits until the last one is there.
    gb::Task StartCoinEffect();
    // Empties the piles again for the next opening; a reveal still under way stops.
    gb::Task ResetCoin();
    // Starts StartCoinEffect, remembered so that ResetCoin can stop it.
    void RevealShopPiles();

private:
    void stop_reveals();
    std::vector<int> reveals_;  // sequences of the shop's reveal under way

    enum class Flight { Coin, Star };
    gb::Task flight(Flight kind, gb::Vec3 from);
    gb::Task reveal_pile(int pile);
    // Writes the new balance, shows it, plays the count sound and pulses.
    void set_balance(int balance);
    void show_balance(int balance);
    void pulse_counter();
    void play(std::string_view sound) const;
    void set_button(const gb::Ref<gb::GameObject>& obj, bool interactable) const;
    const std::vector<gb::Ref<gb::GameObject>>& pile(int n) const;
    const std::vector<gb::Ref<gb::GameObject>>& shines(int n) const;
};
