/*
 * Runs the game without a display for a fixed number of frames and reports on stdout, with a trace
 * or a screenshot if asked. The input script is read before anything else, then the runtime is
 * made, given real drawing and font measuring, and loaded with the content. Before each frame the
 * events due by that pass are handed to the stage or to the text fields; after the last one the
 * picture is written and the root's position printed. A bad script, unloadable content or a
 * missing root clip gives status 2, a failed screenshot 1.
 */
#include "HeadlessHost.hpp"

#include "Complain.hpp"
#include "InputScript.hpp"

#include "game/Registration.hpp"
#include "game/classes/GameBase.hpp"
#include "game/classes/MainMC.hpp"
#include "rt/ContentLoader.hpp"
#include "rt/Debug.hpp"
#include "rt/headless/HeadlessRuntime.hpp"
#include "rt/render/CairoRenderer.hpp"
#include "rt/render/FieldPainter.hpp"
#include "rt/render/Png.hpp"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <utility>

namespace app {

namespace {

// Turns one script event into work posted to the stage. Presses are first tested against the text
// fields, typing and keys go to the focused field, and the rest goes to the stage's pointer queue
// or to the device. `pressOnField` belongs to the caller because it must last from a press to its
// release, which may come many passes later.
void deliver(rt::headless::HeadlessRuntime& rt, const InputEvent& e, bool& pressOnField) {
    auto& stage = rt.stage();
    auto& text = rt.textInput();
    // Native fields lie above every clip, as in the window: a press on one focuses it, a press
    // elsewhere takes the focus away.
    if (e.kind == "down") {
        // The field is found now but focused when the posted action runs. It may be gone by then,
        // hence the weak reference; in that case the focus is cleared, as for a press elsewhere.
        rt::Weak<rt::headless::FakeTextField> field(text.fieldAt(e.point));
        pressOnField = bool(field);
        stage.post([&text, field] {
            if (field) field->setFocus();
            else text.clear();
        });
        // The clips under a field must not see the press. Its release is swallowed by the next
        // test, which also resets the flag, so the release after that reaches the stage again.
        if (pressOnField) return;
    }
    if (e.kind == "up" && std::exchange(pressOnField, false)) return;
    if (e.kind == "type" || e.kind == "key") {
        // The focused field is looked up when the action runs, not here, so it can take account of
        // a focus change posted just before. The event is copied into the action, and without a
        // focused field it is dropped.
        stage.post([&text, e] {
            auto* field = dynamic_cast<rt::headless::FakeTextField*>(text.focused());
            if (!field) return;
            if (e.kind == "type") field->type(e.text);
            else if (auto key = keyNamed(e.text)) field->pressKey(*key);
        });
        return;
    }
    if (e.kind == "down") stage.postPointerDown(e.point);
    else if (e.kind == "up") stage.postPointerUp(e.point);
    else if (e.kind == "move") stage.postPointerMove(e.point);
    else if (e.kind == "upoutside") stage.postPointerUpOutside();
    else if (e.kind == "activate" || e.kind == "deactivate") {
        auto* device = &rt.device();
        const std::string type = e.kind == "activate" ? std::string(rt::Event::ACTIVATE) : std::string(rt::Event::DEACTIVATE);
        stage.post([device, type] { device->raise(type); });
    }
}

std::string tracedName(const rt::Clip& clip) { return clip.name().empty() ? clip.toString() : clip.name(); }

// Despite the name this is the stream's default format, six significant digits without trailing
// zeros: 1.0 gives "1", 0.5 gives "0.5" and 0.1234567 gives "0.123457".
std::string fixed(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

} // namespace

int runHeadless(const Options& options, const std::filesystem::path& contentDir, const std::filesystem::path& assetsDir) {
    std::vector<InputEvent> input;
    if (options.inputFile) {
        std::string error;
        auto events = readInputScript(*options.inputFile, error);
        if (!events) {
            complain(options.inputFile->string() + ": " + error);
            return 2;
        }
        input = std::move(*events);
    }

    rt::headless::HeadlessOptions ho;
    ho.os = options.os;
    ho.screenWidth = options.screenWidth;
    ho.screenHeight = options.screenHeight;
    ho.storeDir = options.storeDir;
    ho.assetsRoot = assetsDir;
    // A constant default seed, unlike the window's fresh one, so that runs without --seed start
    // from the same random state.
    ho.seed = options.seed.value_or(1);
    ho.capture = false;
    ho.print = true;
    // The variable has the namespace's name. Both can be used below because a name before `::` is
    // not looked up among variables.
    rt::headless::HeadlessRuntime rt(ho);

    // Pictures of the stage are real drawings, as in the window.
    auto painter = std::make_shared<rt::render::Painter>(contentDir);
    rt.runtime().platform().renderer = std::make_shared<rt::render::CairoRenderer>(painter);
    rt.runtime().platform().textMetrics = std::make_shared<rt::render::PainterTextMetrics>(painter);
    // Fields are sized by the fonts' real line metrics, as in the window.
    auto fields = std::make_shared<rt::render::FieldPainter>();
    // The callback holds its own share of the field painter, which the screenshot uses again, so
    // fields are measured and drawn by the same object.
    rt.textInput().setMeasure([fields](std::string_view sample, const std::string& font, double size, bool bold,
                                       bool italic) { return fields->measure(sample, font, size, bold, italic); });

    game::registerClasses(rt.library().classes());
    game::MainMC::setDevelopmentSwitches(options.dev);
    if (auto error = loadContent(contentDir, rt.library())) {
        complain("cannot load the content: " + error->text());
        return 2;
    }

    auto& stage = rt.stage();
    // The traces go in before the root clip is made, so they are already in place for whatever it
    // does first. The texts are string views without a closing zero, hence the `%.*s` with an
    // explicit length.
    if (options.trace) {
        rt.audio().setTrace([&stage](const rt::headless::SoundLogEntry& e) {
            std::printf("[%llu] sound %s %s volume %s\n", static_cast<unsigned long long>(stage.passCount()),
                        e.action.c_str(), e.path.c_str(), fixed(e.volume).c_str());
        });
        stage.setPointerTrace([&stage](std::string_view kind, const rt::Clip* target) {
            std::printf("[%llu] pointer %.*s %s\n", static_cast<unsigned long long>(stage.passCount()),
                        int(kind.size()), kind.data(), target ? tracedName(*target).c_str() : "stage");
        });
        rt::debugOutput().setWriter([&stage](std::string_view line) {
            std::printf("[%llu] %.*s\n", static_cast<unsigned long long>(stage.passCount()), int(line.size()),
                        line.data());
        });
        // The root's labels and those of the activity clip shown, the level a cue sheet drives.
        stage.setLabelTrace([&stage](const rt::Clip& clip, std::string_view label, int frame) {
            if (&clip != stage.root() && !dynamic_cast<const game::GameBase*>(&clip)) return;
            std::printf("[%llu] label %s frame %d %.*s\n", static_cast<unsigned long long>(stage.passCount()),
                        tracedName(clip).c_str(), frame, int(label.size()), label.data());
        });
    }

    const std::string rootSymbol = rootName(options, rt.library());
    auto root = rt.library().create(rootSymbol);
    if (!root) {
        complain("the content has no symbol '" + rootSymbol + "'");
        return 2;
    }
    // Ownership moves to the stage on the next line; this plain pointer is kept for the closing
    // report and is good only while the stage keeps that root.
    rt::Clip* rootClip = root.get();
    stage.setRoot(std::move(root));

    // --frames wins over --seconds, and seconds are rounded to the nearest frame: at a rate of 30,
    // 0.99 s is 29.7 + 0.5, cut to 30. The upper bound parseOptions() sets on seconds keeps the
    // product within an int.
    const int frames = options.frames ? *options.frames
                       : options.seconds ? int(*options.seconds * rt::Stage::DEFAULT_FRAME_RATE + 0.5)
                                         : 300;
    std::size_t next = 0;
    bool pressOnField = false;
    // A wide counter: --frames may be the largest int, and the count must still end.
    for (std::int64_t pass = 1; pass <= frames; ++pass) {
        // Relies on the script being sorted by pass. With events at 1, 3 and 3, pass 1 delivers
        // the first, pass 2 none and pass 3 the other two in file order, each before its frame
        // runs. Events after the last frame are not delivered.
        for (; next < input.size() && input[next].pass <= pass; ++next) deliver(rt, input[next], pressOnField);
        stage.advanceFrames(1);
    }

    if (options.screenshot) {
        // What a window of the screen's size would show.
        // The native fields above the stage, as the window draws them (the caret shown).
        auto drawFields = [&](cairo_t* cr) {
            for (const auto& f : rt.textInput().fields()) {
                if (!f->isShown()) continue;
                rt::render::FieldLook look{f->text(), f->editing().caret(), f->editing().anchor(), {}, f->hasFocus(), true};
                // Each field starts from a scroll of 0; no scroll position is carried over from
                // the run.
                double scroll = 0;
                fields->draw(cr, f->style(), f->viewport(), look, scroll);
            }
        };
        const auto picture =
            rt::render::captureView(*painter, stage, options.screenWidth, options.screenHeight, drawFields);
        // A missing picture is turned into an error text, so a failed drawing and a failed write
        // leave by the same path below.
        const auto error = picture ? rt::render::writePng(*picture, *options.screenshot)
                                   : std::optional<std::string>("the stage could not be drawn");
        if (error) {
            complain("cannot write the screenshot: " + *error);
            return 1;
        }
    }

    // Printed with or without --trace. With --frames 0 it shows the root as it was created and
    // set, before any frame ran.
    const std::string label = rootClip->currentLabel();
    std::printf("root: frame %d label %s\n", rootClip->currentFrame(), label.empty() ? "(none)" : label.c_str());
    std::fflush(stdout);
    return 0;
}

} // namespace app
