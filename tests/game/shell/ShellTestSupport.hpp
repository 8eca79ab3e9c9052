#pragma once

#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/Constants.hpp"

#include "rt/KeyValueStore.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

/// Every event of the progress model's hub.
inline const std::vector<std::string_view>& allGameLogicEvents() {
    static const std::vector<std::string_view> events = {
        GameLogic::ON_EXIT_MENU_REQUESTED,
        GameLogic::ON_EXIT_CONTENT_REQUESTED,
        GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED,
        GameLogic::ON_DISPLAY_NEXT_BUTTON_NO_ANIMATION_REQUESTED,
        GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED,
        GameLogic::ON_PAUSE_GAME_REQUESTED,
        GameLogic::ON_SKIP_INSTRUCTIONS_REQUESTED,
        GameLogic::ON_HIDE_SKIP_BUTTON_REQUESTED,
        GameLogic::ON_HIDE_BACK_BUTTON_REQUESTED,
        GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED,
    };
    return events;
}

/// Hears every event of the hub and notes it with the state that a listener reads at that moment:
/// "onExitMenuRequested Story Mode/intro/3".
class EventLog : public rt::Trackable {
public:
    EventLog() {
        for (auto type : allGameLogicEvents()) GameLogic::addEventListener(type, this, &EventLog::onEvent);
    }
    void onEvent(rt::Event& e) {
        lines.push_back(e.type() + " " + GameLogic::currentGameMode() + "/" + GameLogic::currentGameType() + "/" +
                        std::to_string(GameLogic::currentLetter()));
    }
    /// The event types alone.
    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.substr(0, l.find(' ')));
        return out;
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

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

    std::shared_ptr<rt::KeyValueStore> store() { return rt.runtime().platform().stores->open(Constants::APP_LOCAL_DATA_ID); }
    /// Stores a count as a previous run would have left it, and loads it.
    void launchWithStored(rt::Value count) {
        store()->set(Constants::LETTERS_COMPLETED_ID, std::move(count));
        GameLogic::loadSavedData();
    }
    std::optional<rt::Value> storedCount() { return store()->get(Constants::LETTERS_COMPLETED_ID); }

    rt::headless::HeadlessRuntime rt;
};

} // namespace game::test
