#pragma once

#include "form1_fixture.h"

#include "forms/command_button.h"
#include "forms/picture_box.h"
#include "waveform_window/form2.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <vector>

//! Form1Test with the lines that Form2's plot area draws recorded, and no waveform window left
//! over from one test to the next.
class Form2Test : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        forms::SetLineRecorder([this](const forms::DrawnLine &line) { lines.push_back(line); });
    }

    void TearDown() override {
        forms::SetLineRecorder({});
        CloseForm2();
        Form1Test::TearDown();
    }

    //! Closes the waveform window, as the user would, and lets it go.
    static void CloseForm2() {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *form2 = dynamic_cast<Form2 *>(window))
                form2->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void ClickGrafico() { QTest::mouseClick(form->Command2, Qt::LeftButton); }

    //! The waveform window as it stands; only for a test that has opened it.
    static Form2 &OpenForm2() { return Form2Instance(); }

    std::vector<forms::DrawnLine> lines;
};
