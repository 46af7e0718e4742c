/*
 * Handles the click on Command1: all five checks come before the first read, the model functions
 * then pass their results along through RectifierState, and the captions are written last. A fault
 * during the computation therefore leaves the earlier results on display.
 */
#include "forms/decimal_separator.h"
#include "forms/label.h"
#include "main_window/circuit_inputs.h"
#include "main_window/field_check.h"
#include "main_window/form1.h"
#include "model/checked_arithmetic.h"
#include "model/conduction_boundaries.h"
#include "model/number_text.h"
#include "model/peaks_and_averages.h"
#include "model/rectifier_state.h"
#include "model/waveforms.h"

#include <string>

void Form1::RunVerification() {
    using namespace Module1;
    for (forms::TextBox *Form1::*field :
         {&Form1::Text1, &Form1::Text2, &Form1::Text3, &Form1::Text4, &Form1::Text5})
        if (!FieldPasses(*this, field))
            return;

    RectifierRecord &state = RectifierState;
    ReadCircuitInputs(*this);
    // With N 10000 and f 50 this is 1 / 500000 = 2e-06 s. An N or f of 0 raises division by zero
    // here, before the time-constant warning can appear.
    state.SampleWeight = Div(1.0, Mul(static_cast<double>(state.N), state.f));
    state.Omega = Mul(state.f, TwoPi);
    WarnIfTimeConstantTooShort();

    FindCutOffTime();
    FindTurnOnTime();
    ComputeWaveforms();
    FindPeakDiodeCurrent();
    FindMinLoadVoltage();
    FindMaxLoadVoltage();
    AverageLoadVoltage();
    AverageDiodeCurrent();

    const std::u16string separator = forms::DecimalSeparator();
    Label43->SetCaption(FormatScientific(Mul(state.IDCdiodi, 1000.0), separator));
    // Volts become millivolts to match the unit label: 13.8 less 10.2 shows as 3.60E+03, with the
    // regional separator.
    Label10->SetCaption(FormatScientific(Mul(Sub(state.Vomax, state.Vomin), 1000.0), separator));
    Label22->SetCaption(FormatScientific(Mul(state.IdPicco, 1000.0), separator));
    Label13->SetCaption(FormatScientific(state.VoDC, separator));
}
