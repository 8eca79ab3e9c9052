/*
 * Frame scripts steer the playback and trace each stage of it, and registerSampleClasses enters
 * the class in the registry under its name.
 */
#include "game/sample/SampleMC.hpp"

#include "game/Registration.hpp"

#include "rt/Debug.hpp"

namespace game {

SampleMC::SampleMC(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &SampleMC::onAddedToStage);
    addFrameScript(1, [] { rt::trace("sample: hello"); });
    addFrameScript(30, [this] {
        ++m_loops;
        rt::trace("sample: loop " + std::to_string(m_loops));
        // The count is raised first, so passes 1 and 2 jump back, and on pass 3 play runs on to
        // frame 31.
        if (m_loops < 3) gotoAndPlay("loop");
    });
    addFrameScript(31, [this] {
        rt::trace("sample: done");
        stop();
    });
}

void SampleMC::onAddedToStage(rt::Event&) { rt::trace("sample: on stage"); }

void registerSampleClasses(rt::ClassRegistry& registry) { registry.add<SampleMC>("SampleMC"); }

} // namespace game
