// The benchmarks of the windows run them offscreen, with message boxes noted instead of shown.
#include "forms/message_box.h"
#include "main_window/application_identity.h"
#include "main_window/fault_text.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    SetApplicationIdentity();
    UseFaultTexts();
    QApplication application(argc, argv);
    forms::SetMessageRecorder([](const QString &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
