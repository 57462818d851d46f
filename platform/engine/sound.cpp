/*
 * Keeps scene sounds in step with their objects, and provides a mixer that records playback
 * instead of making it. A source holds voice numbers, not sounds: it asks the world's mixer to
 * start a voice, keeps the number and later stops or adjusts the voice through it. Each frame
 * SoundSystem moves the mixer's clock, then has the tracked sources compare their object's state
 * with the last one they saw and start or stop on a change. The play calls make the same
 * comparison first, so they need not wait for that frame.
 */
#include "platform/engine/sound.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace gb {

namespace {
constexpr double kTimeSlack = 1e-6;  // absorbs the rounding of summed frame times
}

std::string sound_clip_from_path(std::string_view path) {
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// ---------------------------------------------------------------- recording mixer

double RecordingMixer::clip_length(std::string_view clip) const {
    auto it = lengths_.find(clip);
    return it == lengths_.end() ? default_length : it->second;
}

// NaN and infinities become full volume before the clamp; 1.7 becomes 1 and -0.2 becomes 0.
// Setting the stored value again returns early, without calling the hook.
void Mixer::set_group_volume(SoundGroup g, float volume) {
    float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    float& slot = group_volume_[static_cast<size_t>(g)];
    if (slot == v) return;
    slot = v;
    on_group_volume_changed();
}

void Mixer::set_clip_group(std::string_view clip, SoundGroup g) {
    auto it = clip_groups_.find(clip);
    if (it == clip_groups_.end())
        clip_groups_.emplace(std::string(clip), g);
    else
        it->second = g;
    // Moving a clip to another group changes its gain although no group volume changed, so playing
    // voices need the same refresh.
    on_group_volume_changed();
}

SoundGroup Mixer::group_of(std::string_view clip) const {
    auto it = clip_groups_.find(clip);
    return it == clip_groups_.end() ? SoundGroup::effects : it->second;
}

// The pointer aims into active_, so it holds only until the next start, stop or update changes
// that vector.
const RecordingMixer::Active* RecordingMixer::find(Voice v) const {
    for (const auto& a : active_)
        if (a.voice == v) return &a;
    return nullptr;
}

void RecordingMixer::record(Kind k, const Active& a) {
    records_.push_back({k, a.clip, a.source, a.one_shot, a.loop, a.volume, time_, a.voice});
}

Voice RecordingMixer::start(const VoiceStart& s) {
    if (s.clip.empty()) return 0;
    // The end time is fixed here: a 1.5 s clip started at time 2.0 ends at 3.5, and a later
    // set_clip_length does not move it.
    Active a{next_voice_++, std::string(s.clip), std::string(s.source),      s.volume,
             s.loop,        s.one_shot,          time_ + clip_length(s.clip)};
    record(Kind::Start, a);
    active_.push_back(std::move(a));
    return active_.back().voice;
}

void RecordingMixer::stop(Voice v) {
    auto it = std::find_if(active_.begin(), active_.end(), [v](const Active& a) { return a.voice == v; });
    if (it == active_.end()) return;
    // Recorded before the erase, which invalidates the iterator.
    record(Kind::Stop, *it);
    active_.erase(it);
}

bool RecordingMixer::is_playing(Voice v) const {
    return v != 0 && find(v) != nullptr;
}

void RecordingMixer::set_voice_volume(Voice v, float volume) {
    for (auto& a : active_)
        if (a.voice == v) a.volume = volume;
}

void RecordingMixer::update(double dt) {
    // The clock stands still while paused, so end times need no shifting on resume.
    if (paused_) return;
    time_ += dt;
    for (size_t i = 0; i < active_.size();) {
        // Erasing moves the next voice into slot i, so the index advances only when nothing was
        // removed. Looping voices have an end time too, but it is ignored.
        if (!active_[i].loop && active_[i].ends_at <= time_ + kTimeSlack) {
            record(Kind::End, active_[i]);
            active_.erase(active_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// For example, voice 0.8, group 0.5 and global 0.5 are heard at 0.2.
float RecordingMixer::audible_volume(Voice v) const {
    const Active* a = find(v);
    return a && !paused_ ? a->volume * group_gain(a->clip) * global_ : 0.0f;
}

size_t RecordingMixer::playing_count() const {
    return active_.size();
}

size_t RecordingMixer::count(Kind kind, std::string_view clip) const {
    return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [&](const Record& r) {
        return r.kind == kind && (clip.empty() || r.clip == clip);
    }));
}

// ---------------------------------------------------------------- sound source

SoundSource::SoundSource(const SoundSource& other)
    : ComponentOf<SoundSource>(other),
      loop(other.loop),
      play_on_start(other.play_on_start),
      clip_(other.clip_),
      volume_(other.volume_) {}

Mixer* SoundSource::mixer() const {
    return owner() ? owner()->world().mixer() : nullptr;
}

void SoundSource::on_attached() {
    if (auto* sys = world().system<SoundSystem>()) sys->track(*this);
}

void SoundSource::on_detached() {
    stop();
    // Makes a source that is attached again count as newly shown, so play_on_start works once
    // more.
    shown_ = false;
}

void SoundSource::sync_shown() {
    const bool now = owner() && owner()->live() && owner()->active() && enabled() && !destroyed();
    if (now == shown_) return;
    // Must be stored before play(): play() calls sync_shown() again, and that inner call returns
    // only because the state already matches.
    shown_ = now;
    if (!now)
        stop();
    else if (play_on_start)
        play();
}

void SoundSource::set_volume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Mixer* m = mixer();
    if (!m) return;
    if (voice_) m->set_voice_volume(voice_, volume_);
    for (Voice o : one_shots_) m->set_voice_volume(o, volume_);
}

Voice SoundSource::start_voice(bool one_shot) {
    Mixer* m = mixer();
    if (!m || clip_.empty()) return 0;
    return m->start({clip_, owner()->name(), volume_, one_shot ? false : loop, one_shot});
}

void SoundSource::play() {
    sync_shown();
    if (!shown_) return;  // a hidden or disabled source stays silent
    Mixer* m = mixer();
    // sync_shown() may just have started the clip through play_on_start. Overwriting voice_
    // without this stop would leave that voice playing with nothing holding its number.
    if (m && voice_) m->stop(voice_);
    voice_ = start_voice(false);
}

void SoundSource::play_once() {
    sync_shown();
    if (!shown_) return;
    // Drops the numbers of finished one-shots, so the list does not grow with every call.
    if (Mixer* m = mixer()) std::erase_if(one_shots_, [m](Voice v) { return !m->is_playing(v); });
    if (Voice v = start_voice(true)) one_shots_.push_back(v);
}

void SoundSource::stop() {
    Mixer* m = mixer();
    if (m) {
        if (voice_) m->stop(voice_);
        for (Voice v : one_shots_) m->stop(v);
    }
    // The numbers are forgotten even when no mixer can be reached.
    voice_ = 0;
    one_shots_.clear();
}

bool SoundSource::is_playing() {
    sync_shown();
    Mixer* m = mixer();
    if (!m) return false;
    if (voice_ && m->is_playing(voice_)) return true;
    return std::any_of(one_shots_.begin(), one_shots_.end(), [m](Voice v) { return m->is_playing(v); });
}

// ---------------------------------------------------------------- system

void SoundSystem::on_animate(World& world, double dt) {
    // The clock moves before the sources sync, so a voice started by this sync does not lose this
    // frame's dt from its length.
    if (Mixer* m = world.mixer()) m->update(dt);
    list_.update(world, [](SoundSource& s) { s.sync_shown(); });
}

}  // namespace gb
