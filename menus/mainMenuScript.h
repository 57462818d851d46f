#pragma once
// The main menu ("MainMene"): the girl and her order card, the three mode
// buttons and the lock of menu mode. Its mode steers every scene of a
// play-through.
//
// A mode button sets the mode at once and, 1 s later, sends the child on
// through a copy of the loader overlay. Menu mode opens once five free-mode
// and five order-mode games are finished; until then its button shows the
// lock and a hint.
#include <string>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class mainMenuScript : public gb::Script {
public:
    static constexpr int kOrderMode = 1;
    static constexpr int kFreeMode = 2;
    static constexpr int kMenuMode = 3;

    // Mode of the current play-through: 1 order, 2 free (levels), 3 menu;
    // 0 before the first choice.
    static inline int Mode = 0;
    // In-memory copies of the stored counts of finished free-mode ("baby")
    // and order-mode ("nob") games, loaded when the menu starts.
    static inline int level_played_count_baby = 0;
    static inline int level_played_count_nob = 0;

    // Finished games of each kind that open menu mode (the counters show "N/5").
    static constexpr int kGamesToOpenMenu = 5;
    static constexpr double kModeDelay = 1.0;
    static constexpr double kCardBeat = 1.0;
    static constexpr double kBlinkBeat = 0.5;
    static constexpr double kBookFlipSeconds = 2.0;

    static constexpr const char* kHappyState = "newGirl1_Happy_Animation";
    static constexpr const char* kSadState = "newGirl2_sad_Animation";
    static constexpr const char* kAchievementsButton = "Achievements Button";

    gb::Ref<gb::GameObject> Character;  // the girl, with her animation
    gb::Ref<gb::GameObject> Card;       // her order card
    gb::Ref<gb::GameObject> book;       // menu book with its page-flip animation
    gb::Ref<gb::GameObject> loading;
    gb::Ref<gb::GameObject> eye1;
    gb::Ref<gb::GameObject> eye2;
    gb::Ref<gb::GameObject> loadingHandeler_Vorn;  // the loader template, copied when needed
    gb::Ref<gb::GameObject> freemode;              // the panel of mode buttons
    gb::Ref<gb::GameObject> coinbar;
    gb::Ref<gb::GameObject> _hint_to_play_level;
    gb::Ref<gb::GameObject> lock_image;  // lock on the menu-mode button
    gb::Ref<gb::Text> baby_text;
    gb::Ref<gb::Text> nob_text;
    gb::Ref<gb::GameObject> achivement_btn;  // found by name on scene start

    static void describe(gb::Describe<mainMenuScript>& d) {
        d.field("Character", &mainMenuScript::Character)
            .field("Card", &mainMenuScript::Card)
            .field("book", &mainMenuScript::book)
            .field("loading", &mainMenuScript::loading)
            .field("eye1", &mainMenuScript::eye1)
            .field("eye2", &mainMenuScript::eye2)
            .field("loadingHandeler_Vorn", &mainMenuScript::loadingHandeler_Vorn)
            .field("freemode", &mainMenuScript::freemode)
            .field("coinbar", &mainMenuScript::coinbar)
            .field("_hint_to_play_level", &mainMenuScript::_hint_to_play_level)
            .field("lock_image", &mainMenuScript::lock_image)
            .field("baby_text", &mainMenuScript::baby_text)
            .field("nob_text", &mainMenuScript::nob_text)
            .method("Book_filp_mode", &mainMenuScript::Book_filp_mode)
            .method("Order_Scene", &mainMenuScript::Order_Scene)
            .method("Free_Scene", &mainMenuScript::Free_Scene)
            .method("MenuScene", &mainMenuScript::MenuScene)
            .method("Order_invoke", &mainMenuScript::Order_invoke)
            .method("Free_invoke", &mainMenuScript::Free_invoke)
            .method("Menu_invoke", &mainMenuScript::Menu_invoke);
    }

    void on_start() override;
    // The mode's scene could not be loaded: the menu comes back as it was.
    void on_scene_load_failed(const std::string& scene) override;

    // 2 s later the book stops turning its pages by itself.
    gb::Task Book_filp_mode();

    void Order_Scene();
    void Free_Scene();
    void MenuScene();

    void Order_invoke();
    void Free_invoke();
    // Opens the menu book when menu mode is open; otherwise shows the lock and the hint.
    void Menu_invoke();

    // The loader copy this menu has shown, if any.
    gb::GameObject* loader() const { return loader_.get(); }

private:
    gb::Task card_sequence();
    gb::Task eyes_sequence();
    void play_girl(const char* state);
    bool menu_mode_open() const;
    // Hides what a mode leaves behind before the loader covers the menu.
    void leave_for_mode();
    void open_loader(const char* scene);

    gb::Ref<gb::GameObject> loader_;
};
