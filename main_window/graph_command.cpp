#include "main_window/form1.h"

void Form1::ShowWaveforms() {}
