#pragma once

#include "rt/Clip.hpp"

#include <string_view>

namespace game {

/// How far the current letter has come through the story order: stages 0 to 5, each resting on
/// "_<stage>_end", and one level-up per instance, which plays "_<stage + 1>". Hidden in skill mode.
class ProgressLantern : public rt::Clip {
public:
    explicit ProgressLantern(const rt::ClipInit& init);

    /// Lights the next stage; a second call on the same instance does nothing.
    void showNextLevel();

    int stage() const { return m_frame; }
    bool leveledUpAlready() const { return m_leveledUpAlready; }
    /// The stage a lantern starts at on the stretch of a game type.
    static int startStageForGameType(std::string_view gameType);

private:
    int m_frame = 0;
    bool m_leveledUpAlready = false;
};

} // namespace game
