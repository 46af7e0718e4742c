#include "main_window/validate_number_text.h"

#include "forms/message_box.h"
#include "model/checked_arithmetic.h"
#include "model/rectifier_state.h"

#include <cstdint>

namespace Module1 {

namespace {

bool IsAllowed(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return true;
    return c == u'e' || c == u'.' || c == u'E' || c == u'-' || c == u'+';
}

} // namespace

void ValidateNumberText(std::u16string &text) {
    RectifierState.ValidationFailed = 0;
    if (text.empty()) {
        forms::ShowMessage(RectifierState.EmptyFieldMessage);
        RectifierState.ValidationFailed = 1;
        return;
    }
    // The count and the position are 16-bit: the position must step one past the count, so a
    // text of 32,767 units overflows after its last character.
    const std::int16_t length = LengthToInt16(text.size());
    std::u16string badCharacters;
    for (std::int16_t position = 1; position <= length; position = AddInt16(position, 1)) {
        const char16_t c = text[static_cast<std::size_t>(position - 1)];
        if (!IsAllowed(c))
            badCharacters.push_back(c);
    }
    if (!badCharacters.empty()) {
        forms::ShowMessage(RectifierState.BadCharacterMessage);
        RectifierState.ValidationFailed = 1;
    }
}

} // namespace Module1
