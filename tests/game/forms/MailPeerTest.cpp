/*
 * Sends the sign-up and the painting through the curl client to local peers and checks both what
 * arrives and how the form ends. The first test follows one user from the coloring screen through
 * the form to the two mails, then decodes the attached picture. The second relaunches the form for
 * each reply or connection failure and compares the container's label with what was stored. Since
 * the transfers take real time, waitFor mixes frames with short sleeps; the settings and the
 * client must be in place before the tap on submit.
 */
#include "FormsTestSupport.hpp"
#include "LocalPeer.hpp"

#include "game/classes/ColoringSnapshotForm.hpp"

#include "rt/desktop/CurlHttpClient.hpp"
#include "rt/render/CairoRenderer.hpp"

#include <jpeglib.h>

#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <thread>

namespace game::test {
namespace {

// Collects six bits per character and emits a byte whenever eight are there. "AAEC" has the values
// 0, 0, 4, 2: the second character yields byte 0 with 4 bits left, the third byte 1 with 2 left,
// the fourth byte 2.
std::vector<std::uint8_t> decodeBase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        return c == '+' ? 62 : c == '/' ? 63 : -1;
    };
    std::vector<std::uint8_t> out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = value(c);
        // Ends at the padding, and equally at a line break or any other character outside the
        // alphabet.
        if (v < 0) break;
        bits = (bits << 6) | unsigned(v);
        // Bits already emitted stay in the upper part of the number; the cast to eight bits drops
        // them.
        if ((count += 6) >= 8) out.push_back(std::uint8_t(bits >> (count -= 8)));
    }
    return out;
}

struct Decoded {
    int width = 0, height = 0;
    bool ok = false;
};

// Reads the whole JPEG, every scanline, as a viewer would; a broken file gives ok == false.
Decoded decodeJpeg(const std::vector<std::uint8_t>& file) {
    struct Errors {
        jpeg_error_mgr mgr;
        std::jmp_buf jump;
    } errors{};
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.mgr);
    // The library's own error_exit ends the process, which would take the whole test run with it.
    // The cast from the manager back to Errors works because mgr is the first member.
    errors.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<Errors*>(c->err)->jump, 1); };
    Decoded d;
    // Reached a second time, with a nonzero value, when error_exit jumps; the empty Decoded
    // returned then has ok false.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), (unsigned long)file.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    std::vector<JSAMPLE> row(std::size_t(info.output_width) * std::size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
    }
    // Set only once every scanline has been read, so a good header alone does not count as a
    // picture.
    d = {int(info.output_width), int(info.output_height), true};
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return d;
}

/// The form and the overlay mailing through the real client to a service on 127.0.0.1.
class MailPeerTest : public FormsTest {
protected:
    void useClient(rt::desktop::CurlHttpOptions options = {}) {
        rt.runtime().platform().http = std::make_shared<rt::desktop::CurlHttpClient>(std::move(options));
    }
    /// Passes 5 ms apart, for at most ten seconds of real time, until the condition holds.
    bool waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            if (done()) return true;
            frame();
            // Gives the transfer real time to move on; frames alone would use up the 2000 passes
            // much sooner.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Looks once more, so that a condition met by the last frame still counts.
        return done();
    }
    // Needs watchContainer first, since otherwise nothing fills reached.
    bool containerReached(const std::string& label) {
        return std::count(reached.begin(), reached.end(), "EmailFormContainerMC " + label) > 0;
    }
};

TEST_F(MailPeerTest, TheSignUpAndThePaintingReachTheServiceAsItsContractSays) {
    peers::LocalPeer peer;
    ASSERT_TRUE(peer.isRunning());
    setEndpoint(peer.url());
    useClient();
    // Pictures of the stage are real drawings.
    rt.runtime().platform().renderer = std::make_shared<rt::render::CairoRenderer>(
        std::make_shared<rt::render::Painter>(FLOW_CONTENT_DIR));
    watchContainer();
    MainMC::setDevelopmentSwitches({.startGameType = "coloring", .startLetter = 1});
    launch();
    frames(30);
    // The switches are set through a static call and not held by the fixture, so they are cleared
    // once the launch has used them.
    MainMC::setDevelopmentSwitches({});
    // No user is stored, so this brings up the form; the accepted sign-up then leads on to the
    // painting without another call.
    MainMC::checkIfRegistered(false);
    ASSERT_TRUE(runUntil([&] { return form() && form()->nameField(); }, 100));
    fill("<b>&\"'", "الأردن", "parent@example.org");
    // Home moves the caret to the front, and End has to bring it back after the focus is set
    // again. If it stayed in front, the Arabic would come before the typed signs and the expected
    // HTML below would not match.
    field(0)->pressKey(rt::Key::Home);
    field(0)->setFocus();
    field(0)->pressKey(rt::Key::End);
    field(0)->type("سارة");
    tapSubmit();
    // Both mails must be there, because got[0] and got[1] are read below without a check of the
    // size.
    ASSERT_TRUE(waitFor([&] { return peer.received().size() >= 2; })) << "the sign-up and the painting";

    const auto got = peer.received();
    for (const auto& r : got) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, peers::LocalPeer::SEND_PATH);
        EXPECT_EQ(r.header("Content-Type"), "multipart/mixed");
    }
    const auto signUp = nlohmann::json::parse(got[0].body);
    EXPECT_EQ(signUp["key"], API_KEY);
    EXPECT_EQ(signUp["message"]["from_email"], "game@example.org");
    EXPECT_EQ(signUp["message"]["to"], nlohmann::json::parse(R"([{"email": "team@example.org"}])"));
    EXPECT_EQ(signUp["message"]["subject"], "Prilo Game User Registration");
    EXPECT_EQ(signUp["message"]["html"],
              "<b>Name&#58;</b> &lt;b&gt;&amp;&quot;&#39;سارة<br><b>Birthday&#58;</b> 1-1-2021<br>"
              "<b>Country&#58;</b> الأردن<br><b>Email&#58;</b> parent@example.org<br><br><b>OS&#58;</b> linux");
    // Escaping belongs to the mail only; the store keeps the name as it was typed.
    EXPECT_EQ(stored(Constants::USER_NAME_ID), "<b>&\"'سارة");

    const auto painting = nlohmann::json::parse(got[1].body);
    EXPECT_EQ(painting["message"]["subject"], "Prilo Game Coloring Submission");
    const auto& attachment = painting["message"]["attachments"].at(0);
    EXPECT_EQ(attachment["type"], "image/jpeg");
    EXPECT_EQ(attachment["name"], "Artwork.jpeg");
    const std::string content = attachment["content"];
    EXPECT_EQ(content.find_first_of("\r\n"), std::string::npos) << "one line";
    // Relies on the one-line check above: the decoder would stop at the first line break and hand
    // over a cut file.
    const Decoded picture = decodeJpeg(decodeBase64(content));
    EXPECT_TRUE(picture.ok);
    // The stage of 1024 by 768, drawn at twice its size.
    EXPECT_EQ(picture.width, 2048);
    EXPECT_EQ(picture.height, 1536);
}

TEST_F(MailPeerTest, EachReplyOrFailureOfThePeerEndsTheSendAsItShould) {
    watchContainer();
    const struct {
        const char* what;
        int status;
        const char* body;
        bool accepted;
    } replies[] = {
        {"sent", 200, "[{\"status\":\"sent\"}]", true},
        {"queued, an object with a line break", 200, "{\"status\":\"queued\"}\n", true},
        {"rejected", 200, "[{\"status\":\"rejected\"}]", false},
        {"a 500 with a body", 500, "[{\"status\":\"error\",\"message\":\"down\"}]", false},
    };
    for (const auto& c : replies) {
        // Labels of the round before would otherwise satisfy the wait at once.
        reached.clear();
        peers::LocalPeer peer;
        peer.answer(c.status, c.body);
        setEndpoint(peer.url());
        useClient();
        launchToForm();
        fill("Sara", "Jordan", "parent@example.org");
        tapSubmit();
        const std::string outcome = c.accepted ? "onSuccess" : "onFail";
        // Waits for either end, so a wrong outcome shows up in the next check and not as a
        // timeout.
        ASSERT_TRUE(waitFor([&] { return containerReached("onSuccess") || containerReached("onFail"); })) << c.what;
        EXPECT_TRUE(containerReached(outcome)) << c.what;
        EXPECT_EQ(stored(Constants::USER_NAME_ID).has_value(), c.accepted) << c.what;
        // Exactly one request also after a refusal or a 500: the form does not send again by
        // itself.
        EXPECT_EQ(peer.received().size(), 1u) << c.what;
        // With a name left in the store the next launch would not count as one without a user,
        // which launchToForm needs.
        store()->remove(Constants::USER_NAME_ID);
    }
    const struct {
        const char* what;
        peers::RawPeer::Mode mode;
    } failures[] = {
        {"a closed connection", peers::RawPeer::Mode::CloseAtOnce},
        {"no listener", peers::RawPeer::Mode::NoListener},
        {"a peer that never answers", peers::RawPeer::Mode::NeverAnswer},
    };
    for (const auto& c : failures) {
        reached.clear();
        peers::RawPeer peer(c.mode);
        setEndpoint(peer.url());
        // 300 ms lets the silent peer run into the timeout well within the ten seconds of waitFor.
        useClient({.timeoutMs = 300});
        launchToForm();
        fill("Sara", "Jordan", "parent@example.org");
        tapSubmit();
        ASSERT_TRUE(waitFor([&] { return containerReached("onFail"); })) << c.what;
        // Leaves room for a second onFail to turn up, so that the count of one means something.
        frames(5);
        EXPECT_EQ(std::count(reached.begin(), reached.end(), "EmailFormContainerMC onFail"), 1) << c.what;
        EXPECT_FALSE(store()->get(Constants::USER_NAME_ID)) << c.what;
    }
}

} // namespace
} // namespace game::test
