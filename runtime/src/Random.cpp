#include "rt/Random.hpp"

#include <cmath>
#include <utility>

namespace rt {

// The standard distributions are not specified bit for bit and differ between libraries, so the
// draws are made here from the engine's output, which the standard does fix.
double Random::real() {
    return double(m_engine() >> 11) * 0x1.0p-53;
}

double Random::real(double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    if (lo == hi) return lo;
    const double v = lo + (hi - lo) * real();
    // Rounding can land on hi when the range is only a few ulps wide.
    return v < hi ? v : std::nextafter(hi, lo);
}

int Random::integer(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    const std::uint64_t span = std::uint64_t(std::int64_t(hi) - std::int64_t(lo)) + 1;
    // Rejecting the lowest (2^64 mod span) outputs leaves a whole number of copies of 0..span-1.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t x = m_engine();
    while (x < threshold) x = m_engine();
    return int(std::int64_t(lo) + std::int64_t(x % span));
}

Random& random() {
    static Random source;
    return source;
}

} // namespace rt
