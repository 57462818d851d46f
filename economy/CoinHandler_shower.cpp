// The level-complete coin shower of CoinHandler and its earned-coin counter.
#include <algorithm>

#include "core/GameManager.h"
#include "core/named_objects.h"
#include "core/scene_names.h"
#include "economy/CoinHandler.h"
#include "economy/CoinMethod.h"
#include "economy/PopUpHandler.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

constexpr int kFewestCoins = 5;
constexpr int kMostCoins = 7;
constexpr double kCoinGap = 0.1;
constexpr double kDropSeconds = 0.7;
// How far above its slot a big coin starts its drop, in the slot's units.
constexpr float kDropHeight = 700;
constexpr const char* kCountSound = "CountCoinSnd";
constexpr double kCountStart = 1.0;
constexpr double kCountStep = 0.1;
constexpr double kPulseSeconds = 0.5;
// The next button never comes sooner than this after the counter opened.
constexpr double kNextNotBefore = 2.0;

}  // namespace

void CoinHandler::StartLevelCompleteCoin() {
    start_sequence(ShowLevelCompleteCoin());
}

gb::Task CoinHandler::ShowLevelCompleteCoin() {
    gb::Random& random = world().random();
    auto& order = _PositionIndexHolder;
    for (size_t i = 0; i < order.size(); ++i)
        std::swap(order[i], order[static_cast<size_t>(random.range(static_cast<int>(i), static_cast<int>(order.size())))]);
    // Only slots that exist count, so every coin of the shower can be tapped
    // and the last one always opens the counter.
    std::vector<gb::Ref<gb::GameObject>> slots;
    for (int index : order)
        if (index >= 0 && static_cast<size_t>(index) < _LevelCompleteCoinPos.size() &&
            _LevelCompleteCoinPos[static_cast<size_t>(index)] &&
            std::find(slots.begin(), slots.end(), _LevelCompleteCoinPos[static_cast<size_t>(index)]) == slots.end())
            slots.push_back(_LevelCompleteCoinPos[static_cast<size_t>(index)]);
    _CoinRange = std::min(random.range(kFewestCoins, kMostCoins + 1), static_cast<int>(slots.size()));
    _CountStar = 0;  // every shower counts its own coins
    doubled_ = false;
    for (int i = 0; i < _CoinRange; ++i) {
        gb::GameObject* prefab = _LevelCompleteCoinPrefeb.get();
        gb::GameObject* slot = slots[static_cast<size_t>(i)].get();
        if (!prefab || !slot) co_return;
        gb::GameObject& copy = world().instantiate(*prefab, _CoinParent.get());
        copy.set_active(true);
        const gb::Vec3 at = slot->world_position();
        copy.set_world_position({at.x, at.y + kDropHeight, at.z});
        gb::Ref<gb::GameObject> coin = copy.ref();
        co_await gb::wait(kCoinGap);
        if (!coin || !(slot = slots[static_cast<size_t>(i)].get())) continue;
        gb::tween::move_y(*coin, slot->world_position().y, kDropSeconds).ease(gb::Ease::Linear);
        if (gb::GameObject* face = coin->child(0))
            if (auto* method = face->get<CoinMethod>()) method->invoke("AssignEffect", kDropSeconds);
    }
}

void CoinHandler::GenerateCoinForBigCoin(gb::GameObject& _Pos) {
    ++_CountStar;
    // The coin flight counts the coin in the scene's tally as it starts;
    // nothing else adds to it, so the counter shows what was earned.
    GenerateCoin_Star(_Pos);
    if (_CountStar == _CoinRange)
        if (PopUpHandler* popups = PopUpHandler::Instance.get()) popups->ActiveLevelComplete_CoinCounterPopUp();
}

void CoinHandler::EarnCoinPopUp() {
    start_sequence(AddCoinEffectInCoinPopUp());
}

gb::Task CoinHandler::AddCoinEffectInCoinPopUp() {
    co_await gb::wait(kCountStart);
    const int earned = GameManager::Instance()._TotalEarnCoin;
    if (auto* s = named_component<gb::SoundSource>(world(), kCountSound)) s->play();
    for (int k = 1; k <= earned; ++k) {
        if (gb::Text* text = _EarnCoinText.get()) text->text = std::to_string(k);
        co_await gb::wait(kCountStep);
    }
    if (auto* s = named_component<gb::SoundSource>(world(), kCountSound)) s->stop();
    if (gb::Text* text = _EarnCoinText.get())
        gb::tween::scale(text->game_object(), gb::Vec2{1.2f, 1.2f}, kPulseSeconds).ease(gb::Ease::Linear);
    co_await gb::wait(kPulseSeconds);
    const double so_far = kCountStart + earned * kCountStep + kPulseSeconds;
    if (so_far < kNextNotBefore) co_await gb::wait(kNextNotBefore - so_far);
    if (gb::Text* text = _EarnCoinText.get())
        gb::tween::scale(text->game_object(), gb::Vec2{1, 1}, kPulseSeconds).ease(gb::Ease::Linear);
    if (PopUpHandler* popups = PopUpHandler::Instance.get())
        if (gb::GameObject* next = popups->_NextBtn.get()) {
            next->set_active(true);
            gb::tween::scale(*next, gb::Vec2{1, 1}, kPulseSeconds).ease(gb::Ease::Linear);
        }
}

void CoinHandler::DoubleTheEarnCoin() {
    if (doubled_) return;
    doubled_ = true;
    AddSimpleCoin(GameManager::Instance()._TotalEarnCoin);
}

void CoinHandler::OnClickNextBtn() {
    world().scenes().load(scene::SplashScene);
}
