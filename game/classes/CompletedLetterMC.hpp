#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The letter shown big at the letter-complete celebration: frame n draws letter n, and on its
/// first frame the clip goes to the letter just completed (the count of letters completed) and
/// stays there.
class CompletedLetterMC : public rt::Clip {
public:
    explicit CompletedLetterMC(const rt::ClipInit& init);
};

} // namespace game
