#include "rt/Runtime.hpp"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(Platform platform) : m_platform(std::move(platform)) {
    assert(!g_current && "only one runtime at a time");
    g_current = this;
    m_stage = std::make_unique<Stage>();
    if (auto audio = m_platform.audio) m_stage->addPoller([audio] { audio->poll(); });
    // Read at each pass, so a client put in after start-up (a test's real one) is moved on too.
    m_stage->addPoller([this] {
        if (m_platform.http) m_platform.http->poll();
        if (m_platform.photos) m_platform.photos->poll();
    });
}

Runtime::~Runtime() {
    // Clips go first: their destructors may still reach the library's symbols, and the stage
    // (a clip's running timer leaves its scheduler), so the stage stays reachable while it goes.
    delete m_stage.get();
    (void)m_stage.release();
    g_current = nullptr;
}

Runtime& Runtime::current() {
    if (!g_current) {
        std::fputs("rt::Runtime::current() called with no runtime\n", stderr);
        std::abort();
    }
    return *g_current;
}

Runtime* Runtime::currentOrNull() { return g_current; }

} // namespace rt
