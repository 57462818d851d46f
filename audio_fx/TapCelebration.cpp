/*
 * Looks Instance up at each tap, so a manager started later is still found.
 */
#include "audio_fx/TapCelebration.h"

#include "audio_fx/SoundManager.h"

void TapCelebration::on_pointer_tapped(const gb::PointerEvent&) {
    if (SoundManager* m = SoundManager::Instance.get()) m->TaskCompleteParticel();
}
