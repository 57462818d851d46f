#pragma once
// The star-rating panel. Tapping star l (from 0) lights stars 0 to l; a
// rating of four stars or more is left at that, a lower one opens the
// comment box and its post button. Any rating or the post counts as the
// panel's answer (stored "rateus" = 1).
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class Rate_us_with_stars : public gb::Script {
public:
    // Star index from which a rating needs no comment (the fourth star).
    static constexpr int kHappyStar = 3;

    std::vector<gb::Ref<gb::GameObject>> Drak_Stars;  // the lit pictures of the stars, in order
    gb::Ref<gb::GameObject> Comment_Box;
    gb::Ref<gb::GameObject> main_panal;
    gb::Ref<gb::GameObject> Post_btn;

    static void describe(gb::Describe<Rate_us_with_stars>& d) {
        d.field("Drak_Stars", &Rate_us_with_stars::Drak_Stars)
            .field("Comment_Box", &Rate_us_with_stars::Comment_Box)
            .field("main_panal", &Rate_us_with_stars::main_panal)
            .field("Post_btn", &Rate_us_with_stars::Post_btn)
            .method("Rate_us_star_cont_fun", &Rate_us_with_stars::Rate_us_star_cont_fun)
            .method("Post", &Rate_us_with_stars::Post);
    }

    void on_start() override;

    void Rate_us_star_cont_fun(int l);
    void Post();

private:
    // The panel has had its answer: the main menu's back key offers the exit from now on.
    void answered();
    static void light(const gb::Ref<gb::GameObject>& star, bool on);
};
