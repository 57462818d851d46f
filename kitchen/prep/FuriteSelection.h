#pragma once
// The fruit panel of menu mode, on its plate "plate_furite_panal": the child
// drags one of the five fruits of the shelf onto the plate. States: closed
// (panel hidden, `isok` clear), armed (`isok` set, the fruits draggable),
// chosen (one fruit accepted, none draggable, `next` shown and, when the fruit
// is not the menu dish's, `reset`); `Reset` goes back to armed.
#include <string>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class FuriteSelection : public gb::Script {
public:
    static constexpr const char* kFruitNames[] = {"fruite1", "fruite2", "fruite3", "fruite4", "fruite5"};
    static constexpr float kWrongFruitPoints = 0.1f;
    static constexpr float kLowestScore = 0.05f;
    static constexpr float kWrongFruitStarTravel = 36;
    static constexpr double kStarMoveSeconds = 0.5;
    // Played when a fruit lands on the plate.
    static constexpr const char* kPlateSound = "fruit_on_plate";

    // The chosen fruit, 0 to 4; 0 when the mixing screen starts and on a reset.
    static inline int Furite_no = 0;
    // The scene's live fruit panel.
    static inline gb::Ref<FuriteSelection> inst;

    std::vector<gb::Ref<gb::GameObject>> other_gameObject;  // "fruite1" .. "fruite5"
    std::vector<gb::Vec3> oldPosition;                      // their places under the shelf
    gb::Ref<gb::GameObject> shilf;
    gb::Ref<gb::GameObject> reset, next;
    gb::Ref<gb::GameObject> LOADING_BAR;
    gb::Ref<gb::UiImage> fillBar;
    bool isok = false;
    bool trigger_Cheak = false;

    static void describe(gb::Describe<FuriteSelection>& d) {
        d.field("other_gameObject", &FuriteSelection::other_gameObject)
            .field("oldPosition", &FuriteSelection::oldPosition)
            .field("shilf", &FuriteSelection::shilf)
            .field("reset", &FuriteSelection::reset)
            .field("next", &FuriteSelection::next)
            .field("LOADING_BAR", &FuriteSelection::LOADING_BAR)
            .field("fillBar", &FuriteSelection::fillBar)
            .method("Reset", &FuriteSelection::Reset)
            .method("Fruite_funcion", &FuriteSelection::Fruite_funcion);
    }

    void on_start() override;
    void on_destroyed() override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind kind) override;

    // The panel's reset button: every fruit back on the shelf, draggable again.
    void Reset();
    // Scores the fruit that landed in the bowl against the menu dish.
    void Fruite_funcion();

    // Arms the panel once it has slid in: drops are taken from now on, and a
    // fruit let go during the slide (it sprang back to where the moving shelf
    // was) is back in its place.
    void arm();

    // A fruit has been accepted since the last reset.
    bool chosen() const { return chosen_; }

private:
    void put_fruit_on_shelf(size_t i);
    // The dish's fruit and the one being made, in the menu orders of the
    // running menu game; false outside menu mode or without live menu orders.
    bool menu_fruits(std::string*& made, const std::string*& wanted) const;

    bool chosen_ = false;
};
