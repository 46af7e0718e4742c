#pragma once

#include "forms/form.h"

namespace forms {
class CommandButton;
class Label;
class PictureBox;
class TextBox;
} // namespace forms

//! The main window: the design panel and the verification panel beside the drawing of the two
//! circuits. Its controls are reached by their names; the three buttons start the commands.
class Form1 : public forms::Form {
  public:
    Form1();

    forms::TextBox *Text1 = nullptr;
    forms::TextBox *Text2 = nullptr;
    forms::TextBox *Text3 = nullptr;
    forms::TextBox *Text4 = nullptr;
    forms::TextBox *Text5 = nullptr;
    forms::TextBox *Text6 = nullptr;
    forms::TextBox *Text7 = nullptr;
    forms::TextBox *Text8 = nullptr;
    forms::TextBox *Text9 = nullptr;
    forms::TextBox *Text10 = nullptr;

    forms::CommandButton *Command1 = nullptr;
    forms::CommandButton *Command2 = nullptr;
    forms::CommandButton *Command3 = nullptr;

    forms::PictureBox *Picture1 = nullptr;

    forms::Label *Label1 = nullptr;
    forms::Label *Label2 = nullptr;
    forms::Label *Label3 = nullptr;
    forms::Label *Label4 = nullptr;
    forms::Label *Label5 = nullptr;
    forms::Label *Label6 = nullptr;
    forms::Label *Label7 = nullptr;
    forms::Label *Label8 = nullptr;
    forms::Label *Label9 = nullptr;
    forms::Label *Label10 = nullptr;
    forms::Label *Label11 = nullptr;
    forms::Label *Label12 = nullptr;
    forms::Label *Label13 = nullptr;
    forms::Label *Label14 = nullptr;
    forms::Label *Label15 = nullptr;
    forms::Label *Label16 = nullptr;
    forms::Label *Label17 = nullptr;
    forms::Label *Label18 = nullptr;
    forms::Label *Label19 = nullptr;
    forms::Label *Label20 = nullptr;
    forms::Label *Label21 = nullptr;
    forms::Label *Label22 = nullptr;
    forms::Label *Label23 = nullptr;
    forms::Label *Label24 = nullptr;
    forms::Label *Label25 = nullptr;
    forms::Label *Label26 = nullptr;
    forms::Label *Label27 = nullptr;
    forms::Label *Label28 = nullptr;
    forms::Label *Label29 = nullptr;
    forms::Label *Label30 = nullptr;
    forms::Label *Label31 = nullptr;
    forms::Label *Label32 = nullptr;
    forms::Label *Label33 = nullptr;
    forms::Label *Label34 = nullptr;
    forms::Label *Label35 = nullptr;
    forms::Label *Label36 = nullptr;
    forms::Label *Label37 = nullptr;
    forms::Label *Label38 = nullptr;
    forms::Label *Label39 = nullptr;
    forms::Label *Label40 = nullptr;
    forms::Label *Label41 = nullptr;
    forms::Label *Label42 = nullptr;
    forms::Label *Label43 = nullptr;
    forms::Label *Label44 = nullptr;
    forms::Label *Label45 = nullptr;

  private:
    //! Click of Command1: checks and reads the five inputs, simulates, shows four results.
    void RunVerification();
    //! Click of Command2: the waveform plot.
    void ShowWaveforms();
    //! Click of Command3: R, Vp and C from the wanted output, copied into the verification.
    void RunDesign();
};
