#pragma once

#include "main_window/form1.h"

namespace Module1 {

//! The field check of one of Form1's ten input boxes: stores its text and its two messages,
//! runs ValidateNumberText, and returns false when the check showed a message, which ends the
//! request.
bool FieldPasses(const Form1 &form, forms::TextBox *Form1::*field);

} // namespace Module1
