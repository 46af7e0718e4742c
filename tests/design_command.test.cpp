/*
 * Clicks the design button, Command3, and compares the result labels, the copies in the
 * verification inputs, the messages and RectifierState with fixed expected values. The request
 * computes R, Vp and C from Text6, Text8, Text9 and Text10, shows them in the locale's notation
 * and copies them, with the frequency, into the inputs that Command1 reads, there with a decimal
 * point. A bad field or a fault ends the request before labels or inputs change. Tests that run
 * several requests call StartAfresh in between, so that no state or text carries over.
 */
#include "form1_fixture.h"

#include "forms/command_button.h"
#include "forms/label.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <array>
#include <string>
#include <vector>

namespace {

const QColor kBlueText(0, 0, 255);
// Label29 (R), Label35 (Vp), Label31 (C).
using Results = std::array<std::u16string, 3>;
// Text1 (Vp), Text4 (R), Text3 (C), Text2 (f).
using Copies = std::array<std::u16string, 4>;

const Results kEmptyResults = {u"", u"", u""};
// The texts of a new Form1 in the order of Copies. A request that stops early must leave them as
// they are, so finding them again proves that nothing was copied.
const Copies kInitialInputs = {u"10", u"2000", u"10", u"50"};

class DesignTest : public Form1Test {
  protected:
    Results ShownResults() const {
        return {form->Label29->Caption(), form->Label35->Caption(), form->Label31->Caption()};
    }
    Copies VerificationInputs() const {
        return {form->Text1->Text(), form->Text4->Text(), form->Text3->Text(), form->Text2->Text()};
    }
    void ClickCalcola() { QTest::mouseClick(form->Command3, Qt::LeftButton); }
};

// One design request: what is typed over the initial texts, the locale it runs under, and what
// must come out. An empty `messages` means that no box may open.
struct DesignCase {
    const char *name;
    // The boxes are named by member pointer because StartAfresh builds a new form for each case; a
    // plain pointer to a box would be left dangling.
    std::vector<Typed> typed;
    QLocale locale;
    std::vector<QString> messages;
    Results results;
    Copies copies;
};

TEST_F(DesignTest, ShowsTheDesignAndCopiesItOrStopsWhereTheRequestEnds) {
    // The figures for the initial texts: IoDC = 500 / 1000 = 0.5, Ripple = 3600 / 1000 = 3.6, R =
    // 12 / 0.5 = 24, Vp = 12 + 3.6 / 2 = 13.8, and C = 13.8 / (2 * 50 * 24 * 3.6) * 1E6 = 1597.2,
    // shown as 1.60E+03. With Text6 at -1.8, Vp is 0 and R is -3.6, so C is zero over a negative
    // number, a negative zero in floating point, whose sign must not show.
    const DesignCase kCases[] = {
        {"initial texts",
         {},
         kEnglish,
         {},
         {u"2.40E+01", u"1.38E+01", u"1.60E+03"},
         {u"1.38E+01", u"2.40E+01", u"1.60E+03", u"5.00E+01"}},
        {"initial texts under Italian settings: the copies get a point",
         {},
         kItalian,
         {},
         {u"2,40E+01", u"1,38E+01", u"1,60E+03"},
         {u"1.38E+01", u"2.40E+01", u"1.60E+03", u"5.00E+01"}},
        {"a negative exponent stays",
         {{&Form1::Text6, "1"}, {&Form1::Text9, "5000"}, {&Form1::Text10, "100"}},
         kEnglish,
         {},
         {u"2.00E-01", u"1.05E+00", u"5.25E+05"},
         {u"1.05E+00", u"2.00E-01", u"5.25E+05", u"5.00E+01"}},
        {"negative VoDC: the copy's separator is mended after the minus sign",
         {{&Form1::Text6, "-12"}},
         kEnglish,
         {},
         {u"-2.40E+01", u"-1.02E+01", u"1.18E+03"},
         {u"-1.02E+01", u"-2.40E+01", u"1.18E+03", u"5.00E+01"}},
        {"negative VoDC under Italian settings",
         {{&Form1::Text6, "-12"}},
         kItalian,
         {},
         {u"-2,40E+01", u"-1,02E+01", u"1,18E+03"},
         {u"-1.02E+01", u"-2.40E+01", u"1.18E+03", u"5.00E+01"}},
        {"Text6 at -1.8: Vp is 0, and so is C, without a sign",
         {{&Form1::Text6, "-1.8"}},
         kEnglish,
         {},
         {u"-3.60E+00", u"0.00E+00", u"0.00E+00"},
         {u"0.00E+00", u"-3.60E+00", u"0.00E+00", u"5.00E+01"}},
        {"Text8 empty: only the design frequency's message",
         {{&Form1::Text8, ""}},
         kEnglish,
         {QStringLiteral("Hai dimenticato di scrivere la frequenza")},
         kEmptyResults,
         kInitialInputs},
        {"Text9 at 0: division fault at R",
         {{&Form1::Text9, "0"}},
         kEnglish,
         {Fault("divisione per zero")},
         kEmptyResults,
         kInitialInputs},
        {"Text10 at 0: division fault at C",
         {{&Form1::Text10, "0"}},
         kEnglish,
         {Fault("divisione per zero")},
         kEmptyResults,
         kInitialInputs},
        {"Text8 at 0: division fault at C",
         {{&Form1::Text8, "0"}},
         kEnglish,
         {Fault("divisione per zero")},
         kEmptyResults,
         kInitialInputs},
        {"Text6 at 0: R is 0, division fault at C",
         {{&Form1::Text6, "0"}},
         kEnglish,
         {Fault("divisione per zero")},
         kEmptyResults,
         kInitialInputs},
        {"Text6 and Text10 at 0: 0/0 at C",
         {{&Form1::Text6, "0"}, {&Form1::Text10, "0"}},
         kEnglish,
         {Fault("operazione non valida")},
         kEmptyResults,
         kInitialInputs},
    };
    for (const DesignCase &c : kCases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        // Must follow StartAfresh, which sets the default locale back to English.
        QLocale::setDefault(c.locale);
        Type(c.typed);
        ClickCalcola();
        EXPECT_EQ(MessageTexts(), c.messages);
        EXPECT_EQ(ShownResults(), c.results);
        EXPECT_EQ(VerificationInputs(), c.copies);
    }
}

TEST_F(DesignTest, StoresTheDesignAndLeavesTheVerificationAlone) {
    ClickCalcola();
    const Module1::RectifierRecord &state = Module1::RectifierState;
    EXPECT_EQ(state.VoDC, 12.0);
    EXPECT_EQ(state.f, 50.0);
    EXPECT_EQ(state.IoDC, 0.5);
    EXPECT_EQ(state.Ripple, 3.6);
    EXPECT_EQ(state.Vp, 13.8);
    EXPECT_EQ(state.R, 24.0);
    EXPECT_EQ(state.C, 1597.2222222222224); // µF
    // FormattedValue keeps the last text formatted; here it is the frequency's copy, 50 as
    // 5.00E+01.
    EXPECT_EQ(state.FormattedValue, u"5.00E+01");
    // From here on, fields, inputs and a label that the design must not touch: they still hold
    // what a new state and a new form start with.
    EXPECT_EQ(state.N, 0);
    EXPECT_EQ(state.Omega, 0.0);
    EXPECT_FALSE(state.Vo.allocated());
    EXPECT_EQ(form->Text5->Text(), u"10000");
    EXPECT_EQ(form->Text7->Text(), u"4");
    EXPECT_EQ(form->Label43->Caption(), u"Label43");
}

TEST_F(DesignTest, AFaultKeepsWhatWasStoredBeforeIt) {
    Retype(form->Text8, QStringLiteral("60"));
    Retype(form->Text9, QStringLiteral("0"));
    ClickCalcola();
    const Module1::RectifierRecord &state = Module1::RectifierState;
    EXPECT_EQ(state.f, 60.0);
    EXPECT_EQ(state.Vp, 13.8);
    // f and Vp are stored before R = 12 / 0 raises the fault, so R keeps the zero of the fresh
    // state.
    EXPECT_EQ(state.R, 0.0);

    StartAfresh();
    Retype(form->Text8, QString());
    ClickCalcola();
    EXPECT_EQ(Module1::RectifierState.VoDC, 0.0); // Text6 passed its check, but nothing was read
}

TEST_F(DesignTest, TheCopiesAreBlueForGoodAndOnlyTheyAre) {
    const QColor defaultText = form->Text5->palette().color(QPalette::Text);
    // If the default text colour were this blue already, the checks below would prove nothing.
    ASSERT_NE(defaultText, kBlueText);
    ClickCalcola();
    for (forms::TextBox *box : {form->Text1, form->Text2, form->Text3, form->Text4}) {
        SCOPED_TRACE(box->objectName().toStdString());
        Retype(box, QStringLiteral("888")); // typed later: still blue
        const QImage shown = box->grab().toImage();
        // One pixel of exactly this blue is enough; the smoothed edges of the digits may have
        // mixed colours.
        bool blueInk = false;
        for (int x = 0; x < shown.width() && !blueInk; ++x)
            for (int y = 0; y < shown.height() && !blueInk; ++y)
                blueInk = shown.pixelColor(x, y) == kBlueText;
        EXPECT_TRUE(blueInk);
    }
    EXPECT_EQ(form->Text5->palette().color(QPalette::Text), defaultText);
    EXPECT_EQ(form->Text7->palette().color(QPalette::Text), defaultText);

    QTest::mouseClick(form->Command1, Qt::LeftButton); // a verification sets no colour back
    EXPECT_EQ(form->Text1->palette().color(QPalette::Text), kBlueText);
}

TEST_F(DesignTest, AVerificationRightAfterReadsTheRoundedCopies) {
    for (const QLocale &locale : {kEnglish, kItalian}) {
        SCOPED_TRACE(locale.name().toStdString());
        StartAfresh();
        QLocale::setDefault(locale);
        ClickCalcola();
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        // R·C is 24 * 0.0016 = 0.0384 s against 1/f = 0.02 s, so the time constant warning stays
        // away.
        EXPECT_TRUE(messages.empty()); // the copies pass their checks; R·C is above 1/f
        const Module1::RectifierRecord &state = Module1::RectifierState;
        // The design's own C was 1597.2 µF. The verification reads the copy 1.60E+03 instead and
        // stores it in farads, so C changes both its value and its unit.
        EXPECT_EQ(state.C, 1600 * 1e-6);
        EXPECT_EQ(state.Vp, 13.8);
        EXPECT_EQ(state.R, 24.0);
        EXPECT_EQ(state.f, 50.0);
        EXPECT_NE(form->Label13->Caption(), u"");
    }
}

} // namespace
