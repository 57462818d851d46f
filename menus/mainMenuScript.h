#pragma once
// The main menu's script. Its mode steers every scene of a play-through, so
// the class is declared here with that value; the menu's own behaviour is
// added to this class in menus/.
class mainMenuScript {
public:
    static constexpr int kOrderMode = 1;
    static constexpr int kFreeMode = 2;
    static constexpr int kMenuMode = 3;

    // Mode of the current play-through: 1 order, 2 free (levels), 3 menu;
    // 0 before the first choice.
    static inline int Mode = 0;
};
