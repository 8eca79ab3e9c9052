#pragma once

#include <cstddef>
#include <functional>

namespace rt {

/// Runs work(0) .. work(count - 1), each once, on this thread and up to maxThreads - 1 more, one
/// per core at most; returns when all have run. Where no more threads can be started, the ones
/// running share the rest. work must not throw.
void forEachIndex(std::size_t count, std::size_t maxThreads, const std::function<void(std::size_t)>& work);

/// The cores this machine offers, at least 1.
[[nodiscard]] std::size_t coreCount();

} // namespace rt
