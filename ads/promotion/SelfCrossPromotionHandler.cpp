/*
 * Shows a still picture of one randomly picked promoted app, with buttons that lead to its store
 * page through the parental gate. A cached descriptor is displayed first and checked for updates
 * afterwards; without one the check comes first and displays what it brought. display and
 * check_updates call each other, and the forced flag together with the shared _updatesChecked
 * keeps that from going round. In the splash role the same path works on the cache without showing
 * a pick.
 */
#include "ads/promotion/SelfCrossPromotionHandler.h"

#include <cstdio>
#include <vector>

#include "ads/promotion/promotion_fetch.h"
#include "ads/promotion/promotion_settings.h"
#include "ads/promotion/promotion_update.h"
#include "core/ParentalGate.h"
#include "platform/engine/button.h"
#include "platform/engine/host.h"
#include "platform/engine/live_pictures.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/services/app_folders.h"
#include "platform/services/network_probe.h"
#include "platform/services/remote_config.h"
#include "platform/video/video_decoder.h"

// Shared by all instances, so display asks for an update once per run. run does not consult it
// when no descriptor is cached.
bool SelfCrossPromotionHandler::_updatesChecked = false;

namespace {
int next_instance = 0;
}  // namespace

SelfCrossPromotionHandler::SelfCrossPromotionHandler()
    : picture_("live:promotion_still_" + std::to_string(next_instance++)) {}

// A copy (a template made live) has its own picture.
SelfCrossPromotionHandler::SelfCrossPromotionHandler(const SelfCrossPromotionHandler& o)
    : gb::Script(o),
      SplashLoadCrossPromotion(o.SplashLoadCrossPromotion),
      configFileUrl(o.configFileUrl),
      PromoImage(o.PromoImage),
      PlayBtn(o.PlayBtn),
      OkBtn(o.OkBtn),
      PromoWindow(o.PromoWindow),
      gate(o.gate),
      logOn(o.logOn),
      picture_("live:promotion_still_" + std::to_string(next_instance++)) {}

void SelfCrossPromotionHandler::log(const std::string& line) const {
    if (logOn) std::fprintf(stderr, "SelfCrossPromotionHandler: %s\n", line.c_str());
}

void SelfCrossPromotionHandler::on_start() {
    // Done before the ads check, so a picture left switched on in the scene does not stay up when
    // ads are off.
    if (!SplashLoadCrossPromotion) hide_image();
    if (!promotion::show_ads(world())) {
        log("\"showAds\" is off");
        return;
    }
    configFileUrl = gb::remote_string(world(), promotion::kStillDescriptorLink, "");
    std::filesystem::path data = gb::data_folder(world());
    // The other methods use cache_ unchecked, so it must exist before the sequence starts. An
    // empty data folder is passed on as it is, not turned into a relative path.
    cache_ = std::make_shared<promotion::PromotionCache>(data.empty() ? data : data / "promotion" / kCacheFolder);
    start_sequence(run());
}

void SelfCrossPromotionHandler::on_destroyed() {
    if (auto* live = gb::LivePictures::of(world())) live->remove(picture_);
}

gb::Task SelfCrossPromotionHandler::run() {
    cache_->recover();
    if (cache_->descriptor()) {
        _currentDesc = promotion::cached_descriptor(*cache_);
        co_await display(false);
    } else if (gb::network_available(world())) {
        co_await check_updates();
    }
}

gb::Task SelfCrossPromotionHandler::check_updates() {
    // Set before anything can fail, so a check that ends early, for want of a network for example,
    // also counts as done for later displays.
    _updatesChecked = true;
    gb::World* w = &world();
    if (!gb::network_available(*w) || !promotion::valid_media_url(configFileUrl)) co_return;
    auto got = std::make_shared<promotion::Fetched>();
    co_await promotion::fetch(w, configFileUrl, promotion::descriptor_limits(), got);
    if (!got->ok) {
        log("no descriptor: " + got->error);
        co_return;
    }
    std::string why;
    auto fresh = promotion::parse_descriptor(got->body, promotion::kOwnAppId, &why);
    if (!fresh) {
        log("descriptor not used: " + why);
        co_return;
    }
    auto cached = promotion::cached_descriptor(*cache_);
    // Cached 5 against fresh 5 or 4 stops here, and what display already showed stays; fresh 6
    // goes on to replace the set.
    if (cached && cached->Version >= fresh->Version) {
        log("not new");
        co_return;
    }
    auto replaced = std::make_shared<bool>(false);
    co_await promotion::replace_set(w, cache_, *fresh, got->body, cached.has_value(), replaced);
    if (!*replaced) co_return;
    // Switched only after the set was replaced, because show_pick looks up media by the item's
    // index in this descriptor.
    _currentDesc = fresh;
    co_await display(true);
}

gb::Task SelfCrossPromotionHandler::display(bool forced) {
    if (!_currentDesc) co_return;
    // A replaced set arrived whole; a kept one may still lack a picture.
    if (!forced) co_await promotion::fill_missing_media(&world(), cache_, *_currentDesc);
    if (!SplashLoadCrossPromotion) show_pick();
    // Comes after the pick, so a kept set is on screen while the network is asked. The longest
    // chain is display(false), check_updates, display(true), which does not check again.
    if (!forced && !_updatesChecked) co_await check_updates();
}

void SelfCrossPromotionHandler::show_pick() {
    // Holds item indexes, not items: with media for items 0 and 2, drawing 1 gives pick 2, which
    // is valid for both Items and the cache.
    std::vector<size_t> cached;
    for (size_t i = 0; i < _currentDesc->Items.size(); ++i)
        if (cache_->has_media(i)) cached.push_back(i);
    // Nothing to pick from: nothing is shown.
    if (cached.empty()) {
        id.clear();
        hide_image();
        return;
    }
    size_t pick = cached[static_cast<size_t>(world().random().range(0, static_cast<int>(cached.size())))];
    randomNumberofApps = static_cast<int>(pick);
    id = _currentDesc->Items[pick].Id;
    // Our own app is not advertised in itself; nothing is shown and no second draw is made.
    if (id == promotion::kOwnAppId) {
        hide_image();
        return;
    }
    gb::VideoDecoder still;
    // The picture is read through the video decoder as a clip of which only the first frame is
    // taken.
    if (!still.open(cache_->media_path(pick), 0, 0, kPictureMaxSide, kPictureMaxSide) || !still.next_frame(false)) {
        std::fprintf(stderr, "%s; showing nothing\n", still.error().c_str());
        id.clear();
        hide_image();
        return;
    }
    if (auto* live = gb::LivePictures::of(world())) live->set(picture_, still.width(), still.height(), still.rgba().data());
    if (gb::GameObject* o = PromoImage.get()) {
        if (auto* im = o->get<gb::UiImage>()) im->picture = picture_;
        o->set_active(true);
    }
    bind_buttons();
}

void SelfCrossPromotionHandler::hide_image() {
    if (gb::GameObject* o = PromoImage.get()) o->set_active(false);
}

// Both buttons open the store page of the app shown.
void SelfCrossPromotionHandler::bind_buttons() {
    for (gb::GameObject* b : {PlayBtn.get(), OkBtn.get()}) {
        if (!b) continue;
        gb::Button* button = b->get<gb::Button>();
        if (!button) continue;
        // The handler is named by strings, so renaming the class or OpenStore has to be repeated
        // here; the compiler will not notice.
        button->target = game_object().ref();
        button->script_class = "SelfCrossPromotionHandler";
        button->method = "OpenStore";
        button->has_arg = false;
    }
}

void SelfCrossPromotionHandler::OpenStore() {
    std::string url = promotion::store_link(id);
    const gb::GameObject* t = gate.get();
    // A missing gate template blocks the link; it does not let it open ungated.
    if (url.empty() || !t) return;
    gb::World& w = world();
    // The link is copied and the world captured instead of this object, so the callback depends
    // neither on a later id nor on this handler still existing.
    ParentalGate::open(w, *t, "promotion_store", [&w, url] { w.host().open_url(url); });
}
