#pragma once
// Network C's SDK for tests: loads succeed while `*_available` is set, shows
// only record that they were asked; the test sends the SDK's string events
// itself (send), as the real SDK would later.
#include <string>
#include <vector>

#include "ads/network_c.h"

namespace ads_test {

class ScriptedCSdk : public ads::CSdk {
public:
    bool interstitial_available = true;
    bool video_available = true;
    // A rewarded load that fails says "LOADFAILED" at once (the tight loop).
    bool fail_loads_at_once = false;
    std::vector<std::string> log;
    std::string key;

    int count(const std::string& entry) const {
        int n = 0;
        for (auto& e : log) n += e == entry;
        return n;
    }
    void send(std::string_view text) const {
        if (sink_) sink_(text);
    }

    void set_sdk_key(std::string_view k) override { key = std::string(k); }
    void initialise() override { log.emplace_back("initialise"); }
    void set_event_listener(EventSink sink) override { sink_ = std::move(sink); }
    void preload_interstitial(const ads::AdRequest&) override {
        log.emplace_back("load_interstitial");
        interstitial_loaded_ = interstitial_available;
    }
    bool has_preloaded_interstitial() const override { return interstitial_loaded_; }
    void show_preloaded_interstitial() override {
        log.emplace_back("show_interstitial");
        interstitial_loaded_ = false;
    }
    void load_rewarded_interstitial(const ads::AdRequest&) override {
        log.emplace_back("load_video");
        video_loaded_ = video_available;
        if (!video_loaded_ && fail_loads_at_once) send("LOADFAILED");
    }
    bool is_rewarded_interstitial_ready() const override { return video_loaded_; }
    void show_rewarded_interstitial() override {
        log.emplace_back("show_video");
        video_loaded_ = false;
    }

private:
    EventSink sink_;
    bool interstitial_loaded_ = false;
    bool video_loaded_ = false;
};

}  // namespace ads_test
