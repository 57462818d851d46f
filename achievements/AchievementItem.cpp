/*
 * Fills one panel row from an achievement record and the store, then handles the claim tap. Fill
 * sets the key, target and texts that SetProgressSlider and ClaimBtn later read back, so a row has
 * to be filled before either is useful. After a successful claim the row swaps its own button for
 * the mark and has the panel's waiting count refreshed.
 */
#include "achievements/AchievementItem.h"

#include <charconv>
#include <cmath>

#include "achievements/AchievementManager.h"
#include "achievements/RGF_GameData.h"
#include "core/persistent_keys.h"
#include "economy/CoinHandler.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

std::string AchievementItem::number(float value) {
    // Progress is counted in whole points in practice; show halves and tenths only when there.
    if (std::floor(value) == value) return std::to_string(static_cast<long long>(value));
    // to_string writes six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5".
    std::string s = std::to_string(value);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

void AchievementItem::set_text(const gb::Ref<gb::Text>& t, const std::string& s) {
    if (gb::Text* text = t.get()) text->text = s;
}

void AchievementItem::show(const gb::Ref<gb::GameObject>& o, bool on) {
    if (gb::GameObject* obj = o.get()) obj->set_active(on);
}

void AchievementItem::on_start() {
    SetProgressSlider();
}

void AchievementItem::Fill(const Achievement& a, gb::Store& store) {
    set_text(name, a.Name);
    key = a.Key;
    set_text(Description, a.Description);
    targetP = a.TargetProgress;
    // Needs key and targetP, which is why both are set above.
    SetProgressSlider();

    const float p = RGF_GameData::progress(store, a.Key);
    const bool reached = a.reached(p);
    if (gb::UiImage* pic = image.get()) pic->picture = (reached ? a.IconComplete : a.IconIncomplete).name;
    if (reached) {
        // The claim is looked up by display name, while progress goes by key.
        const bool claimed = RGF_GameData::claimed(store, a.Name);
        show(claimedImage, claimed);
        show(claimBtn, !claimed);
        show(rewardImage, false);
        // Surplus progress is hidden: with target 10 and 14 stored, the row reads 10 of 10.
        set_text(curentProgress, number(a.TargetProgress));
    } else {
        show(claimedImage, false);
        show(claimBtn, false);
        show(rewardImage, true);
        set_text(curentProgress, number(p));
    }
    set_text(target, number(a.TargetProgress));
    set_text(rewardText, std::to_string(a.RewardPoints));
    currentp = p;
    targetP = a.TargetProgress;
}

void AchievementItem::SetProgressSlider() {
    // A row that has not been filled and has no key of its own keeps its bar as it is.
    if (key.empty()) return;
    currentp = RGF_GameData::progress(world().store(), key);
    // 5 of 20 fills 0.25 of the bar; a target of 0 or less shows it full instead of dividing by
    // it.
    if (gb::UiImage* bar = progressSlider.get())
        bar->fill_amount = targetP > 0 ? std::clamp(currentp / targetP, 0.0f, 1.0f) : 1.0f;
}

void AchievementItem::ClaimBtn() {
    gb::Store& store = world().store();
    const gb::Text* shown_name = name.get();
    const gb::Text* reward = rewardText.get();
    CoinHandler* wallet = CoinHandler::Instance.get();
    // The name text gives the claimed mark's key and the reward text gives the amount, so without
    // either one, or the wallet, nothing is paid or marked.
    if (!shown_name || !reward || !wallet) return;
    // Only a reached reward not yet claimed pays, whatever taps arrive.
    const Achievement* a = AchievementManager::Find(key);
    if (a && !a->reached(RGF_GameData::progress(store, key))) return;
    if (RGF_GameData::claimed(store, shown_name->text)) return;
    // Stays 0 when the label does not begin with a number, as from_chars then leaves it untouched;
    // "25" gives 25.
    int coins = 0;
    const std::string& digits = reward->text;
    std::from_chars(digits.data(), digits.data() + digits.size(), coins);
    // The coins and the claimed mark go in one step: never paid twice, never lost.
    if (!wallet->ChangeAndMark(std::max(coins, 0), keys::achievementClaimed(shown_name->text))) return;
    // Reached only once the wallet has accepted the change, so a refused claim leaves the button
    // up.
    show(claimBtn, false);
    show(claimedImage, true);
    // Recount first: AchievementNotification only reads the stored count.
    AchievementManager::RecountWaiting(store);
    if (AchievementManager* panel = AchievementManager::instance.get()) panel->AchievementNotification();
}
