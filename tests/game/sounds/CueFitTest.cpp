// Voice lines fit their cue sheets: on every cue sheet of the content, a voice line ends before the
// next cue that starts or stops a voice on the same run of frames, for every letter the sheet serves,
// in story and in skill mode.
// A run of frames ends where the timeline waits or jumps: a stop or jump cue, a cue whose operation
// stops or moves the clip, and any frame the class scripts in code (the check cannot see into it).
// The engines' voice cues are the operations named say...; a clip's own mouth shapes are not cues
// of the sheet's clip itself.
#include "PackSupport.hpp"
#include "shell/ShellTestSupport.hpp"

#include "SharedContent.hpp"

#include "game/Registration.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/GameType.hpp"

#include "rt/ContentLoader.hpp"

#include <map>
#include <set>

namespace game::test {
namespace {

constexpr std::string_view VOICE_FOLDER = "mp3s/voiceover/";
constexpr std::string_view SENTINEL = "mp3s/voiceover/generic/velka/velka_yippe.mp3";
constexpr double FRAME_MS = 1000.0 / 30;

struct Event {
    enum Kind { Voice, VoiceStop, Wait } kind;
    int frame;
    std::string path;  // the line a Voice event starts
};

class CueFitTest : public ShellTest {
protected:
    CueFitTest() {
        registerClasses(rt.library().classes());
        if (auto error = loadSharedContent(FLOW_CONTENT_DIR, rt.library())) ADD_FAILURE() << error->text();
        launchWithStored(28);
    }

    /// The letters whose level a symbol is: those whose frame (letter + 10) of a content holder
    /// places it; a symbol no holder places serves every letter.
    std::vector<int> lettersOf(const rt::Symbol& symbol) {
        std::vector<int> letters;
        for (const auto& name : rt.library().symbolNames()) {
            const rt::Symbol* holder = rt.library().find(name);
            if (holder->className() != "GameRootMC") continue;
            for (const auto& p : holder->placements())
                for (int letter = 1; letter <= 28; ++letter)
                    if (p.symbolName == symbol.name() && p.covers(letter + 10)) letters.push_back(letter);
        }
        if (letters.empty())
            for (int letter = 1; letter <= 28; ++letter) letters.push_back(letter);
        return letters;
    }

    /// What each cue of the sheet does to the voice and to the run of frames, found by running its
    /// operation on a clip of the symbol off the stage with the letter current, in story or in
    /// skill mode (some cues stop the timeline in one mode only).
    std::vector<Event> events(const rt::Symbol& symbol, int letter, bool story) {
        std::vector<Event> out;
        auto clip = rt.library().create(symbol.name());
        if (!clip) return out;
        const auto& cues = symbol.cueSheet()->cues();
        std::size_t next = 0;
        for (int frame = 1; frame <= symbol.frameCount(); ++frame) {
            if (clip->hasFrameScript(frame)) out.push_back({Event::Wait, frame, {}});
            for (; next < cues.size() && cues[next].frame == frame; ++next) {
                const auto& cue = cues[next];
                const std::string& op = cue.op->name;
                if (op == "stop" || op == "gotoAndStop" || op == "gotoAndPlay") {
                    out.push_back({Event::Wait, frame, {}});
                    continue;
                }
                if (cue.target != rt::CueSheet::Cue::Target::Self || rt::CueTable::generic().findOwnOp(op)) continue;
                if (story) GameLogic::beginStoryModeWithLetterIndex(letter);
                else GameLogic::beginSkillModeWithGameAndIndex(GameType::INTRO, letter);
                VoiceOver::velkaYippe();
                clip->gotoAndPlay(frame);
                rt.audio().takeLog();
                cue.op->invoke(*clip, *clip, cue.args);
                bool started = false, stopped = false;
                for (const auto& e : rt.audio().takeLog()) {
                    if (e.action == "play" && e.path.starts_with(VOICE_FOLDER)) {
                        out.push_back({Event::Voice, frame, e.path});
                        started = true;
                    }
                    stopped = stopped || (e.action == "stop" && e.path == SENTINEL);
                }
                // A voice cue whose line is chosen at run time (the picture a child is shown) says
                // nothing here, off the stage; it still cuts the line before it.
                const bool voiceCue = op.starts_with("say");
                if ((stopped || voiceCue) && !started) out.push_back({Event::VoiceStop, frame, {}});
                if (!clip->isPlaying() || clip->currentFrame() != frame) out.push_back({Event::Wait, frame, {}});
                VoiceOver::stopAudio();
            }
        }
        return out;
    }

    double lengthOf(const std::string& path) {
        auto it = m_lengths.find(path);
        if (it != m_lengths.end()) return it->second;
        std::string why;
        const auto sound = decode(path, why);
        return m_lengths[path] = sound ? sound->ms : -1;
    }

    std::map<std::string, double> m_lengths;
};

TEST_F(CueFitTest, EveryCuedVoiceLineIsThereAndEndsBeforeTheNextVoiceCueOfItsSheet) {
    std::vector<std::string> tooLong;
    std::set<std::string> reported;
    int checked = 0;
    for (const auto& name : rt.library().symbolNames()) {
        const rt::Symbol* symbol = rt.library().find(name);
        if (!symbol->cueSheet()) continue;
        for (int letter : lettersOf(*symbol)) {
            for (bool story : {true, false}) {
                const auto ev = events(*symbol, letter, story);
                for (const Event& e : ev)
                    if (e.kind == Event::Voice && lengthOf(e.path) < 0 && reported.insert(e.path).second)
                        tooLong.push_back(name + " frame " + std::to_string(e.frame) + ": " + e.path +
                                          " is not in the pack");
                for (std::size_t i = 0; i + 1 < ev.size(); ++i) {
                    const Event& line = ev[i];
                    const Event& next = ev[i + 1];
                    if (line.kind != Event::Voice || next.kind == Event::Wait) continue;
                    const double budget = (next.frame - line.frame) * FRAME_MS;
                    const double length = lengthOf(line.path);
                    ++checked;
                    // A sheet that serves every letter would say a line that names no letter 28 times.
                    if (length > budget && reported.insert(name + " " + line.path).second)
                        tooLong.push_back(name + " frame " + std::to_string(line.frame) + ": " + line.path + " is " +
                                          std::to_string(int(length)) + " ms, the cue at frame " +
                                          std::to_string(next.frame) + " leaves " + std::to_string(int(budget)) +
                                          " ms");
                }
            }
        }
    }
    EXPECT_GT(checked, 0) << "no voice line stands before another voice cue";
    EXPECT_TRUE(tooLong.empty()) << "voice lines cut off by the cue after them, or missing:\n" << listed(tooLong);
}

} // namespace
} // namespace game::test
