/*
 * Reads the published JSON list into a Descriptor, checking size, shape and version before any
 * entry. A wrong type anywhere refuses the whole text, whereas a well-formed entry that can't be
 * used is just skipped.
 */
#include "ads/promotion/promotion_descriptor.h"

#include <nlohmann/json.hpp>

#include "ads/promotion/promotion_settings.h"

namespace promotion {

namespace {

std::optional<Descriptor> refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<Descriptor> parse_descriptor(std::string_view text, std::string_view own_id, std::string* why) {
    if (text.size() > kMaxDescriptorBytes) return refuse(why, "larger than " + std::to_string(kMaxDescriptorBytes) + " bytes");
    // The last argument turns exceptions off: broken text gives a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return refuse(why, "not JSON");
    if (!doc.is_object()) return refuse(why, "not a JSON object");
    auto version = doc.find("Version");
    if (version == doc.end() || !version->is_number_integer()) return refuse(why, "\"Version\" is not a whole number");
    auto list = doc.find("AppsList-Android");
    if (list == doc.end() || !list->is_array()) return refuse(why, "\"AppsList-Android\" is not a list");
    if (list->size() > kMaxApps) return refuse(why, "more than " + std::to_string(kMaxApps) + " apps");
    // Read as 64 bits and range-checked first, so the later cast to int can't cut the number.
    int64_t v = version->get<int64_t>();
    if (v < 0 || v > 1'000'000'000) return refuse(why, "\"Version\" is out of range");

    Descriptor d;
    d.Version = static_cast<int>(v);
    // Counts skipped entries too: five published apps including this game give AppsCount 5 but
    // four Items.
    d.AppsCount = static_cast<int>(list->size());
    for (const auto& entry : *list) {
        if (!entry.is_object()) return refuse(why, "an app is not an object");
        auto title = entry.find("AppTitle"), url = entry.find("IconUrl"), id = entry.find("Id");
        if (title == entry.end() || url == entry.end() || id == entry.end() || !title->is_string() ||
            !url->is_string() || !id->is_string())
            return refuse(why, "an app lacks \"AppTitle\", \"IconUrl\" or \"Id\" as text");
        PromotedApp app{title->get<std::string>(), url->get<std::string>(), id->get<std::string>()};
        if (app.Id == own_id) continue;  // never promote this game to itself
        if (!valid_app_id(app.Id) || !valid_media_url(app.IconUrl)) continue;
        if (app.AppTitle.size() > kMaxTitleLength) {
            // Steps back over UTF-8 continuation bytes. If a three-byte letter fills bytes 119 to
            // 121, byte 120 is a continuation and byte 119 starts the letter, so the cut lands at
            // 119 and drops it whole.
            size_t cut = kMaxTitleLength;
            while (cut > 0 && (static_cast<unsigned char>(app.AppTitle[cut]) & 0xC0) == 0x80) --cut;  // whole letters
            app.AppTitle.resize(cut);
        }
        d.Items.push_back(std::move(app));
    }
    return d;
}

}  // namespace promotion
