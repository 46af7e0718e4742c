#pragma once

#include <string>

namespace Module1 {

//! Checks that `text` is not empty and holds only digits and the characters "e", ".", "E", "-"
//! and "+". Shows EmptyFieldMessage or BadCharacterMessage when it fails and sets
//! ValidationFailed to 1, else to 0. Texts of 32,767 or more UTF-16 units are an overflow fault.
void ValidateNumberText(std::u16string &text);

} // namespace Module1
