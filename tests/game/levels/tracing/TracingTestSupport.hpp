#pragma once

#include "SharedContent.hpp"

#include "game/Registration.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/Constants.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/KeyValueStore.hpp"
#include "rt/Random.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace game::test {

/// Notes the progress model's events that an activity raises, in order.
struct ActivityEvents : rt::Trackable {
    ActivityEvents() {
        for (std::string_view type :
             {GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED, GameLogic::ON_HIDE_SKIP_BUTTON_REQUESTED,
              GameLogic::ON_HIDE_BACK_BUTTON_REQUESTED, GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED,
              GameLogic::ON_EXIT_CONTENT_REQUESTED})
            GameLogic::addEventListener(type, this, &ActivityEvents::on);
    }
    void on(rt::Event& e) { events.push_back(e.type()); }
    int count(std::string_view type) const {
        int n = 0;
        for (const auto& e : events) n += e == type;
        return n;
    }
    std::vector<std::string> events;
};

/// The hand-drawn strokes of each letter, which the dots are laid along.
inline std::vector<std::vector<std::vector<rt::Point>>> strokesOfEveryLetter() {
    std::ifstream in(TRACING_STROKES);
    const auto data = nlohmann::json::parse(in);
    std::vector<std::vector<std::vector<rt::Point>>> out;
    for (const auto& l : data["letters"]) {
        std::vector<std::vector<rt::Point>> strokes;
        for (const auto& s : l["strokes"]) {
            std::vector<rt::Point> poly;
            for (const auto& p : s) poly.push_back({p[0].get<double>(), p[1].get<double>()});
            strokes.push_back(std::move(poly));
        }
        out.push_back(std::move(strokes));
    }
    return out;
}

/// A headless run with the game's classes, an empty root on the stage (root units are stage
/// units), and, when asked, the real content folder.
class TracingTest : public ::testing::Test {
protected:
    explicit TracingTest(bool withContent = false) {
        registerClasses(rt.library().classes());
        if (withContent)
            if (auto error = loadSharedContent(CONTENT_DIR, rt.library())) ADD_FAILURE() << error->text();
        auto r = rt::Clip::make();
        root = r.get();
        rt.stage().setRoot(std::move(r));
        rt::random().seed(7);
    }

    /// Adds the symbols of a JSON text ({"symbols": [...]}) to the library.
    void addSymbols(const std::string& json) {
        auto result = rt::parseSymbols(json, "fixture");
        ASSERT_TRUE(result) << result.error->text();
        for (auto& s : result.symbols) rt.library().add(s);
        rt.library().link();
    }
    /// Makes a clip of a symbol; it joins the stage, under the root, when added.
    template <class T = rt::Clip>
    std::shared_ptr<T> make(std::string_view symbol) {
        auto clip = rt.library().create(symbol);
        EXPECT_TRUE(clip) << "no symbol " << symbol;
        auto typed = std::dynamic_pointer_cast<T>(clip);
        EXPECT_TRUE(typed) << symbol << " is not of the expected class";
        return typed;
    }
    template <class T = rt::Clip>
    T* place(std::string_view symbol, const std::string& name = "") {
        auto clip = make<T>(symbol);
        if (!clip) return nullptr;
        clip->setName(name);
        root->addChild(clip);
        return clip.get();
    }

    void story(int letter) {
        GameLogic::beginStoryModeWithLetterIndex(letter);
        GameLogic::markSingleGameComplete();  // the lesson is done: tracing
    }
    void skill(int letter) {
        setLettersCompleted(28);
        GameLogic::beginSkillModeWithGameAndIndex("tracing", letter);
    }
    void setLettersCompleted(int count) {
        auto store = rt.runtime().platform().stores->open(Constants::APP_LOCAL_DATA_ID);
        store->set(Constants::LETTERS_COMPLETED_ID, count);
        store->flush();
        GameLogic::loadSavedData();
    }

    void frames(int n) { rt.stage().advanceFrames(n); }
    std::vector<std::string> debugLines() { return rt.takeDebugLines(); }
    /// The sounds started since the last call, as "path@volume".
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& e : rt.audio().takeLog())
            if (e.action == "play") out.push_back(e.path + "@" + volumeText(e.volume));
        return out;
    }
    std::vector<std::string> stopped() {
        std::vector<std::string> out;
        for (const auto& e : rt.audio().log())
            if (e.action == "stop") out.push_back(e.path);
        return out;
    }
    static std::string volumeText(double v) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }
    /// A pointer move to a stage point, as the window delivers it.
    void moveTo(rt::Point p) { rt.stage().pointerMove(p); }
    static rt::Point centre(const rt::Clip& c) { return c.localToGlobal({0, 0}); }

    rt::headless::HeadlessRuntime rt;
    rt::Clip* root = nullptr;
};

} // namespace game::test
