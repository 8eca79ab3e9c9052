/*
 * Checks that Constants reads the four email settings from the process's rt::Settings, gives
 * nothing while they are unset, and holds back an endpoint whose address does not pass its check.
 * The settings are shared by the whole process, so the fixture starts a test with an empty set.
 */
#include "game/classes/enums/Constants.hpp"

#include "ShellTestSupport.hpp"

#include "rt/Settings.hpp"

namespace game {
namespace {

using test::ShellTest;

/// Sets the process's settings for one test and puts the old ones back.
class ConstantsTest : public ShellTest {
protected:
    // The member is initialised before the body runs, so the old settings are copied before the
    // empty ones replace them.
    ConstantsTest() : m_saved(rt::settings()) { rt::setSettings(rt::Settings{}); }
    ~ConstantsTest() override { rt::setSettings(m_saved); }

private:
    rt::Settings m_saved;
};

TEST_F(ConstantsTest, EmailSettingsHaveNoBuiltInValues) {
    EXPECT_FALSE(Constants::emailApiAddress());
    EXPECT_FALSE(Constants::emailFromAddress());
    EXPECT_FALSE(Constants::emailToAddress());
    EXPECT_FALSE(Constants::emailLoginPassword());
}

TEST_F(ConstantsTest, EmailSettingsComeFromTheInstallation) {
    rt::Settings s;
    s.set(std::string(rt::Settings::EMAIL_ENDPOINT), "https://mail.example.org/api/1.0/messages/send.json");
    s.set(std::string(rt::Settings::EMAIL_SENDER), "app@example.org");
    s.set(std::string(rt::Settings::EMAIL_RECIPIENT), "team@example.org");
    s.set(std::string(rt::Settings::EMAIL_API_KEY), "abcdefghij0123456789xy");
    // Filling s has no effect by itself; Constants sees the values once they are installed here.
    rt::setSettings(s);
    EXPECT_EQ(Constants::emailApiAddress(), "https://mail.example.org/api/1.0/messages/send.json");
    EXPECT_EQ(Constants::emailFromAddress(), "app@example.org");
    EXPECT_EQ(Constants::emailToAddress(), "team@example.org");
    EXPECT_EQ(Constants::emailLoginPassword(), "abcdefghij0123456789xy");
    // Looks for the first ten characters of the key, so a line that prints a shortened key fails
    // as well.
    for (const auto& line : rt.debugLines()) EXPECT_EQ(line.find("abcdefghij"), std::string::npos) << line;
    for (const auto& line : rt.diagnosticLines()) EXPECT_EQ(line.find("abcdefghij"), std::string::npos) << line;
}

TEST_F(ConstantsTest, EndpointThatIsNotHttpsIsNotUsedSoTheKeyNeverTravelsInClear) {
    // The 127.0.0.1.example.org row starts like the local address but names another host, so
    // comparing just the start of the address is not enough.
    for (const char* address : {"http://mail.example.org/api/1.0/messages/send.json", "mail.example.org", "",
                                "http://127.0.0.1.example.org/api/1.0/messages/send.json",
                                "https://", "https:// mail.example.org/send", "https://mail.example.org/\nsend",
                                "https:/mail.example.org"}) {
        // A new Settings for each address keeps one row from leaning on the value of the row
        // before.
        rt::Settings s;
        s.set(std::string(rt::Settings::EMAIL_ENDPOINT), address);
        rt::setSettings(s);
        EXPECT_FALSE(Constants::emailApiAddress()) << address;
    }
    // Accepted addresses come back as they were written, with the capital HTTPS kept.
    for (const char* address : {"HTTPS://mail.example.org/api/1.0/messages/send.json",
                                "http://127.0.0.1:8471/api/1.0/messages/send.json"}) {
        rt::Settings s;
        s.set(std::string(rt::Settings::EMAIL_ENDPOINT), address);
        rt::setSettings(s);
        EXPECT_EQ(Constants::emailApiAddress(), address) << "https in any case, or plain http to a local peer";
    }
}

} // namespace
} // namespace game
