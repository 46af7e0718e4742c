/*
 * Builds the main window, then connects its buttons to the three commands.
 */
#include "main_window/form1.h"

#include "assets/app_icon.h"
#include "forms/command_button.h"
#include "main_window/form1_layout.h"

#include <QIcon>

Form1::Form1() : forms::Form(u"Talvenor carico capacitivo", 17775, 9180) {
    setWindowIcon(assets::AppIcon());
    BuildForm1Layout(*this);
    // The Command pointers are null until BuildForm1Layout has run, so the handlers must be set
    // after it.
    Command1->SetClickHandler([this] { RunVerification(); });
    Command2->SetClickHandler([this] { ShowWaveforms(); });
    Command3->SetClickHandler([this] { RunDesign(); });
}
