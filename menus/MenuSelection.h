#pragma once
// The dish choice of menu mode ("Selction"): a dish without face or with
// face, numbered from 1 on its button. The choice is remembered class-wide
// for the recipe scenes, shown on the hint image that travels with the menu
// orders, and the cake chain starts.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class MenuSelection : public gb::Script {
public:
    static constexpr int kWithoutFace = 1;
    static constexpr int kWithFace = 2;

    // The live dish choice script of "Selction"; empty once the scene is gone.
    static inline gb::Ref<MenuSelection> inst;
    // Index (0-based) of the chosen dish.
    static inline int menu_value = 0;
    // Kind of the chosen dish: 1 without face, 2 with face.
    static inline int chake_shap_cheak = 0;

    std::vector<gb::AssetName> Cake_without_shap;  // picture of each dish without face
    std::vector<gb::AssetName> Cake_with_shap;     // picture of each dish with face
    gb::Ref<gb::UiImage> hint;                     // shows the chosen dish in later scenes
    gb::Ref<gb::GameObject> left;

    static void describe(gb::Describe<MenuSelection>& d) {
        d.field("Cake_without_shap", &MenuSelection::Cake_without_shap)
            .field("Cake_with_shap", &MenuSelection::Cake_with_shap)
            .field("hint", &MenuSelection::hint)
            .field("left", &MenuSelection::left)
            .method("Menu_Selection", &MenuSelection::Menu_Selection)
            .method("Menu_selection_shap", &MenuSelection::Menu_selection_shap)
            .method("Right_btn", &MenuSelection::Right_btn);
    }

    void on_start() override;

    // Dish i (from 1) without face.
    void Menu_Selection(int i);
    // Dish i (from 1) with face.
    void Menu_selection_shap(int i);
    // A dish paid for with a reward video: shape 1 without face, else with face.
    void RewardUserNow(int shape, int num);
    void Right_btn();

private:
    // Dish i (from 1) of kind `shape`, shown with its picture from `pictures`.
    void choose(int i, int shape, const std::vector<gb::AssetName>& pictures);
    void show_hint(const gb::AssetName& picture);
};
