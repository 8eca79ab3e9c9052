/*
 * Starts playback through the platform's audio, giving null without a runtime or audio; a failure
 * text comes back as an IO_ERROR event, dropped if the Sound has died.
 */
#include "rt/Sound.hpp"

#include "rt/Runtime.hpp"

namespace rt {

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume, double pan) {
    Runtime* rt = Runtime::currentOrNull();
    if (!rt || !rt->platform().audio) return nullptr;
    SoundRequest req{m_path, startMs, loops, volume, pan, m_stream};
    Weak<Sound> self(this);
    return rt->platform().audio->play(req, [self](std::string text) {
        if (Sound* s = self.get()) {
            ErrorEvent e(ErrorEvent::IO_ERROR, std::move(text));
            s->dispatchEvent(e);
        }
    });
}

} // namespace rt
