#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"
#include "rt/Sound.hpp"
#include "rt/desktop/DesktopPhotoLibrary.hpp"
#include "rt/desktop/SdlAudioDevice.hpp"
#include "rt/StageView.hpp"
#include "rt/desktop/XdgBrowser.hpp"

#include <gtest/gtest.h>

#include <cairo.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace rt::desktop {
namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running side by side apart. Within one process the same name
// gives the same folder, so whatever an earlier test left there is removed first, and two live
// fixtures must not share a name.
fs::path freshDir(const std::string& name) {
    const auto dir = fs::temp_directory_path() / ("alifba-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    void set(const char* name, const std::optional<std::string>& value) {
        // Only the first change of a name records the old value. SoundTest sets SDL_AUDIODRIVER in
        // its constructor and one test sets it again; saving on the second call would make "dummy"
        // the value put back.
        if (!m_saved.count(name)) {
            // The text is copied before setenv runs, because the pointer from getenv may no longer
            // be valid after the variable changes.
            const char* old = std::getenv(name);
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        for (auto& [name, value] : m_saved) {
            // An empty optional means the variable did not exist before, so it is removed again
            // instead of being left behind as an empty one.
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

// Counts lines, not occurrences: a line that holds the text twice counts once.
int diagnosticsContaining(const std::string& text) {
    const auto& lines = diagnostics().lines();
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// The log is shared by the whole process, so it is emptied on both sides of a test. As a base
// class this is built before the derived fixture and destroyed after it, so lines written during
// the derived fixture's setup are captured too.
class DiagnosticsTest : public ::testing::Test {
protected:
    DiagnosticsTest() {
        diagnostics().clear();
        diagnostics().setCapturing(true);
    }
    ~DiagnosticsTest() override {
        diagnostics().setCapturing(false);
        diagnostics().clear();
    }
};

TEST(StageView, FullHeightIsShownCentredWithTheSidesBeyondOrCut) {
    struct Case {
        int w, h;
        double scale, offsetX;
        Point pixel, stage;  // a window pixel and where it lies on the stage
    };
    // The scale is the window's height over 768 and the rest of the width is split evenly. For
    // 1280x800 the scale is 1.0417, the stage is 1066.67 pixels wide and offsetX is 106.67; pixel
    // 640 then lies at (640 - 106.67) / 1.0417 = 512. A negative offset means the stage is wider
    // than the window.
    const Case cases[] = {
        {1024, 768, 1, 0, {0, 0}, {0, 0}},
        {2048, 1536, 2, 0, {2048, 1536}, {1024, 768}},
        {1536, 768, 1, 256, {0, 384}, {-256, 384}},          // wider: beyond the left side
        {1536, 768, 1, 256, {1535, 0}, {1279, 0}},           // and beyond the right one
        {800, 768, 1, -112, {0, 0}, {112, 0}},               // narrower: the sides are cut
        {1280, 800, 800.0 / 768, (1280 - 1024 * 800.0 / 768) / 2, {640, 400}, {512, 384}},
    };
    for (const auto& c : cases) {
        const StageView v = StageView::fit(c.w, c.h, 1024, 768);
        EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(v.offsetX, c.offsetX, 1e-9) << c.w << "x" << c.h;
        const Point p = v.toStage(c.pixel.x, c.pixel.y);
        EXPECT_NEAR(p.x, c.stage.x, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(p.y, c.stage.y, 1e-9) << c.w << "x" << c.h;
        // The matrix maps the other way, from stage to window, so it must lead back to the pixel
        // that toStage started from.
        const Point back = v.matrix().apply(c.stage);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-9);
    }
    // A window without width gets scale 0, and toStage then has to answer the origin instead of
    // dividing by that scale.
    EXPECT_EQ(StageView::fit(0, 768, 1024, 768).scale, 0);
    EXPECT_EQ(StageView::fit(0, 768, 1024, 768).toStage(10, 10), (Point{0, 0}));
}

class BrowserTest : public DiagnosticsTest {
protected:
    BrowserTest() : dir(freshDir("browser")) {
        opener = dir / "opener";
        // The script writes the number of its arguments and then each one on its own line. It
        // writes to args.part and renames the finished file to args, so a reader that sees args
        // finds it complete.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir / "args.part").string()
                              << "\"\nmv \"" << (dir / "args.part").string() << "\" \"" << (dir / "args").string()
                              << "\"\n";
        // Without the execute permission the script could not be started as a program.
        fs::permissions(opener, fs::perms::owner_all);
    }
    ~BrowserTest() override { fs::remove_all(dir); }
    /// The arguments the opener was started with, once it has written them.
    std::optional<std::string> openerArgs() {
        // The opener runs as a process of its own, so its file appears some time after open()
        // returns. The wait ends after 200 tries of 10 ms, about two seconds; the empty optional
        // then differs from the expected text and the test fails instead of hanging.
        for (int i = 0; i < 200; ++i) {
            if (fs::exists(dir / "args")) return readFile(dir / "args");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }
    fs::path dir, opener;
};

TEST_F(BrowserTest, WebAddressIsHandedOnAsOneArgumentWithoutAShell) {
    XdgBrowser browser(opener.string());
    // In a shell both the $(...) and the backquotes would run commands, and the first would create
    // the file pwned. ${IFS} stands where touch needs a blank, since an address with a real blank
    // is refused before it reaches the opener.
    const std::string tricky = "https://example.org/terms?a=1&b=$(touch${IFS}" + (dir / "pwned").string() + ");`id`";
    ASSERT_TRUE(browser.open(tricky));
    // The leading 1 is the argument count: the address arrived whole, not split at & or ;.
    EXPECT_EQ(openerArgs(), "1\n" + tricky + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned")) << "the address went through a shell";

    // The first result has to go, or openerArgs would return it at once without waiting for the
    // second start.
    fs::remove(dir / "args");
    ASSERT_TRUE(browser.open("HTTP://Example.org/Start")) << "the scheme's case matters";
    EXPECT_EQ(openerArgs(), std::string("1\nHTTP://Example.org/Start\n"));
}

TEST_F(BrowserTest, AddressThatIsNotHttpOrHttpsIsRefusedWithADiagnosticLine) {
    XdgBrowser browser(opener.string());
    // Besides other schemes, the list holds addresses without a host, with a blank or a line break
    // in them, and one starting with a dash, which a program could take for an option.
    const char* refused[] = {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.org/", "mailto:a@b.c",
                             "", "https://", "https:///path", " https://example.org", "https://example.org/a b",
                             "https://example.org/\n--help", "-https://example.org"};
    for (const char* url : refused) EXPECT_FALSE(browser.open(url)) << url;
    EXPECT_EQ(diagnosticsContaining("browser: refused"), int(std::size(refused)));
    // That nothing happened can only be seen after a while: an opener started by mistake would
    // need a moment to write its file.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(dir / "args")) << "a refused address was opened";
}

TEST_F(BrowserTest, OpenerThatCannotStartIsReported) {
    XdgBrowser browser((dir / "no-such-opener").string());
    // The failure to start must be known before open() returns, because its result is what the
    // caller sees.
    EXPECT_FALSE(browser.open("https://example.org/"));
    EXPECT_EQ(diagnosticsContaining("browser: cannot start"), 1);
}

class PhotoLibraryTest : public DiagnosticsTest {
protected:
    PhotoLibraryTest() : home(freshDir("photos-home")) {
        // HOME points into the temporary folder and both XDG variables are removed, so neither the
        // settings nor the pictures of the person running the tests are touched.
        env.set("HOME", home.string());
        env.set("XDG_CONFIG_HOME", std::nullopt);
        env.set("XDG_PICTURES_DIR", std::nullopt);
    }
    // The folder goes while the variables still point to it; env puts the old values back
    // afterwards, when the members are destroyed.
    ~PhotoLibraryTest() override { fs::remove_all(home); }
    // The line is written as given, with its quotes and a literal $HOME for picturesDir to expand.
    // Each call truncates the file, so the last setting is the only one in it.
    void userDirs(const std::string& line) {
        fs::create_directories(home / ".config");
        std::ofstream(home / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n" << line << "\n";
    }
    ScopedEnv env;
    fs::path home;
};

TEST_F(PhotoLibraryTest, PicturesFolderComesFromTheXdgSettingsElseHomePictures) {
    EXPECT_EQ(picturesDir(), home / "Pictures");
    userDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(picturesDir(), home / "Bilder");
    userDirs("XDG_PICTURES_DIR=\"$HOME/\"");
    EXPECT_EQ(picturesDir(), home / "Pictures") << "a folder turned off is the home itself";
    userDirs("XDG_PICTURES_DIR=\"/srv/shared pictures\"");
    EXPECT_EQ(picturesDir(), fs::path("/srv/shared pictures"));
    // The environment variable comes before the file, but only with an absolute path. A relative
    // one is passed over and the file's folder still counts.
    env.set("XDG_PICTURES_DIR", "relative/pictures");
    EXPECT_EQ(picturesDir(), fs::path("/srv/shared pictures")) << "a relative folder was taken";
    env.set("XDG_PICTURES_DIR", (home / "env-pictures").string());
    EXPECT_EQ(picturesDir(), home / "env-pictures");
}

TEST_F(PhotoLibraryTest, PictureIsSavedAsANewPngAndNeverReplacesOne) {
    DesktopPhotoLibrary photos;
    ASSERT_TRUE(photos.isSupported());
    Bitmap picture = Bitmap::filled(8, 6, Color{200, 30, 40, 1});
    // On success the message carries the path of the saved file, on failure the reason. The two
    // pictures differ in colour so that the first file can be recognised after the second save.
    const PhotoSaveResult first = photos.addBitmap(picture);
    ASSERT_TRUE(first.ok) << first.message;
    const PhotoSaveResult second = photos.addBitmap(Bitmap::filled(8, 6, Color{0, 0, 255, 1}));
    ASSERT_TRUE(second.ok) << second.message;
    EXPECT_NE(first.message, second.message);
    EXPECT_EQ(fs::path(first.message).parent_path(), home / "Pictures");

    cairo_surface_t* s = cairo_image_surface_create_from_png(first.message.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 8);
    cairo_surface_flush(s);
    // An ARGB32 pixel is one 32-bit number with red in bits 16 to 23, whatever the byte order of
    // the machine. The value is copied out because the data goes with the surface. Red is 200 in
    // the first picture and 0 in the second.
    const auto px = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
    cairo_surface_destroy(s);
    EXPECT_EQ((px >> 16) & 0xff, 200u) << "the first picture was replaced";
    for (const auto& e : fs::directory_iterator(home / "Pictures"))
        EXPECT_EQ(e.path().extension(), ".png") << "a temporary file was left: " << e.path();
}

TEST_F(PhotoLibraryTest, FolderThatCannotBeMadeIsReportedAsAFailure) {
    // A plain file in the folder's place makes creating it fail for every user, whereas missing
    // permissions would not stop root.
    std::ofstream(home / "Pictures") << "a file stands where the folder should be";
    DesktopPhotoLibrary photos;
    const PhotoSaveResult r = photos.addBitmap(Bitmap::filled(4, 4, Color{}));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("Pictures"), std::string::npos) << r.message;
    EXPECT_FALSE(photos.addBitmap(Bitmap{}).ok) << "an empty picture was reported saved";
}

TEST_F(PhotoLibraryTest, LaterSaveIsWrittenBesideTheGameAndHandedOverByPoll) {
    // Held by pointer so that the library can be destroyed in the middle of the test, while a save
    // may still be running.
    auto photos = std::make_unique<DesktopPhotoLibrary>();
    std::vector<PhotoSaveResult> results;
    photos->addBitmapLater(Bitmap::filled(8, 6, Color{10, 200, 30, 1}), [&](const PhotoSaveResult& r) { results.push_back(r); });
    EXPECT_TRUE(results.empty()) << "the save was awaited by the press";
    // Results are handed over inside poll(), so the loop has to call it; sleeping alone would
    // never fill the list. It gives up after about five seconds.
    for (int i = 0; i < 500 && results.empty(); ++i) {
        photos->poll();
        if (results.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].ok) << results[0].message;
    cairo_surface_t* s = cairo_image_surface_create_from_png(results[0].message.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(s);
    const auto px = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
    cairo_surface_destroy(s);
    // 0x0a, 0xc8 and 0x1e are the 10, 200 and 30 of the picture; the mask drops the alpha byte.
    EXPECT_EQ(px & 0xffffff, 0x0ac81eu);

    // A failure comes the same way; a save still running when the library goes is finished first.
    fs::remove_all(home / "Pictures");
    std::ofstream(home / "Pictures") << "a file stands where the folder should be";
    photos->addBitmapLater(Bitmap::filled(4, 4, Color{}), [&](const PhotoSaveResult& r) { results.push_back(r); });
    for (int i = 0; i < 500 && results.size() < 2; ++i) {
        photos->poll();
        if (results.size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1].ok);
    photos->addBitmapLater(Bitmap::filled(4, 4, Color{}), [&](const PhotoSaveResult& r) { results.push_back(r); });
    // Destroying the library must not call the callback of the unfinished save, so the count stays
    // at two.
    photos.reset();
    EXPECT_EQ(results.size(), 2u) << "a result was handed over outside poll";
}

// MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz whose side information is all zero: a valid
// file of silence, 1152 samples (about 26.1 ms) per frame.
void writeSilentMp3(const fs::path& file, int frames) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < frames; ++i) {
        const char header[4] = {char(0xFF), char(0xFB), char(0x90), char(0x64)};
        out.write(header, 4);
        // A frame at this rate takes 144 * 128000 / 44100 = 417 whole bytes: 4 of header and 413
        // of zeros. With another length the next header would not stand where a decoder looks for
        // it.
        const std::string zeros(413, '\0');
        out.write(zeros.data(), std::streamsize(zeros.size()));
    }
}
constexpr double FRAME_MS = 1152 * 1000.0 / 44100;

// Starting is a step of its own, not part of the constructor, so that a test can first add files
// or choose another audio driver. Tests compare differences in position, because the moment a
// sound really starts is not known beforehand.
class SoundTest : public DiagnosticsTest {
protected:
    SoundTest() : assets(freshDir("sound")) {
        // SDL's dummy driver needs no sound hardware. It must be chosen before start(), where the
        // device is made.
        env.set("SDL_AUDIODRIVER", "dummy");
        writeSilentMp3(assets / "mp3s/short.mp3", 8);
        writeSilentMp3(assets / "mp3s/long.mp3", 400);
        std::ofstream(assets / "mp3s/broken.mp3") << "not a sound file";
    }
    ~SoundTest() override {
        // The runtime was given a share of the device and goes first, then the device, and the
        // files last, while a stream could still be reading from them until then.
        runtime.reset();
        device.reset();
        fs::remove_all(assets);
    }
    void start() {
        // The device calls back for the time, so a change to `now` shows in the next position()
        // without a pass.
        device = std::make_shared<SdlAudioDevice>(assets, [this] { return now; });
        Platform p;
        p.audio = device;
        runtime = std::make_unique<Runtime>(std::move(p));
    }
    /// Runs passes (real time goes by) until the condition holds; false after about three seconds.
    bool passUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600; ++i) {
            // Passes do not touch `now`. Positions move here only if the condition itself advances
            // it, as the one in started() does.
            runtime->stage().pass(5);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    /// Waits for the decoded sound to start: its position moves with the clock once it plays.
    bool started(const std::shared_ptr<SoundChannel>& ch) {
        const double at = ch->position();
        return passUntil([&] {
            now += 1;
            return ch->position() > at;
        });
    }

    ScopedEnv env;
    fs::path assets;
    double now = 1000;
    std::shared_ptr<SdlAudioDevice> device;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(SoundTest, PositionCountsStandsStillWhilePausedAndStaysAfterTheEnd) {
    start();
    Sound sound("mp3s/short.mp3");
    auto ch = sound.play();
    ASSERT_NE(ch, nullptr);
    bool complete = false;
    ch->listen(SoundChannel::SOUND_COMPLETE, nullptr, [&](Event&) { complete = true; });
    ASSERT_TRUE(started(ch));
    const double p0 = ch->position();
    now += 50;
    EXPECT_NEAR(ch->position(), p0 + 50, 1e-6);
    ch->pause();
    EXPECT_TRUE(ch->isPaused());
    now += 500;
    // The 500 ms of the pause do not count: after resume the position goes on from p0 + 50, and 20
    // ms later it is p0 + 70.
    EXPECT_NEAR(ch->position(), p0 + 50, 1e-6) << "the position ran on while paused";
    ch->resume();
    now += 20;
    EXPECT_NEAR(ch->position(), p0 + 70, 1e-6);

    ASSERT_TRUE(passUntil([&] { return complete; })) << "the sound never ended";
    EXPECT_FALSE(ch->isPlaying());
    // Nothing moved `now` while the end was awaited, so the full 209 ms come from the end of the
    // sound and not from the clock.
    EXPECT_NEAR(ch->position(), 8 * FRAME_MS, 1);
    now += 1000;
    EXPECT_NEAR(ch->position(), 8 * FRAME_MS, 1) << "the position moved after the end";
}

TEST_F(SoundTest, LoopsRepeatFromTheStartPosition) {
    start();
    // Each run covers the 109 ms from the start position to the end. Two loops mean two
    // repetitions after the first run, so three runs or about 327 ms in all.
    const double startMs = 100, span = 8 * FRAME_MS - startMs;
    auto ch = Sound("mp3s/short.mp3").play(startMs, 2);
    ASSERT_NE(ch, nullptr);
    EXPECT_DOUBLE_EQ(ch->position(), startMs) << "a sound that has not started stands at its start";
    bool complete = false;
    ch->listen(SoundChannel::SOUND_COMPLETE, nullptr, [&](Event&) { complete = true; });
    // Taken before waiting for the start, since the sound may already be running by the time
    // started() returns.
    const auto realStart = std::chrono::steady_clock::now();
    ASSERT_TRUE(started(ch));
    const double p0 = ch->position();
    now += span;  // one repetition later: the same place in the next run
    EXPECT_NEAR(ch->position(), p0, 1e-6);
    ASSERT_TRUE(passUntil([&] { return complete; }));
    const double realMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - realStart).count();
    // Real time is measured because `now` says nothing about what was played. The factor 0.8
    // leaves room for buffering: at least about 261 of the 327 ms.
    EXPECT_GE(realMs, 3 * span * 0.8) << "the repetitions were not played";
}

TEST_F(SoundTest, StartPositionSkipsWhatComesBeforeIt) {
    start();
    // 60 ms before the end of a ten-second file: it ends long before the whole file could play.
    auto ch = Sound("mp3s/long.mp3").play(400 * FRAME_MS - 60);
    bool complete = false;
    ch->listen(SoundChannel::SOUND_COMPLETE, nullptr, [&](Event&) { complete = true; });
    EXPECT_TRUE(passUntil([&] { return complete; })) << "the file played from its beginning";
}

TEST_F(SoundTest, StopFreezesThePositionAndDroppedChannelsPlayOnToTheirEnd) {
    start();
    auto kept = Sound("mp3s/long.mp3").play();
    auto dropped = Sound("mp3s/short.mp3").play();
    // A weak pointer watches the channel without keeping it alive; after the reset only the sound
    // system can be holding it.
    std::weak_ptr<SoundChannel> watch = dropped;
    ASSERT_TRUE(started(kept));
    dropped.reset();
    EXPECT_FALSE(watch.expired()) << "a sound nobody holds stopped";
    now += 30;
    kept->stop();
    const double at = kept->position();
    now += 100;
    // Once stopped, a channel stays stopped: resume must neither start it again nor move its
    // position.
    kept->pause();
    kept->resume();
    EXPECT_FALSE(kept->isPlaying());
    EXPECT_DOUBLE_EQ(kept->position(), at);
    ASSERT_TRUE(passUntil([&] { return watch.expired(); })) << "the dropped sound was never let go";
}

TEST_F(SoundTest, BadFileGivesASilentChannelAndItsErrorFromTheQueue) {
    // A voice of a minute and a second, one past the size bound, and 200 MB that are no sound
    // (their tail a hole in the file, so nothing large is written).
    writeSilentMp3(assets / "mp3s/minute.mp3", int(std::ceil(61000 / FRAME_MS)));
    writeSilentMp3(assets / "mp3s/large.mp3", 4);
    fs::resize_file(assets / "mp3s/large.mp3", SdlAudioDevice::MAX_CLIP_BYTES + 1);
    {
        // The block closes the stream, so the noise is on disk before the file is resized. The
        // generator has a fixed start value and gives the same bytes in every run.
        std::ofstream noise(assets / "mp3s/noise.mp3", std::ios::binary);
        std::uint32_t x = 12345;
        for (int i = 0; i < 64 * 1024; ++i) noise.put(char((x = x * 1103515245 + 12345) >> 24));
    }
    // This is far beyond MAX_CLIP_BYTES, yet the expected error is "unreadable" and not "too
    // large", for a voice as well as for a stream.
    fs::resize_file(assets / "mp3s/noise.mp3", 200u << 20);
    start();
    struct Case {
        const char* path;
        bool stream;
        const char* error;
    };
    const Case cases[] = {{"mp3s/missing.mp3", false, "Sound file not found: mp3s/missing.mp3"},
                          {"mp3s/broken.mp3", false, "Sound file unreadable: mp3s/broken.mp3"},
                          {"mp3s/broken.mp3", true, "Sound file unreadable: mp3s/broken.mp3"},
                          {"mp3s/noise.mp3", false, "Sound file unreadable: mp3s/noise.mp3"},
                          {"mp3s/noise.mp3", true, "Sound file unreadable: mp3s/noise.mp3"},
                          {"mp3s/minute.mp3", false, "Sound file too long: mp3s/minute.mp3 (61.0 s"},
                          {"mp3s/large.mp3", false, "Sound file too large: mp3s/large.mp3 (8388609 bytes"},
                          {"../outside.mp3", false, "Sound file refused"},
                          {"/etc/hostname", false, "Sound file refused"}};
    for (const auto& c : cases) {
        Sound sound(c.path, c.stream);
        std::vector<std::string> errors;
        // The listener is added before play(), and the error must still wait for a later pass, so
        // callers get their channel first.
        sound.listen(ErrorEvent::IO_ERROR, nullptr,
                     [&](Event& e) { errors.push_back(static_cast<ErrorEvent&>(e).text()); });
        auto ch = sound.play(40);
        ASSERT_NE(ch, nullptr) << c.path;
        EXPECT_TRUE(errors.empty()) << "the error came inside play(): " << c.path;
        ASSERT_TRUE(passUntil([&] { return !errors.empty(); })) << c.path;
        EXPECT_EQ(errors.size(), 1u);
        // rfind with position 0 asks whether the text starts with c.error, so the cases may leave
        // out the end of a message.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        now += 100;
        // A sound that failed keeps a channel that counts as playing but never leaves its start
        // position, 40, however far the clock moves. stop() still ends it.
        EXPECT_TRUE(ch->isPlaying()) << c.path;
        EXPECT_DOUBLE_EQ(ch->position(), 40) << c.path;
        ch->stop();
        EXPECT_FALSE(ch->isPlaying());
    }
}

// Music is read from its file as it plays: longer than any voice may be, one stream at a time.
TEST_F(SoundTest, AStreamPlaysFromItsFileAndTheNextStreamTakesItsPlace) {
    writeSilentMp3(assets / "mp3s/minute.mp3", int(std::ceil(61000 / FRAME_MS)));
    start();
    auto first = Sound("mp3s/minute.mp3", true).play(0, 3);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(started(first)) << "a stream longer than a voice's bound did not play";
    const double p0 = first->position();
    first->pause();
    now += 500;
    EXPECT_NEAR(first->position(), p0, 1e-6);
    first->resume();
    now += 20;
    EXPECT_NEAR(first->position(), p0 + 20, 1e-6);

    auto second = Sound("mp3s/short.mp3", true).play();
    bool complete = false;
    second->listen(SoundChannel::SOUND_COMPLETE, nullptr, [&](Event&) { complete = true; });
    ASSERT_TRUE(started(second));
    // Starting the second stream stops the first without a call to stop(), and its position
    // freezes as it would after one.
    EXPECT_FALSE(first->isPlaying()) << "two streams at once";
    const double stoppedAt = first->position();
    now += 100;
    EXPECT_DOUBLE_EQ(first->position(), stoppedAt);
    ASSERT_TRUE(passUntil([&] { return complete; })) << "the stream never ended";
    EXPECT_NEAR(second->position(), 8 * FRAME_MS, 1);
}

TEST_F(SoundTest, StartBeyondTheEndPlaysNothingAndCompletes) {
    start();
    auto ch = Sound("mp3s/short.mp3").play(5000);
    bool complete = false;
    ch->listen(SoundChannel::SOUND_COMPLETE, nullptr, [&](Event&) { complete = true; });
    ASSERT_TRUE(passUntil([&] { return complete; }));
    // The position stays at the requested 5000 and is not pulled back to the file's 209 ms.
    EXPECT_DOUBLE_EQ(ch->position(), 5000);
}

TEST_F(SoundTest, NoFreeChannelGivesNoChannelUntilOneIsFree) {
    start();
    std::vector<std::shared_ptr<SoundChannel>> playing;
    // The long file keeps every channel taken for the whole test; short ones could end and free a
    // place.
    for (int i = 0; i < SdlAudioDevice::CHANNELS; ++i) playing.push_back(Sound("mp3s/long.mp3").play());
    for (const auto& ch : playing) ASSERT_NE(ch, nullptr);
    // With all channels taken play() returns null, unlike a bad file, which still gives a channel.
    // Callers must check for it.
    EXPECT_EQ(Sound("mp3s/short.mp3").play(), nullptr);
    EXPECT_EQ(diagnosticsContaining("channels are busy"), 1);
    // The place is free as soon as stop() returns; no pass runs before the next play().
    playing[3]->stop();
    EXPECT_NE(Sound("mp3s/short.mp3").play(), nullptr);
}

TEST_F(SoundTest, VolumeAndPanStayInTheirRanges) {
    start();
    // Volume is held to 0 to 1 and pan to -1 to 1: 3 becomes 1 and -2 becomes -1. The setters do
    // the same on a sound that is already playing.
    auto ch = Sound("mp3s/long.mp3").play(0, 0, 3, -2);
    EXPECT_DOUBLE_EQ(ch->volume(), 1);
    EXPECT_DOUBLE_EQ(ch->pan(), -1);
    ASSERT_TRUE(started(ch));
    ch->setVolume(-0.5);
    ch->setPan(0.25);
    EXPECT_DOUBLE_EQ(ch->volume(), 0);
    EXPECT_DOUBLE_EQ(ch->pan(), 0.25);
}

TEST_F(SoundTest, NoAudioDeviceRunsSilentWithOneDiagnosticLine) {
    // Replaces the fixture's dummy driver, which works only because the device is not made until
    // start().
    env.set("SDL_AUDIODRIVER", "no-such-driver");
    start();
    EXPECT_FALSE(device->isAudible());
    EXPECT_EQ(diagnosticsContaining("no audio device"), 1);
    auto ch = Sound("mp3s/short.mp3").play();
    // Without a device a sound still gets a channel and still completes, so code that waits for
    // SOUND_COMPLETE goes on.
    ASSERT_NE(ch, nullptr);
    bool complete = false;
    ch->listen(SoundChannel::SOUND_COMPLETE, nullptr, [&](Event&) { complete = true; });
    EXPECT_TRUE(passUntil([&] { return complete; })) << "sounds on the silent output never end";
}

} // namespace
} // namespace rt::desktop
