/*
 * Plays the sign-up form from typing to the service's answer, with the HTTP client, the store and
 * the native text fields all inspected through the test runtime. A submit sends one request; the
 * container then reports success or failure, and the user is stored only on success, after which
 * the flow goes on to homeEnter. Tests that count the container's steps call watchContainer()
 * before launchToForm(), and those that look at the sending state hold the HTTP reply and release
 * it later.
 */
#include "FormsTestSupport.hpp"

#include "rt/EditableText.hpp"

#include <algorithm>

namespace game::test {
namespace {

class EmailFormTest : public FormsTest {
protected:
    int count(const std::string& label) const { return int(std::count(reached.begin(), reached.end(), label)); }
};

TEST_F(EmailFormTest, SubmitStaysDisabledUntilNoFieldIsEmptyOrItsHintWord) {
    // A hint word blocks the form only when it matches exactly, so "Name", " name" and even a
    // single space count as filled in. The address isn't checked for its form either, as the last
    // case shows.
    const struct {
        const char* name;
        const char* country;
        const char* email;
        bool complete;
    } cases[] = {
        {"Sara", "Jordan", "parent@example.org", true},
        {"name", "Jordan", "parent@example.org", false},
        {"Sara", "country", "parent@example.org", false},
        {"Sara", "Jordan", "email", false},
        {"", "Jordan", "parent@example.org", false},
        {"Name", "Jordan", "parent@example.org", true},
        {" name", "Jordan", "parent@example.org", true},
        {" ", "x", "not an address", true},
    };
    launchToForm();
    for (const auto& c : cases) {
        // The form is launched once for all cases, so what the case before left in the fields has
        // to go first.
        for (int i = 0; i < 3; ++i) field(i)->setText("");
        fill(c.name, c.country, c.email);
        EXPECT_EQ(submit()->currentFrameLabel(), c.complete ? "enable" : "disable") << c.name << "/" << c.country << "/" << c.email;
        EXPECT_EQ(submit()->isPointerEnabled(), c.complete) << c.name << "/" << c.country << "/" << c.email;
        field(2)->setText("");
        // End changes no text; it gives the field a key to handle after the text was set from
        // code, and the button must then be disabled again.
        field(2)->pressKey(rt::Key::End);
        EXPECT_EQ(submit()->currentFrameLabel(), "disable") << "emptied again";
    }
}

TEST_F(EmailFormTest, SubmitGrowsOnlyWhenItBecomesUsable) {
    launchToForm();
    fill("Sara", "Jordan", "p");
    // The button stands at its enlarged scale as soon as the last field gets its first letter, and
    // twelve frames later it has shrunk back to 1.
    EXPECT_EQ(submit()->scaleX(), EmailForm::ENABLE_GROW_SCALE);
    frames(12);
    EXPECT_EQ(submit()->scaleX(), 1);
    field(2)->type("arent");
    EXPECT_EQ(submit()->scaleX(), 1) << "no grow on further keys while complete";
}

TEST_F(EmailFormTest, EnterMovesTheFocusOnAndHintsShowOnlyOnEmptyUnfocusedFields) {
    launchToForm();
    rt::Clip* nameHint = form()->childByName("nameHintMC");
    rt::Clip* countryHint = form()->childByName("countryHintMC");
    EXPECT_EQ(rt.textInput().focused(), nullptr) << "no field takes the focus by itself";
    EXPECT_TRUE(nameHint->isVisible());
    field(0)->setFocus();
    EXPECT_FALSE(nameHint->isVisible()) << "focusing an empty field hides its hint";
    field(0)->pressKey(rt::Key::Enter);
    EXPECT_TRUE(field(1)->hasFocus());
    EXPECT_TRUE(nameHint->isVisible()) << "left empty: the hint shows again";
    // The country hint is hidden because Enter has just moved the focus there, although that field
    // is still empty.
    EXPECT_FALSE(countryHint->isVisible());
    field(1)->type("Jordan");
    field(1)->pressKey(rt::Key::Enter);
    EXPECT_TRUE(field(2)->hasFocus());
    EXPECT_FALSE(countryHint->isVisible()) << "a filled field keeps its hint hidden";
    field(2)->pressKey(rt::Key::Enter);
    EXPECT_TRUE(field(2)->hasFocus()) << "Enter in the e-mail field moves the focus nowhere";
    EXPECT_EQ(field(0)->style().font, "Comic Sans MS");
    EXPECT_EQ(field(0)->style().color, rt::Color::rgb(EmailForm::COLOR_ACTIVE));
    EXPECT_EQ(field(2)->style().keyboard, rt::TextFieldStyle::Keyboard::Email);
}

TEST_F(EmailFormTest, FieldsLieOverTheirTargetsInStageUnits) {
    launchToForm();
    for (int i = 0; i < 3; ++i) {
        const rt::Rect box = form()->childByName(i == 0 ? "nameTargetMC" : i == 1 ? "countryTargetMC" : "emailTargetMC")->bounds();
        const rt::Rect v = field(i)->viewport();
        EXPECT_NEAR(v.x, box.x, 1) << i;
        EXPECT_NEAR(v.y, box.y, 0.01) << i;
        EXPECT_NEAR(v.width, box.width, 1) << i;
        // The product comes to 34. The height must match it exactly, while x and width may be a
        // unit off the target clip.
        EXPECT_EQ(v.height, 2 * 34 * 1.0 - 34) << i;
    }
}

// Five pastes of a long name once filled the store past what it reads back; each field holds what
// it is for, and what is pasted or typed beyond is cut.
TEST_F(EmailFormTest, EachFieldHoldsAsMuchAsItsValueNeedsAndCutsTheRest) {
    launchToForm();
    // Five pastes make 1,100,000 letters, so the limit has to hold for the text as a whole and not
    // for each paste.
    for (int paste = 0; paste < 5; ++paste) field(0)->textInput(std::string(220000, 'n'));
    std::string countries;
    // This makes 300,000 letters but twice as many bytes, since each takes two in UTF-8. The check
    // below therefore counts with EditableText::length() and not with size().
    for (int i = 0; i < 50000; ++i) countries += "الأردن";
    field(1)->textInput(countries);
    field(2)->textInput(std::string(1000, 'a') + "@example.org");
    field(2)->type("x");
    EXPECT_EQ(field(0)->text(), std::string(EmailForm::NAME_MAX_LENGTH, 'n'));
    EXPECT_EQ(rt::EditableText::length(field(1)->text()), EmailForm::COUNTRY_MAX_LENGTH);
    // Searching backwards from position 0 tests that the text starts with the word: the cut takes
    // the end and leaves the beginning whole.
    EXPECT_EQ(field(1)->text().rfind("الأردن", 0), 0u);
    EXPECT_EQ(field(2)->text(), std::string(EmailForm::EMAIL_MAX_LENGTH, 'a'));
}

TEST_F(EmailFormTest, AnAcceptedSendStoresWhatWasSentAndTheNextLaunchShowsNoForm) {
    watchContainer();
    launchToForm();
    fill("<b>Sara</b> & \"Ali\" 'O'", "الأردن", "parent@example.org");
    // Holding the reply keeps the form in its sending state, so the typing, the second tap and the
    // call to checkIfRegistered() below all happen while the first request is open.
    rt.http().hold();
    tapSubmit();
    ASSERT_EQ(rt.http().requests().size(), 1u);
    // This text must turn up neither in the mail nor in the store: both have the name as it stood
    // at the submit.
    field(0)->type(" changed while sending");
    tapSubmit();
    MainMC::checkIfRegistered(false);
    EXPECT_EQ(rt.http().requests().size(), 1u) << "one submit, one mail";
    EXPECT_FALSE(store()->get(Constants::USER_NAME_ID)) << "nothing before the service took it";

    const auto& request = rt.http().requests()[0];
    EXPECT_EQ(request.url, ENDPOINT);
    EXPECT_EQ(request.headers, (std::vector<std::pair<std::string, std::string>>{{"Content-type", "multipart/mixed"}}));
    const auto body = requestJson(0);
    EXPECT_EQ(body["key"], API_KEY);
    EXPECT_EQ(body["message"]["subject"], "Prilo Game User Registration");
    // The typed name is escaped for HTML, so its tags arrive as text, while the store further down
    // gets it unescaped. The birthday is the picker's starting value, as the test doesn't touch
    // it.
    EXPECT_EQ(body["message"]["html"], "<b>Name&#58;</b> &lt;b&gt;Sara&lt;/b&gt; &amp; &quot;Ali&quot; &#39;O&#39;<br>"
                                       "<b>Birthday&#58;</b> 1-1-2021<br><b>Country&#58;</b> الأردن<br>"
                                       "<b>Email&#58;</b> parent@example.org<br><br><b>OS&#58;</b> linux");
    EXPECT_FALSE(body["message"].contains("attachments"));

    // The reply is set before the release, so that the held request is answered with it.
    rt.http().respondWith(reply("[{\"status\":\"sent\"}]"));
    rt.http().release();
    ASSERT_TRUE(runToLabel("homeEnter", 400)) << "the flow goes on once the form has left";
    EXPECT_EQ(stored(Constants::USER_NAME_ID), "<b>Sara</b> & \"Ali\" 'O'") << "the name as sent";
    EXPECT_EQ(stored(Constants::USER_DOB_ID), "1-1-2021");
    EXPECT_EQ(stored(Constants::USER_COUNTRY_ID), "الأردن");
    EXPECT_EQ(stored(Constants::USER_EMAIL_ID), "parent@example.org");
    EXPECT_EQ(count("EmailFormContainerMC onSend"), 1);
    EXPECT_EQ(count("EmailFormContainerMC onSuccess"), 1);
    EXPECT_EQ(count("EmailFormContainerMC onFail"), 0);
    EXPECT_EQ(container(), nullptr);
    EXPECT_TRUE(std::all_of(rt.textInput().fields().begin(), rt.textInput().fields().end(),
                            [](const auto& f) { return f->isDisposed(); }))
        << "the native fields are gone";
    for (const auto& line : rt.debugLines()) EXPECT_EQ(line.find(API_KEY), std::string::npos) << line;
    for (const auto& line : rt.diagnosticLines()) EXPECT_EQ(line.find(API_KEY), std::string::npos) << line;
    // The written-out colon comes from the mail's labels, which makes it a mark by which any piece
    // of the body would show in the trace.
    for (const auto& line : trace) EXPECT_EQ(line.find("&#58;"), std::string::npos) << "no body in the log: " << line;

    launch();
    frames(300);
    EXPECT_EQ(container(), nullptr) << "a relaunch shows no form";
}

TEST_F(EmailFormTest, AFailureShowsOnceStoresNothingAndLeavesTheFormUsable) {
    watchContainer();
    launchToForm();
    fill("Sara", "Jordan", "parent@example.org");
    // The service answers, but with a status other than "sent"; the container must treat that as a
    // failure just as it does the error 500 with an unreadable body below.
    rt.http().respondWith(reply("[{\"status\":\"rejected\"}]"));
    tapSubmit();
    ASSERT_TRUE(runUntil([&] { return container()->currentFrame() == EmailFormContainerMC::FAILURE_STOP; }, 200));
    EXPECT_EQ(count("EmailFormContainerMC onFail"), 1);
    EXPECT_FALSE(store()->get(Constants::USER_NAME_ID));
    EXPECT_EQ(field(0)->text(), "Sara") << "the fields and their texts stay";
    EXPECT_TRUE(field(0)->isShown());

    rt.http().respondWith(reply("boom", 500));
    tapSubmit();
    ASSERT_TRUE(runUntil([&] { return container()->currentFrame() == EmailFormContainerMC::FAILURE_STOP; }, 200));
    EXPECT_EQ(count("EmailFormContainerMC onFail"), 2) << "a new submit can fail again";
    EXPECT_EQ(rt.http().requests().size(), 2u);

    tapClip(form()->childByName("cancelButtonMC"), "cancel");
    ASSERT_TRUE(runToLabel("homeEnter", 200));
    EXPECT_FALSE(store()->get(Constants::USER_NAME_ID)) << "cancel stores nothing";
}

TEST_F(EmailFormTest, AServiceThatIsNotSetUpFailsAfterTheSendingStateShows) {
    setEndpoint("http://mail.example.org/api/1.0/messages/send.json");  // refused: the key would travel in clear
    watchContainer();
    launchToForm();
    fill("Sara", "Jordan", "parent@example.org");
    tapSubmit();
    frames(3);
    EXPECT_TRUE(rt.http().requests().empty());
    // The whole list is compared, so the order counts and neither step may appear twice. onSend
    // must come first even though no request goes out.
    EXPECT_EQ(reached, (std::vector<std::string>{"EmailFormContainerMC onSend", "EmailFormContainerMC onFail"}));
}

TEST_F(EmailFormTest, CancelIsIgnoredWhileSendingAndAReplyAfterTheFormLeftChangesNothing) {
    watchContainer();
    launchToForm();
    fill("Sara", "Jordan", "parent@example.org");
    rt.http().hold();
    tapSubmit();
    tapClip(form()->childByName("cancelButtonMC"), "cancel, under the saving mask");
    rt::Event click(rt::PointerEvent::CLICK);
    // The tap before this may be stopped by the mask alone. Calling the handler directly goes
    // round the mask and shows that the form itself refuses to cancel while it sends.
    form()->onCancelButtonPressed(click);
    frames(2);
    EXPECT_EQ(count("EmailFormContainerMC onCancel"), 0);
    // The container leaves while its request is still open. The "sent" that arrives afterwards
    // would normally store the user, and here it must do nothing.
    container()->removeFromParent();
    frames(2);
    rt.http().respondWith(reply("[{\"status\":\"sent\"}]"));
    rt.http().release();
    frames(2);
    EXPECT_FALSE(store()->get(Constants::USER_NAME_ID));
    EXPECT_EQ(count("EmailFormContainerMC onSuccess"), 0);
}

TEST_F(EmailFormTest, AnEmptyStoredNameCountsAsNoUserAndTheTermsPageOpens) {
    // launchToForm() is itself the check here: it needs the form to come up although a name, an
    // empty one, is in the store.
    storeUser("");
    launchToForm();
    tapClip(form()->childByName("privacyPolicyButMC"), "terms");
    EXPECT_EQ(rt.browser().opened(), (std::vector<std::string>{"https://example.org/terms"}));
}

} // namespace
} // namespace game::test
