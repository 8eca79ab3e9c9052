#pragma once

#include "rt/Clip.hpp"
#include "rt/Device.hpp"

#include <array>
#include <optional>
#include <string>

namespace game {

/// The birthday of the sign-up form: a day, a month and a year of the Gregorian calendar, each
/// stepped by one with its Up and Down arrows within fixed bounds, with a short roll. It starts on
/// today's day five years back (1 March when today is 29 February) and has no invalid state. The
/// year runs from MIN_YEAR to today's year; the month and day are not bounded by today.
class EmailFormDatePicker : public rt::Clip {
public:
    static constexpr std::array<int, 4> MONTH_INDEXES_WITH_30_DAYS = {3, 5, 8, 10};
    static constexpr int MONTH_INDEX_FOR_LEAP_YEAR = 1;
    static constexpr int MIN_YEAR = 1900;
    static constexpr double BUTTON_ALPHA_DISABLED = 0.15;
    static constexpr double TB_START_Y = -27;
    static constexpr double TB_Y_DISTANCE_UP = 80;
    static constexpr double TB_Y_DISTANCE_DOWN = 20;
    /// Seconds of a roll.
    static constexpr double ROLL_TIME = 0.3;
    /// Years back from today that the picker starts at.
    static constexpr int START_YEARS_BACK = 5;

    explicit EmailFormDatePicker(const rt::ClipInit& init);

    /// Day, month number and year, joined by "-", without leading zeros: "1-1-1900".
    std::string formattedDate() const;
    int year() const { return m_year; }
    /// 0 for January to 11 for December.
    int monthIndex() const { return m_monthIndex; }
    int date() const { return m_date; }

    /// The days of the month in the year (Gregorian leap years: 1900 is none, 2000 is one).
    static int daysInMonth(int monthIndex, int year);
    static bool isLeapYear(int year);

    /// The one click handler of the six arrows, told apart by the clip whose listener runs.
    void onArrowClicked(rt::Event& e);

private:
    void onAddedToStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void updateDisplay();
    void setArrow(std::string_view name, bool enabled);
    /// The part's new value comes in from above (an Up arrow) or from below (Down).
    void roll(std::string_view shown, std::string_view outgoing, bool up);
    int daysInSelectedMonth() const { return daysInMonth(m_monthIndex, m_year); }
    void clampDay();

    int m_year = MIN_YEAR, m_monthIndex = 0, m_date = 1;
    std::optional<rt::Date> m_today;
};

} // namespace game
