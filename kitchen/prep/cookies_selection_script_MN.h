#pragma once
// The cookies cream choice, on the cookies creaming screen: each cream button
// passes its index; the cream cup, the spreading tool and the cream on the
// cookie take that cream's pictures, and the cup and the tool appear. The
// last choice counts.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class cookies_selection_script_MN : public gb::Script {
public:
    // The chosen cookies cream, for the decoration step.
    static inline int cookies_value = 0;

    gb::Ref<gb::UiImage> cup;   // the cream cup
    gb::Ref<gb::UiImage> tool;  // the spreading tool
    gb::Ref<gb::Sprite> creem;  // the cream on the cookie
    std::vector<gb::AssetName> cup_sprites;
    std::vector<gb::AssetName> tool_sprites;
    std::vector<gb::AssetName> creem_sprites;
    gb::Ref<gb::GameObject> content;  // the buttons' group, with its entrance animation
    gb::Ref<gb::GameObject> hand;

    static void describe(gb::Describe<cookies_selection_script_MN>& d) {
        d.field("cup", &cookies_selection_script_MN::cup)
            .field("tool", &cookies_selection_script_MN::tool)
            .field("creem", &cookies_selection_script_MN::creem)
            .field("cup_sprites", &cookies_selection_script_MN::cup_sprites)
            .field("tool_sprites", &cookies_selection_script_MN::tool_sprites)
            .field("creem_sprites", &cookies_selection_script_MN::creem_sprites)
            .field("content", &cookies_selection_script_MN::content)
            .field("hand", &cookies_selection_script_MN::hand)
            .method("cupCake_Selection_Func", &cookies_selection_script_MN::cupCake_Selection_Func)
            .method("End_animation", &cookies_selection_script_MN::End_animation);
    }

    void on_start() override;

    void cupCake_Selection_Func(int i);
    // Drops the entrance animation of `content` (for scene wiring).
    void End_animation();
};
