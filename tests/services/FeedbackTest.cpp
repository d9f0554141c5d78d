/*
 * Drives the contact form from the player's side and checks what reaches a local mail server, what
 * the save keeps and what the form shows afterwards. The fixture opens the form before each test;
 * a test that expects mail points providers().mail at a server, fills the form in, taps Send and
 * waits for the Sending object to go away before it reads the server's notes. An address passes
 * from the field through the check made on Send into user_email_id, and a refused one is replaced
 * by the value saved there. The last test calls isPlausibleAddress() directly, without the
 * fixture.
 */
#include "AtTheMenu.h"
#include "LoopbackServer.h"
#include "engine/World.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "platform/providers/Providers.h"
#include "services/EmailManager.h"

namespace marvoni {
namespace {

class Feedback : public AtTheMenu {
protected:
    void SetUp() override {
        AtTheMenu::SetUp();
        openForm();
    }

    // The order is the path through the menus, one screen leading to the next. A test that calls
    // restart() has to walk it again before it can use the form.
    void openForm() {
        for (const char* button : {"Settings", "Open help", "Contact"})
            tapAndWait(button);
    }

    Ref<TextField> field(const std::string& name) { return player.object(name)->get<TextField>(); }

    // The address is set directly, while the message is typed, so that it goes through the input
    // path. It is cleared first so that text from an earlier call does not stay in front. The last
    // entry of Subjects is the one mailed as "Something else". With withSubject false the subject
    // is left as it is, not cleared.
    void fillIn(const std::string& address, const std::string& message, bool withSubject = true) {
        field("Address")->setText(address);
        field("Message")->setText("");
        player.tap("Message");
        player.type(message);
        if (withSubject) {
            player.tap("Subject");
            player.tap(player.object("Subjects")->lastChild());
        }
    }

    void waitForTheServer() {
        // The server is another process, so each look first sleeps 5 ms of real time to let it get
        // on. A failed ASSERT here leaves only this helper; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(player.waitUntil([&] { return usleep(5000), !player.object("Sending")->isActive(); }, 60));
    }

    std::vector<std::string> history() {
        std::vector<std::string> said;
        for (const auto& bubble : player.objects("Chat/Said"))
            said.push_back(bubble->get<Text>()->text);
        return said;
    }
};

TEST_F(Feedback, AMessageIsMailedOnceAndStaysInTheHistory) {
    LoopbackServer server("smtp");
    providers().mail = server.mailSettings();
    fillIn("ann@example.org", "Crème brûlée, please");
    // The text has 20 characters but 23 bytes in UTF-8, where è, û and é take two each, so the
    // counter has to count characters.
    EXPECT_TRUE(player.sees("20/250"));
    // The position is read once and tapped twice, so the second tap lands on the same spot
    // whatever the first one has put there. The single line in the server's notes then shows that
    // one mail went out, not two.
    const Vec2 send = player.object("Send")->position();
    player.tap(send);
    player.tap(send);
    // The message may join the history only once the delivery has succeeded, so nothing is there
    // while it is still under way.
    EXPECT_TRUE(history().empty());
    waitForTheServer();

    // From the game's account, in the envelope and in the header; the player's address is where answers go.
    EXPECT_EQ(server.noted("mail"), "encrypted|game@example.org|support@example.org|game@example.org|ann@example.org|"
                                    "Something else|Marvoni  ---   ann@example.org --- Crème brûlée, please\n");
    EXPECT_EQ(field("Message")->text(), "");
    EXPECT_TRUE(player.sees("-- Select Your Subject --"));
    // The second bubble is compared with the text the save holds for it, so the test does not
    // depend on its wording.
    const std::vector<std::string> chat{"Crème brûlée, please", player.save().getString("company_messages_1")};
    EXPECT_EQ(history(), chat);

    restart();
    openForm();
    EXPECT_EQ(history(), chat);
    EXPECT_EQ(field("Address")->text(), "ann@example.org");
}

TEST_F(Feedback, AFailedSendLeavesTheFormAndTheHistoryAsTheyWere) {
    LoopbackServer server("smtp"), plain("plain-smtp");
    MailSettings untrusted = server.mailSettings(), wrongPassword = server.mailSettings();
    untrusted.certificateAuthority = "";
    wrongPassword.password = "guess";
    fillIn("ann@example.org", "Hello");
    // The form is filled in once, before the loop, so each later round also shows that the failure
    // before it left the form ready to be sent again. Only the last settings get as far as a
    // login, which is why the server notes exactly one.
    for (const MailSettings& settings : {MailSettings{}, untrusted, plain.mailSettings(), wrongPassword}) {
        providers().mail = settings;
        player.tap("Send");
        waitForTheServer();
        EXPECT_TRUE(history().empty());
        EXPECT_EQ(field("Message")->text(), "Hello");
    }
    EXPECT_EQ(stored("chat_number"), 0);
    EXPECT_EQ(server.noted("logins"), "game@example.org\n")
        << "only with the wrong password, to the server that proved itself";
    // Joined together, the three notes are empty only if each of them is.
    EXPECT_EQ(server.noted("mail") + plain.noted("mail") + plain.noted("logins"), "");
}

TEST_F(Feedback, OnlyACompleteFormWithAPlausibleAddressGoesOut) {
    const auto lastAccepted = [&] { return player.save().getString("user_email_id"); };
    // The case without a subject has to come first, because fillIn() cannot take back a subject
    // that an earlier call has chosen.
    fillIn("ann@example.org", "No subject", false);
    player.tap("Send");
    fillIn("ann@example.org", "");
    player.tap("Send");
    EXPECT_EQ(lastAccepted(), "");

    // An accepted address is saved as Send is tapped, so there is no need to wait for a delivery
    // before looking.
    for (const char* address : {"a.b-c_d@my-place.org", "ann+games@mail.example.info"}) {
        fillIn(address, "Hello");
        player.tap("Send");
        EXPECT_EQ(lastAccepted(), address);
    }
    // A refused address is replaced in the field by the last one accepted, here the second address
    // of the loop above.
    for (const char* address : {"ann@@example.org", "ann..b@example.org", "ann@example.o", "a b@example.org"}) {
        fillIn(address, "Hello");
        player.tap("Send");
        EXPECT_EQ(field("Address")->text(), "ann+games@mail.example.info") << address;
    }
}

// The field holds the longest address there is. What it had to cut off an address, typed or pasted, is not the
// player's address even where the rest looks like one, so it goes back to the last one accepted, without a word.
TEST_F(Feedback, AnAddressLongerThanItsFieldIsRefusedWholeTypedOrPasted) {
    LoopbackServer server("smtp");
    providers().mail = server.mailSettings();
    player.save().setString("user_email_id", "ann@example.org");
    // Its first 254 characters end in "@example.com".
    const std::string tooLong = std::string(242, 'a') + "@example.com.au";
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        fillIn("", "Hello");
        player.tap("Address");
        if (pasted) {
            player.device.clipboard = tooLong;
            world().input->key(EditKey::paste);
        } else {
            for (const char letter : tooLong)
                player.type(std::string(1, letter));
        }
        // The 242 letters and the 12 characters of "@example.com" fill the field's 254, so the
        // ".au" is what gets lost.
        EXPECT_EQ(field("Address")->text(), tooLong.substr(0, 254));
        player.tap("Send");
        EXPECT_FALSE(player.object("Sending")->isActive());
        EXPECT_EQ(field("Address")->text(), "ann@example.org");
        EXPECT_EQ(player.save().getString("user_email_id"), "ann@example.org");
    }
    // As it was put back, it goes out.
    player.tap("Send");
    waitForTheServer();
    EXPECT_EQ(server.noted("mail"), "encrypted|game@example.org|support@example.org|game@example.org|ann@example.org|"
                                    "Something else|Marvoni  ---   ann@example.org --- Hello\n");
}

// Once the player has rubbed out what ran over, the field holds what they left in it, and that is their address.
TEST_F(Feedback, AnAddressThatWasCutGoesOutOnceThePlayerHasShortenedIt) {
    LoopbackServer server("smtp");
    providers().mail = server.mailSettings();
    player.save().setString("user_email_id", "old@example.org");
    const std::string address = "ann@example.org";
    fillIn("", "Hello");
    player.tap("Address");
    // 300 characters are typed, the 15 of the address and 285 times x. The field keeps the first
    // 254, so 254 - 15 = 239 backspaces bring it back to the bare address. The size is asserted
    // first because that count depends on it.
    for (const char letter : address + std::string(300 - address.size(), 'x'))
        player.type(std::string(1, letter));
    ASSERT_EQ(field("Address")->text().size(), 254);
    for (std::size_t letter = address.size(); letter < 254; ++letter)
        world().input->key(EditKey::backspace);
    EXPECT_EQ(field("Address")->text(), address);
    player.tap("Send");
    waitForTheServer();
    EXPECT_EQ(server.noted("mail"), "encrypted|game@example.org|support@example.org|game@example.org|ann@example.org|"
                                    "Something else|Marvoni  ---   ann@example.org --- Hello\n");
    EXPECT_EQ(player.save().getString("user_email_id"), address);
}

TEST(FeedbackAddress, TakesTheUsualFormsWholeAndOnlyUpToTheLongestAddress) {
    // "@example.org" has 12 characters, so local has 242 and the two together make exactly 254,
    // the longest address accepted. One more 'a' in front makes 255, which is refused below.
    const std::string local(254 - std::string("@example.org").size(), 'a');
    const std::string accepted[] = {"ann@example.org",
                                    "a.b-c_d@my-place.org",
                                    "ann@example.co.uk",
                                    "ann+games@example.org",
                                    "ann@example.info",
                                    "ann@example.online",
                                    "ann@mail.example.org",
                                    "o'neil.2@mail-1.example.org",
                                    "a!#$%&'*/=?^`{|}~z@example.org",
                                    local + "@example.org"};
    for (const std::string& address : accepted)
        EXPECT_TRUE(isPlausibleAddress(address)) << address;
    // The string with a NUL needs its explicit length of 19: built from the literal alone it would
    // end after 15 characters and be an acceptable address. The entries with line breaks show that
    // the whole string has to match, not just its first line.
    const std::string rejected[] = {"",
                                    " ",
                                    "ann@example.org ",
                                    "ann smith@example.org",
                                    "ann@example.org\n",
                                    "ann@example.org\r\n",
                                    "ann@example.org\nBcc: eve@example.org",
                                    std::string("ann@example.org\0.uk", 19),
                                    'a' + local + "@example.org",
                                    "ann@@example.org",
                                    "ann@bob@example.org",
                                    "ann,bob@example.org",
                                    "<ann@example.org>",
                                    "\"ann\"@example.org",
                                    ".ann@example.org",
                                    "ann.@example.org",
                                    "ann..b@example.org",
                                    "ann@.example.org",
                                    "ann@example..org",
                                    "ann@example.org.",
                                    "ann@my_place.org",
                                    "ann@example.o",
                                    "ann@127.0.0.1",
                                    "ann@example",
                                    "@example.org"};
    for (const std::string& address : rejected)
        EXPECT_FALSE(isPlausibleAddress(address)) << address;
}

} // namespace
} // namespace marvoni
