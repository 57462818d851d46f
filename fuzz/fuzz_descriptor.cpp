// libFuzzer target: the promotion descriptor parser. Whatever it accepts
// holds only ids and addresses the game would use.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ads/promotion/promotion_descriptor.h"
#include "ads/promotion/promotion_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto d = promotion::parse_descriptor(text, promotion::kOwnAppId);
    if (!d) return 0;
    for (const auto& app : d->Items)
        if (!promotion::valid_app_id(app.Id) || app.Id == promotion::kOwnAppId ||
            !promotion::valid_media_url(app.IconUrl) || promotion::store_link(app.Id).empty())
            __builtin_trap();
    return 0;
}
