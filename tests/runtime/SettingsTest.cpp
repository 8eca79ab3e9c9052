/*
 * Checks how settings are merged from a JSON file and environment variables, how one flag is
 * written back, and where the default file is looked for. A variable wins over the file key by
 * key. Faults in a file are reported through rt::diagnostics(), which must name the file or key
 * but never show a value. The fixture gives each test its own folder, clears the listed variables
 * and captures the diagnostics; the test of the default path needs no files and does without it.
 */
#include "rt/Settings.hpp"

#include "rt/Debug.hpp"

#include "ScopedEnv.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using rt::test::ScopedEnv;

// Runs parallel to kKeys: entry i here is the variable for key i there. Add to both at the same
// position, because the tests pair them by index.
const char* const kVariables[] = {"ALIFBA_EMAIL_ENDPOINT", "ALIFBA_EMAIL_SENDER", "ALIFBA_EMAIL_RECIPIENT",
                                  "ALIFBA_EMAIL_API_KEY",  "ALIFBA_TERMS_URL",    "ALIFBA_ASSETS_DIR"};
const char* const kKeys[] = {"email_endpoint", "email_sender", "email_recipient",
                             "email_api_key",  "terms_url",    "assets_dir"};

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and m_dir may only be
        // taken from it afterwards.
        std::string tmpl = (fs::temp_directory_path() / "settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        m_file = m_dir / "settings.json";
        // A value set in the developer's shell would win over the test's file, so the listed
        // variables are neutralised for the whole test.
        for (const char* v : kVariables) m_env.emplace_back(std::make_unique<ScopedEnv>(v, nullptr));
        rt::diagnostics().setCapturing(true);
        // Drops lines left by earlier tests, since some tests count the lines or expect none.
        rt::diagnostics().clear();
    }
    void TearDown() override {
        rt::diagnostics().setCapturing(false);
        rt::diagnostics().clear();
        m_env.clear();
        std::error_code ec;
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        fs::remove_all(m_dir, ec);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the code under test reads it. Earlier content is replaced.
    void writeFile(const std::string& text) { std::ofstream(m_file, std::ios::binary) << text; }
    // Joins the lines so that one find() searches the whole log, both for what must be there and
    // for what must not.
    std::string allDiagnostics() const {
        std::string all;
        for (const auto& l : rt::diagnostics().lines()) all += l + "\n";
        return all;
    }

    fs::path m_dir;
    fs::path m_file;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
};

TEST_F(SettingsTest, EnvironmentOverridesTheFileKeyByKey) {
    writeFile(R"({"email_endpoint": "https://file.example/send", "email_sender": "file@example.org",
                  "email_recipient": "parent@example.org", "email_api_key": "file-key",
                  "terms_url": "https://file.example/terms", "assets_dir": "/file/assets"})");
    // These guards sit on top of the fixture's and end with the test body, before TearDown
    // releases the ones beneath.
    ScopedEnv endpoint("ALIFBA_EMAIL_ENDPOINT", "https://env.example/send");
    ScopedEnv key("ALIFBA_EMAIL_API_KEY", "env-key");
    ScopedEnv assets("ALIFBA_ASSETS_DIR", "");

    const auto s = rt::Settings::fromEnvironmentAndFile(m_file);
    EXPECT_EQ(s.get("email_endpoint"), "https://env.example/send");
    EXPECT_EQ(s.get("email_api_key"), "env-key");
    EXPECT_EQ(s.get("email_sender"), "file@example.org");
    EXPECT_EQ(s.get("email_recipient"), "parent@example.org");
    EXPECT_EQ(s.get("terms_url"), "https://file.example/terms");
    EXPECT_EQ(s.get("assets_dir"), "/file/assets") << "an empty variable must not blank the file's value";
    EXPECT_TRUE(rt::diagnostics().lines().empty());
}

TEST_F(SettingsTest, EveryKeyHasItsVariableAndNoneIsBuiltIn) {
    const auto none = rt::Settings::fromEnvironmentAndFile(m_dir / "missing.json");
    for (const char* k : kKeys) EXPECT_EQ(none.get(k), std::nullopt) << k;
    EXPECT_TRUE(rt::diagnostics().lines().empty()) << "a missing file is not a fault";

    std::vector<std::unique_ptr<ScopedEnv>> env;
    // Each variable holds its own name as its value, so two mixed-up keys would show: "terms_url"
    // must give "ALIFBA_TERMS_URL".
    for (const char* v : kVariables) env.emplace_back(std::make_unique<ScopedEnv>(v, v));
    const auto s = rt::Settings::fromEnvironmentAndFile(m_dir / "missing.json");
    for (std::size_t i = 0; i < std::size(kKeys); ++i) EXPECT_EQ(s.get(kKeys[i]), kVariables[i]) << kKeys[i];
    EXPECT_EQ(s.get("unknown_key"), std::nullopt);
}

TEST_F(SettingsTest, InvalidFileGivesNoValuesAndANoteWithoutItsContent) {
    // One object cut off in the middle, two valid JSON texts that are not objects, and one text
    // that is no JSON at all. All carry the same marker, so a parser message that quotes its input
    // would be caught.
    const std::vector<std::string> invalid = {
        R"({"email_api_key": "sk-live-SECRET123", "email_sender": )",
        R"(["sk-live-SECRET123"])",
        R"("sk-live-SECRET123")",
        "sk-live-SECRET123",
    };
    for (const auto& text : invalid) {
        writeFile(text);
        // Cleared for each text, so that the file name found below comes from this round's note
        // and not from the one before.
        rt::diagnostics().clear();
        const auto s = rt::Settings::fromEnvironmentAndFile(m_file);
        for (const char* k : kKeys) EXPECT_EQ(s.get(k), std::nullopt) << text;
        const std::string log = allDiagnostics();
        EXPECT_NE(log.find(m_file.string()), std::string::npos) << "the note must name the file";
        EXPECT_EQ(log.find("SECRET123"), std::string::npos) << log;
    }

    // A folder in place of the file cannot be read; it is noted, not a crash.
    fs::remove(m_file);
    // The regular file has to go first, because a folder cannot be made at a path that is still
    // taken.
    fs::create_directory(m_file);
    rt::diagnostics().clear();
    const auto s = rt::Settings::fromEnvironmentAndFile(m_file);
    EXPECT_EQ(s.get("email_sender"), std::nullopt);
    EXPECT_NE(allDiagnostics().find(m_file.string()), std::string::npos);
}

TEST_F(SettingsTest, NonStringValueIsSkippedWithoutLoggingIt) {
    // A number and an object stand where strings belong. Only those two keys are lost; the string
    // between them is still read.
    writeFile(R"({"email_api_key": 987654321, "email_sender": "kid@example.org", "terms_url": {"x": "y"}})");
    const auto s = rt::Settings::fromEnvironmentAndFile(m_file);
    EXPECT_EQ(s.get("email_api_key"), std::nullopt);
    EXPECT_EQ(s.get("terms_url"), std::nullopt);
    EXPECT_EQ(s.get("email_sender"), "kid@example.org");
    const std::string log = allDiagnostics();
    EXPECT_NE(log.find("email_api_key"), std::string::npos);
    EXPECT_EQ(log.find("987654321"), std::string::npos) << log;
}

TEST_F(SettingsTest, UnknownKeyGetsOneEscapedNoteAndTheOthersStillCount) {
    writeFile("{\"email_sendr\": \"kid@example.org\", \"assets_dir\": \"/a\", \"bad\\u001b[31m\": 1}");
    const auto s = rt::Settings::fromEnvironmentAndFile(m_file);
    EXPECT_EQ(s.get("assets_dir"), "/a");
    const auto& lines = rt::diagnostics().lines();
    // One line for each of the two unknown keys. The known "assets_dir" adds none, and neither
    // does the number given to the second unknown key.
    ASSERT_EQ(lines.size(), 2u) << allDiagnostics();
    EXPECT_NE(allDiagnostics().find("unknown key \"email_sendr\""), std::string::npos);
    EXPECT_NE(allDiagnostics().find("unknown key \"bad\\x1B[31m\""), std::string::npos) << allDiagnostics();
    EXPECT_EQ(allDiagnostics().find("kid@example.org"), std::string::npos) << "values are never logged";
}

TEST_F(SettingsTest, OnlyTheApiKeyIsSecret) {
    EXPECT_TRUE(rt::Settings::isSecret("email_api_key"));
    for (const char* k : kKeys) {
        if (std::string_view(k) != "email_api_key") {
            EXPECT_FALSE(rt::Settings::isSecret(k)) << k;
        }
    }
}

TEST_F(SettingsTest, ProcessSettingsAreReplacedBySetSettings) {
    rt::Settings s;
    s.set("email_recipient", "parent@example.org");
    // A name that is not a setting is dropped by set() without an error, so get() finds nothing.
    s.set("not_a_setting", "x");
    EXPECT_EQ(s.get("not_a_setting"), std::nullopt);
    rt::setSettings(s);
    EXPECT_EQ(rt::settings().get("email_recipient"), "parent@example.org");
    // The settings belong to the whole process, so the empty ones also keep this test's recipient
    // from reaching later tests.
    rt::setSettings(rt::Settings{});
    EXPECT_EQ(rt::settings().get("email_recipient"), std::nullopt);
}

TEST_F(SettingsTest, FullScreenIsAYesOrNoKeyFromTheFileOrTheEnvironment) {
    writeFile(R"({"fullscreen": false})");
    EXPECT_EQ(rt::Settings::fromEnvironmentAndFile(m_file).flag("fullscreen"), false);
    // The file says false throughout. "yes" must still give no value, which shows that a variable
    // that cannot be understood hides the file's value instead of falling back to it.
    const struct {
        const char* variable;
        std::optional<bool> expected;
    } cases[] = {{"1", true}, {"true", true}, {"0", false}, {"false", false}, {"yes", std::nullopt}};
    for (const auto& c : cases) {
        ScopedEnv v("ALIFBA_FULLSCREEN", c.variable);
        EXPECT_EQ(rt::Settings::fromEnvironmentAndFile(m_file).flag("fullscreen"), c.expected) << c.variable;
    }

    // In the file only a JSON boolean counts. The string "true" is refused here, although the same
    // word is accepted from the variable.
    writeFile(R"({"fullscreen": "true"})");
    EXPECT_EQ(rt::Settings::fromEnvironmentAndFile(m_file).flag("fullscreen"), std::nullopt);
    EXPECT_NE(allDiagnostics().find("\"fullscreen\" is not true or false"), std::string::npos) << allDiagnostics();
}

TEST_F(SettingsTest, SavingAFlagKeepsEveryOtherKeyItsOrderAndThePermissions) {
    writeFile(R"({"terms_url": "https://example.org/terms", "email_api_key": "sk-live-SECRET123",
                  "a_note": {"kept": [1, 2]}, "fullscreen": true, "assets_dir": "/a"})");
    // Group read makes this mode differ from the owner-only mode of a newly made file, so the
    // check below shows that the old mode was carried over.
    fs::permissions(m_file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Would end up in the file if saving wrote out the merged settings rather than the file's own
    // keys.
    ScopedEnv sender("ALIFBA_EMAIL_SENDER", "env@example.org");

    ASSERT_TRUE(rt::Settings::saveFlag(m_file, rt::Settings::FULLSCREEN, false)) << allDiagnostics();
    std::ifstream in(m_file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Gives the position of a piece of text, so that comparing positions checks the order of the
    // keys. A key missing on the left of a comparison gives npos, the largest value, and fails it.
    const auto at = [&](const char* what) { return text.find(what); };
    EXPECT_LT(at("terms_url"), at("email_api_key")) << text;
    EXPECT_LT(at("email_api_key"), at("a_note")) << text;
    EXPECT_LT(at("a_note"), at("\"fullscreen\": false")) << text;
    EXPECT_LT(at("\"fullscreen\": false"), at("assets_dir")) << text;
    EXPECT_NE(at("sk-live-SECRET123"), std::string::npos) << text;
    EXPECT_EQ(at("env@example.org"), std::string::npos) << "the environment's values are not the file's";
    EXPECT_EQ(fs::status(m_file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const auto s = rt::Settings::fromEnvironmentAndFile(m_file);
    EXPECT_EQ(s.flag("fullscreen"), false);
    EXPECT_EQ(s.get("email_api_key"), "sk-live-SECRET123");
    // Only settings.json may remain in the folder; a leftover working file would make the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1) << "a temporary file was left";
    EXPECT_EQ(allDiagnostics().find("SECRET123"), std::string::npos);
}

TEST_F(SettingsTest, SavingAFlagMakesANewPrivateFileOrWritesThroughALink) {
    // Neither "config" nor "alifba" exists yet, so saving has to create both folders. The new file
    // is for its owner alone, as it is also the place for the API key.
    const fs::path fresh = m_dir / "config" / "alifba" / "settings.json";
    ASSERT_TRUE(rt::Settings::saveFlag(fresh, rt::Settings::FULLSCREEN, true)) << allDiagnostics();
    EXPECT_EQ(rt::Settings::fromEnvironmentAndFile(fresh).flag("fullscreen"), true);
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    const fs::path kept = m_dir / "kept.json";
    std::ofstream(kept) << R"({"terms_url": "https://example.org/terms"})";
    // Nothing has been written to m_file in this test, so the path is free for the link. Saving
    // must change the file behind it: replacing the link itself would leave kept.json without the
    // flag.
    fs::create_symlink(kept, m_file);
    ASSERT_TRUE(rt::Settings::saveFlag(m_file, rt::Settings::FULLSCREEN, false)) << allDiagnostics();
    EXPECT_TRUE(fs::is_symlink(m_file));
    const auto s = rt::Settings::fromEnvironmentAndFile(kept);
    EXPECT_EQ(s.flag("fullscreen"), false);
    EXPECT_EQ(s.get("terms_url"), "https://example.org/terms");
}

TEST_F(SettingsTest, SavingAFlagLeavesAFileItCannotReadAlone) {
    // The object is never closed, so it cannot be parsed. Writing a fresh object over it would
    // lose the key it holds, which is why the save must fail and leave every byte as it was.
    const std::string broken = R"({"email_api_key": "sk-live-SECRET123", )";
    writeFile(broken);
    EXPECT_FALSE(rt::Settings::saveFlag(m_file, rt::Settings::FULLSCREEN, true));
    std::ifstream in(m_file);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), broken);
    EXPECT_NE(allDiagnostics().find(m_file.string()), std::string::npos);
    EXPECT_EQ(allDiagnostics().find("SECRET123"), std::string::npos) << allDiagnostics();

    EXPECT_FALSE(rt::Settings::saveFlag(m_file, rt::Settings::TERMS_URL, true)) << "not a yes-or-no key";
    EXPECT_FALSE(rt::Settings::saveFlag({}, rt::Settings::FULLSCREEN, true)) << "no file is known";
}

TEST(SettingsDefaultFile, ExplicitVariableThenXdgConfigHomeThenHome) {
    struct Case {
        const char* explicitFile;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The first usable place wins. An empty variable counts like an absent one, and a relative
    // XDG_CONFIG_HOME is passed over, so "relative" with home /home/u ends at /home/u/.config.
    const Case cases[] = {
        {"/etc/alifba.json", "/cfg", "/home/u", "/etc/alifba.json"},
        {nullptr, "/cfg", "/home/u", "/cfg/alifba/settings.json"},
        {"", "/cfg", "/home/u", "/cfg/alifba/settings.json"},
        {nullptr, nullptr, "/home/u", "/home/u/.config/alifba/settings.json"},
        {nullptr, "relative", "/home/u", "/home/u/.config/alifba/settings.json"},
    };
    for (const auto& c : cases) {
        // The three guards last for one round, so no case sees the variables of another.
        ScopedEnv e("ALIFBA_SETTINGS", c.explicitFile);
        ScopedEnv x("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv h("HOME", c.home);
        EXPECT_EQ(rt::Settings::defaultFile(), fs::path(c.expected)) << c.expected;
    }
}

} // namespace
