#pragma once
// The controller of "7-cupcake_decoration": the cupcake of the chosen cream in
// the chosen paper cup, grids of candies, cones and sprinkles, a hint pop-up
// and a delete button that takes back the newest piece. The shown cupcake is
// the one whose touch area is switched, so pieces land where the child looks.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"

class cupcake_decoration_controler_script : public gb::Script {
public:
    static constexpr size_t kMaxSprinkles = 100;

    static inline gb::Ref<cupcake_decoration_controler_script> _inst;

    std::vector<gb::Ref<gb::GameObject>> _item_grids;
    std::vector<gb::AssetName> candy_sprites, deco2_sprites, cupup_sprites;
    gb::Ref<gb::GameObject> Item_to_genrate_object, hand, hand1, cake, cake_image, tray, cupup, hint, canvas;
    std::vector<gb::Ref<gb::GameObject>> Particles, cupcakes;
    int cheak_val = 0, sprincal_val = 0;
    gb::Ref<gb::GameObject> genrated_particle;
    std::vector<gb::Ref<gb::GameObject>> sprinkles_list, prefab_list;
    bool sprinkle_cheak = false, instantiateObj = false, isMouseDown = false, insideToping = false;
    bool dv_cheak = false, sv_cheak = false, cv_cheak = false;
    gb::Ref<gb::SoundSource> deco_vo, sprinkle_vo, cone_vo;
    gb::Ref<gb::ParticleEmitter> winParticle;

    static void describe(gb::Describe<cupcake_decoration_controler_script>& d);

    void on_start() override;
    void on_destroyed() override;
    void on_pointer_pressed(const gb::PointerEvent& event) override;

    void Selecting_grid(int i);
    void candy_selection(int i);
    void cone_selection(int i);
    void Sprinkles_func(int i);
    void Crose();
    void Home();
    void Destbine();

    // The cupcake on show: the entry of the chosen cream.
    gb::GameObject* shown_cupcake() const;

private:
    void set_cupcake_area(bool on);
    void set_own_area(bool on);
    void choose_item(const std::vector<gb::AssetName>& pictures, int i, bool& said, gb::Ref<gb::SoundSource>& vo);
    void drop_gone();
};
