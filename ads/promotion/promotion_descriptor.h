#pragma once
// The list of promoted apps, as the maker publishes it:
//   {"Version": 3, "AppsList-Android": [{"AppTitle": "...", "IconUrl": "...", "Id": "..."}]}
// Anything else (not JSON, wrong types, too big) is not a descriptor. This
// game itself is left out, and so is an entry whose id or media address we
// would not use; items keep the order of the list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace promotion {

struct PromotedApp {
    std::string AppTitle;
    std::string IconUrl;
    std::string Id;
};

struct Descriptor {
    int Version = 0;
    int AppsCount = 0;  // entries in the list as published
    std::vector<PromotedApp> Items;
};

inline constexpr size_t kMaxDescriptorBytes = 256 * 1024;
inline constexpr size_t kMaxApps = 64;
inline constexpr size_t kMaxTitleLength = 120;

// The descriptor in `text`, or nothing (with the reason in `why` when given).
std::optional<Descriptor> parse_descriptor(std::string_view text, std::string_view own_id, std::string* why = nullptr);

}  // namespace promotion
