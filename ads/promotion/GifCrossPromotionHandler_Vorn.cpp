/*
 * Keeps a cached set of promoted apps current and plays their clips in a panel. on_start picks the
 * role: the splash object runs one refresh and destroys itself, the panel starts the rotation,
 * which refreshes for itself only when there is nothing usable in the lists. A refresh settles on
 * a descriptor, fills in media and publishes the result in the static lists; isLooding tells other
 * instances that one is under way. These sequences pause between steps, so shared state can change
 * across each wait.
 */
#include "ads/promotion/GifCrossPromotionHandler_Vorn.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ads/promotion/promotion_assets.h"
#include "ads/promotion/promotion_fetch.h"
#include "ads/promotion/promotion_settings.h"
#include "ads/promotion/promotion_update.h"
#include "core/ParentalGate.h"
#include "platform/engine/host.h"
#include "platform/engine/live_pictures.h"
#include "platform/engine/world.h"
#include "platform/services/app_folders.h"
#include "platform/services/network_probe.h"
#include "platform/services/remote_config.h"

bool GifCrossPromotionHandler_Vorn::_updatesChecked = false;
bool GifCrossPromotionHandler_Vorn::isLooding = false;
std::vector<GifImagesList> GifCrossPromotionHandler_Vorn::imagesList;
std::vector<std::string> GifCrossPromotionHandler_Vorn::videoLinks;

namespace {

// Not reset by reset_shared, so picture names stay distinct and two instances do not draw into
// each other's picture.
int next_instance = 0;

// The middle square of the frame: the icon is square, the clip is not.
void square_still(const gb::VideoDecoder& d, std::vector<uint8_t>& out, int& side) {
    // For a 640x360 frame side is 360, x0 is 140 and y0 is 0, so row y is copied from source pixel
    // y * 640 + 140, four bytes to a pixel.
    side = std::min(d.width(), d.height());
    int x0 = (d.width() - side) / 2, y0 = (d.height() - side) / 2;
    out.resize(size_t(side) * size_t(side) * 4);
    const uint8_t* src = d.rgba().data();
    for (int y = 0; y < side; ++y)
        std::memcpy(out.data() + size_t(y) * side * 4, src + (size_t(y0 + y) * d.width() + x0) * 4, size_t(side) * 4);
}

}  // namespace

GifCrossPromotionHandler_Vorn::GifCrossPromotionHandler_Vorn() : videoPlayer_(std::make_unique<gb::VideoPlayer>()) {
    name_pictures();
}

// A copy (a template made live) has its own player and pictures.
GifCrossPromotionHandler_Vorn::GifCrossPromotionHandler_Vorn(const GifCrossPromotionHandler_Vorn& o)
    : gb::Script(o),
      SplashLoadCrossPromotion(o.SplashLoadCrossPromotion),
      PromoImage(o.PromoImage),
      PlayBtn(o.PlayBtn),
      iconSprite(o.iconSprite),
      gameName(o.gameName),
      accountNameText(o.accountNameText),
      gate(o.gate),
      videoPlayer_(std::make_unique<gb::VideoPlayer>()) {
    // Members left out of the list above, such as id, _currentDesc and refreshing_, start at their
    // defaults, so a copy does not claim a refresh it is not running. A new scene field has to be
    // added to that list by hand.
    name_pictures();
}

void GifCrossPromotionHandler_Vorn::name_pictures() {
    int n = next_instance++;
    clip_picture_ = "live:promotion_clip_" + std::to_string(n);
    icon_picture_ = "live:promotion_icon_" + std::to_string(n);
}

GifCrossPromotionHandler_Vorn::~GifCrossPromotionHandler_Vorn() = default;

void GifCrossPromotionHandler_Vorn::reset_shared() {
    _updatesChecked = false;
    isLooding = false;
    imagesList.clear();
    videoLinks.clear();
}

// Relies on on_start having set persistancePath. Without a data folder the result is empty, not a
// relative "promotion/clips" under the working directory.
std::filesystem::path GifCrossPromotionHandler_Vorn::cache_folder() const {
    if (persistancePath.empty()) return {};
    return std::filesystem::path(persistancePath) / "promotion" / kCacheFolder;
}

void GifCrossPromotionHandler_Vorn::on_start() {
    std::filesystem::path data = gb::data_folder(world());
    persistancePath = data.empty() ? std::string() : data.string();
    if (SplashLoadCrossPromotion) {
        // Gated like every ad; one refresh at a time for the whole run.
        if (!promotion::show_ads(world()) || isLooding) return;
        // The downloads outlive the splash: the object stays until they end.
        world().keep_across_loads(game_object());
        start_sequence(splash_refresh());
        return;
    }
    if (gb::Text* t = accountNameText.get()) t->text = promotion::account_name(world());
    // Starts even with ads off: the maker's clip still plays, and only the refresh inside the
    // rotation asks show_ads.
    start_sequence(rotation());
}

void GifCrossPromotionHandler_Vorn::on_frame() {
    videoPlayer_->advance(dt());
    // A play button with nowhere to go is put away rather than left to do nothing.
    if (gb::GameObject* play = PlayBtn.get()) {
        // Asked each frame because the rotation changes id, and with it the link.
        bool has_link = !play_link().empty();
        if (play->active_self() != has_link) play->set_active(has_link);
    }
    // While the gate is up the back key is not taken as meant for the panel beneath it.
    if (!SplashLoadCrossPromotion && world().input().back_went_up && !gate_open()) Close();
}

void GifCrossPromotionHandler_Vorn::on_destroyed() {
    // A refresh cut short must not leave the panel waiting for it.
    if (refreshing_) isLooding = false;
    refreshing_ = false;
    videoPlayer_->stop();
    if (auto* live = gb::LivePictures::of(world())) live->remove(icon_picture_);
}

bool GifCrossPromotionHandler_Vorn::gate_open() const {
    ParentalGate* g = world().find_script<ParentalGate>();
    return g && g->active_and_enabled() && !g->closed();
}

// ---------------------------------------------------------------- refresh

gb::Task GifCrossPromotionHandler_Vorn::splash_refresh() {
    co_await refresh();
    world().destroy(game_object());
}

// There is no early return: a failed probe, fetch or parse falls through to the end, so the set
// already cached is still published and both flags are cleared. A return added in the middle must
// clear them too, or a panel with empty lists would poll forever.
gb::Task GifCrossPromotionHandler_Vorn::refresh() {
    isLooding = true;
    refreshing_ = true;
    gb::World* w = &world();
    auto cache = std::make_shared<promotion::PromotionCache>(cache_folder());
    cache->recover();
    _currentDesc = promotion::cached_descriptor(*cache);

    std::string link = gb::remote_string(*w, promotion::kGifDescriptorLink, "");
    // Worked out once and used again for the media below, so without a valid descriptor link
    // nothing is downloaded, even for a cached descriptor.
    bool may_download = cache->usable() && promotion::valid_media_url(link) && gb::network_available(*w);
    if (may_download && !_updatesChecked) {
        auto ping = std::make_shared<promotion::PingAnswer>();
        co_await promotion::probe(w, ping);
        // A slow line keeps the cache: the clips are large.
        if (ping->answered && ping->round_trip_ms < promotion::kSlowRoundTripMs) {
            // Set before the fetch, so a descriptor that fails to arrive or parse is not asked for
            // again in this run. A slow or missing answer leaves it false, and a later refresh
            // probes again.
            _updatesChecked = true;
            auto got = std::make_shared<promotion::Fetched>();
            co_await promotion::fetch(w, link, promotion::descriptor_limits(), got);
            std::string why;
            std::optional<promotion::Descriptor> fresh;
            if (got->ok) fresh = promotion::parse_descriptor(got->body, promotion::kOwnAppId, &why);
            if (!got->ok)
                std::fprintf(stderr, "promotion: descriptor not updated: %s\n", got->error.c_str());
            else if (!fresh)
                std::fprintf(stderr, "promotion: descriptor from %s is not used: %s\n", link.c_str(), why.c_str());
            else if (!_currentDesc || fresh->Version > _currentDesc->Version) {
                // Reached without a cached set or with a strictly higher version; cached 4 against
                // fresh 4 changes nothing. The descriptor is switched only when the flag comes
                // back true, since rebuild_lists pairs item i with media i.
                auto replaced = std::make_shared<bool>(false);
                co_await promotion::replace_set(w, cache, *fresh, got->body, _currentDesc.has_value(), replaced);
                if (*replaced) _currentDesc = fresh;
            }
        }
    }
    if (_currentDesc && may_download) co_await promotion::fill_missing_media(w, cache, *_currentDesc);
    // No wait lies between publishing the lists and clearing the flag, so the sequence cannot
    // pause with only one of them done.
    rebuild_lists(*cache);
    isLooding = false;
    refreshing_ = false;
}

// Items without media are left out of both lists, so a list index is not an item index: with A, B,
// C and no clip for B, index 1 is C. Without a descriptor both lists end up empty.
void GifCrossPromotionHandler_Vorn::rebuild_lists(const promotion::PromotionCache& cache) {
    std::vector<GifImagesList> images;
    std::vector<std::string> links;
    if (_currentDesc)
        for (size_t i = 0; i < _currentDesc->Items.size(); ++i) {
            if (!cache.has_media(i)) continue;
            const auto& app = _currentDesc->Items[i];
            images.push_back({app.Id, app.AppTitle});
            links.push_back(cache.media_path(i).string());
        }
    imagesList = std::move(images);
    videoLinks = std::move(links);
}

// ---------------------------------------------------------------- the panel

void GifCrossPromotionHandler_Vorn::show_image(const std::string& picture, bool visible) {
    gb::GameObject* o = PromoImage.get();
    if (!o) return;
    if (auto* im = o->get<gb::UiImage>()) im->picture = picture;
    o->set_active(visible);
}

// Also the fallback when a promoted clip will not play. Clearing id is what turns the play button
// back to the maker's page. If the maker's clip is missing or fails, the image is hidden but icon
// and name are still set.
void GifCrossPromotionHandler_Vorn::show_account() {
    id.clear();
    randomNumberofApps = -1;
    std::filesystem::path clip = promotion::account_clip_path(world());
    bool playing = !clip.empty() && videoPlayer_->play(world(), clip, clip_picture_, kClipMaxW, kClipMaxH);
    show_image(clip_picture_, playing);
    if (gb::GameObject* icon = iconSprite.get())
        if (auto* im = icon->get<gb::UiImage>()) im->picture = promotion::account_icon(world());
    if (gb::Text* t = gameName.get()) t->text = promotion::account_name(world());
}

// The wait comes before the pick, so the maker's clip has the first 30 s, and each `continue`
// after a pick costs another full wait. The sequence ends when the lists are unusable and no
// refresh of its own is left or allowed.
gb::Task GifCrossPromotionHandler_Vorn::rotation() {
    show_account();
    bool refreshed = false;
    for (;;) {
        while (videoLinks.empty() && isLooding) co_await gb::wait(kPollSeconds);
        if (videoLinks.empty() || videoLinks.size() != imagesList.size()) {
            // Nothing listed yet (no splash this run): one refresh of our own,
            // from the cache and, when online, the network; then the maker's clip stays.
            if (!refreshed && !isLooding && promotion::show_ads(world())) {
                // Without this mark a refresh that lists nothing would be started over and over.
                refreshed = true;
                co_await refresh();
                continue;
            }
            co_return;
        }
        co_await gb::wait(kRotateSeconds);
        // The lists are shared and may have been replaced or emptied during the wait, so they are
        // checked again before being indexed.
        if (videoLinks.empty() || videoLinks.size() != imagesList.size()) continue;
        randomNumberofApps = world().random().range(0, static_cast<int>(videoLinks.size()));
        // Copies, not references: a refresh may replace the lists during the waits below, and
        // entry.name is read after them.
        const GifImagesList entry = imagesList[static_cast<size_t>(randomNumberofApps)];
        const std::string file = videoLinks[static_cast<size_t>(randomNumberofApps)];
        // With id cleared the play button offers the maker's page for this turn; no second pick is
        // made before the next wait.
        if (entry.bundleId == promotion::kOwnAppId || !promotion::valid_app_id(entry.bundleId)) {
            id.clear();
            show_image(clip_picture_, false);
            continue;
        }
        if (!videoPlayer_->play(world(), file, clip_picture_, kClipMaxW, kClipMaxH)) {
            // A damaged clip: the maker's own plays instead.
            show_account();
            continue;
        }
        // Set only after play accepted the clip, so the button does not lead to an app whose clip
        // was refused.
        id = entry.bundleId;
        show_image(clip_picture_, true);
        // Bounded, about 60 polls of 0.05 s in 3 s. A clip that is not ready by then keeps its
        // turn and gets its title, but the icon is not replaced.
        double give_up = world().time() + kPrepareGiveUpSeconds;
        while (!videoPlayer_->prepared() && world().time() < give_up) co_await gb::wait(kPreparedPollSeconds);
        if (videoPlayer_->prepared()) {
            // The icon is one picture, replaced each time, never a new one.
            if (auto* live = gb::LivePictures::of(world())) {
                int side = 0;
                square_still(videoPlayer_->decoder(), icon_pixels_, side);
                live->set(icon_picture_, side, side, icon_pixels_.data());
            }
            if (gb::GameObject* icon = iconSprite.get())
                if (auto* im = icon->get<gb::UiImage>()) im->picture = icon_picture_;
        }
        if (gb::Text* t = gameName.get()) t->text = entry.name;
    }
}

std::string GifCrossPromotionHandler_Vorn::play_link() const {
    return id.empty() ? promotion::more_games_link(world()) : promotion::store_link(id);
}

void GifCrossPromotionHandler_Vorn::Play() {
    std::string url = play_link();
    const gb::GameObject* t = gate.get();
    // No link, or no gate to stand in front of it: the button opens nothing.
    if (url.empty() || !t) return;
    gb::World& w = world();
    // The callback holds a copy of the link, because the rotation may change id while the gate is
    // open, and the world instead of this object, because the panel may be gone by then.
    ParentalGate::open(w, *t, id.empty() ? "more_games" : "promotion_store", [&w, url] { w.host().open_url(url); });
}

void GifCrossPromotionHandler_Vorn::Close() {
    // In the splash role, closing would destroy the object in the middle of its refresh.
    if (SplashLoadCrossPromotion) return;
    videoPlayer_->stop();
    world().destroy(game_object());
}
