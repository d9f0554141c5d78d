#include "services/EmailManager.h"

#include "core/Key.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "platform/providers/Providers.h"

#include <algorithm>
#include <regex.h>

namespace marvoni {
namespace {

constexpr Key lastAddress = "user_email_id";
constexpr Key chatNumber = "chat_number";
constexpr Key userMessages = "user_messages_";
constexpr Key companyMessages = "company_messages_";
constexpr Key subjectPrompt = "-- Select Your Subject --";
constexpr std::size_t longestAddress = 254;

/// Never more than are really there, whatever the count says.
int messagesSent() {
    int count = 0;
    while (count < saved().getInt(chatNumber) && saved().has(userMessages + (count + 1)))
        ++count;
    return count;
}

long characterCount(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; });
}

} // namespace

bool isPlausibleAddress(const std::string& text) {
    if (text.size() > longestAddress || text.find('\0') != std::string::npos)
        return false;
    // Before the @, words of letters, digits and the specials an address may hold unquoted, joined by single dots;
    // after it, two or more labels of letters, digits and hyphens, the last of two letters or more. So no blank, comma,
    // double quote or bracket, nothing that could make it more than one address.
    const std::string word = "[[:alnum:]!#$%&'*+/=?^_`{|}~-]+";
    const std::string pattern = '^' + word + "(\\." + word + ")*@([[:alnum:]-]+\\.)+[[:alpha:]]{2,}$";
    regex_t address;
    regcomp(&address, pattern.c_str(), REG_EXTENDED | REG_NOSUB);
    const bool matches = regexec(&address, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&address);
    return matches;
}

void EmailManager::describe(Schema<EmailManager>& schema) {
    schema.field("subject_drop_down", &EmailManager::subject_drop_down)
        .field("email_input", &EmailManager::email_input)
        .field("message_input", &EmailManager::message_input)
        .field("char_limit_txt", &EmailManager::char_limit_txt)
        .field("chat_inner_panel", &EmailManager::chat_inner_panel)
        .field("one_chat_sample", &EmailManager::one_chat_sample)
        .field("user_logo", &EmailManager::user_logo)
        .field("company_logo", &EmailManager::company_logo)
        .field("text_filed", &EmailManager::text_filed)
        .field("auto_answer_statements", &EmailManager::auto_answer_statements)
        .field("sendingCover", &EmailManager::sendingCover)
        .action("SendEmail", &EmailManager::SendEmail);
}

void EmailManager::LoadUserChat() {
    email_input->setText(saved().getString(lastAddress));
    for (int number = 1, last = messagesSent(); number <= last; ++number) {
        addBubble(saved().getString(userMessages + number), true);
        addBubble(saved().getString(companyMessages + number), false);
    }
}

void EmailManager::OnValueChanged() {
    char_limit_txt->text =
        std::to_string(characterCount(message_input->text())) + '/' + std::to_string(message_input->limit);
}

bool EmailManager::IsValidEmail(const std::string& email) {
    // What is left of an address that its field had to cut is not the player's address, however plausible it looks.
    const bool valid = !email_input->wasCut() && isPlausibleAddress(email);
    if (valid)
        saved().setString(lastAddress, email);
    else
        email_input->setText(saved().getString(lastAddress));
    return valid;
}

void EmailManager::SendEmail() {
    const std::string address = email_input->text();
    const std::string& message = message_input->text();
    const std::string& subject = subject_drop_down->selectedText();
    if (sending.isRunning() || message.empty() || address.empty() || subject == subjectPrompt || !IsValidEmail(address))
        return;
    // As a chain, so that closing the form does not cut the message off.
    sending = startChain(deliver(address, subject, message));
}

Routine EmailManager::deliver(std::string address, std::string subject, std::string message) {
    // From the game's own account; answers go to the player.
    const Mail mail{.replyTo = address, .subject = subject, .body = "Marvoni  ---   " + address + " --- " + message};
    MailDelivery delivery(providers().mail, mail);
    lockForm(true);
    while (!delivery.poll())
        co_await nextStep();
    lockForm(false);
    if (!delivery.error().empty()) {
        logWarning("the feedback was not sent: " + delivery.error());
        co_return;
    }

    logInfo("Mail Sent");
    SaveChat(message);
    subject_drop_down->setValue(0);
    email_input->setText(saved().getString(lastAddress));
    message_input->setText("");
}

void EmailManager::lockForm(bool locked) {
    sendingCover->setActive(locked);
    email_input->interactable = message_input->interactable = !locked;
}

void EmailManager::SaveChat(const std::string& message) {
    const int number = messagesSent() + 1;
    const std::string& answer = auto_answer_statements.at(randomInt(0, std::ssize(auto_answer_statements)));
    saved().setInt(chatNumber, number);
    saved().setString(userMessages + number, message);
    saved().setString(companyMessages + number, answer);
    addBubble(message, true);
    addBubble(answer, false);
}

void EmailManager::addBubble(const std::string& text, bool fromPlayer) {
    user_logo->setActive(fromPlayer);
    company_logo->setActive(!fromPlayer);
    text_filed->text = text;
    text_filed->align = fromPlayer ? Text::Align::left : Text::Align::right;
    const Ref<Object> bubble = one_chat_sample->cloneUnder(chat_inner_panel);
    bubble->setScale(1);
    bubble->show();
    if (const Ref<ScrollView> view = chat_inner_panel->getInParents<ScrollView>())
        view->setValue(1);
}

} // namespace marvoni
