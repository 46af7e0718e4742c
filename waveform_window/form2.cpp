/*
 * Builds the waveform window's controls at fixed places in twips and hands out a single instance
 * on demand. Mouse moves over the plot area go to ShowReadout. A file-level pointer tracks the
 * current window: Form2Instance fills it, and closing or destroying that window empties it.
 */
#include "waveform_window/form2.h"

#include "assets/app_icon.h"
#include "forms/form_font.h"
#include "forms/label.h"
#include "forms/line_control.h"
#include "forms/picture_box.h"
#include "forms/twips.h"

#include <QCloseEvent>
#include <QColor>
#include <QIcon>

namespace {

// Null while no window is current; the window deletes itself on close, so this pointer must be
// cleared first.
Form2 *instance = nullptr;

forms::Label *AddLabel(Form2 &form, const std::u16string &caption, int left, int top, int width,
                       int height) {
    // The form, as parent, deletes the label with itself.
    auto *label = new forms::Label(&form);
    forms::PlaceInTwips(*label, left, top, width, height);
    label->setFont(forms::FormFont(8.25));
    label->SetCaption(caption);
    return label;
}

} // namespace

Form2::Form2() : forms::Form(u"Corrente nel diodo e tensione sul carico", 17580, 9420) {
    setWindowIcon(assets::AppIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    Picture1 = new forms::PictureBox(this);
    forms::PlaceInTwips(*Picture1, 360, 240, 14895, 8775);
    Picture1->SetBackColor(QColor(255, 224, 192));
    Picture1->SetMouseMoveHandler([this](std::int16_t button, std::int16_t shift, float x,
                                         float y) { ShowReadout(button, shift, x, y); });

    Picture2 = new forms::PictureBox(this);
    forms::PlaceInTwips(*Picture2, 15840, 7440, 615, 375);
    Picture2->hide();

    Label1 = AddLabel(*this, u"Spostando il mouse sulle forme d'onda si leggono i valori", 15360,
                      840, 1935, 735);
    // Legend lines share their curves' colours; this one, at 2400, runs near the middle of its
    // label's 2280 to 2535.
    Line1 = new forms::LineControl(this, 15240, 2400, 15600, 2400, QColor(255, 0, 0), 4);
    Label2 = AddLabel(*this, u"corrente nei diodi", 15720, 2280, 1695, 255);
    Line2 = new forms::LineControl(this, 15360, 6240, 15600, 6240, QColor(0, 0, 255), 4);
    Label3 = AddLabel(*this, u"tensione sul carico", 15720, 6120, 1815, 255);

    Label1->setBuddy(Picture1); // the hint names the plot area for a screen reader

    // Lines are drawn on the form itself, beneath the picture boxes that stand over them.
    Line1->lower();
    Line2->lower();

    QWidget::setTabOrder(Picture1, Picture2);
}

Form2::~Form2() {
    // Deletion can come after a successor exists, whose pointer must survive, hence the
    // comparison.
    if (instance == this)
        instance = nullptr;
}

// The closed window goes away with its drawing; the next use brings a new one.
void Form2::closeEvent(QCloseEvent *event) {
    // Cleared before the base class handles the close, so Form2Instance no longer returns a window
    // due for deletion.
    if (instance == this)
        instance = nullptr;
    forms::Form::closeEvent(event);
}

Form2 &Form2Instance() {
    if (instance == nullptr)
        instance = new Form2;
    return *instance;
}
