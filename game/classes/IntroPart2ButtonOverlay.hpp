#pragma once

#include "rt/Clip.hpp"

#include <string_view>

namespace game {

/// The tap hint of a lesson's first stop: a looping clip whose press plays a pop and resumes the
/// lesson it stands on. It listens from its frame 1 and loops from its frame 40 back to "loop";
/// it never stops listening, so it must be gone from the lesson before the letter wait.
class IntroPart2ButtonOverlay : public rt::Clip {
public:
    static constexpr std::string_view LOOP_LABEL = "loop";
    static constexpr int LOOP_END_FRAME = 40;

    explicit IntroPart2ButtonOverlay(const rt::ClipInit& init);

    void onPressed(rt::PointerEvent& event);
};

} // namespace game
