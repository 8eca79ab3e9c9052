#pragma once

#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

/// A headless run per test: recorded sounds, memory stores, captured debug lines. The shell's
/// static services start afresh with each run.
class ShellTest : public ::testing::Test {
protected:
    explicit ShellTest(rt::headless::HeadlessOptions options = {}) : rt(std::move(options)) {}

    /// The paths of the sound log's entries of one action ("play", "stop", ...), in order.
    std::vector<std::string> paths(std::string_view action) {
        std::vector<std::string> out;
        for (const auto& e : rt.audio().log())
            if (e.action == action) out.push_back(e.path);
        return out;
    }
    std::vector<std::string> played() { return paths("play"); }

    rt::headless::HeadlessRuntime rt;
};

} // namespace game::test
