#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The badge of the menu screens: frame n shows n letters completed (1 to 28). With none it
/// stays fully transparent; otherwise it pops in each time a new instance is shown.
class MainMenuScoreboard : public rt::Clip {
public:
    /// The stage x of the badge in skill mode.
    static constexpr double SKILL_MODE_X = 898;
    /// Seconds of the pop-in.
    static constexpr double POP_TIME = 0.35;

    explicit MainMenuScoreboard(const rt::ClipInit& init);

    /// The letters completed when the badge was shown.
    int score() const { return m_score; }

private:
    int m_score = 0;
};

} // namespace game
