#pragma once

#include "game/Registration.hpp"

#include "rt/Clip.hpp"
#include "rt/Library.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace game::test {

/// Runs an operation of an engine's cue table on a level, as its cue sheet's line "self <op>"
/// would: the operation of the table named `table` or of a table it extends, as the game
/// registers them (whatever a test has registered over them since).
inline void runCue(rt::Clip& level, std::string_view table, std::string_view op) {
    static const auto classes = [] {
        auto registry = std::make_unique<rt::ClassRegistry>();
        registerClasses(*registry);
        return registry;
    }();
    for (const rt::CueTable* t = classes->findCues(table); t;
         t = t->baseClass().empty() ? nullptr : classes->findCues(t->baseClass())) {
        if (const auto found = t->findOwnOp(op)) {
            ASSERT_TRUE(found->args.empty()) << op << " takes arguments";
            EXPECT_TRUE(found->invoke(level, level, {})) << op << " is not an operation of " << level.toString();
            return;
        }
    }
    ADD_FAILURE() << "no cue " << op << " in the table of " << table;
}

} // namespace game::test
