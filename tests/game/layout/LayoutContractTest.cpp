// The layout contract (docs/layout.md): at every window shape from 5:4 to 21:9, in every activity of
// every letter, at each moment the child acts, what the child must see or press stands inside the
// screen and clear of the top menus, and no two pressables meet where a press would reach the wrong
// one. Read from the clips' bounds, with text measured by its ink.
#include "FlowFixture.hpp"
#include "LayoutRules.hpp"

#include "game/classes/ColoringBook.hpp"
#include "game/classes/VemScreen.hpp"

#include "rt/render/CairoRenderer.hpp"

#include <string>
#include <tuple>
#include <vector>

namespace game::test {
namespace {

using layout::Shape;

/// An activity, by the main timeline's label and its content clip.
struct Activity {
    const char* type;
    const char* content;
};
void PrintTo(const Activity& a, std::ostream* os) { *os << a.type; }

/// The activities whose content keeps the rule.
constexpr Activity ACTIVITIES[] = {
    {"intro", "introContentMC"},
    {"tracing", "tracingContentMC"},
    {"pick_accent", "pickAccentContentMC"},
    {"pick_object", "pickObjectContentMC"},
    {"missing_letter", "missingLetterContentMC"},
    {"coloring", "coloringContentMC"},
};

/// A run of letters, first to last.
struct Letters {
    int first, last;
};
void PrintTo(const Letters& l, std::ostream* os) { *os << "letters " << l.first << " to " << l.last; }

/// The 28 letters in four runs, so that a run of the tests split into shards shares them out.
constexpr Letters LETTER_RUNS[] = {{1, 7}, {8, 14}, {15, 21}, {22, 28}};

using Param = std::tuple<Shape, Activity, Letters>;

/// One shape and one activity, played for each letter of a run in turn on one run of the app.
class LayoutContract : public FlowTest, public ::testing::WithParamInterface<Param> {
protected:
    LayoutContract()
        : FlowTest(rt::headless::HeadlessOptions{.screenWidth = std::get<0>(GetParam()).width,
                                                 .screenHeight = std::get<0>(GetParam()).height}) {
        rt.runtime().platform().textMetrics = std::make_shared<rt::render::PainterTextMetrics>();
        storeUser("Sara");
    }

    const Activity& activity() const { return std::get<1>(GetParam()); }

    /// The app launched anew, started in the activity of this letter and played through.
    void play(int letter) {
        m_letter = letter;
        MainMC::setDevelopmentSwitches({.startGameType = activity().type, .startLetter = letter});
        launch();
        ASSERT_TRUE(runToLabel(activity().type)) << "letter " << letter;
        playActivity(activity().type);
    }

    void childActs(const std::string& what) override {
        if (std::string(activity().type) == "tracing" && what == "trace the letter") {
            // The dots are checked where the level waits for them.
            rt::Clip* level = find("tracingContentMC/tracingLevelMC");
            runUntil([&] { return level && !level->isPlaying(); }, 600);
        }
        rt::Clip* content = find(activity().content);
        ASSERT_TRUE(content) << "no " << activity().content << " when the child is to " << what;
        const std::string moment = "letter " + std::to_string(m_letter) + ", " + what + ": ";
        for (const auto& f : layout::faults(layout::sceneOf(*main, *content))) m_faults.push_back(moment + f);
        if (std::string(activity().type) == "coloring") checkPaper(*content, moment);
    }

    /// A press anywhere on the paper the child sees (the paper roll's sheet) reaches the canvas, and
    /// the outline stays on the paper.
    void checkPaper(rt::Clip& coloring, const std::string& moment) {
        auto* book = dynamic_cast<ColoringBook*>(coloring.childByName("coloringBookMC"));
        ASSERT_TRUE(book && book->canvas()) << "no painting canvas";
        rt::Clip* canvas = book->canvas();
        rt::Clip* sheet = find(std::string(activity().content) + "/paperAnimation/sheetMC");
        ASSERT_TRUE(sheet) << "no paper";
        const rt::Rect paper = sheet->bounds();
        const double s = VemScreen::gameContentMCScale();
        if (rt::Clip* outline = book->childByName("outlineMC")) {
            const rt::Rect o = outline->bounds();
            if (o.x < paper.x || o.y < paper.y || o.right() > paper.right() || o.bottom() > paper.bottom())
                m_faults.push_back(moment + "the outline (" + layout::inActivityUnits(o, s) + ") leaves the paper (" +
                                   layout::inActivityUnits(paper, s) + ")");
        }
        constexpr int STEPS = 12;
        for (int i = 0; i <= STEPS; ++i)
            for (int j = 0; j <= STEPS; ++j) {
                // Just inside the paper's drawn rim.
                const double inset = 2;
                const rt::Point p{paper.x + inset + (paper.width - 2 * inset) * i / STEPS,
                                  paper.y + inset + (paper.height - 2 * inset) * j / STEPS};
                rt::Clip* hit = rt.stage().hitTest(p);
                if (!hit || !canvas->contains(hit)) {
                    m_faults.push_back(moment + "a press on the paper at " + layout::inActivityUnits({p.x, p.y, 0, 0}, s) +
                                       " reaches " + (hit ? hit->name() + " (" + hit->toString() + ")" : "nothing"));
                    return;
                }
            }
    }

    int m_letter = 0;
    std::vector<std::string> m_faults;
};

TEST_P(LayoutContract, WhatTheChildSeesAndPressesStandsInTheFreeRegionForEachLetter) {
    const Letters letters = std::get<2>(GetParam());
    for (int letter = letters.first; letter <= letters.last; ++letter) {
        play(letter);
        if (HasFatalFailure()) return;
    }
    std::string all;
    for (const auto& f : m_faults) all += "\n  " + f;
    EXPECT_TRUE(m_faults.empty()) << m_faults.size() << " breaks of the layout rule:" << all;
}

std::string nameOf(const ::testing::TestParamInfo<Param>& param) {
    const Letters letters = std::get<2>(param.param);
    return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).type + "_letters" +
           std::to_string(letters.first) + "to" + std::to_string(letters.last);
}

INSTANTIATE_TEST_SUITE_P(Activities, LayoutContract,
                         ::testing::Combine(::testing::ValuesIn(layout::SHAPES), ::testing::ValuesIn(ACTIVITIES),
                                            ::testing::ValuesIn(LETTER_RUNS)),
                         nameOf);

} // namespace
} // namespace game::test
