/*
 * Sends out waves of bubbles on a repeating timer. StarBubbling starts the timer and books its
 * stop, and each tick runs Wave as a coroutine that spreads its bubbles over time. Instance lets
 * BubbleBtn find the popped picture.
 */
#include "audio_fx/BubbleEffect.h"

#include "platform/engine/tween.h"
#include "platform/engine/world.h"

void BubbleEffect::on_start() {
    Instance = gb::Ref<BubbleEffect>(std::static_pointer_cast<BubbleEffect>(shared_from_this()));
    StarBubbling();
}

void BubbleEffect::StarBubbling() {
    StartInvoking();
    // With waves at 0.2, 3.2, 6.2, 9.2 and 12.2 s, five start before the stop at 15 s.
    invoke("StopInvoking", kBubblingSeconds);
}

void BubbleEffect::StartBubbleForBathScene() {
    StarBubbling();
}

void BubbleEffect::StartInvoking() {
    // Clears a timer already running, so a second call restarts the waves instead of doubling
    // them.
    cancel_invoke("Wave");
    invoke_repeating("Wave", kFirstWave, kWaveEvery);
}

void BubbleEffect::StopInvoking() {
    cancel_invoke("Wave");
}

gb::Task BubbleEffect::Wave() {
    gb::World& w = world();
    const int points = static_cast<int>(_SpawnPoint.size());
    if (points < 2 || _Bubble_Pref.empty()) co_return;
    // Spawn point 0 only anchors the row; bubbles start at points 1 and up.
    const int n = w.random().range(1, points);
    // With 5 spawn points n is 1 to 4; n = 3 starts bubbles at points 3, 2 and 1 in turn.
    for (int k = n; k >= 1; --k) {
        gb::GameObject* from = _SpawnPoint[static_cast<size_t>(k)].get();
        gb::GameObject* to = _SpawnPoint[static_cast<size_t>(w.random().range(1, points))].get();
        gb::GameObject* pref = _Bubble_Pref[static_cast<size_t>(w.random().range(0, static_cast<int>(_Bubble_Pref.size())))].get();
        // An empty reference skips this bubble, but the wait below still runs.
        if (from && to && pref) {
            gb::GameObject& bubble = w.instantiate(*pref, from->parent());
            bubble.set_active(true);
            const float r = w.random().range(0.8f, 1.3f);
            bubble.set_scale({r, r, 0});
            const gb::Vec3 own = bubble.world_position();
            // Only x comes from the spawn point; the bubble keeps its own starting height.
            bubble.set_world_position({from->world_position().x, own.y, 0});
            gb::tween::move(bubble, {to->world_position().x, from->world_position().y, 0}, w.random().range(10.0f, 12.0f))
                .ease(gb::Ease::Linear);
        }
        co_await gb::wait(w.random().range(0.01f, 1.0f));
    }
}
