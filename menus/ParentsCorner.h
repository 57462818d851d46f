#pragma once
// The parents' corner: the grown-ups' screen behind the parental gate. Music
// and effects loudness in steps of 10 %, spoken lines on or off, reminders on
// or off, the play-time per start, a summary of the child's progress, and a
// progress reset (asked twice) that the same screen can undo once.
// Every change is stored and heard at once; the words are for grown-ups only.
#include <string>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class ParentsCorner : public gb::Script {
public:
    gb::Ref<gb::Text> musicValue;    // "70 %"
    gb::Ref<gb::UiImage> musicBar;     // its fill shows the level
    gb::Ref<gb::Text> effectsValue;
    gb::Ref<gb::UiImage> effectsBar;
    gb::Ref<gb::UiImage> voicesSwitch;     // picture toggle_on / toggle_off
    gb::Ref<gb::UiImage> remindersSwitch;
    gb::Ref<gb::Text> timerValue;    // "Off", "15 minutes", ...
    gb::Ref<gb::Text> summary;       // the progress, one line per figure
    gb::Ref<gb::GameObject> confirmPanel;  // "Reset all progress?"
    gb::Ref<gb::GameObject> undoButton;    // shown while a reset can be undone
    gb::Ref<gb::Text> notice;        // what the last reset or undo did

    static void describe(gb::Describe<ParentsCorner>& d) {
        d.field("musicValue", &ParentsCorner::musicValue)
            .field("musicBar", &ParentsCorner::musicBar)
            .field("effectsValue", &ParentsCorner::effectsValue)
            .field("effectsBar", &ParentsCorner::effectsBar)
            .field("voicesSwitch", &ParentsCorner::voicesSwitch)
            .field("remindersSwitch", &ParentsCorner::remindersSwitch)
            .field("timerValue", &ParentsCorner::timerValue)
            .field("summary", &ParentsCorner::summary)
            .field("confirmPanel", &ParentsCorner::confirmPanel)
            .field("undoButton", &ParentsCorner::undoButton)
            .field("notice", &ParentsCorner::notice)
            .method("MusicDown", &ParentsCorner::MusicDown)
            .method("MusicUp", &ParentsCorner::MusicUp)
            .method("EffectsDown", &ParentsCorner::EffectsDown)
            .method("EffectsUp", &ParentsCorner::EffectsUp)
            .method("ToggleVoices", &ParentsCorner::ToggleVoices)
            .method("ToggleReminders", &ParentsCorner::ToggleReminders)
            .method("NextTimer", &ParentsCorner::NextTimer)
            .method("AskReset", &ParentsCorner::AskReset)
            .method("ConfirmReset", &ParentsCorner::ConfirmReset)
            .method("CancelReset", &ParentsCorner::CancelReset)
            .method("UndoReset", &ParentsCorner::UndoReset);
    }

    void on_start() override;
    void on_frame() override;
    bool handles_back_key() const override;

    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void ToggleVoices();
    void ToggleReminders();
    // Off, 15, 30, 45 minutes, and round again.
    void NextTimer();
    void AskReset();
    void ConfirmReset();
    void CancelReset();
    void UndoReset();

    // The summary's text for the store as it is now.
    std::string progress_summary();

private:
    void refresh();
    void say(const std::string& text);
    bool confirm_open() const;
    uint64_t closed_by_back_at_ = 0;
};
