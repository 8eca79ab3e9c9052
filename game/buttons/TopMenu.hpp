#pragma once

#include "rt/Clip.hpp"

namespace game {

/// What the three top menus share: on their first frame they move out to their screen edge by the
/// gutter and take the content scale (set, not multiplied), once per instance.
class TopMenu : public rt::Clip {
public:
    enum class Edge { Left, Right };

    TopMenu(const rt::ClipInit& init, Edge edge);

private:
    bool m_setUp = false;
};

} // namespace game
