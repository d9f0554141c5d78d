// The feedback form: mails the player's message to support, and keeps a chat of what was sent with automatic answers.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class DropDown;
class Text;
class TextField;

/// The whole text is one address of the form that the form accepts, and no longer than an address may be.
bool isPlausibleAddress(const std::string& text);

class EmailManager : public Component {
public:
    Ref<DropDown> subject_drop_down;
    Ref<TextField> email_input;
    Ref<TextField> message_input;
    Ref<Text> char_limit_txt;
    Ref<Object> chat_inner_panel;
    /// The hidden bubble that is copied for each message, and its parts.
    Ref<Object> one_chat_sample;
    Ref<Object> user_logo;
    Ref<Object> company_logo;
    Ref<Text> text_filed;
    std::vector<std::string> auto_answer_statements;
    /// Covers the form while a message is on its way.
    Ref<Object> sendingCover;

    void SendEmail();
    void OnValueChanged();

    void onStart() override { LoadUserChat(); }
    void onUpdate() override { OnValueChanged(); }
    static void describe(Schema<EmailManager>& schema);

private:
    void LoadUserChat();
    bool IsValidEmail(const std::string& email);
    Routine deliver(std::string address, std::string subject, std::string message);
    void lockForm(bool locked);
    void SaveChat(const std::string& message);
    void addBubble(const std::string& text, bool fromPlayer);

    RoutineHandle sending;
};

} // namespace marvoni
