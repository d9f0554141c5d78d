/*
 * Edits a UTF-8 string at a caret and mirrors it into a label. The caret is a byte offset that
 * moves by whole characters, while the limit counts characters. Typing, pasting, Enter and setText
 * go through insert, which filters and cuts; refresh then updates the label and placeholder.
 */
#include "engine/widgets/TextField.h"

#include "engine/Stage.h"
#include "engine/Utf8.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Text.h"

namespace marvoni {

void TextField::describe(Schema<TextField>& schema) {
    schema.field("label", &TextField::label)
        .field("placeholder", &TextField::placeholder)
        .field("limit", &TextField::limit)
        .field("multiline", &TextField::multiline)
        .field("interactable", &TextField::interactable)
        .state("text", &TextField::typed)
        .state("cut", &TextField::cut);
}

void TextField::setText(const std::string& text) {
    typed.clear();
    caret = 0;
    cut = false;
    insert(text);
}

void TextField::onFocus(bool gained) {
    // A field that is not interactable treats a gain as a loss.
    gained = gained && interactable;
    // Nothing changed, so the device's text input and the caret are left alone.
    if (std::exchange(hasFocus, gained) == gained)
        return;
    device().setTextInput(hasFocus);
    caret = typed.size();
    refresh();
}

void TextField::onTyped(const std::string& text) {
    if (hasFocus && interactable)
        insert(text);
}

void TextField::onKey(EditKey key) {
    if (!hasFocus || !interactable)
        return;
    // Both neighbours are found before the switch, while the text is still unchanged.
    const auto before = utf8::previous(typed, caret);
    const auto behind = utf8::next(typed, caret);
    switch (key) {
    case EditKey::backspace:
        // For a two-byte character ending at caret 3, before is 1: two bytes go, and the fall
        // through moves the caret to 1.
        typed.erase(before, caret - before);
        [[fallthrough]];
    case EditKey::left:
        caret = before;
        break;
    case EditKey::erase:
        typed.erase(caret, behind - caret);
        break;
    case EditKey::right:
        caret = behind;
        break;
    case EditKey::home:
        caret = 0;
        break;
    case EditKey::end:
        caret = typed.size();
        break;
    case EditKey::enter:
        // In a single-line field insert drops the line break.
        insert("\n");
        break;
    case EditKey::paste:
        insert(device().clipboardText());
        break;
    }
    // Once the player has made room in the field, what it holds is what they left in it, no longer the remains of
    // something too long; what they type next is cut, and marked, anew.
    if (utf8::count(typed) < limit)
        cut = false;
    refresh();
}

void TextField::insert(const std::string& text) {
    int room = limit - utf8::count(typed);
    for (std::size_t index = 0; index < text.size(); index = utf8::next(text, index)) {
        const char32_t character = utf8::characterAt(text, index);
        // Skipped before the room is checked, so a dropped control character never marks the text
        // as cut.
        if (character < U' ' && !(multiline && character == U'\n'))
            continue;
        // With a limit of 5 and "abc" in the field, pasting "defg" adds "de" and sets cut at the
        // "f".
        if (room <= 0) {
            cut = true;
            break;
        }
        const auto bytes = utf8::next(text, index) - index;
        typed.insert(caret, text, index, bytes);
        caret += bytes;
        --room;
    }
    refresh();
}

void TextField::refresh() {
    label->text = typed;
    label->caret = hasFocus ? static_cast<int>(caret) : -1;
    if (placeholder)
        placeholder->setActive(typed.empty());
}

} // namespace marvoni
