#include "FormsTestSupport.hpp"

#include "game/classes/ColoringSnapshotForm.hpp"

#include <algorithm>

namespace game::test {
namespace {

/// The painting overlay, started as the coloring screen's send button starts it.
class SnapshotFormTest : public FormsTest {
protected:
    void launchToColoring() {
        MainMC::setDevelopmentSwitches({.startGameType = "coloring", .startLetter = 3});
        launch();
        frames(60);
        MainMC::setDevelopmentSwitches({});
        ASSERT_EQ(main->currentLabel(), "coloring");
    }
    rt::Clip* overlay() const {
        for (int i = main->numChildren() - 1; i >= 0; --i)
            if (main->childAt(i)->toString() == "ColoringSnapshotFormMC") return main->childAt(i);
        return nullptr;
    }
    int played(const std::string& path) {
        const auto all = FlowTest::trace;
        return int(std::count(all.begin(), all.end(), "sound play " + path));
    }
    static constexpr const char* CAMERA = "mp3s/soundfx/camera_click.mp3";
};

TEST_F(SnapshotFormTest, WithAUserStoredThePictureGoesAtOnceAndTheOverlayLeavesOnSuccess) {
    storeUser("Sara");
    store()->set(Constants::USER_DOB_ID, "5-3-2021");
    store()->set(Constants::USER_COUNTRY_ID, "الأردن");
    store()->set(Constants::USER_EMAIL_ID, "parent@example.org");
    watchContainer();
    launchToColoring();
    rt.http().respondWith(reply("{\"status\":\"queued\"}\n"));
    MainMC::checkIfRegistered(false);
    ASSERT_TRUE(overlay());
    ASSERT_EQ(rt.http().requests().size(), 1u);
    EXPECT_EQ(played(CAMERA), 1) << "the shutter sounds before the reply";
    const auto body = requestJson(0);
    EXPECT_EQ(body["message"]["subject"], "Prilo Game Coloring Submission");
    EXPECT_EQ(body["message"]["html"], "<b>Name&#58;</b> Sara<br><b>Birthday&#58;</b> 5-3-2021<br>"
                                       "<b>Country&#58;</b> الأردن<br><b>Email&#58;</b> parent@example.org<br><br>"
                                       "<b>OS&#58;</b> linux");
    const auto& attachment = body["message"]["attachments"].at(0);
    EXPECT_EQ(attachment["type"], "image/jpeg");
    EXPECT_EQ(attachment["name"], "Artwork.jpeg");
    EXPECT_EQ(attachment["content"].get<std::string>().rfind("/9j/", 0), 0u) << "Base64 of a JPEG file";

    ASSERT_TRUE(runUntil([&] { return !overlay(); }, 200)) << "the overlay never left";
    EXPECT_EQ(reached, (std::vector<std::string>{"ColoringSnapshotFormMC onSuccess"}));
    EXPECT_EQ(main->currentLabel(), "coloring") << "the coloring screen stays";

    // A second press after the first overlay left sends a second picture.
    rt.http().respondWith(reply("[{\"status\":\"rejected\"}]"));
    MainMC::checkIfRegistered(false);
    ASSERT_TRUE(runUntil([&] { return !overlay(); }, 300));
    EXPECT_EQ(rt.http().requests().size(), 2u);
    EXPECT_EQ(played(CAMERA), 2);
    EXPECT_EQ(std::count(reached.begin(), reached.end(), "ColoringSnapshotFormMC onFail"), 1);
}

TEST_F(SnapshotFormTest, WithNoUserTheFormComesFirstAndTheOverlayFollowsOnlyAnAcceptedSignUp) {
    watchContainer();
    launchToColoring();
    MainMC::checkIfRegistered(false);
    ASSERT_TRUE(runUntil([&] { return form() && form()->nameField(); }, 100));
    EXPECT_FALSE(overlay()) << "the form, not the overlay";
    tapClip(form()->childByName("cancelButtonMC"), "cancel");
    ASSERT_TRUE(runUntil([&] { return !container(); }, 100));
    frames(5);
    EXPECT_FALSE(overlay()) << "after a cancel nothing more";
    EXPECT_TRUE(rt.http().requests().empty()) << "nothing is sent";

    MainMC::checkIfRegistered(false);
    ASSERT_TRUE(runUntil([&] { return form() && form()->nameField(); }, 100));
    fill("Sara", "Jordan", "parent@example.org");
    rt.http().respondWith(reply("[{\"status\":\"sent\"}]"));
    rt.http().respondWith(reply("[{\"status\":\"sent\"}]"));
    tapSubmit();
    ASSERT_TRUE(runUntil([&] { return overlay() != nullptr; }, 200)) << "the overlay follows the sign-up";
    EXPECT_EQ(stored(Constants::USER_NAME_ID), "Sara");
    ASSERT_EQ(rt.http().requests().size(), 2u);
    EXPECT_TRUE(requestJson(1)["message"].contains("attachments"));
    EXPECT_EQ(main->currentLabel(), "coloring");
}

} // namespace
} // namespace game::test
