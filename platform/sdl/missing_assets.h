#pragma once
// The scene check's view of assets: which named pictures, sounds and fonts no
// file under assets/ provides.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/context.h"

namespace gb {

// One message per asset use that no file provides, in the order of `uses`,
// each starting with the use's place, e.g.
//   scenes/menu.json: object "logo" > sprite.picture: no picture "logo" (assets/pictures/**/logo.svg or .png)
// Empty names are skipped (a field may leave its asset unset).
std::vector<std::string> missing_assets(const std::vector<AssetUse>& uses, const std::filesystem::path& assets_dir);

}  // namespace gb
