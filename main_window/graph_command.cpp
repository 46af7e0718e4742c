/*
 * Handles the click on Command2: checks and reads the inputs, computes the samples and two peaks
 * into RectifierState, then clears the old plot and draws the new one. It reads the form again on
 * every click, so edited fields take effect.
 */
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "main_window/circuit_inputs.h"
#include "main_window/field_check.h"
#include "main_window/form1.h"
#include "model/checked_arithmetic.h"
#include "model/number_text.h"
#include "model/peaks_and_averages.h"
#include "model/rectifier_state.h"
#include "model/waveforms.h"
#include "waveform_window/form2.h"
#include "waveform_window/plot_waveforms.h"

void Form1::ShowWaveforms() {
    using namespace Module1;
    for (forms::TextBox *Form1::*field :
         {&Form1::Text1, &Form1::Text2, &Form1::Text3, &Form1::Text4, &Form1::Text5, &Form1::Text7})
        if (!FieldPasses(*this, field))
            return;

    RectifierRecord &state = RectifierState;
    ReadCircuitInputs(*this);
    state.Np = ToInt16(ReadNumberText(Text7->Text()));
    state.Omega = Mul(state.f, TwoPi);
    WarnIfTimeConstantTooShort();

    // One element more than N: 10000 gives 10001. At the largest 32-bit N the addition raises
    // Overflow instead of wrapping to a negative size.
    state.Id.Reallocate(AddInt32(state.N, 1));
    state.Vo.Reallocate(AddInt32(state.N, 1));
    ComputeWaveforms();
    FindPeakDiodeCurrent();
    FindMaxLoadVoltage();

    Form2 &plot = Form2Instance();
    plot.Picture1->SetPicture(plot.Picture2->Picture()); // an empty picture: wipes the plot
    PlotWaveforms();
}
