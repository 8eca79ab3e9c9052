#pragma once

#include "SharedContent.hpp"

#include "game/Registration.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/Constants.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/KeyValueStore.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

/// Records the progress model's events, in order.
struct HubLog : rt::Trackable {
    std::vector<std::string> events;
    void on(rt::Event& e) { events.push_back(e.type()); }
    void listen() {
        for (std::string_view type :
             {GameLogic::ON_EXIT_MENU_REQUESTED, GameLogic::ON_EXIT_CONTENT_REQUESTED,
              GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED, GameLogic::ON_DISPLAY_NEXT_BUTTON_NO_ANIMATION_REQUESTED,
              GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, GameLogic::ON_PAUSE_GAME_REQUESTED,
              GameLogic::ON_SKIP_INSTRUCTIONS_REQUESTED, GameLogic::ON_HIDE_SKIP_BUTTON_REQUESTED,
              GameLogic::ON_HIDE_BACK_BUTTON_REQUESTED, GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED})
            GameLogic::addEventListener(type, this, &HubLog::on);
    }
};

/// A headless run with the real content and classes, and an empty root clip on the stage that
/// the clips under test are placed in (root units are stage units).
class ButtonTest : public ::testing::Test {
protected:
    explicit ButtonTest(rt::headless::HeadlessOptions options = {}) : rt(std::move(options)) {
        registerClasses(rt.library().classes());
        const auto error = loadSharedContent(GAME_CONTENT_DIR, rt.library());
        if (error) ADD_FAILURE() << error->text();
        auto root = rt::Clip::make();
        m_root = root.get();
        rt.stage().setRoot(std::move(root));
        hub.listen();
    }

    /// Makes a clip of the symbol, names and places it, and puts it on the stage.
    template <class T = rt::Clip>
    T* place(std::string_view symbolName, std::string name, double x, double y, double scale = 1) {
        auto clip = rt.library().create(symbolName);
        EXPECT_TRUE(clip) << "no symbol " << symbolName;
        if (!clip) return nullptr;
        clip->setName(std::move(name));
        clip->setPosition(x, y);
        if (scale != 1) {
            clip->setScaleX(scale);
            clip->setScaleY(scale);
        }
        rt::Clip* raw = m_root->addChild(std::move(clip));
        T* typed = dynamic_cast<T*>(raw);
        EXPECT_TRUE(typed) << symbolName << " has the wrong class";
        return typed;
    }

    /// The letters completed, as stored and then loaded at launch.
    void setLettersCompleted(int count) {
        auto store = rt.runtime().platform().stores->open(Constants::APP_LOCAL_DATA_ID);
        store->set(Constants::LETTERS_COMPLETED_ID, count);
        store->flush();
        GameLogic::loadSavedData();
    }

    void press(rt::Point p) { rt.stage().pointerDown(p); }
    void release(rt::Point p) { rt.stage().pointerUp(p); }
    void tap(rt::Point p) {
        press(p);
        release(p);
    }
    static rt::Point at(const rt::Clip& clip) { return clip.localToGlobal({0, 0}); }
    void frames(int n) { rt.stage().advanceFrames(n); }

    /// Sound effects started, by file name, in order ("pop2b", "camera_click", ...).
    std::vector<std::string> effectsPlayed() {
        std::vector<std::string> out;
        for (const auto& e : rt.audio().log()) {
            if (e.action != "play" || e.path.find("soundfx/") == std::string::npos) continue;
            std::string name = e.path.substr(e.path.find_last_of('/') + 1);
            out.push_back(name.substr(0, name.rfind(".mp3")));
        }
        return out;
    }

    /// Forgets what happened so far (events, sounds, debug lines).
    void clearLogs() {
        hub.events.clear();
        rt.audio().takeLog();
        rt.takeDebugLines();
    }

    rt::headless::HeadlessRuntime rt;
    HubLog hub;
    rt::Clip* m_root = nullptr;
};

} // namespace game::test
