#pragma once
// The dust bin: a sticker or toy dropped on it is thrown away with the
// "trash 3Snd" sound (through the scene's SoundHalper).
#include "platform/engine/script.h"

class DustBinCollider : public gb::Script {
public:
    static constexpr const char* kTrashSound = "trash 3Snd";

    static void describe(gb::Describe<DustBinCollider>&) {}

    void on_overlap_begin(gb::GameObject& other, gb::AreaKind kind) override;
};
