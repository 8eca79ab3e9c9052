/*
 * Turns effect names into playing sounds. Each named effect passes a file name and a volume to
 * playAudio, which builds the path, starts a new Sound and records it as the last effect. Stop,
 * pause and resume work on that record alone, and a resume does something only after a pause with
 * no stop in between. The record, the stored position and a queue of held effects sit in one state
 * object per run, shared by the static methods.
 */
#include "game/classes/SoundFX.hpp"

#include "game/classes/RunScoped.hpp"

#include "rt/Debug.hpp"
#include "rt/Event.hpp"
#include "rt/Sound.hpp"

#include <algorithm>
#include <deque>
#include <memory>

namespace game {

namespace {

// The Sound is kept beside its channel because a resume needs it to open a new channel.
struct Effect {
    std::shared_ptr<rt::Sound> sound;
    std::shared_ptr<rt::SoundChannel> channel;
    // The volume as played, after playAudio has resolved it: 0.4 is stored for NORMAL, not the
    // marker -1.
    double volume = SoundFX::NORMAL_VOLUME;
};

struct FxState {
    Effect last;
    // Has a meaning only while resumePending is true; a stop clears the flag and leaves this value
    // as it is.
    double pausePosition = 0;
    // A pause stored a position that no resume has used yet. The effect resumed is whichever is
    // the last one then, also one started during the pause (the pause button's own pop).
    bool resumePending = false;
    // The latest effects stay held after another one has become the last: they play on to their
    // end, and a load error, which arrives after play() returns, reaches only a Sound that is alive.
    std::deque<Effect> recent;
};

// The seventeenth effect held pushes out the oldest. A resumed effect takes a place of its own,
// since it has a new channel.
constexpr std::size_t kRecentEffects = 16;

RunScoped<FxState> g_state;

FxState& state() { return g_state.get(); }

// Copies s.last, so the caller must have set it first. The copy shares ownership, which keeps the
// channel object alive even after stopAudio resets the one in s.last.
void hold(FxState& s) {
    s.recent.push_back(s.last);
    if (s.recent.size() > kRecentEffects) s.recent.pop_front();
}

} // namespace

// The name carries neither folder nor extension: "ding" gives "mp3s/soundfx/ding.mp3".
std::string SoundFX::filePathForFile(std::string_view fileName) {
    std::string path(SOUND_FX_FOLDER);
    path += fileName;
    path += SOUND_FX_EXTENSION;
    return path;
}

void SoundFX::playAudio(std::string_view fileName, double volume) {
    FxState& s = state();
    // The marker is tested before the clamp, which would otherwise turn -1 into 0 and make the
    // effect silent. A volume of 1.5 becomes 1.
    const double v = volume == NORMAL ? NORMAL_VOLUME : std::clamp(volume, 0.0, 1.0);
    auto sound = std::make_shared<rt::Sound>(filePathForFile(fileName));
    // Attached before play() so that no error of this start can be missed.
    sound->addEventListener(rt::ErrorEvent::IO_ERROR, &SoundFX::onIOErrorEvent);
    auto channel = sound->play(0, 0, v, 0);
    // The previous effect is replaced here without being stopped, which lets effects overlap. A
    // null channel is stored as it is, and stop, pause and resume then find nothing to act on.
    s.last = Effect{std::move(sound), std::move(channel), v};
    hold(s);
    rt::trace("play: " + std::string(fileName));
}

void SoundFX::stopAudio() {
    FxState& s = state();
    // Cleared before the channel is tested, so a stop cancels a waiting resume even when there is
    // no channel.
    s.resumePending = false;
    if (!s.last.channel) return;
    s.last.channel->stop();
    s.last.channel.reset();
}

void SoundFX::pauseAudio() {
    FxState& s = state();
    if (!s.last.channel) return;
    // Read before the stop, while the channel still plays. The stopped channel stays in the record
    // because resumeAudio takes a missing one to mean that there is nothing to resume.
    s.pausePosition = s.last.channel->position();
    s.last.channel->stop();
    s.resumePending = true;
}

void SoundFX::resumeAudio() {
    FxState& s = state();
    if (!s.resumePending || !s.last.sound || !s.last.channel) return;
    s.last.channel = s.last.sound->play(s.pausePosition, 0, s.last.volume, 0);
    hold(s);
    s.pausePosition = 0;
    // Uses up the pause: a second resume returns at the first test instead of starting the effect
    // twice.
    s.resumePending = false;
}

// A file that fails to load is only traced; the game goes on without the sound.
void SoundFX::onIOErrorEvent(rt::ErrorEvent& event) { rt::trace(event.text()); }

// In the named effects NORMAL is the marker that playAudio turns into 0.4, while LOW_VOLUME passes
// through the clamp unchanged as 0.2.
void SoundFX::applause() { playAudio("applause", NORMAL); }
void SoundFX::applauseForTV() { playAudio("audience_applause_opera_house_19", LOW_VOLUME); }
void SoundFX::boing1() { playAudio("boing", NORMAL); }
void SoundFX::bell1() { playAudio("bicycle_bell_07", NORMAL); }
void SoundFX::bell2() { playAudio("metal_bell01", NORMAL); }
void SoundFX::boing2() { playAudio("boing_2", NORMAL); }
void SoundFX::boing3() { playAudio("boing_3", NORMAL); }
void SoundFX::bubble() { playAudio("bubble", NORMAL); }
void SoundFX::bucketHit() { playAudio("fdn_bucket_metal_clank_01", NORMAL); }
void SoundFX::camera() { playAudio("camera_click", NORMAL); }
// Shares its file with camera(), so a new recording changes both.
void SoundFX::cameraFlash() { playAudio("camera_click", NORMAL); }
void SoundFX::click1() { playAudio("spleep03", NORMAL); }
void SoundFX::click2() { playAudio("splip04", LOW_VOLUME); }
void SoundFX::click3() { playAudio("swishy03", NORMAL); }
void SoundFX::computerBeep() { playAudio("beep_simple_10_double", NORMAL); }
void SoundFX::cornOpen() { playAudio("corn_open", NORMAL); }
void SoundFX::cutHair() { playAudio("scissors_snip06_short", NORMAL); }
void SoundFX::ding() { playAudio("ding", NORMAL); }
void SoundFX::ding2() { playAudio("drinking_glass_c_set_down_tile_04", NORMAL); }
void SoundFX::filmClap() { playAudio("clap_04", NORMAL); }
void SoundFX::leafDrop() { playAudio("leaves_single_drop_12", NORMAL); }
void SoundFX::lionJet() { playAudio("lion_jet", LOW_VOLUME); }
void SoundFX::lionJetReverse() { playAudio("lion_jet_reverse", LOW_VOLUME); }
void SoundFX::magicWand() { playAudio("magicwand", NORMAL); }
void SoundFX::magicWand2() { playAudio("playful_sweep_02", NORMAL); }
void SoundFX::marbleDrop() { playAudio("marble_drop", NORMAL); }
void SoundFX::mouseClick() { playAudio("computer_mac_mouse_click_04", NORMAL); }
void SoundFX::paperRoll() { playAudio("paper_rustle", NORMAL); }
void SoundFX::playfulNav1() { playAudio("playful_navigation_02", NORMAL); }
void SoundFX::playfulNav2() { playAudio("playful_navigation_05", NORMAL); }
void SoundFX::playfulReveal() { playAudio("playful_reveal_melodic_06", NORMAL); }
void SoundFX::pop1() { playAudio("pop_17", NORMAL); }
void SoundFX::pop2() { playAudio("pop_18", NORMAL); }
void SoundFX::pop3() { playAudio("pop_19", NORMAL); }
void SoundFX::pop4() { playAudio("pop1b", NORMAL); }
void SoundFX::pop5() { playAudio("pop2b", NORMAL); }
void SoundFX::pop6() { playAudio("pop4c", NORMAL); }
void SoundFX::projectorNoise() { playAudio("film_projector_on-off_01_short", NORMAL); }
void SoundFX::sparkle() { playAudio("sparkle", NORMAL); }
void SoundFX::tink1() { playAudio("tink1", NORMAL); }
void SoundFX::tink2() { playAudio("tink2", NORMAL); }
void SoundFX::tinker() { playAudio("tinker01", NORMAL); }
void SoundFX::waterBubble() { playAudio("water_bubble_lite_07", NORMAL); }
void SoundFX::whoosh1() { playAudio("whoosh_quick_1", NORMAL); }
void SoundFX::whoosh2() { playAudio("whip_whoosh_03", NORMAL); }
void SoundFX::whoosh3() { playAudio("whoosh_quick_2", NORMAL); }
void SoundFX::whooshBig1() { playAudio("whoosh_big_1", LOW_VOLUME); }
void SoundFX::whooshBig2() { playAudio("whoosh_big_2", LOW_VOLUME); }
void SoundFX::whooshBig3() { playAudio("whoosh_big_3", LOW_VOLUME); }
void SoundFX::zipUp() { playAudio("zip_up", NORMAL); }

} // namespace game
