/*
 * Drives the birthday picker through its arrows and compares its value with what its display
 * shows. start() sets the device's date, creates the picker and puts it on the stage; press() and
 * disabled() then work on the picker started last, so a test removes the old one before it starts
 * another. Throughout, a Down arrow moves to a later day, month or year and an Up arrow to an
 * earlier one.
 */
#include "FormsTestSupport.hpp"

#include "rt/TextBox.hpp"

namespace game::test {
namespace {

/// The birthday picker alone on the stage, started on an injected today.
class DatePickerTest : public FormsTest {
protected:
    // Today is set before the clip is created, so the picker can't start on another date. The
    // stage takes over the clip through the move, which leaves the fixture with a plain pointer;
    // after removeFromParent() it must not be used until start() has set it again.
    EmailFormDatePicker& start(rt::Date today) {
        rt.device().setToday(today);
        auto clip = rt.library().create("EmailFormMC_DatePicker");
        picker = dynamic_cast<EmailFormDatePicker*>(clip.get());
        EXPECT_TRUE(picker) << "EmailFormMC_DatePicker is not an EmailFormDatePicker";
        clip->setPosition(512, 384);
        rt.stage().clip().addChild(std::move(clip));
        return *picker;
    }
    /// A click on an arrow, as a finger gives it.
    void press(const std::string& arrow, int times = 1) {
        for (int i = 0; i < times; ++i) tapClip(picker->childByName(arrow), arrow);
    }
    // Both signs are required: an arrow that is dimmed but still takes the pointer, or the
    // reverse, doesn't count as disabled.
    bool disabled(const std::string& arrow) {
        rt::Clip* a = picker->childByName(arrow);
        return a->alpha() == EmailFormDatePicker::BUTTON_ALPHA_DISABLED && !a->isPointerEnabled();
    }
    // The month is a clip whose frame number is the month, so May stands on frame 5 and the joined
    // text can be compared directly with formattedDate().
    std::string shown() {
        auto text = [&](const char* name) { return picker->childAs<rt::TextBox>(name)->text(); };
        return text("dateTB") + "-" + std::to_string(picker->childByName("monthMC")->currentFrame()) + "-" + text("yearTB");
    }

    EmailFormDatePicker* picker = nullptr;
};

// Five years before 29 February 2024 is a year without that day, so the start rolls over to
// 1-3-2019. That differs from the arrows, which clamp: a step from a 29 February stays in
// February. Today in 1905 gives 1900, the earliest year the picker reaches.
TEST_F(DatePickerTest, StartsOnTodaysDayFiveYearsBackAndFebruaryThe29thBecomesMarchThe1st) {
    const struct {
        rt::Date today;
        const char* start;
    } cases[] = {
        {{2026, 5, 14}, "14-5-2021"},
        {{2024, 2, 29}, "1-3-2019"},
        {{2025, 12, 31}, "31-12-2020"},
        {{1905, 1, 1}, "1-1-1900"},
    };
    for (const auto& c : cases) {
        start(c.today);
        EXPECT_EQ(picker->formattedDate(), c.start);
        EXPECT_EQ(shown(), c.start) << "the display shows the value";
        picker->removeFromParent();
    }
}

TEST_F(DatePickerTest, MonthAndYearStepsClampTheDayToTheMonthsLength) {
    // Each start is five years before the given today, so 31 January 2029 opens on 31-1-2024 and
    // one step later gives 29-2-2024. The last case crosses from 2000 to 1999 and must leave day
    // and month alone.
    const struct {
        rt::Date today;
        const char* arrow;
        const char* after;
    } cases[] = {
        {{2029, 1, 31}, "monthDownBut", "29-2-2024"},  // 2024 is a leap year
        {{2030, 1, 31}, "monthDownBut", "28-2-2025"},
        {{2030, 3, 31}, "monthUpBut", "28-2-2025"},
        {{2030, 5, 31}, "monthDownBut", "30-6-2025"},
        {{2029, 2, 28}, "dateDownBut", "29-2-2024"},
        {{2005, 3, 1}, "yearUpBut", "1-3-1999"},
    };
    for (const auto& c : cases) {
        start(c.today);
        press(c.arrow);
        EXPECT_EQ(picker->formattedDate(), c.after) << c.arrow;
        EXPECT_EQ(shown(), c.after) << c.arrow;
        picker->removeFromParent();
    }
    // 29 February of a leap year, a year either way: 28 February.
    for (const char* arrow : {"yearUpBut", "yearDownBut"}) {
        // The picker opens on 28-2-2024 and one step makes it the 29th. Neither 2023 nor 2025 is a
        // leap year, so both directions clamp to 28. monthIndex() counts from 0, so 1 is February.
        start({2029, 2, 28});
        press("dateDownBut");
        press(arrow);
        EXPECT_EQ(picker->date(), 28) << arrow;
        EXPECT_EQ(picker->monthIndex(), 1) << arrow;
        picker->removeFromParent();
    }
}

TEST_F(DatePickerTest, ArrowsAtTheirBoundsAreDimmedAndChangeNothing) {
    // The 31st and January are ends of their ranges: the day doesn't run on into February, nor the
    // month back into December.
    start({2026, 1, 31});  // 31 January 2021
    EXPECT_TRUE(disabled("dateDownBut"));
    EXPECT_TRUE(disabled("monthUpBut"));
    EXPECT_FALSE(disabled("dateUpBut"));
    press("dateDownBut");
    press("monthUpBut");
    EXPECT_EQ(picker->formattedDate(), "31-1-2021");

    press("yearDownBut", 5);
    EXPECT_EQ(picker->year(), 2026);
    EXPECT_TRUE(disabled("yearDownBut")) << "today's year is the last";
    press("yearDownBut");
    EXPECT_EQ(picker->year(), 2026);
    // Eleven steps lead from January to December. The first clamps 31 to 28 in February 2026, and
    // the longer months after it don't bring the 31 back.
    press("monthDownBut", 11);
    EXPECT_EQ(picker->formattedDate(), "28-12-2026") << "clamped in February, and kept";
    EXPECT_TRUE(disabled("monthDownBut"));
    press("dateDownBut", 3);
    EXPECT_EQ(picker->formattedDate(), "31-12-2026") << "days after today can be chosen";

    press("dateUpBut", 30);
    EXPECT_TRUE(disabled("dateUpBut"));
    // These 126 presses go from 2026 down to 1900, and the one further press below must not leave
    // the range.
    press("yearUpBut", 2026 - 1900);
    EXPECT_EQ(picker->formattedDate(), "1-12-1900");
    EXPECT_TRUE(disabled("yearUpBut"));
    press("yearUpBut");
    EXPECT_EQ(picker->year(), 1900);
}

TEST_F(DatePickerTest, APressRollsTheNewValueInAndTheOldOneOut) {
    start({2026, 6, 10});
    press("yearUpBut");
    // Each part has two displays: the TB holds the new value and the FakeTB carries the old one
    // out. Both are read before a frame has run, while they are still away from their resting
    // places.
    rt::Clip* in = picker->childByName("yearTB");
    rt::Clip* out = picker->childByName("yearFakeTB");
    EXPECT_EQ(picker->childAs<rt::TextBox>("yearFakeTB")->text(), "2021") << "the outgoing display has the old year";
    EXPECT_EQ(picker->childAs<rt::TextBox>("yearTB")->text(), "2020");
    EXPECT_LT(in->y(), EmailFormDatePicker::TB_START_Y) << "an Up press brings the new value from above";
    EXPECT_GT(out->y(), EmailFormDatePicker::TB_START_Y);
    frames(12);  // past the 0.3 s roll
    EXPECT_EQ(in->y(), EmailFormDatePicker::TB_START_Y);
    EXPECT_EQ(in->alpha(), 1);
    EXPECT_EQ(in->scaleY(), 1);
    EXPECT_EQ(out->y(), EmailFormDatePicker::TB_START_Y + EmailFormDatePicker::TB_Y_DISTANCE_UP);
    EXPECT_EQ(out->alpha(), 0);
    EXPECT_EQ(out->scaleY(), 0);
    press("monthDownBut");
    frames(12);
    EXPECT_EQ(picker->childByName("monthFakeMC")->currentFrame(), 6) << "the outgoing month is June";
    // After a Down press the old month leaves upward, the reverse of the Up press above, where the
    // old year ended below its start.
    EXPECT_EQ(picker->childByName("monthFakeMC")->y(),
              EmailFormDatePicker::TB_START_Y - EmailFormDatePicker::TB_Y_DISTANCE_DOWN);
    EXPECT_EQ(picker->childByName("monthMC")->currentFrame(), 7);
}

} // namespace
} // namespace game::test
