#include "rt/headless/Fakes.hpp"
#include "rt/headless/RecordingAudio.hpp"

#include <gtest/gtest.h>

namespace {

TEST(RecordingAudio, ALongRunKeepsTheNewestEntriesWithinItsBound) {
    rt::headless::RecordingAudioDevice audio;
    // Three times the bound plus 7 overruns the log repeatedly and ends off a multiple of it.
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

TEST(FakePhotoLibrary, KeepsOnlyTheNewestPictureAndACount) {
    rt::headless::FakePhotoLibrary photos;
    // The width identifies the picture: after widths 1 to 50, a last saved width of 50 proves the
    // newest one was kept.
    for (int w = 1; w <= 50; ++w) EXPECT_TRUE(photos.addBitmap(rt::Bitmap::filled(w, 2, rt::Color{1, 2, 3, 1})).ok);
    EXPECT_EQ(photos.savedCount(), 50u);
    ASSERT_TRUE(photos.lastSaved());
    EXPECT_EQ(photos.lastSaved()->width, 50);
    photos.setFailSaves(true);
    EXPECT_FALSE(photos.addBitmap(rt::Bitmap::filled(7, 7, rt::Color{1, 2, 3, 1})).ok);
    EXPECT_EQ(photos.savedCount(), 50u) << "a failed save is not counted";
}

} // namespace
