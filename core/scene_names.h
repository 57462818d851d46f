#pragma once
// Every scene the game's code loads by name, in one place. They are matched
// exactly against the files in scenes/ (build order in scenes/scene_list.txt).
// Scene names that come from scene data (level tables, loaders, LoadScene)
// are not listed here.
namespace scene {

inline constexpr const char* SplashScene = "SplashScene";
inline constexpr const char* LoadingScene = "LoadingScene";
inline constexpr const char* MainMene = "MainMene";
inline constexpr const char* levelSelecion = "levelSelecion";
inline constexpr const char* orderScene = "orderScene";
inline constexpr const char* Selction = "Selction";

// The cake chain.
inline constexpr const char* Cake_selection = "Cake_selection";
inline constexpr const char* cake_mixing = "cake_mixing";
inline constexpr const char* cake_baking = "cake_baking";
inline constexpr const char* creaming_cake = "creaming_cake";
inline constexpr const char* CakeFace = "CakeFace";
inline constexpr const char* decoration_cake = "decoration_cake";
inline constexpr const char* FinalScene = "FinalScene";

// The cupcake chain.
inline constexpr const char* cupcake_selection = "1-cup_cake_selection";
inline constexpr const char* cupcake_mixing = "2-cupCake_Mixing";
inline constexpr const char* cupcake_cup_selection = "3-cupcake_cupSelection";
inline constexpr const char* cupcake_filling = "4-cupcake_Filling";
inline constexpr const char* cupcake_baking = "5-cupcake_baking";
inline constexpr const char* cupcake_creaming = "6-cupcake_creaming";
inline constexpr const char* cupcake_decoration = "7-cupcake_decoration";

// The cookies chain.
inline constexpr const char* cookies_mixing = "2-cookies_mixing";
inline constexpr const char* cookies_dough_making = "3-cookies_dough_making";
inline constexpr const char* cookies_shaping = "4_cookies_sahping";
inline constexpr const char* cookies_baking = "5-cookies_backing";
inline constexpr const char* cookies_creaming = "6-cookies_creeming";
inline constexpr const char* cookies_decoration = "7-cookies_decoration";

// Targets of single buttons.
inline constexpr const char* selection_Cake = "selection_Cake";  // retry of the level-failed panel
inline constexpr const char* MomSelection = "MomSelection";      // play of the title screen

// The grown-ups' settings, behind the parental gate.
inline constexpr const char* parents_corner = "parents_corner";
// The end of the grown-ups' play-time.
inline constexpr const char* rest_screen = "rest_screen";

}  // namespace scene
