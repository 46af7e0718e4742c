#include "main_window/application_identity.h"
#include "main_window/form1.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    SetApplicationIdentity();
    QApplication application(argc, argv);
    Form1 form;
    form.show();
    return application.exec();
}
