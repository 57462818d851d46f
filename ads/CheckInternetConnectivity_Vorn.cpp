/*
 * Gathers callers in a queue and answers them together from one timed ping. The first caller
 * starts the check and later ones only join; finishing, hiding or destruction empties the queue.
 */
#include "ads/CheckInternetConnectivity_Vorn.h"

#include <utility>

#include "platform/engine/world.h"

void CheckInternetConnectivity_Vorn::on_created() {
    if (!_instance) _instance = game_object().get_ref<CheckInternetConnectivity_Vorn>();
}

void CheckInternetConnectivity_Vorn::on_hidden() {
    // A hidden script's sequence stops: nobody is left waiting for it.
    stop_all_sequences();
    busy = false;
    tempTime = 0;
    answer_all(false, nullptr);
}

void CheckInternetConnectivity_Vorn::on_destroyed() {
    busy = false;
    answer_all(false, nullptr);
}

void CheckInternetConnectivity_Vorn::CheckInternetConnection(Answer action) {
    waiting_.push_back(std::move(action));
    if (busy) return;
    busy = true;
    start_sequence(check());
}

gb::Task CheckInternetConnectivity_Vorn::check() {
    std::shared_ptr<gb::Ping> ping = gb::start_ping(world());
    while (!ping->done() && tempTime < timeOut) {
        // At 60 frames a second each pass adds about 0.017, so a timeOut of 1 takes about 60
        // waits, some three seconds of real time.
        tempTime += static_cast<float>(dt());
        co_await gb::wait(kStep);
    }
    const float took = tempTime;
    // Reset before answering, so a callback that asks again can start a new check.
    busy = false;
    tempTime = 0;
    const bool yes = took < timeOut && ping->done() && ping->answered() && ping->round_trip_ms() < kSlowMs;
    answer_all(yes, ping);
}

void CheckInternetConnectivity_Vorn::answer_all(bool yes, const std::shared_ptr<gb::Ping>& ping) {
    auto callers = std::move(waiting_);
    waiting_.clear();
    for (auto& a : callers)
        if (a) a(yes, ping);
}
