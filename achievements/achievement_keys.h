#pragma once
// The progress keys the game adds to, one constant each so that feeders and
// the achievement list in "MainMene" agree. Progress is a float in the store
// under the key; the list on the panel decides targets and rewards.
namespace achievement_keys {

// A finished free-mode level: +10 each (and +7 from the trophy's LevelUp).
inline constexpr const char* BronzeFree = "BronzeFree";
inline constexpr const char* SilverFree = "SilverFree";
inline constexpr const char* GoldFree = "GoldFree";
// A finished menu dish: + its score on the 0..10 scale.
inline constexpr const char* BronzeMenu = "BronzeMenu";
inline constexpr const char* SilverMenu = "SilverMenu";
inline constexpr const char* GoldMenu = "GoldMenu";
// A customer order served by the judge: +1.
inline constexpr const char* OrdersServed = "OrdersServed";
// A coin that flew into the coin bar: +1 (the wallet adds it).
inline constexpr const char* CoinsCollected = "CoinsCollected";
// A topping, decoration or sprinkle placed on a cake: +1.
inline constexpr const char* DecorationsPlaced = "DecorationsPlaced";

}  // namespace achievement_keys
