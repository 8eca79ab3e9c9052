#pragma once

#include "rt/Clip.hpp"

#include <string_view>

namespace game {

/// The painting-sending overlay. On entering the stage it pictures the whole stage at twice its
/// size (its own first frame included), and mails the picture as a JPEG with the stored sign-up
/// details; then it shows how that went and asks to leave. It sends exactly one mail in its life.
class ColoringSnapshotForm : public rt::Clip {
public:
    static constexpr std::string_view ON_EXIT_FORM_REQUESTED = "onExitFormRequested";
    static constexpr std::string_view SUBJECT = "Prilo Game Coloring Submission";
    static constexpr std::string_view ATTACHMENT_TYPE = "image/jpeg";
    static constexpr std::string_view ATTACHMENT_NAME = "Artwork.jpeg";
    /// The picture: the stage drawn through this scale from its top-left corner, on white.
    static constexpr double SNAPSHOT_SCALE = 2;
    static constexpr int JPEG_QUALITY = 85;
    /// The child that frames the painting in the picture, drawn in the coloring page's units.
    static constexpr std::string_view PICTURE_FRAME = "pictureFrameMC";

    explicit ColoringSnapshotForm(const rt::ClipInit& init);

    /// Pictures the stage and sends it; the first stage entry calls it, once.
    void takeSnapshotAndSend();
    /// Raises ON_EXIT_FORM_REQUESTED on this overlay.
    void doExitForm();

private:
    void onAddedToStage(rt::Event& e);
    void onMailOutcome(bool accepted);

    bool m_sent = false;
    bool m_hasAnError = false;
};

/// The overlay's timeline: it waits on frame 19 for the outcome; "onSuccess" and "onFail" each
/// run into an exit frame (113, 193).
class ColoringSnapshotFormMC : public ColoringSnapshotForm {
public:
    static constexpr int WAIT_FRAME = 19;
    static constexpr int SUCCESS_EXIT_FRAME = 113;
    static constexpr int FAILURE_EXIT_FRAME = 193;

    explicit ColoringSnapshotFormMC(const rt::ClipInit& init);
};

} // namespace game
