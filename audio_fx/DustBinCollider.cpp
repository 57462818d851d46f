/*
 * Destroys an overlapping object tagged Sticker or Toy, then plays the sound; other tags are
 * ignored.
 */
#include "audio_fx/DustBinCollider.h"

#include "audio_fx/SoundHalper.h"
#include "platform/engine/world.h"

void DustBinCollider::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (other.tag() != "Sticker" && other.tag() != "Toy") return;
    world().destroy(other);
    SoundHalper::play(world(), kTrashSound);
}
