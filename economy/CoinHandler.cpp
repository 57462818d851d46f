/*
 * Keeps the coin balance in the persistent store and animates its changes. The store is the only
 * place the balance is held; the two counter texts are refreshed from it or from the value just
 * written. A flying coin pays in through AddCoinEffect when it arrives, while a star goes to the
 * skill bar's handler. The shop's coin piles appear in timed sequences whose ids are kept in
 * reveals_, so that a reset or a new reveal can stop them.
 */
#include "economy/CoinHandler.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "achievements/AchievementUpdater.h"
#include "achievements/achievement_keys.h"
#include "core/GameManager.h"
#include "core/named_objects.h"
#include "core/persistent_keys.h"
#include "economy/PopUpHandler.h"
#include "economy/hop_height.h"
#include "platform/engine/animation.h"
#include "platform/engine/button.h"
#include "platform/engine/particles.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

// The shadow sizes of piles 1, 2 and 3 when shown.
constexpr float kShadowScale[3] = {1.0f, 0.743497f, 0.89f};
// Coins of a pile after which shine 0, 1 and 2 start sparkling.
constexpr size_t kShineAfterCoin[3] = {2, 4, 5};
constexpr double kFirstPileAfter = 0.5;
constexpr double kSecondPileAfter = 0.4;
constexpr double kThirdPileAfter = 0.3;
constexpr double kShadowGrow = 0.3;
constexpr double kCoinAppears = 0.1;
constexpr double kResetAfter = 0.01;

// Takes 64 bits so that callers can add two ints without overflow before the limits are applied.
int clamp_coins(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, CoinHandler::kMaxCoins));
}

}  // namespace

void CoinHandler::on_start() {
    gb::Store& store = world().store();
    if (!store.has_key(keys::TotalCoin)) store.set_int(keys::TotalCoin, 0);
    // Comes before the balance is shown, so a change that was cut off earlier is already part of
    // it.
    FinishInterruptedChange(store);
    Instance = gb::Ref<CoinHandler>(std::static_pointer_cast<CoinHandler>(shared_from_this()));
    show_balance(Balance(store));
    // Starts the count of coins launched anew; flight raises it.
    GameManager::Instance()._TotalEarnCoin = 0;
}

int CoinHandler::Balance(gb::Store& store) {
    return store.get_int(keys::TotalCoin);
}

void CoinHandler::AddSimpleCoin(int _Amount) {
    if (_Amount < 0) return;
    set_balance(clamp_coins(int64_t{Balance(world().store())} + _Amount));
}

// An amount above the balance is ignored without a sign to the caller: with 30 coins, taking 50
// leaves 30. Spend checks the price first and reports the outcome.
void CoinHandler::DetectCoin(int _Amount) {
    const int balance = Balance(world().store());
    if (_Amount < 0 || _Amount > balance) return;
    set_balance(balance - _Amount);
}

bool CoinHandler::Spend(int price) {
    if (price >= 0 && price <= Balance(world().store())) {
        DetectCoin(price);
        return true;
    }
    if (PopUpHandler* shop = PopUpHandler::Instance.get()) shop->OpenCoinShopPopUp();
    return false;
}

// The note names the mark and the balance to reach; written first and
// removed last, so whatever of the step a stop cut off can be done again.
void CoinHandler::FinishInterruptedChange(gb::Store& store) {
    if (!store.has_key(keys::coinJournal)) return;
    const std::string note = store.get_string(keys::coinJournal);
    // The note is the mark's key, a line break and the target balance. Splitting at the last break
    // keeps the key whole even if it contains a break itself.
    const auto cut = note.rfind('\n');
    int balance = 0;
    if (cut != std::string::npos && cut > 0) {
        const char* digits = note.data() + cut + 1;
        const auto [end, ec] = std::from_chars(digits, note.data() + note.size(), balance);
        // The number must run to the very end of the note. Something like "120x" changes neither
        // the coins nor the mark, and the note is still removed below.
        if (ec == std::errc() && end == note.data() + note.size()) {
            // Writes the balance to reach, not a difference, so repeating it does no harm: 100
            // coins plus 20 is noted as 120 and ends at 120 however often this runs.
            store.set_int(keys::TotalCoin, clamp_coins(balance));
            store.set_int(note.substr(0, cut), 1);
        }
    }
    store.remove(keys::coinJournal);
}

// Changes the balance and sets the mark as one step: if the game stops between the two writes, the
// note left behind lets the next on_start complete both. Returns false with nothing changed for an
// empty key or a cost above the balance. Whether the mark is already set is for the caller to
// check, as a second call changes the balance again.
bool CoinHandler::ChangeAndMark(int delta, std::string_view mark_key) {
    gb::Store& store = world().store();
    const int balance = Balance(store);
    // Widened before the sign is turned, because the lowest int has no positive counterpart. With
    // 50 coins, a delta of -50 passes and leaves 0, while -51 is refused.
    if (mark_key.empty() || (delta < 0 && -int64_t{delta} > balance)) return false;
    const int after = clamp_coins(int64_t{balance} + delta);
    store.set_string(keys::coinJournal, std::string(mark_key) + "\n" + std::to_string(after));
    play(kCountSound);
    store.set_int(keys::TotalCoin, after);
    store.set_int(mark_key, 1);
    store.remove(keys::coinJournal);
    show_balance(after);
    pulse_counter();
    return true;
}

void CoinHandler::set_balance(int balance) {
    play(kCountSound);
    world().store().set_int(keys::TotalCoin, balance);
    show_balance(balance);
    pulse_counter();
}

void CoinHandler::show_balance(int balance) {
    if (gb::Text* text = _CoinText.get()) text->text = std::to_string(balance);
    if (gb::Text* text = _PanelCoinText.get()) text->text = std::to_string(balance);
}

void CoinHandler::pulse_counter() {
    for (const gb::Ref<gb::Text>* counter : {&_CoinText, &_PanelCoinText}) {
        gb::Text* text = counter->get();
        if (!text) continue;
        gb::GameObject& o = text->game_object();
        gb::tween::scale(o, gb::Vec2{kPulseScale, kPulseScale}, kPulseSeconds).ease(gb::Ease::Linear);
        // The delay equals the length of the first tween, so the counter shrinks back only once it
        // has finished growing.
        gb::tween::scale(o, gb::Vec2{1, 1}, kPulseSeconds).ease(gb::Ease::Linear).delay(kPulseSeconds);
    }
}

void CoinHandler::play(std::string_view sound) const {
    if (auto* s = named_component<gb::SoundSource>(world(), sound)) s->play_once();
}

// Stores the new balance, then counts the display up to it: 100 plus 3 shows 101, 102 and 103, one
// step apart. A negative amount counts as 0. At the coin limit it ends at once, without sound or
// pulse.
gb::Task CoinHandler::AddCoinEffect(int _AddCoin) {
    const int before = Balance(world().store());
    if (before >= kMaxCoins) co_return;
    const int after = clamp_coins(int64_t{before} + std::max(_AddCoin, 0));
    // The whole amount is in the store before any of it is shown.
    world().store().set_int(keys::TotalCoin, after);
    for (int shown = before + 1; shown <= after; ++shown) {
        show_balance(shown);
        co_await gb::wait(kCountStep);
        play(kTickSound);
    }
    gb::Text* text = _CoinText.get();
    if (!text) co_return;
    gb::tween::scale(text->game_object(), gb::Vec2{kPulseScale, kPulseScale}, kPulseSeconds)
        .ease(gb::Ease::Linear);
    if (auto* burst = named_component<gb::ParticleEmitter>(world(), kBarParticle)) burst->play();
    co_await gb::wait(kPulseSeconds);
    // Looked up again, since the counter may have gone during the wait.
    if (gb::Text* still = _CoinText.get())
        gb::tween::scale(still->game_object(), gb::Vec2{1, 1}, kPulseSeconds).ease(gb::Ease::Linear);
}

void CoinHandler::GenerateCoin(gb::GameObject& from) {
    start_sequence(flight(Flight::Coin, from.world_position()));
}

void CoinHandler::GenerateStar(gb::GameObject& from) {
    start_sequence(flight(Flight::Star, from.world_position()));
}

void CoinHandler::GenerateCoin_Star(gb::GameObject& from) {
    GenerateCoin(from);
    GenerateStar(from);
}

gb::Task CoinHandler::TestCoinsSet() {
    GenerateCoin(game_object());
    co_await gb::wait(kTestCoinGap);
    GenerateCoin(game_object());
}

// Flies a copy of the prefab to its bar, pays on arrival, then fades the copy out. The start
// position is taken by value, so the object it came from need not outlive the flight. The copy can
// vanish during any wait, so it is checked after each one before use; if it is lost before
// arrival, the sequence ends without paying.
gb::Task CoinHandler::flight(Flight kind, gb::Vec3 from) {
    const bool coin = kind == Flight::Coin;
    gb::GameObject* prefab = (coin ? _CoinPrefeb : _StarPrefeb).get();
    gb::GameObject* parent = (coin ? _CoinParent : _StarParent).get();
    gb::GameObject* bar = (coin ? _CoinBar : _StarBar).get();
    // Without a prefab or a bar nothing flies, and so nothing is paid either.
    if (!prefab || !bar) co_return;
    // Counted at launch, whereas the stored balance grows only on arrival.
    if (coin) ++GameManager::Instance()._TotalEarnCoin;
    play(kDropSound);

    gb::GameObject& made = world().instantiate(*prefab, parent);
    made.set_active(true);
    if (parent) made.set_sibling_index(2);
    made.set_world_position(from);
    gb::Ref<gb::GameObject> copy = made.ref();
    if (coin)
        gb::tween::move(made, bar->world_position(), kFlightMove).ease(gb::Ease::OutQuad);
    else
        gb::tween::jump(made, bar->world_position(), hop_height(made, 1.0f), 1, kStarJump);
    co_await gb::wait(kSoundAfter);

    if (!copy) co_return;
    if (auto* s = copy->get<gb::SoundSource>()) s->play_once();
    co_await gb::wait(kShrinkAfter);

    if (!copy) co_return;
    gb::tween::scale(*copy, gb::Vec2{_CoinArrivalScale, _CoinArrivalScale}, kShrinkSeconds).ease(gb::Ease::Linear);
    gb::tween::rotate(*copy, kSpinDegrees, kShrinkSeconds).ease(gb::Ease::Linear).loop(gb::LoopMode::PingPong);
    if (coin) {
        // Runs as a sequence of its own, so counting up does not hold back the fading of this
        // copy.
        start_sequence(AddCoinEffect(1));
        if (AchievementUpdater* a = AchievementUpdater::Instance.get()) a->AddQuietly(achievement_keys::CoinsCollected, 1);
    } else {
        call("FillSkillBar", 1);  // the skill bar's own handler, where the scene has one
    }
    co_await gb::wait(kArrivalPause);

    for (int step = 0; step < kFadeSteps; ++step) {
        if (!copy) co_return;
        if (auto* image = copy->get<gb::UiImage>())
            image->color = gb::Color{1, 1, 1, std::max(0.0f, image->color.a - 0.1f)};
        co_await gb::wait(kFadeStep);
    }
    if (gb::GameObject* done = copy.get()) world().destroy_after(*done, coin ? kCoinRemoveDelay : kStarRemoveDelay);
}

const std::vector<gb::Ref<gb::GameObject>>& CoinHandler::pile(int n) const {
    return n == 1 ? _CoinPack1 : n == 2 ? _CoinPack2 : _CoinPack3;
}

const std::vector<gb::Ref<gb::GameObject>>& CoinHandler::shines(int n) const {
    return n == 1 ? _CoinShine1 : n == 2 ? _CoinShine2 : _CoinShine3;
}

void CoinHandler::set_button(const gb::Ref<gb::GameObject>& obj, bool interactable) const {
    if (gb::GameObject* o = obj.get())
        if (auto* b = o->get<gb::Button>()) b->interactable = interactable;
}

void CoinHandler::RevealShopPiles() {
    // Stops what an earlier call left running, so two reveals never work on the same piles.
    stop_reveals();
    reveals_.push_back(start_sequence(StartCoinEffect()));
}

void CoinHandler::stop_reveals() {
    for (int id : reveals_) stop_sequence(id);
    reveals_.clear();
}

gb::Task CoinHandler::StartCoinEffect() {
    set_button(_WatchVideoOpenPop_Btn, false);
    set_button(_WatchVideoClosePop_Btn, false);
    co_await gb::wait(kFirstPileAfter);
    reveals_.push_back(start_sequence(reveal_pile(3)));
    co_await gb::wait(kSecondPileAfter);
    reveals_.push_back(start_sequence(reveal_pile(2)));
    co_await gb::wait(kThirdPileAfter);
    reveals_.push_back(start_sequence(reveal_pile(1)));
}

gb::Task CoinHandler::reveal_pile(int n) {
    // Piles are numbered from 1, the shadow lists from 0.
    const auto index = static_cast<size_t>(n - 1);
    if (index < _CoinShado.size())
        if (gb::GameObject* shadow = _CoinShado[index].get())
            gb::tween::scale(*shadow, gb::Vec2{kShadowScale[index], kShadowScale[index]}, kShadowGrow)
                .ease(gb::Ease::Linear);
    const auto& coins = pile(n);
    for (size_t i = 0; i < coins.size(); ++i) {
        if (gb::GameObject* c = coins[i].get()) c->set_active(true);
        co_await gb::wait(kCoinAppears);
        for (size_t s = 0; s < 3; ++s) {
            // The table holds coin indexes from 0, so shine 0 starts with the third coin, shine 1
            // with the fifth and shine 2 with the sixth. A pile of four coins gets only shine 0.
            if (kShineAfterCoin[s] != i || s >= shines(n).size()) continue;
            if (gb::GameObject* shine = shines(n)[s].get())
                if (auto* anim = shine->get<gb::Animation>()) {
                    anim->set_enabled(true);
                    anim->restart();
                }
        }
    }
    // The last pile to appear lets the child close the shop again.
    if (n == 1) set_button(_WatchVideoClosePop_Btn, true);
}

gb::Task CoinHandler::ResetCoin() {
    // Must come before the hiding: a reveal still running would switch further coins on after the
    // loop below had put them away.
    stop_reveals();
    co_await gb::wait(kResetAfter);
    for (int n = 1; n <= 3; ++n) {
        for (const auto& c : pile(n))
            if (gb::GameObject* o = c.get()) o->set_active(false);
        for (const auto& s : shines(n))
            if (gb::GameObject* o = s.get())
                if (auto* anim = o->get<gb::Animation>()) anim->set_enabled(false);
    }
    for (const auto& shadow : _CoinShado)
        if (gb::GameObject* o = shadow.get()) gb::tween::scale(*o, gb::Vec2{0, 0}, kResetAfter).ease(gb::Ease::Linear);
    set_button(_WatchVideoOpenPop_Btn, true);
}
