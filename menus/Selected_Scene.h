#pragma once
// The menu book of "Selction": next and previous turn its page. The right
// side holds three page pictures and the left side two; the turning leaf is
// shown while it turns, and the pages behind it change on the way. A tap on
// next or previous while the leaf still turns is heard but ignored.
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class Selected_Scene : public gb::Script {
public:
    static constexpr double kTurnSeconds = 1.0;
    static constexpr double kPagesChangeAfter = 0.3;
    static constexpr double kLeafGoneAfter = 0.5;

    std::vector<gb::Ref<gb::GameObject>> Right_page;  // three pictures
    std::vector<gb::Ref<gb::GameObject>> Left_Page;   // two pictures
    gb::Ref<gb::GameObject> Bountry_page;             // the turning leaf
    gb::Ref<gb::GameObject> Next_Btn;
    gb::Ref<gb::GameObject> Previous_Btn;

    static void describe(gb::Describe<Selected_Scene>& d) {
        d.field("Right_page", &Selected_Scene::Right_page)
            .field("Left_Page", &Selected_Scene::Left_Page)
            .field("Bountry_page", &Selected_Scene::Bountry_page)
            .field("Next_Btn", &Selected_Scene::Next_Btn)
            .field("Previous_Btn", &Selected_Scene::Previous_Btn)
            .method("OnClicNext", &Selected_Scene::OnClicNext)
            .method("OnClickPrevious", &Selected_Scene::OnClickPrevious);
    }

    void on_start() override;

    void OnClicNext();
    void OnClickPrevious();

private:
    // The leaf turns about the book's spine: it is drawn from a pivot on the
    // spine, and a turn of the pivot about its y axis is played as its x
    // scale going from 1 to -1 (or back), since the engine rotates about z only.
    void turn_leaf(float to_scale_x);
    gb::Task turn_forward();
    gb::Task turn_back();
    static void show(const gb::Ref<gb::GameObject>& page, bool on);
    bool turning() const;
    void begin_turn();

    double turn_ends_ = -1;  // game time the running turn ends
};
