#pragma once
// Names of the scene objects that survive scene loads (they carry DontDestroy)
// and are removed explicitly, by name, when a play-through ends.
namespace kept {

// The customer order of order mode; made in "orderScene".
inline constexpr const char* OrderControler = "OrderControler";
// The menu orders of menu mode; made in "Selction".
inline constexpr const char* Menu_selection = "Menu_selection";
// The finished cake on its tray; made in "decoration_cake", shown again by the judge.
inline constexpr const char* tray_with_order = "tray_with_order";

}  // namespace kept
