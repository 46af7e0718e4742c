/*
 * Clicks Command2, the plot button, and checks the waveform window, the state and the messages it
 * leaves. A request checks its fields, reads them, warns about a small time constant, computes the
 * model, and only then opens or wipes Form2 and draws; the tests place faults along this path and
 * check what was done before each. Form2 has no parent and outlives Form1, so StartAfresh does not
 * remove it and tests that need a new window call CloseForm2. Plots are compared pixel by pixel
 * through the persistent image of Picture1.
 */
#include "form2_fixture.h"
#include "plot_reference.h"

#include "forms/label.h"
#include "model/rectifier_state.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <vector>

namespace {

class GraphTest : public Form2Test {
  protected:
    // Searches the top-level widgets instead of calling OpenForm2, which is only for a window that
    // is already there.
    static bool Form2Exists() {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (dynamic_cast<Form2 *>(window))
                return true;
        return false;
    }
};

TEST_F(GraphTest, InitialTextsWarnThenPlotFourStripsAndLeaveForm1Alone) {
    ClickGrafico();
    // R·C is 2000 * 10 µF = 0.02 s, no more than 1/f = 1/50 s, so the warning comes even at the
    // limit. It does not stop the plot.
    EXPECT_EQ(MessageTexts(), std::vector<QString>{kRcWarning});
    Form2 &plot = OpenForm2();
    EXPECT_TRUE(plot.isVisible());
    EXPECT_EQ(plot.windowTitle(), QStringLiteral("Corrente nel diodo e tensione sul carico"));
    EXPECT_EQ(plot.parentWidget(), nullptr);
    EXPECT_EQ(lines.size(), 27u); // the rulers and zero lines; the curves go onto the pixels
    const QImage &plotted = plot.Picture1->PersistentImage();
    // The reference draws every segment one after the other; the window's image must match it in
    // each pixel.
    EXPECT_TRUE(PlotEverySegmentInTurnAfterTheWipe(plotted.size()).image == plotted);
    EXPECT_EQ(Module1::RectifierState.Np, 4);
    EXPECT_EQ(form->Label43->Caption(), u"Label43");
    EXPECT_EQ(form->Label10->Caption(), u"");
    // A plot request leaves these two at the zero of the fresh state.
    EXPECT_EQ(Module1::RectifierState.VoDC, 0);
    EXPECT_EQ(Module1::RectifierState.SampleWeight, 0);
    // Form1 stays usable beside it.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    EXPECT_EQ(form->Label43->Caption(), u"4.29E+00");
}

TEST_F(GraphTest, FirstBadFieldInOrderIsTheOnlyOneReported) {
    // Each case has one expected message, even where two fields are bad: the first in the order of
    // checking hides the rest.
    struct Case {
        const char *name;
        std::vector<Typed> typed;
        QString message;
    } const cases[] = {
        {"Text1 and Text7 bad",
         {{&Form1::Text1, "1 0"}, {&Form1::Text7, "x"}},
         "Errore di inserimento dati per il valore della tensione di picco del generatore. Puoi "
         "scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma "
         "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
        {"Text5 empty and Text7 bad",
         {{&Form1::Text5, ""}, {&Form1::Text7, "x"}},
         "Hai dimenticato di scrivere il numero dei campioni"},
        {"Text7 empty",
         {{&Form1::Text7, ""}},
         "Hai dimenticato di scrivere il numero dei periodi visualizzati"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        Type(c.typed);
        ClickGrafico();
        EXPECT_EQ(MessageTexts(), std::vector<QString>{c.message});
        EXPECT_FALSE(Form2Exists());
        // Vp is still 0 although Text1 is good in the last two cases, so no value is stored until
        // every field has passed.
        EXPECT_EQ(Module1::RectifierState.Vp, 0);
    }
}

TEST_F(GraphTest, NpRoundsHalvesToEvenInto16Bits) {
    // 2.5 lies between 2 and 3 and goes to the even 2; 3.5 goes to 4. -32768.5 goes to -32768, the
    // lowest 16-bit value, and so just fits, while 32767.5 would go to 32768 and is a fault.
    const std::pair<QString, int> cases[] = {{"2.5", 2}, {"3.5", 4}, {"-32768.5", -32768}};
    for (const auto &[text, Np] : cases) {
        SCOPED_TRACE(text.toStdString());
        Retype(form->Text7, text);
        ClickGrafico();
        EXPECT_EQ(Module1::RectifierState.Np, Np);
    }
}

// A request that ends in a fault, with every message up to and including the fault's own, in
// order.
struct FaultCase {
    const char *name;
    std::vector<Typed> typed;
    std::vector<QString> messages;
    bool drawsRulers; // the window opens, and its rulers stay drawn
};

TEST_F(GraphTest, FaultsEndTheRequestWhereTheyArise) {
    // Listed by how far the request gets. A fault without kRcWarning arises while the numbers are
    // read or at the RC test itself; one after it arises in the allocation, the model or the plot.
    // 2147483647 still fits N, and only N + 1 overflows, hence its warning.
    const FaultCase cases[] = {
        {"Np beyond 16 bits", {{&Form1::Text7, "32767.5"}}, {Fault("overflow")}, false},
        {"N beyond 32 bits", {{&Form1::Text5, "2147483648"}}, {Fault("overflow")}, false},
        {"f 0 at the RC test, before any warning",
         {{&Form1::Text2, "0"}},
         {Fault("divisione per zero")},
         false},
        {"N + 1 beyond 32 bits",
         {{&Form1::Text5, "2147483647"}},
         {kRcWarning, Fault("overflow")},
         false},
        {"N -2: empty index range",
         {{&Form1::Text5, "-2"}},
         {kRcWarning, Fault("indice non compreso nell'intervallo")},
         false},
        {"N 0: the model's first time is 0/0",
         {{&Form1::Text5, "0"}},
         {kRcWarning, Fault("operazione non valida")},
         false},
        {"C 0: the model divides by R C",
         {{&Form1::Text3, "0"}},
         {kRcWarning, Fault("divisione per zero")},
         false},
        {"Vp 0: the plot divides by the zero peak after the rulers",
         {{&Form1::Text1, "0"}},
         {kRcWarning, Fault("operazione non valida")},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // StartAfresh replaces only Form1, so a waveform window left by the case before would be
        // taken for this one's.
        CloseForm2();
        StartAfresh();
        // StartAfresh clears the messages but not the recorded lines.
        lines.clear();
        Type(c.typed);
        ClickGrafico();
        EXPECT_EQ(MessageTexts(), c.messages);
        // 25 lines are the rulers; a complete plot records 27, so the fault comes before the last
        // two.
        EXPECT_EQ(lines.size(), c.drawsRulers ? 25u : 0u);
        // The && matters: OpenForm2 is called only once a window is known to exist.
        EXPECT_EQ(Form2Exists() && OpenForm2().isVisible(), c.drawsRulers);
    }
}

TEST_F(GraphTest, NpFaultComesAfterNIsStored) {
    Retype(form->Text5, "500");
    Retype(form->Text7, "32767.5");
    ClickGrafico();
    // N is stored before Np is converted. 32767.5 rounds to 32768, too large for 16 bits, so Np
    // stays 0 and the arrays are not yet allocated.
    EXPECT_EQ(Module1::RectifierState.N, 500);
    EXPECT_EQ(Module1::RectifierState.Np, 0);
    EXPECT_EQ(Module1::RectifierState.Vo.allocated(), false);
}

TEST_F(GraphTest, FaultBeforeTheWipeLeavesThePreviousPlot) {
    ClickGrafico();
    // A copy, not a reference: it must keep the old pixels if the window draws again.
    const QImage before = OpenForm2().Picture1->PersistentImage();
    // N at 0 makes the model fault on 0/0, after the checks and the warning but before the window
    // is wiped.
    Retype(form->Text5, "0");
    ClickGrafico();
    EXPECT_TRUE(OpenForm2().Picture1->PersistentImage() == before);
}

TEST_F(GraphTest, SecondRequestWipesTheFirstInTheSameWindow) {
    Retype(form->Text7, "1");
    ClickGrafico();
    // The reference comes from a window that has never held another plot, so any pixel left of the
    // four strips will differ from it.
    const QImage onlyOneStrip = OpenForm2().Picture1->PersistentImage();
    CloseForm2();

    Retype(form->Text7, "4");
    ClickGrafico();
    // A QPointer turns null when its window is destroyed, so the comparison below cannot be fooled
    // by a new window at the old address.
    QPointer<Form2> window = &OpenForm2();
    // Moved away from where it opened, so that a request which placed the window anew would be
    // noticed.
    window->move(window->pos() + QPoint(40, 30));
    const QRect placed = window->geometry();
    Retype(form->Text7, "1");
    ClickGrafico();
    ASSERT_EQ(window.data(), &OpenForm2());
    EXPECT_EQ(window->geometry(), placed);
    EXPECT_TRUE(window->Picture1->PersistentImage() == onlyOneStrip);
}

TEST_F(GraphTest, ClosedWindowComesBackEmptyButForTheNewPlot) {
    Retype(form->Text7, "4");
    ClickGrafico();
    QPointer<Form2> first = &OpenForm2();
    const QImage fourStrips = first->Picture1->PersistentImage();
    Retype(form->Text7, "1");
    ClickGrafico();
    const QImage oneStrip = first->Picture1->PersistentImage();
    CloseForm2();
    // Closing destroys the window and does not merely hide it; the next request builds another.
    EXPECT_TRUE(first.isNull());

    Retype(form->Text7, "4");
    ClickGrafico();
    EXPECT_TRUE(OpenForm2().isVisible());
    EXPECT_TRUE(OpenForm2().Picture1->PersistentImage() == fourStrips);
    // The two plots do differ, so the match above says something.
    EXPECT_FALSE(OpenForm2().Picture1->PersistentImage() == oneStrip);
}

// The program runs the event loop until its last window is closed.
TEST_F(GraphTest, OpenWaveformWindowKeepsTheProgramRunningAfterForm1Closes) {
    ClickGrafico();
    bool runningAfterForm1Closed = false;
    // Fires once exec is running. The second timer gives the loop a turn after Form1 has closed,
    // and hangs on qApp so that it does not depend on the form.
    QTimer::singleShot(0, form.get(), [&] {
        form->close();
        QTimer::singleShot(0, qApp, [&] {
            runningAfterForm1Closed = OpenForm2().isVisible();
            OpenForm2().close();
        });
    });
    // Ends the loop if closing Form2 does not, so that a failure cannot block the test run.
    QTimer neverHang;
    neverHang.setSingleShot(true);
    QObject::connect(&neverHang, &QTimer::timeout, qApp, &QCoreApplication::quit);
    neverHang.start(10000);
    QElapsedTimer clock;
    clock.start();
    QApplication::exec();
    EXPECT_TRUE(runningAfterForm1Closed);
    // The guard would stop the loop only after 10000 ms, so a time below 5000 rules it out as the
    // cause.
    EXPECT_LT(clock.elapsed(), 5000); // it ended when Form2 was closed
}

TEST_F(GraphTest, GraphAfterADesignComputesWithFarads) {
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    ClickGrafico();
    // The design stored C in µF, 1597.2; the plot reads the rounded copy 1.60E+03 from Text3 and
    // stores farads in the same field. Taking over the design's stored value would be wrong by a
    // factor of a million.
    EXPECT_DOUBLE_EQ(Module1::RectifierState.C, 1600e-6);
    EXPECT_EQ(Module1::RectifierState.Vp, 13.8);
}

} // namespace
