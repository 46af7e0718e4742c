/*
 * Moves the verification texts into the shared RectifierState, then compares the stored R·C with
 * one period. The read must come before the warning, which takes its values from the state and not
 * from the form.
 */
#include "main_window/circuit_inputs.h"

#include "forms/message_box.h"
#include "forms/text_box.h"
#include "main_window/form1.h"
#include "model/checked_arithmetic.h"
#include "model/number_text.h"
#include "model/rectifier_state.h"

void ReadCircuitInputs(const Form1 &form) {
    using namespace Module1;
    RectifierRecord &state = RectifierState;
    state.Vp = ReadNumberText(form.Text1->Text());
    state.f = ReadNumberText(form.Text2->Text());
    // µF to F as a product: 10 gives 9.999999999999999e-06, not 1e-05, and the RC test shows it.
    state.C = Mul(ReadNumberText(form.Text3->Text()), 1e-6);
    state.R = ReadNumberText(form.Text4->Text());
    state.N = ToInt32(ReadNumberText(form.Text5->Text()));
}

void WarnIfTimeConstantTooShort() {
    using namespace Module1;
    const double timeConstant = Mul(RectifierState.R, RectifierState.C);
    // An f of 0 raises the division-by-zero fault here. With f 50 and R 2000, 5 µF gives about
    // 0.01 s against a period of 0.02 s and warns; 100 µF gives about 0.2 s and does not.
    const double period = Div(1.0, RectifierState.f);
    if (period > timeConstant)
        forms::ShowMessage(u"Costante di tempo RC troppo piccola, aumenta C!");
}
