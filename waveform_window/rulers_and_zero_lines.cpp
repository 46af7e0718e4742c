// The plot's rulers and zero lines, on the scale that puts (0, 0) at the bottom left and
// (100, 100) at the top right.
#include "waveform_window/rulers_and_zero_lines.h"

#include "forms/picture_box.h"
#include "model/counted_loop.h"
#include "waveform_window/plot_curves.h"

namespace Module1 {

void DrawRulers(forms::PictureBox &plot, std::int32_t &counter) {
    CountedLoop(counter, 100, 1, -5, [&] {
        plot.Line(0, static_cast<float>(counter), 0.2f, static_cast<float>(counter));
    });
    CountedLoop(counter, 0, 100, 25, [&] {
        plot.Line(static_cast<float>(counter), 0, static_cast<float>(counter), 0.5f);
    });
}

void DrawZeroLines(forms::PictureBox &plot) {
    plot.Line(0, 50, 100, 50, Red);
    plot.Line(0, 0.1f, 100, 0.1f, Blue);
}

} // namespace Module1
