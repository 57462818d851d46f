#include "audio_fx/register.h"

#include "audio_fx/DownArrowEffect.h"
#include "audio_fx/FillDown.h"
#include "audio_fx/FillUp.h"
#include "audio_fx/FillUpFast.h"
#include "audio_fx/LeftArrowEffect.h"
#include "audio_fx/SoundHalper.h"
#include "audio_fx/niddle.h"
#include "platform/engine/registry.h"

void register_audio_fx_scripts(gb::ScriptRegistry& r) {
    r.add<FillUpFast>("FillUpFast");
    r.add<DownArrowEffect>("DownArrowEffect");
    r.add<FillUp>("FillUp");
    r.add<FillDown>("FillDown");
    r.add<LeftArrowEffect>("LeftArrowEffect");
    r.add<niddle>("niddle");
    r.add<SoundHalper>("SoundHalper");
}
