#pragma once
// One promoted app the panel can show: its store id and its title. Kept in
// the same order as the cached clip paths beside it.
#include <string>

struct GifImagesList {
    std::string bundleId;
    std::string name;
};
