/*
 * Checks, without network or runtime, the three steps around a mail: building the HTML of the
 * details, wrapping it in the service's JSON, and judging the reply. The tests hand literals to
 * EmailRequest and compare what comes back, so they share no state and need no order. JSON is
 * parsed on both sides, which leaves key order and spacing free.
 */
#include "game/classes/EmailRequest.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

TEST(EmailRequest, DetailsBodyEscapesEachValueAndEndsOnTheSystemsName) {
    // The name holds angle brackets, an ampersand and both kinds of quote, so one value covers all
    // five escapes; the Arabic must come through unchanged.
    const UserDetails user{"<b>Sam & \"Al\" O'Neil</b>", "1-1-1900", "الأردن", "a<b>@example.org"};
    EXPECT_EQ(EmailRequest::detailsBody(user, "Linux & co"),
              "<b>Name&#58;</b> &lt;b&gt;Sam &amp; &quot;Al&quot; O&#39;Neil&lt;/b&gt;<br>"
              "<b>Birthday&#58;</b> 1-1-1900<br>"
              "<b>Country&#58;</b> الأردن<br>"
              "<b>Email&#58;</b> a&lt;b&gt;@example.org<br>"
              "<br>"
              "<b>OS&#58;</b> Linux &amp; co");
}

TEST(EmailRequest, BodyIsOneJsonObjectWithTheKeyTheMessageAndItsOneRecipient) {
    const auto plain = nlohmann::json::parse(
        EmailRequest::requestBody("KEY", "from@example.org", "to@example.org", "Subject \"1\"", "<b>x</b>", std::nullopt));
    // Comparing whole objects also shows that nullopt leaves no attachments key behind.
    EXPECT_EQ(plain, nlohmann::json::parse(R"({"key": "KEY", "message": {"from_email": "from@example.org",
        "subject": "Subject \"1\"", "html": "<b>x</b>", "to": [{"email": "to@example.org"}]}})"));
    const auto painting = nlohmann::json::parse(EmailRequest::requestBody(
        "KEY", "f", "t", "s", "h", EmailAttachment{"image/jpeg", "Artwork.jpeg", "AAEC"}));
    EXPECT_EQ(painting["message"]["attachments"],
              nlohmann::json::parse(R"([{"type": "image/jpeg", "name": "Artwork.jpeg", "content": "AAEC"}])"));
}

// The match is exact in case and type: "Sent" and the number 1 are refused. Text after valid JSON,
// like the x, spoils the whole reply, while white space around it does no harm.
TEST(EmailRequest, ReplyIsAcceptedOnlyWhenItsResultSaysSentOrQueued) {
    const struct {
        const char* reply;
        bool accepted;
    } cases[] = {
        {R"([{"email":"to@example.org","status":"sent"}])", true},
        {"{\"status\":\"queued\"}\n", true},
        {" \r\n[{\"status\":\"sent\"}]\n ", true},
        {R"([{"status":"sent"},{"status":"rejected"}])", true},
        {R"([{"status":"Sent"}])", false},
        {R"([{"status":"rejected"}])", false},
        {R"([{"state":"sent"}])", false},
        {R"([{"status":1}])", false},
        {R"(["sent"])", false},
        {"[]", false},
        {"", false},
        {"{}", false},
        {R"([{"status":"sent"}]x)", false},
        {"<html>busy</html>", false},
    };
    for (const auto& c : cases) EXPECT_EQ(EmailRequest::isAcceptedReply(c.reply), c.accepted) << c.reply;
}

} // namespace
} // namespace game
