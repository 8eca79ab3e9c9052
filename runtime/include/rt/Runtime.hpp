#pragma once

#include "rt/Library.hpp"
#include "rt/Platform.hpp"
#include "rt/Stage.hpp"

namespace rt {

/// One run of the game: its library, stage and platform. While it exists it is the current
/// runtime that clips, timers, tweens and sounds use. Only one exists at a time.
class Runtime {
public:
    explicit Runtime(Platform platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static Runtime* currentOrNull();

    Library& library() { return m_library; }
    Stage& stage() { return *m_stage; }
    Platform& platform() { return m_platform; }

private:
    Platform m_platform;
    Library m_library;
    std::unique_ptr<Stage> m_stage;
};

/// Shorthands for the current runtime's parts.
inline Stage& stage() { return Runtime::current().stage(); }
inline Library& library() { return Runtime::current().library(); }
inline Platform& platform() { return Runtime::current().platform(); }

} // namespace rt
