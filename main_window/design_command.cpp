#include "forms/decimal_separator.h"
#include "forms/label.h"
#include "forms/text_box.h"
#include "main_window/field_check.h"
#include "main_window/form1.h"
#include "model/checked_arithmetic.h"
#include "model/number_text.h"
#include "model/rectifier_state.h"

#include <QColor>

#include <cstddef>
#include <string>

namespace {

// Writes `value` into a verification input as "0.00E+00" with the point that the field check
// accepts in place of the regional separator, wherever the separator stands (after the minus
// sign of a negative value, too), and turns its text blue for good.
void CopyIntoVerificationInput(forms::TextBox &box, double value, const std::u16string &separator) {
    std::u16string &text = Module1::RectifierState.FormattedValue;
    text = Module1::FormatScientific(value, separator);
    const std::size_t at = text.find(separator);
    text = text.substr(0, at) + u'.' + text.substr(at + separator.size());
    box.SetText(text);
    box.SetForeColor(QColor(0, 0, 255));
}

} // namespace

void Form1::RunDesign() {
    using namespace Module1;
    for (forms::TextBox *Form1::*field :
         {&Form1::Text6, &Form1::Text8, &Form1::Text9, &Form1::Text10})
        if (!FieldPasses(*this, field))
            return;

    RectifierRecord &state = RectifierState;
    state.VoDC = ReadNumberText(Text6->Text());
    state.f = ReadNumberText(Text8->Text());
    state.IoDC = Mul(ReadNumberText(Text9->Text()), 0.001);
    state.Ripple = Mul(ReadNumberText(Text10->Text()), 0.001);
    state.Vp = Add(Div(state.Ripple, 2.0), state.VoDC);
    state.R = Div(state.VoDC, state.IoDC);
    state.C = Mul(Div(state.Vp, Mul(Mul(Add(state.f, state.f), state.Ripple), state.R)), 1000000.0);

    const std::u16string separator = forms::DecimalSeparator();
    Label29->SetCaption(FormatScientific(state.R, separator));
    Label35->SetCaption(FormatScientific(state.Vp, separator));
    Label31->SetCaption(FormatScientific(state.C, separator));

    CopyIntoVerificationInput(*Text1, state.Vp, separator);
    CopyIntoVerificationInput(*Text4, state.R, separator);
    CopyIntoVerificationInput(*Text3, state.C, separator);
    CopyIntoVerificationInput(*Text2, state.f, separator);
}
