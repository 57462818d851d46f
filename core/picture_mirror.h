#pragma once
// Shows the same picture as another UI image while that one is there (the
// order reminder note shows the cake drawn on the order card). Once the
// source is gone, the last picture stays.
#include "platform/engine/handle.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class picture_mirror : public gb::Script {
public:
    gb::Ref<gb::UiImage> source;

    static void describe(gb::Describe<picture_mirror>& d) { d.field("source", &picture_mirror::source); }

    void on_start() override { copy(); }
    void on_frame() override { copy(); }

private:
    void copy();
};
