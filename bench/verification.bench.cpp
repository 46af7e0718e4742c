// Times a verification at the initial texts, clicked through the real window offscreen, with
// the message boxes recorded instead of shown.
#include "forms/command_button.h"
#include "forms/message_box.h"
#include "main_window/application_identity.h"
#include "main_window/form1.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

Form1 *window = nullptr;

void BM_RunVerificationAtTheInitialTexts(benchmark::State &state) {
    for (auto _ : state)
        window->Command1->click();
}
BENCHMARK(BM_RunVerificationAtTheInitialTexts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    SetApplicationIdentity();
    QApplication application(argc, argv);
    forms::SetMessageRecorder([](const QString &, const QString &) {});
    Form1 form;
    form.show();
    window = &form;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
