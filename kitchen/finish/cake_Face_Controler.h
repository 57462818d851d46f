#pragma once
// A face screen's grid switcher: a category tab shows its item grid (the
// hint hand moves over to it), and an item button shows its picture on the
// category's layer.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"


// One category's layer and its pictures.
struct cake_item {
    gb::Ref<gb::UiImage> object_image;
    std::vector<gb::AssetName> Object_sprites;

    static void describe(gb::Records<cake_item>& d) {
        d.field("object_image", &cake_item::object_image).field("Object_sprites", &cake_item::Object_sprites);
    }
};

struct cake_decoration_items {
    std::vector<cake_item> cake_items;

    static void describe(gb::Records<cake_decoration_items>& d) {
        d.field("cake_items", &cake_decoration_items::cake_items);
    }
};

class cake_Face_Controler : public gb::Script {
public:
    std::vector<gb::Ref<gb::GameObject>> Grids;
    gb::Ref<gb::GameObject> righthand, lefthand;
    gb::Ref<gb::SoundSource> tab_sound;  // a tab tapped
    cake_decoration_items cake_decoration;
    int grid = 0;       // the category of the last item button
    int spriteInd = 0;  // its picture

    static void describe(gb::Describe<cake_Face_Controler>& d) {
        d.field("Grids", &cake_Face_Controler::Grids)
            .field("righthand", &cake_Face_Controler::righthand)
            .field("lefthand", &cake_Face_Controler::lefthand)
            .field("cake_decoration", &cake_Face_Controler::cake_decoration)
            .field("tab_sound", &cake_Face_Controler::tab_sound)
            .method("MainGrid_items", &cake_Face_Controler::MainGrid_items)
            .method("BtnClicked1", &cake_Face_Controler::BtnClicked1)
            .method("BtnClicked2", &cake_Face_Controler::BtnClicked2)
            .method("ActiveImage", &cake_Face_Controler::ActiveImage);
    }

    void MainGrid_items(int i);
    void BtnClicked1(int tempGrid);
    void BtnClicked2(int tempsp);
    void ActiveImage();
};
