#pragma once
// The ad layer's enumerations, with the numbers scene data and the store use.

enum class BannerType { Simple_Banner = 1, Smart_Banner = 2 };

enum class ShowBannerEnum { hideBanner = 0, showBanner = 1 };

// The placement kinds of an interstitial.
enum class Adspref { Menu = 0, Selection = 1, GameEnd = 2, GamePause = 3, JustStatic = 4 };
