#include "game/classes/MusicPlayer.hpp"

#include "game/classes/RunScoped.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

#include "rt/Debug.hpp"
#include "rt/Easing.hpp"
#include "rt/Event.hpp"
#include "rt/Runtime.hpp"
#include "rt/Sound.hpp"
#include "rt/Tween.hpp"

#include <functional>
#include <limits>
#include <memory>

namespace game {

namespace {

// Stands in for a track that has no file (an index outside the table) or could not start: it
// is silent, yet fades like a channel, so the next change still waits out its fade-out.
class SilentChannel final : public rt::SoundChannel {
public:
    double position() const override { return 0; }
    void stop() override { m_playing = false; }
    void pause() override { m_paused = m_playing; }
    void resume() override { m_paused = false; }
    bool isPaused() const override { return m_paused; }
    bool isPlaying() const override { return m_playing; }
    double volume() const override { return m_volume; }
    void setVolume(double v) override { m_volume = v; }
    double pan() const override { return m_pan; }
    void setPan(double p) override { m_pan = p; }

private:
    bool m_playing = true, m_paused = false;
    double m_volume = 0, m_pan = 0;
};

struct MusicState {
    std::shared_ptr<rt::Sound> sound;
    std::shared_ptr<rt::SoundChannel> channel;
    rt::TweenHandle fader;
    std::string mode{GameMode::NONE};
    std::string type{GameType::NONE};
    int currentLetter = 0;
};

RunScoped<MusicState> g_state;

MusicState& state() { return g_state.get(); }

constexpr int kLoopForever = std::numeric_limits<int>::max();

} // namespace

void MusicPlayer::playMusicForGameModeGameTypeAndLetter(std::string_view mode, std::string_view type, int letter) {
    MusicState& s = state();
    s.mode = std::string(mode);
    s.type = std::string(type);
    s.currentLetter = letter;
    if (mode == GameMode::STORY && type != GameType::INTRO) return;
    if (s.channel)
        fadeOutOldAndFadeInNew();
    else
        playMusic();
}

void MusicPlayer::pauseMusic() { stopMusic(); }

void MusicPlayer::resumeMusic() { playMusic(); }

void MusicPlayer::playMusic() {
    stopMusic();
    MusicState& s = state();
    if (auto path = fileNameAtIndex(s.currentLetter)) {
        // Streamed: a recording put in place of a loop may be any length. A file that cannot play
        // says so in the debug output, as voices and effects do.
        s.sound = std::make_shared<rt::Sound>(*path, true);
        s.sound->listen(rt::ErrorEvent::IO_ERROR, nullptr, [](rt::Event& e) { rt::trace(static_cast<rt::ErrorEvent&>(e).text()); });
        // Started silent: the fade-in below brings it up, with no blip at full volume first.
        s.channel = s.sound->play(0, kLoopForever, 0, 0);
    }
    if (!s.channel) s.channel = std::make_shared<SilentChannel>();
    killTween();
    s.channel->setVolume(0);
    if (rt::Runtime* run = rt::Runtime::currentOrNull())
        s.fader = run->stage().tweens().fadeVolume(s.channel, targetVolume(), FADE_IN_TIME, nullptr, rt::DEFAULT_EASING);
}

void MusicPlayer::fadeOutOldAndFadeInNew() { fadeCurrentTrack(0, FADE_OUT_TIME, [] { playMusic(); }); }

void MusicPlayer::stopMusic() {
    MusicState& s = state();
    // Ending the fade too drops a fade-out's pending start, so no track begins while the game is
    // paused or in the background.
    killTween();
    if (!s.channel) return;
    s.channel->stop();
    s.channel.reset();
    s.sound.reset();
}

void MusicPlayer::fadeOut() { fadeCurrentTrack(0, FADE_OUT_TIME, [] { stopMusic(); }); }

void MusicPlayer::fadeIn() { fadeCurrentTrack(targetVolume(), FADE_IN_TIME, nullptr); }

void MusicPlayer::fadeCurrentTrack(double volume, double seconds, std::function<void()> done) {
    MusicState& s = state();
    if (!s.channel) return;
    killTween();
    if (rt::Runtime* run = rt::Runtime::currentOrNull())
        s.fader = run->stage().tweens().fadeVolume(s.channel, volume, seconds, std::move(done), rt::DEFAULT_EASING);
}

double MusicPlayer::targetVolume() {
    switch (state().currentLetter) {
    case 3:
    case 5:
    case 9:
    case 13:
        return MUSIC_VOLUME_LOW;
    default:
        return MUSIC_VOLUME;
    }
}

std::optional<std::string> MusicPlayer::fileNameAtIndex(int index) {
    if (index < 0 || index >= int(FILE_NAMES.size())) return std::nullopt;
    std::string path(MUSIC_FOLDER);
    path += FILE_NAMES[std::size_t(index)];
    path += MUSIC_EXTENSION;
    return path;
}

void MusicPlayer::killTween() {
    MusicState& s = state();
    s.fader.kill();
    s.fader = {};
}

} // namespace game
