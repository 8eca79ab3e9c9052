#pragma once

#include <cstdint>
#include <random>

namespace rt {

/// A seedable source of random draws whose sequence for a seed is the same on every platform.
/// Not thread-safe.
class Random {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 1;

    /// Starts at DEFAULT_SEED, so runs that never seed repeat exactly.
    Random() = default;
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    /// Restarts the sequence from this seed.
    void seed(std::uint64_t value) { m_engine.seed(value); }
    /// Uniform in [0, 1): 0 can come out, 1 never.
    double real();
    /// Uniform in [lo, hi): lo can come out, hi never; lo == hi gives lo; lo > hi are swapped first.
    double real(double lo, double hi);
    /// Uniform over lo..hi, both ends included; lo > hi are swapped first.
    int integer(int lo, int hi);

private:
    std::mt19937_64 m_engine{DEFAULT_SEED};
};

/// The runtime's one seedable source, shared by the whole process.
Random& random();

} // namespace rt
