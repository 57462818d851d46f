/*
 * Gives a big coin its idle motion and turns a tap into its reward. AssignEffect draws a number
 * and apply_motion starts the matching loop; DestroyCoin later hides the coin, plays the burst,
 * hands over to the live CoinHandler and removes the whole copy.
 */
#include "economy/CoinMethod.h"

#include "audio_fx/niddle.h"
#include "economy/CoinHandler.h"
#include "economy/jellyeffect.h"
#include "menus/scene_moves.h"
#include "platform/engine/button.h"
#include "platform/engine/particles.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void CoinMethod::AssignEffect() {
    // The upper bound is left out, so this draws 1 to 5.
    apply_motion(world().random().range(1, 6));
}

void CoinMethod::apply_motion(int pick) {
    gb::GameObject& coin = game_object();
    switch (pick) {
        case 1: {
            const float s = coin.scale().x * 0.8f;
            gb::tween::scale(coin, gb::Vec2{s, s}, 0.5).ease(gb::Ease::Linear).loop(gb::LoopMode::PingPong);
            break;
        }
        case 2:
            gb::tween::rotate_local(coin, 180, 2.0).ease(gb::Ease::Linear).loop(gb::LoopMode::PingPong);
            break;
        case 3:
            // The bob starts from the height at the time of the call, so the coin must have
            // finished its drop first.
            gb::tween::move_y(coin, coin.world_position().y + kBob, 0.7).ease(gb::Ease::Linear).loop(gb::LoopMode::PingPong);
            break;
        case 4:
            scene_moves::add_effect<niddle>(coin);
            break;
        default:
            scene_moves::add_effect<jellyeffect>(coin);
            break;
    }
}

gb::Task CoinMethod::DestroyCoin() {
    if (tapped_) co_return;
    // Set before the first wait, so a second tap during the burst pause ends at the check above.
    tapped_ = true;
    gb::GameObject& coin = game_object();
    if (auto* button = coin.get<gb::Button>()) button->interactable = false;
    // Only the image is hidden: the burst is a child of this object and still has to play.
    if (auto* image = coin.get<gb::UiImage>()) image->set_enabled(false);
    if (gb::GameObject* burst = coin.child(0)) {
        if (auto* particles = burst->get<gb::ParticleEmitter>()) particles->play();
        if (auto* sound = burst->get<gb::SoundSource>()) sound->play();
    }
    co_await gb::wait(kBurstPause);
    if (CoinHandler* coins = CoinHandler::Instance.get()) coins->GenerateCoinForBigCoin(game_object());
    if (gb::GameObject* copy = game_object().parent()) world().destroy_after(*copy, kRemoveAfter);
}
