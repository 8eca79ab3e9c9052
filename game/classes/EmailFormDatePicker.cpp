#include "game/classes/EmailFormDatePicker.hpp"

#include "rt/Runtime.hpp"
#include "rt/TextBox.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr std::array<std::string_view, 6> ARROWS = {"dateUpBut",  "dateDownBut", "monthUpBut",
                                                    "monthDownBut", "yearUpBut",  "yearDownBut"};

void showNumber(rt::Clip* clip, int value) {
    if (auto* box = dynamic_cast<rt::TextBox*>(clip)) box->setText(std::to_string(value));
}

} // namespace

EmailFormDatePicker::EmailFormDatePicker(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &EmailFormDatePicker::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &EmailFormDatePicker::onRemovedFromStage);
}

bool EmailFormDatePicker::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int EmailFormDatePicker::daysInMonth(int monthIndex, int year) {
    if (std::find(MONTH_INDEXES_WITH_30_DAYS.begin(), MONTH_INDEXES_WITH_30_DAYS.end(), monthIndex) !=
        MONTH_INDEXES_WITH_30_DAYS.end())
        return 30;
    if (monthIndex == MONTH_INDEX_FOR_LEAP_YEAR) return isLeapYear(year) ? 29 : 28;
    return 31;
}

std::string EmailFormDatePicker::formattedDate() const {
    return std::to_string(m_date) + "-" + std::to_string(m_monthIndex + 1) + "-" + std::to_string(m_year);
}

void EmailFormDatePicker::onAddedToStage(rt::Event&) {
    for (auto name : ARROWS)
        if (Clip* arrow = childByName(name))
            arrow->addEventListener(rt::PointerEvent::CLICK, this, &EmailFormDatePicker::onArrowClicked);
    auto device = rt::platform().device;
    const rt::Date today = device ? device->today() : rt::Date{};
    m_today = today;
    m_year = today.year - START_YEARS_BACK;
    m_monthIndex = std::clamp(today.month - 1, 0, 11);
    m_date = std::clamp(today.day, 1, daysInSelectedMonth());
    // The same day five years back; a 29 February that year lacks becomes 1 March.
    if (today.month == 2 && today.day == 29 && !isLeapYear(m_year)) {
        m_monthIndex = 2;
        m_date = 1;
    }
    updateDisplay();
    for (auto name : {"dateFakeTB", "monthFakeMC", "yearFakeTB"})
        if (Clip* fake = childByName(name)) fake->setAlpha(0);
    if (Clip* fake = childByName("monthFakeMC")) fake->stop();
}

void EmailFormDatePicker::onRemovedFromStage(rt::Event&) {
    for (auto name : ARROWS)
        if (Clip* arrow = childByName(name))
            arrow->removeEventListener(rt::PointerEvent::CLICK, this, &EmailFormDatePicker::onArrowClicked);
    m_today.reset();
}

void EmailFormDatePicker::clampDay() { m_date = std::min(m_date, daysInSelectedMonth()); }

void EmailFormDatePicker::onArrowClicked(rt::Event& e) {
    auto* arrow = dynamic_cast<Clip*>(e.currentTarget());
    if (!arrow || !m_today) return;
    const std::string& name = arrow->name();
    auto outgoing = [this](std::string_view fake, int value) { showNumber(childByName(fake), value); };
    auto outgoingMonth = [this] {
        if (Clip* fake = childByName("monthFakeMC")) fake->gotoAndStop(m_monthIndex + 1);
    };
    if (name == "yearDownBut" && m_year + 1 <= m_today->year) {
        outgoing("yearFakeTB", m_year);
        ++m_year;
        clampDay();
        roll("yearTB", "yearFakeTB", false);
    } else if (name == "yearUpBut" && m_year - 1 >= MIN_YEAR) {
        outgoing("yearFakeTB", m_year);
        --m_year;
        clampDay();
        roll("yearTB", "yearFakeTB", true);
    } else if (name == "monthDownBut" && m_monthIndex + 1 <= 11) {
        outgoingMonth();
        ++m_monthIndex;
        clampDay();
        roll("monthMC", "monthFakeMC", false);
    } else if (name == "monthUpBut" && m_monthIndex - 1 >= 0) {
        outgoingMonth();
        --m_monthIndex;
        clampDay();
        roll("monthMC", "monthFakeMC", true);
    } else if (name == "dateDownBut" && m_date + 1 <= daysInSelectedMonth()) {
        outgoing("dateFakeTB", m_date);
        ++m_date;
        roll("dateTB", "dateFakeTB", false);
    } else if (name == "dateUpBut" && m_date - 1 >= 1) {
        outgoing("dateFakeTB", m_date);
        --m_date;
        roll("dateTB", "dateFakeTB", true);
    }
    updateDisplay();
}

void EmailFormDatePicker::roll(std::string_view shownName, std::string_view outgoingName, bool up) {
    auto& tweens = rt::stage().tweens();
    auto options = [] { return rt::TweenOptions{.time = ROLL_TIME, .ease = "easeOutCubic"}; };
    const double above = TB_START_Y - TB_Y_DISTANCE_DOWN, below = TB_START_Y + TB_Y_DISTANCE_UP;
    if (Clip* outgoing = childByName(outgoingName)) {
        outgoing->setY(TB_START_Y);
        outgoing->setAlpha(1);
        outgoing->setScaleY(1);
        tweens.to(*outgoing, {.y = up ? below : above, .scaleY = 0, .alpha = 0}, options());
    }
    if (Clip* shown = childByName(shownName)) {
        shown->setY(up ? above : below);
        shown->setAlpha(0);
        shown->setScaleY(0);
        tweens.to(*shown, {.y = TB_START_Y, .scaleY = 1, .alpha = 1}, options());
    }
}

void EmailFormDatePicker::setArrow(std::string_view name, bool enabled) {
    if (Clip* arrow = childByName(name)) {
        arrow->setPointerEnabled(enabled);
        arrow->setAlpha(enabled ? 1 : BUTTON_ALPHA_DISABLED);
    }
}

void EmailFormDatePicker::updateDisplay() {
    showNumber(childByName("yearTB"), m_year);
    if (Clip* month = childByName("monthMC")) month->gotoAndStop(m_monthIndex + 1);
    showNumber(childByName("dateTB"), m_date);
    for (auto name : ARROWS) setArrow(name, true);
    if (m_year == MIN_YEAR) setArrow("yearUpBut", false);
    else if (m_today && m_year == m_today->year) setArrow("yearDownBut", false);
    if (m_monthIndex == 0) setArrow("monthUpBut", false);
    else if (m_monthIndex == 11) setArrow("monthDownBut", false);
    if (m_date == 1) setArrow("dateUpBut", false);
    else if (m_date == daysInSelectedMonth()) setArrow("dateDownBut", false);
}

} // namespace game
