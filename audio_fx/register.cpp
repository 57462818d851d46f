/*
 * Enters the script classes of this folder in the engine's registry, each under a string equal to
 * its class name, and adds one static flag. The registry then serves lookups both by name and by
 * C++ type: scene_end finds a class by its type and creates it by the name given here. Adding a
 * script takes two edits, its include above and its add line below, since the template needs the
 * full class.
 */
#include "audio_fx/register.h"

#include "audio_fx/ArrowEffect.h"
#include "audio_fx/arrowneweffect.h"
#include "audio_fx/BgSoundController.h"
#include "audio_fx/BgSoundScript.h"
#include "audio_fx/music_start.h"
#include "audio_fx/ButtonClickSounds.h"
#include "audio_fx/BlinkEffect.h"
#include "audio_fx/BubbleBtn.h"
#include "audio_fx/BubbleEffect.h"
#include "audio_fx/ButtonEffect.h"
#include "audio_fx/CranEffect.h"
#include "audio_fx/dg.h"
#include "audio_fx/dg2.h"
#include "audio_fx/DownArrowEffect.h"
#include "audio_fx/DustBinCollider.h"
#include "audio_fx/filAmountBothOrigen.h"
#include "audio_fx/FillDown.h"
#include "audio_fx/FillUp.h"
#include "audio_fx/FillUpFast.h"
#include "audio_fx/hearteffect.h"
#include "audio_fx/Indi1.h"
#include "audio_fx/items_Generator_MN.h"
#include "audio_fx/LeftArrowEffect.h"
#include "audio_fx/LoopRotate.h"
#include "audio_fx/Marker_Script_f.h"
#include "audio_fx/MoveTo.h"
#include "audio_fx/NewClass.h"
#include "audio_fx/niddle.h"
#include "audio_fx/niddleNew.h"
#include "audio_fx/rightarrow.h"
#include "audio_fx/rotateMyOBj.h"
#include "audio_fx/Rotation.h"
#include "audio_fx/RotationManager.h"
#include "audio_fx/ScaleTweenHelper.h"
#include "audio_fx/SoapBubbleEffect.h"
#include "audio_fx/SoundHalper.h"
#include "audio_fx/SoundManager.h"
#include "audio_fx/TapCelebration.h"
#include "audio_fx/TapSound.h"
#include "audio_fx/TextEnable.h"
#include "audio_fx/TreeEffect.h"
#include "audio_fx/TreeEffectForThree.h"
#include "audio_fx/Z.h"
#include "platform/engine/registry.h"

// The strings are separate from the C++ identifiers, so renaming a class does not rename its
// entry; change the two together. Odd spellings such as "rotateMyOBj" are part of the name and
// must match exactly.
void register_audio_fx_scripts(gb::ScriptRegistry& r) {
    r.add<FillUpFast>("FillUpFast");
    r.add<DownArrowEffect>("DownArrowEffect");
    r.add<FillUp>("FillUp");
    r.add<FillDown>("FillDown");
    // scene_end::next_effect looks this class up to make "next" bob. Without the entry it falls
    // back to adding the component directly.
    r.add<LeftArrowEffect>("LeftArrowEffect");
    r.add<niddle>("niddle");
    r.add<SoundHalper>("SoundHalper");
    r.add<SoundManager>("SoundManager");
    r.add<BgSoundScript>("BgSoundScript");
    r.add<BgSoundController>("BgSoundController");
    r.add<music_start>("music_start");
    r.add<TapSound>("TapSound");
    r.add<ButtonClickSounds>("ButtonClickSounds");
    r.add<TapCelebration>("TapCelebration");
    r.add<niddleNew>("niddleNew");
    r.add<CranEffect>("CranEffect");
    r.add<ButtonEffect>("ButtonEffect");
    r.add<rotateMyOBj>("rotateMyOBj");
    r.add<LoopRotate>("LoopRotate");
    r.add<Rotation>("Rotation");
    r.add<Z>("Z");
    r.add<hearteffect>("hearteffect");
    r.add<SoapBubbleEffect>("SoapBubbleEffect");
    r.add<ArrowEffect>("ArrowEffect");
    r.add<arrowneweffect>("arrowneweffect");
    r.add<rightarrow>("rightarrow");
    r.add<ScaleTweenHelper>("ScaleTweenHelper");
    r.add<filAmountBothOrigen>("filAmountBothOrigen");
    r.add<TreeEffect>("TreeEffect");
    r.add<TreeEffectForThree>("TreeEffectForThree");
    r.add<BlinkEffect>("BlinkEffect");
    r.add<TextEnable>("TextEnable");
    r.add<RotationManager>("RotationManager");
    r.add<BubbleEffect>("BubbleEffect");
    r.add<BubbleBtn>("BubbleBtn");
    // dg and dg2 each have an entry, while their shared base DragHome has none; its fields reach
    // the registry through each class's own describe.
    r.add<dg>("dg");
    r.add<dg2>("dg2");
    r.add<items_Generator_MN>("items_Generator_MN");
    r.add<DustBinCollider>("DustBinCollider");
    r.add<Marker_Script_f>("Marker_Script_f");
    r.add<MoveTo>("MoveTo");
    r.add<NewClass>("NewClass");
    r.add<Indi1>("Indi1");

    // A static member belongs to no instance and is not in the class's describe, so it is
    // registered by address under a "class.member" name. Every dispenser shares this one flag, and
    // each on_start sets it back to false.
    r.add_static("items_Generator_MN.insideToping", &items_Generator_MN::insideToping);
}
