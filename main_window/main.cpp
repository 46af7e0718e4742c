/*
 * Sets identity and fault wording first, then runs Qt's event loop and returns its exit code.
 */
#include "main_window/application_identity.h"
#include "main_window/fault_text.h"
#include "main_window/form1.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    SetApplicationIdentity();
    UseFaultTexts();
    QApplication application(argc, argv);
    Form1 form;
    form.show();
    return application.exec();
}
