/*
 * Times the cairo painter on one synthetic screen, and the capture and JPEG encoding that turn
 * such a screen into a snapshot; a last benchmark draws a long text field by itself. The stage
 * benchmarks each build their own runtime and scene before the timed loop, so setup stays out of
 * the figures. Painter and surface outlive the iterations, which means that whatever the painter
 * keeps from one draw serves the next, unless clip caching is switched off.
 */
#include "rt/Clip.hpp"
#include "rt/Jpeg.hpp"
#include "rt/headless/HeadlessRuntime.hpp"
#include "rt/render/CairoRenderer.hpp"
#include "rt/render/FieldPainter.hpp"
#include "rt/render/Painter.hpp"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A busy screen: a background, 60 outlined shapes, 10 Arabic text runs and 8 emoji glyphs, each a
// placed child with its own transform, some turned and some see-through.
void buildBusyScene(rt::headless::HeadlessRuntime& rt) {
    // Symbols are added to the library under a name and placed in the scene by that name. The
    // scene goes in last, then the library is linked, and only then is the root created from it.
    auto& lib = rt.library();
    auto scene = rt::Symbol::make("BusyScene", 1);
    rt::RectArt bg{0, 0, 1024, 768, 0, {}};
    bg.paint.fill = rt::Color::rgb(0xbfe6ff);
    scene->addArt({bg});

    const rt::Color fills[] = {rt::Color::rgb(0xffd23f), rt::Color::rgb(0x8fd16a), rt::Color::rgb(0xe76f51),
                               rt::Color::rgb(0x2a9d8f), rt::Color::rgb(0xf4a261)};
    // Kind repeats every 4 shapes and fill every 5, so a pairing comes back only after 20. The
    // grid is 10 wide: shape 37 lands at x 760, y 390, turned by 1369 % 360 = 289 degrees.
    for (int i = 0; i < 60; ++i) {
        auto s = rt::Symbol::make("Shape" + std::to_string(i), 1);
        rt::Paint paint;
        paint.fill = fills[i % 5];
        paint.stroke = rt::Color::rgb(0x1d3557);
        paint.strokeWidth = 3;
        switch (i % 4) {
        case 0: s->addArt({rt::RectArt{-40, -25, 80, 50, 12, paint}}); break;
        case 1: s->addArt({rt::EllipseArt{0, 0, 35, 25, paint}}); break;
        // The fourth point lies inside the line from the third back to the first, so the outline
        // is concave.
        case 2: s->addArt({rt::PolygonArt{{{-30, 25}, {30, 25}, {0, -30}, {-10, 0}}, paint}}); break;
        default: {
            rt::PathArt p;
            p.paint = paint;
            // The quad ends at the starting point (-30, 0), so Close adds no visible edge.
            p.commands = {{rt::PathCommand::Op::Move, {{-30, 0}}},
                          {rt::PathCommand::Op::Cubic, {{-10, -40}, {10, 40}, {30, 0}}},
                          {rt::PathCommand::Op::Quad, {{0, 30}, {-30, 0}}},
                          {rt::PathCommand::Op::Close, {}}};
            s->addArt({p});
        }
        }
        lib.add(std::move(s));
        // The fifth argument runs from 0 to 59 for shapes, 100 to 109 for words and 200 to 207 for
        // glyphs, so no two placements share a value.
        auto& pl = scene->place("s" + std::to_string(i), "Shape" + std::to_string(i), 1, 1, i, 60 + (i % 10) * 100,
                                60 + (i / 10) * 110);
        pl.keys[0].props.rotation = (i * 37) % 360;
        // Shapes 0, 7, 14 and so on to 56 are see-through, nine in all.
        pl.keys[0].props.alpha = i % 7 == 0 ? 0.6 : 1;
    }
    const char* words[] = {"بيت", "ألف باء", "أسد", "بقرة", "تنين", "ثعبان", "جرادة", "حمامة", "خروف", "دب"};
    for (int i = 0; i < 10; ++i) {
        auto s = rt::Symbol::make("Word" + std::to_string(i), 1);
        rt::TextArt t;
        t.text = words[i];
        // Sizes run from 36 to 72, so each word has a size of its own.
        t.size = 36 + 4 * i;
        t.color = rt::Color::rgb(0x1d3557);
        t.bold = i % 3 == 0;
        // The 240 x 80 box is centred on the placement point, which puts the words in two rows of
        // five at y 120 and 540.
        t.x = -120;
        t.y = -40;
        t.width = 240;
        t.height = 80;
        s->addArt({t});
        lib.add(std::move(s));
        scene->place("w" + std::to_string(i), "Word" + std::to_string(i), 1, 1, 100 + i, 130 + (i % 5) * 190,
                     120 + (i / 5) * 420);
    }
    const char* glyphs[] = {"🦁", "🐄", "🐉", "🐍", "🦗", "🕊️", "🐐", "🐻"};
    for (int i = 0; i < 8; ++i) {
        auto s = rt::Symbol::make("Glyph" + std::to_string(i), 1);
        rt::GlyphArt g;
        g.glyph = glyphs[i];
        g.size = 64 + 8 * i;
        s->addArt({g});
        lib.add(std::move(s));
        auto& pl = scene->place("g" + std::to_string(i), "Glyph" + std::to_string(i), 1, 1, 200 + i, 110 + i * 115, 640);
        pl.keys[0].props.rotation = i % 2 ? 15 : 0;
    }
    // The move leaves the local pointer empty, so all placements must be made before this.
    lib.add(std::move(scene));
    lib.link();
    rt.stage().setRoot(lib.create("BusyScene"));
    rt.stage().advanceFrames(1);
}

// The window's case: the screen stands still or moves in places, so the clips' pictures are kept.
void BM_FullRedrawOfABusyScreen(benchmark::State& state) {
    rt::headless::HeadlessRuntime rt;
    buildBusyScene(rt);
    rt::render::Painter painter;
    painter.setClipCaching(state.range(0) != 0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
    cairo_t* cr = cairo_create(surface);
    for (auto _ : state) {
        // The clear to white is part of the timed work in both cases.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        painter.drawStage(cr, rt.stage());
        // Cairo may hold back drawing until a flush; flushing here keeps that work inside the
        // timing and makes the pixels valid to read.
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
// 1: clip pictures kept (a still screen); 0: every clip drawn anew (everything changed).
BENCHMARK(BM_FullRedrawOfABusyScreen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The window's case where parts of the screen changed: the busy screen drawn in bands of rows
// (here 48 rows every 128, three eighths of it), every clip drawn anew.
void BM_BusyScreenDrawnInBands(benchmark::State& state) {
    rt::headless::HeadlessRuntime rt;
    buildBusyScene(rt);
    rt::render::Painter painter;
    painter.setClipCaching(false);
    std::vector<rt::render::PixelRect> bands;
    // Six bands, with tops at 40, 168, 296, 424, 552 and 680. The last ends at row 728, inside the
    // surface.
    for (int top = 40; top < 768; top += 128) bands.push_back({0, top, 1024, 48});
    cairo_matrix_t toDevice;
    cairo_matrix_init_identity(&toDevice);
    // Runs once ahead of the loop, so its cost is not timed. Its returned rectangles are dropped,
    // because the bands above are what gets drawn.
    painter.frameChanges(rt.stage(), toDevice, 1024, 768);  // what each clip touches
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
    cairo_t* cr = cairo_create(surface);
    for (auto _ : state) {
        painter.drawFrame(cr, rt.stage(), bands);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_BusyScreenDrawnInBands)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// A snapshot is taken once, so nothing of it is kept from an earlier one.
void BM_StageCaptureAtScale2WithJpeg(benchmark::State& state) {
    rt::headless::HeadlessRuntime rt;
    buildBusyScene(rt);
    rt::render::Painter painter;
    // The painter is shared by all iterations, so with caching on, later captures could reuse clip
    // pictures from the first.
    painter.setClipCaching(false);
    for (auto _ : state) {
        auto picture = rt::render::captureStage(painter, rt.stage(), 2);
        auto jpeg = rt::encodeJpeg(*picture, 85);
        benchmark::DoNotOptimize(jpeg);
    }
}
BENCHMARK(BM_StageCaptureAtScale2WithJpeg)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The snapshot's picture alone.
void BM_StageCaptureAtScale2(benchmark::State& state) {
    rt::headless::HeadlessRuntime rt;
    buildBusyScene(rt);
    rt::render::Painter painter;
    painter.setClipCaching(false);
    // Same scene and scale as the benchmark with JPEG, so the difference between the two is
    // roughly the encoding.
    for (auto _ : state) benchmark::DoNotOptimize(rt::render::captureStage(painter, rt.stage(), 2));
}
BENCHMARK(BM_StageCaptureAtScale2)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The JPEG of that snapshot alone.
void BM_JpegOfAStageCaptureAtScale2(benchmark::State& state) {
    rt::headless::HeadlessRuntime rt;
    buildBusyScene(rt);
    rt::render::Painter painter;
    // Captured once outside the loop, so the painter's caching has no bearing on the time.
    const auto picture = rt::render::captureStage(painter, rt.stage(), 2);
    for (auto _ : state) benchmark::DoNotOptimize(rt::encodeJpeg(*picture, 85));
}
// Wall time is measured, since the default CPU time covers only the calling thread and would miss
// work handed to others.
BENCHMARK(BM_JpegOfAStageCaptureAtScale2)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true)
    ->UseRealTime();

// A sign-up field drawn once a frame while focused, filled with this many characters: 254 is the
// most a field holds (the e-mail field); 300000 what a paste could once put in one.
void BM_FocusedTextFieldFilledToTheEnd(benchmark::State& state) {
    rt::render::FieldPainter fields;
    rt::TextFieldStyle style;
    style.size = 34;
    style.align = rt::TextFieldStyle::Align::Center;
    rt::render::FieldLook look;
    // Letters cycle from a to z, one byte each, so the byte count set as the caret below is also
    // the character count.
    for (std::int64_t i = 0; i < state.range(0); ++i) look.text += char('a' + i % 26);
    // Caret and anchor coincide at the end of the text, so nothing is selected.
    look.caret = look.anchor = look.text.size();
    look.focused = true;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 60);
    cairo_t* cr = cairo_create(surface);
    double scroll = 0;
    for (auto _ : state) {
        // The surface is not cleared between iterations, so each draw lands on the one before.
        fields.draw(cr, style, {10, 5, 580, 50}, look, scroll);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_FocusedTextFieldFilledToTheEnd)->Arg(100)->Arg(254)->Arg(300000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
