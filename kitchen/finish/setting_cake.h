#pragma once
// The face step of the layered cake ("CakeFace"): the creamed cake is
// dressed as a creature, one grid of picture buttons per category (cream,
// ears, eyes, horns, mouth, pattern, paws). Every choice is kept class-wide
// for the decoration step, which draws the same face again. Order mode
// writes the choices into the cake being made for the order; menu mode
// compares them with the chosen dish and lowers the score on each
// difference; level mode finishes the face levels here (progress stored,
// five stars, five coins).
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"


class setting_cake : public gb::Script {
public:
    // Levels that dress their cake here; the first three show the level cake.
    static constexpr int kFaceLevelsWithCake[] = {3, 4, 5};
    static constexpr int kFaceLevels[] = {6, 8, 10, 11, 12, 14, 16, 17, 21, 22, 23};
    static constexpr int kDecorateAfterFaceLevel = 24;
    static constexpr float kEarGuard = 0.5f;
    static constexpr float kGuard = 0.05f;
    static constexpr double kLeaveDelay = 0.5;

    // The last choice of each category (an index into its pictures), and
    // whether it was chosen in the last visit.
    static inline int cream_val = 0, ear_val = 0, eyes_val = 0, horns_val = 0, mouth_val = 0, pattren_val = 0,
                      paw_val = 0;
    static inline bool cream_ok = false, ear_ok = false, eyes_ok = false, horns_ok = false, mouth_ok = false,
                       pattren_ok = false, paw_ok = false;

    // --- the face over the cake
    gb::Ref<gb::UiImage> cream, ear, eyes, horns, mouth, pattren, paw, cake;
    std::vector<gb::AssetName> cream_sprite, ear_sprites, eyes_sprite, horns_sprite, mouth_sprites, pattren_sprites,
        paw_sprites, cake_sprites;
    std::vector<gb::Ref<gb::GameObject>> cream_tics, ear_ticks, eyes_ticks, horns_ticks, mouth_ticks, patren_ticks,
        paw_ticks;
    // --- one visit's state: category not yet chosen, celebration still due
    bool a1 = false, a2 = false, a3 = false, a4 = false, a5 = false, a6 = false, a7 = false;
    bool a11 = false, a12 = false, a13 = false, a14 = false, a15 = false, a16 = false, a17 = false;
    // --- sounds and sparkles of a first choice
    gb::Ref<gb::SoundSource> s1, s2, s3, s4, s5, particleSound;
    gb::Ref<gb::ParticleEmitter> final_particle;
    gb::Ref<gb::SoundSource> choice_sound;  // every choice, so each tap is answered
    // --- grids, hints and buttons
    gb::Ref<gb::GameObject> Main_grid, creamGrid, MaingridFor_level, righthand, lefthand, Next_btn, next_for_this,
        Noface, Skip_button;
    // --- the menu-mode score bar
    gb::Ref<gb::GameObject> LoadingBar, star, hint_button, level_failed_panel;
    gb::Ref<gb::UiImage> fillbar, fillBar;
    // --- the level end
    gb::Ref<gb::GameObject> levelCompleteGrid, StarToShow, ShinyParticle, coin_panle;
    gb::Ref<gb::ParticleEmitter> levelCompleteParticle;
    gb::Ref<gb::GameObject> Loading, loadingCanvace, loadingHandeler_Vorn, achivemnt_btn;

    static void describe(gb::Describe<setting_cake>& d);

    void on_start() override;

    void cream_func(int i);
    void ear_func(int i);
    void eyes_func(int i);
    void horns_func(int i);
    void mouth_func(int i);
    void Patten_func(int i);
    void paw_func(int i);
    void Next();
    void Next_for_thisScene();
    void NoFace();
    void skip();
    void GoBackToSelection();
    void GoToNextLevel();
    void Next_cheak();
    void LevelFaildPanel();
    void loadLevel();
    void loadLevel_selection();
    void Face_cake_chaking() {}

private:
    struct Category;
    void choose(const Category& c, int i);
    gb::Task level_complete();
    void face_level_setup();
};
