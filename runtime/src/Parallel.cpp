#include "rt/Parallel.hpp"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace rt {

std::size_t coreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

void forEachIndex(std::size_t count, std::size_t maxThreads, const std::function<void(std::size_t)>& work) {
    const std::size_t threads = std::min({count, maxThreads, coreCount()});
    std::atomic<std::size_t> next{0};
    auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::jthread> pool;
    try {
        pool.reserve(threads);
        for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(drain);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the rest.
    }
    drain();
}

} // namespace rt
