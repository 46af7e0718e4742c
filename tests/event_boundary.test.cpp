/*
 * Runs small handlers through RunEventHandler, the boundary that turns an exception into a message
 * and lets the program go on, and through its silent counterpart. A recorder stands in for the
 * message box and notes each text, its caption and whether the busy cursor was up at that moment.
 * The tests check three things after a handler ends: what was shown, what the handler had stored
 * in RectifierState before it stopped, and that no override cursor is left behind. RectifierState
 * and the recorder are global, so the fixture sets them for each test.
 */
#include "forms/event_boundary.h"

#include "forms/message_box.h"
#include "main_window/fault_text.h"
#include "model/checked_arithmetic.h"
#include "model/rectifier_state.h"
#include "model/run_time_fault.h"

#include <QCursor>
#include <QGuiApplication>
#include <QString>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace {

struct Shown {
    QString text;
    QString caption;
    bool busyCursor; // whether the busy cursor was up while the box was open
};

class EventBoundaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The state is global, so values stored by an earlier test would otherwise still be there.
        Module1::RectifierState = Module1::RectifierRecord{};
        // The recorder runs while the message counts as open, so asking for the override cursor
        // here tells what a user would see beside the box.
        forms::SetMessageRecorder([this](const QString &text, const QString &caption) {
            shown.push_back({text, caption, QGuiApplication::overrideCursor() != nullptr});
        });
    }
    // The recorder captured this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { forms::SetMessageRecorder({}); }

    std::vector<Shown> shown;
};

TEST_F(EventBoundaryTest, ShowsEachFaultInItalianAndGoesOn) {
    const struct {
        Module1::FaultKind kind;
        const char *text;
    } kFaults[] = {
        {Module1::FaultKind::DivisionByZero, "Errore di run-time: divisione per zero"},
        {Module1::FaultKind::InvalidOperation, "Errore di run-time: operazione non valida"},
        {Module1::FaultKind::Overflow, "Errore di run-time: overflow"},
        {Module1::FaultKind::IndexOutOfRange,
         "Errore di run-time: indice non compreso nell'intervallo"},
        {Module1::FaultKind::OutOfMemory, "Errore di run-time: memoria insufficiente"},
    };
    for (const auto &fault : kFaults) {
        SCOPED_TRACE(fault.text);
        // Without this the size check below would count the messages of earlier kinds too.
        shown.clear();
        forms::RunEventHandler([&fault] { throw Module1::RunTimeFault(fault.kind); });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(fault.text));
        EXPECT_EQ(shown[0].caption, QStringLiteral("Vorelant1"));
    }
}

TEST_F(EventBoundaryTest, AFaultEndsTheHandlerAndKeepsWhatWasStored) {
    bool ranOn = false;
    forms::RunEventHandler([&ranOn] {
        Module1::RectifierState.Vp = 5;
        // Div throws before the assignment takes place, so f keeps the 0 from SetUp, while Vp,
        // stored one line earlier, stays 5.
        Module1::RectifierState.f = Module1::Div(1.0, 0.0);
        ranOn = true;
    });
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(Module1::RectifierState.Vp, 5);
    EXPECT_EQ(Module1::RectifierState.f, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Errore di run-time: divisione per zero"));
}

TEST_F(EventBoundaryTest, BusyCursorWhileComputingButNotWhileAMessageIsOpen) {
    // Starts as a shape other than the expected one, so a handler that never ran would fail the
    // check for the wait cursor.
    Qt::CursorShape during = Qt::ArrowCursor;
    forms::RunEventHandler([&during] {
        // A failed ASSERT inside the lambda leaves only the lambda; the checks after
        // RunEventHandler still run.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        during = QGuiApplication::overrideCursor()->shape();
        forms::ShowMessage(u"avviso");
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "back after the message";
        // 0/0 ends the handler with a fault, which gives the second message. The test thus covers
        // a box opened by the handler itself and one opened by the boundary.
        Module1::Div(0.0, 0.0);
    });
    EXPECT_EQ(during, Qt::WaitCursor);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].busyCursor);
    EXPECT_FALSE(shown[1].busyCursor);
    EXPECT_EQ(shown[1].text, QStringLiteral("Errore di run-time: operazione non valida"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(EventBoundaryTest, OtherExceptionsEndTheHandlerWithAMessageAndTheProgramGoesOn) {
    const struct {
        const char *name;
        // Each entry throws a type of its own, so the throw is wrapped in a callable; a stored
        // std::exception would be sliced and lose its type.
        std::function<void()> raise;
        const char *text;
    } kExceptions[] = {
        {"memory exhausted", [] { throw std::bad_alloc(); },
         "Errore di run-time: memoria insufficiente"},
        {"logic error", [] { throw std::logic_error("vettore vuoto"); },
         "Errore di run-time: errore imprevisto (vettore vuoto)"},
    };
    for (const auto &e : kExceptions) {
        SCOPED_TRACE(e.name);
        shown.clear();
        bool ranOn = false;
        forms::RunEventHandler([&] {
            // Stored before the exception is raised, and must outlive it: the boundary rolls
            // nothing back.
            Module1::RectifierState.Vp = 7;
            e.raise();
            ranOn = true;
        });
        EXPECT_FALSE(ranOn);
        EXPECT_EQ(Module1::RectifierState.Vp, 7);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(e.text));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        bool silentRanOn = false;
        // The same exception, with no message to tell of it. `shown` is not cleared in between, so
        // its size must stay at the 1 from the first run.
        forms::RunEventHandlerSilently([&] {
            e.raise();
            silentRanOn = true;
        });
        EXPECT_FALSE(silentRanOn);
        EXPECT_EQ(shown.size(), 1u) << "the silent boundary shows nothing";
    }
}

TEST_F(EventBoundaryTest, AMessageThatCannotBeShownStillEndsTheHandler) {
    // Takes the place of the fixture's recorder, so telling the fault fails in its turn. An
    // exception that got out of RunEventHandler would fail the test; the cursor must come down on
    // this path too.
    forms::SetMessageRecorder([](const QString &, const QString &) { throw std::bad_alloc(); });
    forms::RunEventHandler([] { Module1::Div(1.0, 0.0); });
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(EventBoundaryTest, AFaultIsToldInTheWordingThatTheApplicationSets) {
    forms::SetFaultText([](const std::exception &fault) {
        return u"told: " + QString::fromLatin1(fault.what()).toStdU16String();
    });
    forms::RunEventHandler([] { throw std::runtime_error("guasto"); });
    // An empty function takes the wording away, and the boundary falls back to what().
    forms::SetFaultText({});
    forms::RunEventHandler([] { throw std::runtime_error("guasto"); });
    // Comes last on purpose: the wording is global, the fixture does not set it, and the other
    // tests here expect the Italian texts.
    UseFaultTexts();
    forms::RunEventHandler([] { throw std::runtime_error("guasto"); });
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, QStringLiteral("told: guasto"));
    EXPECT_EQ(shown[1].text, QStringLiteral("guasto")) << "no wording set: the fault's own";
    EXPECT_EQ(shown[2].text, QStringLiteral("Errore di run-time: errore imprevisto (guasto)"));
}

TEST_F(EventBoundaryTest, AHandlerThatEndsNormallyShowsNothing) {
    forms::RunEventHandler([] { Module1::RectifierState.Vp = 1; });
    // `shown` is empty and the cursor is gone, so a normal end leaves only what the handler
    // stored.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Module1::RectifierState.Vp, 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
