#include "form2_fixture.h"

#include "model/rectifier_state.h"

#include <QMouseEvent>
#include <QToolTip>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

class ReadoutTest : public Form2Test {
  protected:
    void SetUp() override {
        Form2Test::SetUp();
        ClickGrafico(); // the initial texts: Np 4, f 50, N 10000
        messages.clear();
    }

    //! Moves the mouse over the plot area to the place that stands for user (X, Y).
    static void MoveTo(float X, float Y, Qt::MouseButtons buttons = Qt::NoButton,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        forms::PictureBox &plot = *OpenForm2().Picture1;
        const QPointF at(double(X) * (plot.width() - 1) / 100,
                         (100 - double(Y)) * (plot.height() - 1) / 100);
        QMouseEvent move(QEvent::MouseMove, at, plot.mapToGlobal(at), Qt::NoButton, buttons,
                         modifiers);
        QApplication::sendEvent(&plot, &move);
    }

    static QString ToolTip() { return OpenForm2().Picture1->toolTip(); }

    // Samples set by hand: the peaks that the read-out finds are then known exactly.
    static void SetSamples(double peakCurrent, double peakVoltage) {
        auto &s = Module1::RectifierState;
        s.N = 2;
        s.Id.Reallocate(3);
        s.Vo.Reallocate(3);
        s.Id[1] = peakCurrent;
        s.Vo[0] = peakVoltage;
    }
};

struct Move {
    const char *name;
    float X, Y;
    QString tooltip;
};

TEST_F(ReadoutTest, ReadsTimeAndCurrentAboveTheMiddleAndVoltageBelowIt) {
    EXPECT_EQ(ToolTip(), QString()); // a fresh window has none
    SetSamples(0.024, 10);
    const Move moves[] = {
        {"current, worked example", 25, 74, "t= 10000.00usec ; id(t) = 12.00mA"},
        {"voltage, worked example", 25, 24.1f, "t= 10000.00usec ; Vc(t) = 5.00V"},
        {"Y 50 is current", 25, 50, "t= 10000.00usec ; id(t) = 0.00mA"},
        {"the single below 50 is voltage", 25, std::nextafter(50.0f, 0.0f),
         "t= 10000.00usec ; Vc(t) = 10.40V"},
        {"the single 0.1 is the voltage zero, not negative", 25, 0.1f,
         "t= 10000.00usec ; Vc(t) = 0.00V"},
        {"top edge", 0, 100, "t= 0.00usec ; id(t) = 25.00mA"},
        {"right edge, no thousands separator", 100, 60, "t= 40000.00usec ; id(t) = 5.00mA"},
    };
    for (const auto &move : moves) {
        SCOPED_TRACE(move.name);
        MoveTo(move.X, move.Y);
        EXPECT_EQ(ToolTip(), move.tooltip);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReadoutTest, ItalianSettingsWriteADecimalComma) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    SetSamples(0.024, 10);
    MoveTo(25, 74);
    EXPECT_EQ(ToolTip(), QStringLiteral("t= 10000,00usec ; id(t) = 12,00mA"));
}

TEST_F(ReadoutTest, TheTipShowsWhereThePointerIs) {
    MoveTo(25, 74);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), ToolTip());
}

TEST_F(ReadoutTest, BelowTheVoltageZeroLineNothingChangesEvenWithAZeroFrequency) {
    MoveTo(50, 10);
    const QString before = ToolTip();
    Module1::RectifierState.f = 0;
    for (float Y : {std::nextafter(0.1f, 0.0f), 0.0f, -7.0f}) {
        SCOPED_TRACE(Y);
        MoveTo(50, Y);
        EXPECT_EQ(ToolTip(), before);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReadoutTest, ButtonAndShiftStatesChangeNothing) {
    MoveTo(30, 70);
    const QString plain = ToolTip();
    MoveTo(40, 70);
    MoveTo(30, 70, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(ToolTip(), plain);
}

TEST_F(ReadoutTest, PeaksComeFromTheLiveSamplesOnEveryMove) {
    MoveTo(0, 100);
    // 50 units above the current's zero line stand for 50/48 of the peak, 25.99992 mA.
    EXPECT_EQ(ToolTip(), QStringLiteral("t= 0.00usec ; id(t) = 27.08mA"));
    SetSamples(0.048, 5);
    MoveTo(0, 100);
    EXPECT_EQ(ToolTip(), QStringLiteral("t= 0.00usec ; id(t) = 50.00mA"));
    MoveTo(0, 48.1f);
    EXPECT_EQ(ToolTip(), QStringLiteral("t= 0.00usec ; Vc(t) = 5.00V"));
}

TEST_F(ReadoutTest, TimeFollowsNpAndTheFrequencyOfTheState) {
    auto &s = Module1::RectifierState;
    s.Np = 0;
    MoveTo(100, 60);
    EXPECT_TRUE(ToolTip().startsWith("t= 0.00usec ; "));
    s.Np = 4;
    s.f = -50;
    MoveTo(100, 60);
    EXPECT_TRUE(ToolTip().startsWith("t= -40000.00usec ; ")) << ToolTip().toStdString();
}

TEST_F(ReadoutTest, AllZeroSamplesReadZeroWithoutFault) {
    Retype(form->Text1, "0");
    ClickGrafico(); // ends at the plot's division by the zero peak
    messages.clear();
    MoveTo(50, 90);
    EXPECT_EQ(ToolTip(), QStringLiteral("t= 20000.00usec ; id(t) = 0.00mA"));
    MoveTo(50, 30);
    EXPECT_EQ(ToolTip(), QStringLiteral("t= 20000.00usec ; Vc(t) = 0.00V"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReadoutTest, LaterRequestsChangeWhatTheReadoutUses) {
    // A design at 100 Hz: every time halves, the samples read as before.
    MoveTo(100, 74);
    const QString current = ToolTip().section(" ; ", 1);
    Retype(form->Text8, "100");
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    MoveTo(100, 74);
    EXPECT_EQ(ToolTip(), "t= 20000.00usec ; " + current);

    // A verification at 25 Hz: its frequency and its samples, the graph's Np.
    Retype(form->Text2, "25");
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    MoveTo(100, 74);
    EXPECT_TRUE(ToolTip().startsWith("t= 80000.00usec ; ")) << ToolTip().toStdString();
    EXPECT_FALSE(ToolTip().endsWith(current));
}

TEST_F(ReadoutTest, FaultsEndTheMoveSilentlyAndKeepTheTip) {
    MoveTo(50, 80);
    const QString before = ToolTip();
    struct Case {
        const char *name;
        std::vector<Typed> typed;
        forms::CommandButton *Form1::*button;
    } const cases[] = {
        // The design stores f 0, then divides by it and ends: every time is then 0/0 or x/0.
        {"zero frequency", {{&Form1::Text8, "0"}}, &Form1::Command3},
        // N 20000 is stored, then R 0 ends the verification before the arrays grow.
        {"N beyond the arrays", {{&Form1::Text5, "20000"}, {&Form1::Text4, "0"}}, &Form1::Command1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Type(c.typed);
        QTest::mouseClick((*form).*c.button, Qt::LeftButton);
        messages.clear();
        for (float Y : {80.0f, 20.0f}) {
            MoveTo(50, Y);
            EXPECT_EQ(ToolTip(), before);
        }
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(ReadoutTest, TimesBeyondTheDoubleRangeFaultEvenWhenTheirHalfWouldFit) {
    MoveTo(50, 80);
    const QString before = ToolTip();
    auto &s = Module1::RectifierState;
    // At X 100 a whole period per strip would give 1.5 times the largest double.
    for (double f : {4e6 / (1.5 * std::numeric_limits<double>::max()), 1e-303}) {
        SCOPED_TRACE(f);
        s.f = f;
        MoveTo(100, 80);
        EXPECT_EQ(ToolTip(), before);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReadoutTest, ThePointerOnTheFirstPulsesEdgeReadsTheTurnOnInstant) {
    const auto &s = Module1::RectifierState;
    ASSERT_GT(s.TurnOnTime, 0.0);
    std::int32_t first = 0; // the first sample at which the diodes conduct after a pause
    while (first < s.N && s.Id[first] != 0)
        ++first;
    while (first < s.N && s.Id[first] == 0)
        ++first;
    ASSERT_LT(first, s.N);
    MoveTo(25.0f * float(first) / float(s.N), 74);
    const double microseconds = ToolTip().section(' ', 1, 1).chopped(4).toDouble();
    EXPECT_NEAR(microseconds, s.TurnOnTime * 1e6, 2.0) << ToolTip().toStdString();
}

} // namespace
