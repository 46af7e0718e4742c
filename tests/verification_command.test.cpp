/*
 * Drives the form's Calcola button from typed texts to the four result captions, and checks the
 * messages and the stored state on the way. A click first checks the fields, then reads them into
 * RectifierState, may warn about RC, and finally computes and shows the results. A failed check or
 * a fault ends that sequence, so the tests tell how far it got by which captions, messages and
 * record fields have changed.
 */
#include "form1_fixture.h"

#include "forms/command_button.h"
#include "forms/label.h"

#include <QApplication>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Label43, Label10, Label22, Label13: mean diode current, ripple, peak diode current, VoDC.
using Captions = std::array<std::u16string, 4>;
// The captions before any calculation. Finding them unchanged after a click shows that no result
// was written.
const Captions kInitialCaptions = {u"Label43", u"", u"", u""};

struct VerificationCase {
    const char *name;
    std::vector<Typed> typed;
    QLocale locale;
    // The complete expected list in order, so an extra or missing message fails the case too.
    std::vector<QString> messages;
    Captions captions;
};

class VerificationTest : public Form1Test {
  protected:
    // The order of the labels must match that of Captions, since the comparison is by position.
    Captions ShownCaptions() const {
        return {form->Label43->Caption(), form->Label10->Caption(), form->Label22->Caption(),
                form->Label13->Caption()};
    }
    void ClickCalcola() { QTest::mouseClick(form->Command1, Qt::LeftButton); }
};

// The warning depends on RC being strictly below 1/f. With the initial texts 10 times 1e-6 lands
// just under 1e-5, so RC falls just short of 0.02 and warns; 2000 uF with 10 ohm gives exactly
// 0.02 and does not. At f = -50 the limit is -0.02, which a positive RC exceeds.
TEST_F(VerificationTest, ShowsTheResultsOrTheMessageWhereTheRequestEnds) {
    const VerificationCase kCases[] = {
        {"initial texts: RC warning, then the results",
         {},
         kEnglish,
         {kRcWarning},
         {u"4.29E+00", u"3.03E+03", u"2.60E+01", u"8.58E+00"}},
        {"initial texts under Italian settings",
         {},
         kItalian,
         {kRcWarning},
         {u"4,29E+00", u"3,03E+03", u"2,60E+01", u"8,58E+00"}},
        {"2000 uF with 10 ohm: RC equals 1/f exactly, no warning, the same voltages",
         {{&Form1::Text3, "2000"}, {&Form1::Text4, "10"}},
         kEnglish,
         {},
         {u"8.59E+02", u"3.03E+03", u"5.20E+03", u"8.58E+00"}},
        {"11 uF: RC above 1/f, no warning; the mean current is VoDC/R",
         {{&Form1::Text3, "11"}},
         kEnglish,
         {},
         {u"4.34E+00", u"2.83E+03", u"2.77E+01", u"8.67E+00"}},
        {"Text3 empty: only its message",
         {{&Form1::Text3, ""}},
         kEnglish,
         {QStringLiteral("Hai dimenticato di scrivere il valore della capacità")},
         kInitialCaptions},
        {"Text3 empty and Text5 bad: only Text3 is reported",
         {{&Form1::Text3, ""}, {&Form1::Text5, "1O"}},
         kEnglish,
         {QStringLiteral("Hai dimenticato di scrivere il valore della capacità")},
         kInitialCaptions},
        {"Text2 empty and Text4 bad: only Text2 is reported",
         {{&Form1::Text2, ""}, {&Form1::Text4, "2k"}},
         kEnglish,
         {QStringLiteral("Hai dimenticato di scrivere il valore della frequenza")},
         kInitialCaptions},
        {"Text5 at 0.5 rounds to 0: division fault before the RC test",
         {{&Form1::Text5, "0.5"}},
         kEnglish,
         {Fault("divisione per zero")},
         kInitialCaptions},
        {"Text5 at -0.5 rounds to 0 as well",
         {{&Form1::Text5, "-0.5"}},
         kEnglish,
         {Fault("divisione per zero")},
         kInitialCaptions},
        {"Text2 at 0: division fault, no warning",
         {{&Form1::Text2, "0"}},
         kEnglish,
         {Fault("divisione per zero")},
         kInitialCaptions},
        {"Text4 at 0: the warning, then the model's fault",
         {{&Form1::Text4, "0"}},
         kEnglish,
         {kRcWarning, Fault("divisione per zero")},
         kInitialCaptions},
        {"Text5 at -1: the warning, then all four results zero",
         {{&Form1::Text5, "-1"}},
         kEnglish,
         {kRcWarning},
         {u"0.00E+00", u"0.00E+00", u"0.00E+00", u"0.00E+00"}},
        {"Text2 at -50 with Text5 at -1: f times a zero sum is a zero without a sign",
         {{&Form1::Text2, "-50"}, {&Form1::Text5, "-1"}},
         kEnglish,
         {},
         {u"0.00E+00", u"0.00E+00", u"0.00E+00", u"0.00E+00"}},
        {"Text5 beyond 32 bits: overflow at N",
         {{&Form1::Text5, "3E9"}},
         kEnglish,
         {Fault("overflow")},
         kInitialCaptions},
        {"Text1 beyond the range of a double: overflow at its reading",
         {{&Form1::Text1, "1E999"}},
         kEnglish,
         {Fault("overflow")},
         kInitialCaptions},
    };
    for (const VerificationCase &c : kCases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        // Set before typing and clicking so that the captions are formatted under it. The default
        // locale is global to the process, hence each case sets its own.
        QLocale::setDefault(c.locale);
        Type(c.typed);
        ClickCalcola();
        EXPECT_EQ(MessageTexts(), c.messages);
        EXPECT_EQ(ShownCaptions(), c.captions);
    }
}

TEST_F(VerificationTest, StoresTheReadingsWithCInFaradsAndNRoundedHalvesToEven) {
    const struct {
        const char *text;
        std::int32_t n;
    } kRoundings[] = {{"1.5", 2}, {"2.5", 2}, {"3.5", 4}, {"10000", 10000}};
    for (const auto &rounding : kRoundings) {
        SCOPED_TRACE(rounding.text);
        Retype(form->Text5, QString::fromLatin1(rounding.text));
        ClickCalcola();
        const Module1::RectifierRecord &state = Module1::RectifierState;
        EXPECT_EQ(state.N, rounding.n);
        EXPECT_EQ(state.Vp, 10.0);
        EXPECT_EQ(state.f, 50.0);
        EXPECT_EQ(state.C, 9.999999999999999e-06); // 10 times 1e-6, not 10 / 1e6
        // The comparisons here are exact, so the order of the arithmetic matters, not just its
        // mathematical value.
        EXPECT_EQ(state.R, 2000.0);
        // One over N times f; for N = 2 this is 1 / 100 = 0.01. An N of 0 makes the divisor zero,
        // which is the division fault seen in the other tests.
        EXPECT_EQ(state.SampleWeight, 1.0 / (rounding.n * 50.0));
        // The factor is 2 pi cut to fourteen decimals. A fuller constant would change the last
        // bits and fail this check.
        EXPECT_EQ(state.Omega, 50.0 * 6.28318530717958);
        ASSERT_TRUE(state.Vo.allocated());
        // The arrays run from 0 to N + 1, one element past the last sample: for N = 2 the upper
        // bound is 3.
        EXPECT_EQ(state.Vo.upper(), rounding.n + 1);
    }
}

// 0.4 rounds to N = 0, so the sample weight divides by zero. Vp and R are already stored by then,
// while Omega and the arrays come later and stay untouched. Nothing is rolled back.
TEST_F(VerificationTest, AFaultKeepsWhatWasStoredBeforeIt) {
    Retype(form->Text1, QStringLiteral("12"));
    Retype(form->Text5, QStringLiteral("0.4"));
    ClickCalcola();
    const Module1::RectifierRecord &state = Module1::RectifierState;
    EXPECT_EQ(state.Vp, 12.0);
    EXPECT_EQ(state.R, 2000.0);
    EXPECT_EQ(state.N, 0);
    EXPECT_EQ(state.SampleWeight, 0.0); // the faulting step stores nothing
    EXPECT_EQ(state.Omega, 0.0);
    EXPECT_FALSE(state.Vo.allocated());

    // Drops the division fault of the first click, so that the count below covers the second click
    // alone.
    messages.clear();
    // 3E9 exceeds 2147483647, the largest 32-bit value, so N keeps the 0 from the first click.
    Retype(form->Text5, QStringLiteral("3E9"));
    ClickCalcola();
    EXPECT_EQ(state.N, 0); // the rounding faulted; R before it is stored
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, Fault("overflow"));
}

// Vp remains 0 although Text1 holds a valid number: the fields are checked before the first is
// read, so one bad field leaves the readings untouched.
TEST_F(VerificationTest, AFailedFieldCheckReadsNothing) {
    Retype(form->Text3, QString());
    ClickCalcola();
    EXPECT_EQ(Module1::RectifierState.Vp, 0.0);
    EXPECT_EQ(Module1::RectifierState.f, 0.0);
    EXPECT_EQ(Module1::RectifierState.ValidationFailed, 1);
    EXPECT_EQ(form->Text3->Text(), u"");
}

TEST_F(VerificationTest, SpaceOnTheFocusedButtonRunsItAndTwoRunsAgree) {
    form->Command1->setFocus();
    QTest::keyClick(form->Command1, Qt::Key_Space);
    ASSERT_EQ(MessageTexts(), std::vector<QString>{kRcWarning});
    const Captions first = ShownCaptions();
    ClickCalcola();
    EXPECT_EQ(ShownCaptions(), first);
    // Two clicks that wrote nothing would also agree, so one known result is checked as well.
    EXPECT_EQ(first[0], u"4.29E+00");
}

TEST_F(VerificationTest, TooLongATextIsAFaultWithoutTheFieldsMessage) {
    // All digits, so only the length can be at fault: 32767 is one more than the longest text the
    // field check accepts.
    form->Text4->SetText(std::u16string(32767, u'1'));
    ClickCalcola();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{Fault("overflow")});
    EXPECT_EQ(ShownCaptions(), kInitialCaptions);
}

} // namespace
