#include "rt/headless/RecordingAudio.hpp"

#include <gtest/gtest.h>

namespace {

TEST(RecordingAudio, ALongRunKeepsTheNewestEntriesWithinItsBound) {
    rt::headless::RecordingAudioDevice audio;
    const std::size_t plays = rt::headless::RecordingAudioDevice::MAX_LOG_ENTRIES * 3 + 7;
    for (std::size_t i = 0; i < plays; ++i) {
        rt::SoundRequest request;
        request.path = "mp3s/soundfx/pop" + std::to_string(i) + ".mp3";
        audio.play(request, {});
    }
    const auto& log = audio.log();
    EXPECT_LE(log.size(), rt::headless::RecordingAudioDevice::MAX_LOG_ENTRIES);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().path, "mp3s/soundfx/pop" + std::to_string(plays - 1) + ".mp3") << "the newest is kept";
}

} // namespace
