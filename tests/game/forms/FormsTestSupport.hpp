/*
 * Gives the form tests a launched app whose mail settings are known, and short ways to find the
 * form, fill it, submit it and look at what followed. A test launches, waits for the fields, types
 * and taps; it then reads the labels gathered in reached, the stored values or the recorded
 * requests. The lookups walk the display list afresh on each call, so they follow a form that
 * comes and goes.
 */
#pragma once

#include "FlowFixture.hpp"

#include "game/classes/EmailForm.hpp"
#include "game/classes/EmailFormDatePicker.hpp"

#include "rt/Settings.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace game::test {

/// The whole app on the headless fixture, with the e-mail service's settings pointed at an
/// endpoint (the fake HTTP client's, unless a test puts in a real one) and put back afterwards.
class FormsTest : public FlowTest {
protected:
    static constexpr const char* ENDPOINT = "https://mail.example.org/api/1.0/messages/send.json";
    static constexpr const char* API_KEY = "abcdefghij0123456789xy";

    // The settings are saved in the initializer list, before the body replaces them; saved any
    // later, the destructor would put back the test's own values.
    explicit FormsTest(rt::headless::HeadlessOptions options = {}) : FlowTest(std::move(options)), m_saved(rt::settings()) {
        setEndpoint(ENDPOINT);
    }
    ~FormsTest() override { rt::setSettings(m_saved); }

    void setEndpoint(const std::string& endpoint) {
        // Starts from an empty Settings, so the call replaces the whole set and not just the
        // endpoint.
        rt::Settings s;
        s.set(std::string(rt::Settings::EMAIL_ENDPOINT), endpoint);
        s.set(std::string(rt::Settings::EMAIL_SENDER), "game@example.org");
        s.set(std::string(rt::Settings::EMAIL_RECIPIENT), "team@example.org");
        s.set(std::string(rt::Settings::EMAIL_API_KEY), API_KEY);
        s.set(std::string(rt::Settings::TERMS_URL), "https://example.org/terms");
        rt::setSettings(s);
    }

    /// Launches with no user stored and waits for the form's fields.
    void launchToForm() {
        launch();
        // ASSERT_TRUE returns from this helper only; the calling test still goes on after a
        // failure here.
        ASSERT_TRUE(runUntil([&] { return form() && form()->nameField(); }, 400)) << "the form's fields never came";
    }
    rt::Clip* container() const {
        // Searches from the topmost child down; with no main the index starts at -1 and the loop
        // is skipped.
        for (int i = main ? main->numChildren() - 1 : -1; i >= 0; --i)
            if (main->childAt(i)->toString() == "EmailFormContainerMC") return main->childAt(i);
        return nullptr;
    }
    EmailForm* form() const { return container() ? container()->childAs<EmailForm>("formMC") : nullptr; }
    /// The fake native input of the name (0), country (1) or e-mail (2) field.
    rt::headless::FakeTextField* field(int i) const {
        // Does not check form(), so wait for the form first. Null means that the field has not
        // been made yet or is no fake.
        NativeText* f = i == 0 ? form()->nameField() : i == 1 ? form()->countryField() : form()->emailField();
        return f ? dynamic_cast<rt::headless::FakeTextField*>(f->st()) : nullptr;
    }
    void fill(const std::string& name, const std::string& country, const std::string& email) {
        const std::string texts[] = {name, country, email};
        for (int i = 0; i < 3; ++i) {
            field(i)->setFocus();
            field(i)->type(texts[i]);
        }
    }
    rt::Clip* submit() const { return form()->childByName("submitButtonMC"); }
    void tapSubmit() { tapClip(submit(), "submit"); }
    /// The frame labels the container reached, in order.
    void watchContainer() {
        // Labels are appended and never cleared here, so a test that launches repeatedly empties
        // reached itself.
        rt.stage().setLabelTrace([this](const rt::Clip& clip, std::string_view label, int) {
            if (clip.toString() == "EmailFormContainerMC" || clip.toString() == "ColoringSnapshotFormMC")
                reached.push_back(clip.toString() + " " + std::string(label));
        });
    }
    // A missing key and a value that is no string both give nullopt.
    std::optional<std::string> stored(std::string_view key) {
        auto v = store()->get(key);
        return v && v->is_string() ? std::optional<std::string>(v->get<std::string>()) : std::nullopt;
    }
    static rt::HttpResponse reply(std::string body, int status = 200) {
        rt::HttpResponse r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    nlohmann::json requestJson(std::size_t i) {
        // Throws when there is no request i or its body is not JSON.
        return nlohmann::json::parse(rt.http().requests().at(i).body);
    }

    std::vector<std::string> reached;

private:
    rt::Settings m_saved;
};

} // namespace game::test
