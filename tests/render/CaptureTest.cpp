/*
 * Checks the pictures taken of a stage along three paths: captures made in this process, their
 * JPEG encoding, and PNG files written by the real program run as a child process. The fixture
 * tests load shared content, put one symbol on the stage and look for its parts by colour within
 * known areas. Another test draws the same stage directly with cairo and compares pixel by pixel,
 * and one paints coloured bars on and beside the stage to see what each window shape shows.
 */
#include "RenderSupport.hpp"

#include "SharedContent.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Jpeg.hpp"
#include "rt/StageView.hpp"
#include "rt/render/CairoRenderer.hpp"

#include <cmath>
#include <tuple>
#include <limits>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn so that the child runs with this process's environment.
extern char** environ;

namespace rt::test {
namespace {

// Where the fixture puts its parts on the 1024 x 768 stage.
constexpr Rect WORD_AREA{100, 234, 400, 300};
constexpr Rect LION_AREA{630, 264, 240, 240};

// The areas are in stage units, so they are multiplied by the capture's scale: at 2, LION_AREA
// becomes a 480 pixel square at (1260, 528). The least sizes grow with it, which lets one check
// serve captures of different sizes.
void expectFixtureDrawn(const Image& img, double scale) {
    auto scaled = [scale](Rect r) { return Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale}; };
    EXPECT_GT(img.count(isNotWhite), img.width * img.height / 2) << "the background is missing";
    const Rect word = img.extent(isInk, scaled(WORD_AREA));
    EXPECT_GT(word.width, 100 * scale) << "no Arabic word";
    const Rect lion = img.extent(isColourful, scaled(LION_AREA));
    EXPECT_GT(lion.width, 150 * scale) << "the emoji glyph is not in colour";
    EXPECT_GT(lion.height, 100 * scale);
}

// Starts each test with the shared fixture on the stage. The content must be in the library before
// the root symbol is created from it by name, and the stage then advances one frame before the
// test body runs.
class CaptureTest : public RenderTest {
protected:
    CaptureTest() : RenderTest(FIXTURE_CONTENT_DIR) {
        const auto error = loadSharedContent(FIXTURE_CONTENT_DIR, rt.library());
        EXPECT_FALSE(error.has_value()) << (error ? error->text() : "");
        rt.stage().setRoot(rt.library().create("RenderFixture"));
        rt.stage().advanceFrames(1);
    }
};

TEST_F(CaptureTest, SnapshotIs2048x1536AndEncodesAsBaselineJpeg) {
    // The painter belongs to the fixture, so the shared pointer gets a deleter that does nothing.
    // With the default one, the painter would be deleted through a pointer that does not own it.
    render::CairoRenderer renderer(std::shared_ptr<render::Painter>(&painter, [](render::Painter*) {}));
    const auto picture = renderer.captureStage(rt.stage(), 2);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, 2048);
    ASSERT_EQ(picture->height, 1536);
    ASSERT_EQ(picture->rgb.size(), std::size_t(2048) * 1536 * 3);
    expectFixtureDrawn(Image::of(*picture), 2);

    const auto jpeg = encodeJpeg(*picture, 85);
    ASSERT_TRUE(jpeg.has_value());
    const auto& f = *jpeg;
    // Walk the marker segments to the frame header: it must be SOF0 (baseline) of 2048 x 1536.
    std::size_t i = 2;
    // Stays -1 if the walk meets no frame header, which then fails the check below.
    int sof = -1;
    std::size_t sofAt = 0;
    // The walk ends at the start-of-scan marker 0xDA, because the compressed data after it is not
    // a chain of segments with lengths. Asking for four more bytes keeps the marker and its length
    // readable.
    while (i + 4 <= f.size() && f[i] == 0xFF && f[i + 1] != 0xDA) {
        const std::uint8_t m = f[i + 1];
        // The markers 0xC0 to 0xCF open a frame, except 0xC4 (Huffman tables), 0xC8 (reserved) and
        // 0xCC (arithmetic coding conditions).
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            sof = m;
            // This is the first byte after marker and length, the sample precision. Height follows
            // in bytes 1 and 2 and width in bytes 3 and 4, high byte first: 2048 is stored as 8,
            // 0.
            sofAt = i + 4;
        }
        // A segment's length counts its own two bytes but not the two of the marker, hence the
        // extra 2.
        i += 2 + ((std::size_t(f[i + 2]) << 8) | f[i + 3]);
    }
    ASSERT_EQ(sof, 0xC0) << "not a baseline frame";
    EXPECT_EQ((f[sofAt + 1] << 8) | f[sofAt + 2], 1536);
    EXPECT_EQ((f[sofAt + 3] << 8) | f[sofAt + 4], 2048);
}

TEST_F(CaptureTest, CaptureAtScaleOneShowsTheArabicWordAndTheColourGlyph) {
    const auto picture = render::captureStage(painter, rt.stage(), 1);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 1024);
    EXPECT_EQ(picture->height, 768);
    expectFixtureDrawn(Image::of(*picture), 1);
}

TEST_F(CaptureTest, ScaleThatGivesNoPictureIsRefusedWithADiagnosticLine) {
    // Zero, negative, not a number, and far too large (1000 would ask for 1024000 x 768000
    // pixels). Each refusal has to leave one diagnostic line, so four are expected below.
    for (double scale : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(), 1000.0}) {
        EXPECT_EQ(render::captureStage(painter, rt.stage(), scale), std::nullopt) << scale;
    }
    EXPECT_EQ(diagnosticsContaining("cannot capture the stage"), 4);
}

// A capture holds exactly what cairo draws of the stage into a picture of its own, at any width.
TEST_F(CaptureTest, PictureHoldsThePixelsCairoDrawsOfTheStage) {
    // Set before either drawing, so that the capture and the direct drawing run under the same
    // painter setting.
    painter.setClipCaching(false);
    // The first size is exactly twice the stage. The second is no whole multiple of it and has an
    // odd width, so edges fall between pixels and row lengths are uneven.
    for (const auto& [width, height] : {std::pair{2048, 1536}, std::pair{1023, 767}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const auto picture = width == 2048 ? render::captureStage(painter, rt.stage(), 2)
                                           : render::captureView(painter, rt.stage(), width, height);
        ASSERT_TRUE(picture.has_value());
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(surface);
        // A new RGB24 surface starts out black, so white is laid down before the stage is drawn.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
        // The same fit of stage to picture that a window gets, turned into the cairo transform for
        // the direct drawing.
        const StageView view = StageView::fit(width, height, rt.stage().width(), rt.stage().height());
        const Matrix m = view.matrix();
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_transform(cr, &cm);
        painter.drawStage(cr, rt.stage(), render::Quality::Best);
        cairo_destroy(cr);
        // Both images are read before the surface and its pixels are released.
        const Image drawn = Image::of(surface), captured = Image::of(*picture);
        cairo_surface_destroy(surface);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the length
        // of one.
        ASSERT_EQ(captured.pixels.size(), drawn.pixels.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i) differing += !(captured.pixels[i] == drawn.pixels[i]);
        EXPECT_EQ(differing, 0u);
    }
}

// The root reaches past the 1024 unit stage on both sides: red from -300 to 0, green on the first
// 40 units, blue on the last 40, yellow from 1024 to 1324. The colour found in a column therefore
// tells which part of the root the window shows there.
TEST(CaptureView, WindowShapeDecidesWhatShowsBeyondOrOfTheStagesSides) {
    headless::HeadlessRuntime rt;
    render::Painter painter;
    auto root = Clip::make();
    Graphics& g = root->graphics();
    const Color red{220, 0, 0, 1}, green{0, 180, 0, 1}, blue{0, 0, 220, 1}, yellow{230, 200, 0, 1};
    for (const auto& [x, width, colour] : {std::tuple{-300.0, 300.0, red}, std::tuple{0.0, 40.0, green},
                                           std::tuple{984.0, 40.0, blue}, std::tuple{1024.0, 300.0, yellow}}) {
        g.beginFill(colour);
        g.drawRect(x, 0, width, 768);
        g.endFill();
    }
    rt.stage().setRoot(root);
    // Sums the differences of the three channels. The closest two bars, red and yellow, are 210
    // apart, so the limit of 30 cannot confuse them.
    auto near = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30; };
    struct Case {
        int width, height;
        std::vector<std::pair<int, Color>> columns;  // picture column and the colour it shows
    };
    // The columns follow from height / 768. At 1920 x 1080 the stage is 1440 pixels wide, which
    // leaves (1920 - 1440) / 2 = 240 on each side. At 1280 x 1024 green keeps 8 of its 40 units,
    // about columns 0 to 10, so column 1 still hits it.
    const Case cases[] = {
        {1024, 768, {{0, green}, {1023, blue}}},
        // 16:9: 1.40625 pixels a unit, stage x 0 at column 240.
        {1920, 1080, {{100, red}, {250, green}, {1670, blue}, {1900, yellow}}},
        // 5:4: 1.333 pixels a unit, the first and last 32 units are cut.
        {1280, 1024, {{1, green}, {1278, blue}}},
    };
    for (const Case& c : cases) {
        const auto picture = render::captureView(painter, rt.stage(), c.width, c.height);
        ASSERT_TRUE(picture) << c.width << "x" << c.height;
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        const Image img = Image::of(*picture);
        for (const auto& [column, colour] : c.columns) {
            EXPECT_TRUE(near(img.at(column, 0), colour)) << c.width << "x" << c.height << " column " << column;
            EXPECT_TRUE(near(img.at(column, c.height - 1), colour)) << "the full stage height";
        }
        if (c.width == 1280) {
            // An empty extent means that no pixel of the whole picture is red or yellow, not just
            // the sampled columns.
            EXPECT_TRUE(img.extent([&](Color p) { return near(p, red) || near(p, yellow); }).isEmpty())
                << "a narrower window shows nothing beyond the sides";
        }
    }
    // A side of zero and a side one above the limit are both refused.
    EXPECT_EQ(render::captureView(painter, rt.stage(), 0, 768), std::nullopt);
    EXPECT_EQ(render::captureView(painter, rt.stage(), 1024, render::MAX_CAPTURE_SIDE + 1), std::nullopt);
}

// Runs a program and waits for it to end. Gives its exit code, or -1 if it could not be started or
// did not exit normally. The first argument is used as the path, without a search through PATH.
// The list is taken by value because argv needs writable strings that live until the spawn.
int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessScreenshot, WritesWhatAWindowOfTheScreensSizeShowsAfterTheFramesAsPng) {
    // The process id keeps test processes that run at the same time from sharing one file.
    const auto out = std::filesystem::temp_directory_path() / ("alifba-shot-" + std::to_string(::getpid()) + ".png");
    for (const auto& [screen, width, height] : {std::tuple{"1024x768", 1024, 768}, std::tuple{"1280x800", 1280, 800}}) {
        ASSERT_EQ(run({ALIFBA_PROGRAM, "--headless", "--content", FIXTURE_CONTENT_DIR, "--root", "RenderFixture",
                       "--frames", "3", "--screen", screen, "--screenshot", out.string()}),
                  0);
        cairo_surface_t* s = cairo_image_surface_create_from_png(out.c_str());
        // Cairo reports a missing or unreadable file through the status of the surface it returns,
        // not through a null pointer.
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        const Image img = Image::of(s);
        cairo_surface_destroy(s);
        // Removed in each round, so the second screen size cannot pass on the first one's picture.
        std::filesystem::remove(out);
        EXPECT_EQ(img.width, width) << screen;
        EXPECT_EQ(img.height, height) << screen;
        // The fixture's areas hold for a stage at scale 1 with no margin. At 1280 x 800 the stage
        // is scaled by 800 / 768 and moved right by about 107 pixels.
        if (width == 1024) expectFixtureDrawn(img, 1);
    }
}

TEST(HeadlessScreenshot, PictureThatCannotBeWrittenFailsTheRun) {
    EXPECT_NE(run({ALIFBA_PROGRAM, "--headless", "--content", FIXTURE_CONTENT_DIR, "--root", "RenderFixture",
                   "--frames", "1", "--screenshot", "/nonexistent-folder/shot.png"}),
              0);
}

} // namespace
} // namespace rt::test
