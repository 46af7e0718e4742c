#include "forms/decimal_separator.h"
#include "forms/picture_box.h"
#include "model/checked_arithmetic.h"
#include "model/number_text.h"
#include "model/peaks_and_averages.h"
#include "model/rectifier_state.h"
#include "waveform_window/form2.h"

#include <string>
#include <string_view>

namespace {

// The width of the plot area stands for Np half-periods of 1 000 000 / (2 f) microseconds each.
// Halving last is exact, so the time faults at the same inputs as a whole period per strip would.
double TimeAt(float X) {
    using namespace Module1;
    return Div(Div(Mul(Mul(Div(X, 100.0), RectifierState.Np), 1000000.0), RectifierState.f), 2.0);
}

std::u16string Readout(double time, std::u16string_view quantity, double value,
                       std::u16string_view unit) {
    const std::u16string separator = forms::DecimalSeparator();
    return u"t= " + Module1::FormatFixed2(time, separator) + u"usec" + u" ; " +
           std::u16string(quantity) + Module1::FormatFixed2(value, separator) +
           std::u16string(unit);
}

} // namespace

// The upper half reads the diode current on the scale of its peak, the lower half from the
// voltage zero line up the load voltage on the scale of its largest value: the inverse of the
// plot's heights. Both read the live state, refreshing the peak they scale by.
void Form2::ShowReadout(std::int16_t, std::int16_t, float X, float Y) {
    using namespace Module1;
    auto &s = RectifierState;
    Picture1->Scale(0, 100, 100, 0);
    if (Y >= 50.0f) {
        const double time = TimeAt(X);
        FindPeakDiodeCurrent();
        const double current = Div(Mul(Mul(Sub(Y, 50.0), 1000.0), s.IdPicco), 48.0);
        Picture1->SetToolTipText(Readout(time, u"id(t) = ", current, u"mA"));
    }
    if (!(Y < 0.1f) && !(Y >= 50.0f)) {
        const double time = TimeAt(X);
        FindMaxLoadVoltage();
        const double voltage = Div(Mul(Sub(Y, 0.1), s.Vomax), 48.0);
        Picture1->SetToolTipText(Readout(time, u"Vc(t) = ", voltage, u"V"));
    }
}
