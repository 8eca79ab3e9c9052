// The timeline rules that the lessons' cues rely on, checked on the loaded content.
#include "IntroTestSupport.hpp"
#include "LessonTable.hpp"

#include "rt/Symbol.hpp"

namespace game::test {
namespace {

// Looks at the symbols as loaded and plays no clip. The two helpers search a symbol's placements
// and return null when nothing fits, so callers assert before they use the result.
class LessonContentTest : public IntroTest {
protected:
    static const rt::Placement* placed(const rt::Symbol& s, std::string_view symbolName) {
        for (const auto& p : s.placements())
            if (p.symbolName == symbolName) return &p;
        return nullptr;
    }
    // Takes a frame as well as a name, since one name may be placed several times over different
    // stretches of the timeline.
    static const rt::Placement* named(const rt::Symbol& s, std::string_view name, int frame) {
        for (const auto& p : s.placements())
            if (p.name == name && p.covers(frame)) return &p;
        return nullptr;
    }
};

TEST_F(LessonContentTest, LabelsOverlayAndLetterStandWhereTheCuesNeedThem) {
    // Guards the loop below, which would pass without checking anything if the table came back
    // empty.
    ASSERT_EQ(lessonTable().size(), 29u) << "the lesson table reads whole";
    for (const LessonRow& row : lessonTable()) {
        SCOPED_TRACE(row.cls);
        const rt::Symbol* s = rt.library().find(row.cls);
        ASSERT_TRUE(s);
        // In lesson 5 the wait is at 644 and the replay starts at 645. A label that is missing
        // altogether also fails this comparison.
        EXPECT_EQ(s->labelFrame("playSound"), row.stop2 + 1) << "the replay starts right after the letter wait";
        EXPECT_EQ(s->labelFrame("gotoExit"), row.stop3 + 1) << "the exit starts on the frame that drops the listener";
        // Asserted first, because the next two lines dereference the label.
        ASSERT_TRUE(s->labelFrame("exit"));
        EXPECT_GT(*s->labelFrame("exit"), row.stop3) << "no tap or greeting reaches the end of the game";
        EXPECT_LE(*s->labelFrame("exit"), row.stop4) << "the exit stretch reaches it";
        EXPECT_FALSE(s->labelFrame("playGame")) << "a lesson has no skippable instructions";
        EXPECT_EQ(s->frameCount(), row.stop4) << "nothing after the last stop";

        const rt::Placement* overlay = placed(*s, "IntroPart2ButtonOverlay");
        ASSERT_TRUE(overlay);
        EXPECT_TRUE(overlay->covers(row.stop1)) << "the overlay is there to be pressed at the first stop";
        EXPECT_LT(overlay->lastFrame, row.stop2) << "and gone before the letter wait";

        // The first letter's lesson uses another instance name, so its cues must use that name
        // too.
        const char* letter = row.letter == 1 ? "letterMC1" : "letterMC";
        // The last of these frames is where the listener is removed, so the letter must still be
        // there for that cue to find.
        for (int f : {row.stop2, row.replayWand, row.stop3, row.stop3 + 1})
            EXPECT_TRUE(named(*s, letter, f)) << letter << " is there to be tapped on frame " << f;
        const rt::Placement* hint = named(*s, "tapHintMC", row.stop2);
        ASSERT_TRUE(hint) << "the hand shows where to tap at the letter wait";
        // Either flag on its own would let the hand, or something inside it, catch the press meant
        // for the letter.
        EXPECT_FALSE(hint->pointerEnabled || hint->childPointerEnabled) << "and leaves the taps to the letter";
    }
}

TEST_F(LessonContentTest, TheLessonHolderShowsOneLessonPerLetter) {
    const rt::Symbol* holder = rt.library().find("IntrosMC");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->className(), "GameRootMC");
    for (int letter = 1; letter <= 28; ++letter) {
        // Letter 1 stands on frame 11 and letter 28 on frame 38.
        const int frame = letter + 10;
        // Counting catches both a gap and an overlap, while the name check in the loop rejects
        // anything else placed on that frame.
        int shown = 0;
        for (const auto& p : holder->placements())
            if (p.covers(frame)) {
                ++shown;
                EXPECT_EQ(p.symbolName, letter == 26 ? "Intro_Level26_New" : "Intro_Level" + std::to_string(letter));
            }
        EXPECT_EQ(shown, 1) << "letter " << letter;
    }
}

} // namespace
} // namespace game::test
