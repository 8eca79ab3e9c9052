/*
 * Turns a progress value t into an eased value through a table of named curves. ease() settles
 * both ends itself, so a curve from the table is called only for t between 0 and 1, and a name the
 * table lacks gets easeOutQuad. The name lookups return the table's own strings, not the caller's.
 * kNames repeats the names of kEasings for listing, so the two arrays must change together.
 */
#include "rt/Easing.hpp"

#include <array>
#include <cmath>

namespace rt {

namespace {

constexpr double kPi = 3.14159265358979323846;

double linear(double t) { return t; }
double easeInCubic(double t) { return t * t * t; }
double easeOutCubic(double t) {
    const double u = t - 1;
    return u * u * u + 1;
}
double easeOutQuad(double t) { return -t * (t - 2); }
// The halves meet at t = 0.5: 8 * 0.0625 and 1 - 8 * 0.0625 both give 0.5.
double easeInOutQuart(double t) {
    if (t < 0.5) return 8 * t * t * t * t;
    const double u = t - 1;
    return 1 - 8 * u * u * u * u;
}
// Without the test the curve would end at 1 - 1/1024, just short of 1.
double easeOutExpo(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double easeOutSine(double t) { return std::sin(t * kPi / 2); }
// Four parabolas of the same steepness. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1 /
// 2.75. Each later one is centred on its span and raised to touch 1 at its ends: 0.5 / 2.75 from
// the centre, the second gives 0.25 + 0.75.
double easeOutBounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
// Penner's defaults: period 0.45 of the duration, amplitude equal to the change.
double easeInOutElastic(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // s is a quarter period, so at u = 0 the sine is -1 and both halves give 0.5.
    const double p = 0.3 * 1.5, s = p / 4;
    const double u = 2 * t - 1;
    if (u < 0) return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / p);
    return 0.5 * std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}

struct Named {
    std::string_view name;
    double (*fn)(double);
};

constexpr std::array<Named, 9> kEasings{{
    {"linear", linear},
    {"easeOutCubic", easeOutCubic},
    {"easeInCubic", easeInCubic},
    {"easeOutQuad", easeOutQuad},
    {"easeOutBounce", easeOutBounce},
    {"easeInOutQuart", easeInOutQuart},
    {"easeOutExpo", easeOutExpo},
    {"easeOutSine", easeOutSine},
    {"easeInOutElastic", easeInOutElastic},
}};

constexpr std::array<std::string_view, 9> kNames{"linear",         "easeOutCubic", "easeInCubic",
                                                 "easeOutQuad",    "easeOutBounce", "easeInOutQuart",
                                                 "easeOutExpo",    "easeOutSine",  "easeInOutElastic"};

} // namespace

std::span<const std::string_view> easingNames() { return kNames; }

std::string_view easingNamed(std::string_view name) {
    for (const auto& e : kEasings)
        if (e.name == name) return e.name;
    return {};
}

bool isEasing(std::string_view name) { return !easingNamed(name).empty(); }

double ease(std::string_view name, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    for (const auto& e : kEasings)
        if (e.name == name) return e.fn(t);
    return easeOutQuad(t);
}

} // namespace rt
