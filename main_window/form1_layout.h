#pragma once

class Form1;

//! Creates every control of `form` at its place with its caption, colours and font, and with what
//! a screen reader tells of it beside its caption, sets the Tab order and puts the focus in Text1.
void BuildForm1Layout(Form1 &form);
