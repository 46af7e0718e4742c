#pragma once

#include "forms/form.h"

#include <cstdint>

class QCloseEvent;

namespace forms {
class Label;
class LineControl;
class PictureBox;
} // namespace forms

//! The waveform window: the plot area with its legend and hint. There is one at a time, reached
//! through Form2Instance(); closing it discards it with its drawing.
class Form2 : public forms::Form {
  public:
    Form2();
    ~Form2() override;

    forms::PictureBox *Picture1 = nullptr; // the plot area
    forms::PictureBox *Picture2 = nullptr; // hidden, without a picture: assigning it wipes a plot
    forms::Label *Label1 = nullptr;
    forms::Label *Label2 = nullptr;
    forms::Label *Label3 = nullptr;
    forms::LineControl *Line1 = nullptr;
    forms::LineControl *Line2 = nullptr;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    //! MouseMove of Picture1: the time and the diode current or load voltage that the pointer's
    //! place stands for, in Picture1's tooltip.
    void ShowReadout(std::int16_t button, std::int16_t shift, float X, float Y);
};

//! The one waveform window, brought into being hidden and in its initial state when it does not
//! exist yet or the user has closed it.
Form2 &Form2Instance();
