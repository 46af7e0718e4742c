/*
 * Sizes a parentless window in pixels, worked out from twips once, at construction.
 */
#include "forms/form.h"

#include "forms/twips.h"

#include <QString>

namespace forms {

Form::Form(const std::u16string &caption, int widthTwips, int heightTwips) {
    setWindowTitle(QString::fromStdU16String(caption));
    resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

} // namespace forms
