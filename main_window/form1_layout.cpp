/*
 * Builds the contents of the main window from constant tables. BuildForm1Layout walks kControls,
 * where the member pointer of a row decides both the kind of control created and the Form1 pointer
 * it fills; the Configure overload for that kind then applies text and colour. Once the pointers
 * are set, two shorter tables tie labels to their fields and chain the Tab order. Those later
 * passes read the pointers without a check, so every member they name needs a row in kControls.
 */
#include "main_window/form1_layout.h"

#include "forms/command_button.h"
#include "forms/form_font.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "forms/twips.h"
#include "main_window/form1.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace {

// Orange marks the fields, results and button of the design panel, Blue those of the verification
// panel, and Red the plot button alone.
enum class BackColour { Face, Orange, Blue, Red };

// Bit flags: the values are powers of two, so a row can combine them with |. The enum is unscoped
// so that they convert to the row's unsigned field without a cast.
enum Options : unsigned {
    kPlain = 0,
    kResult = 1,   // fixed single border, text to the right
    kRight = 2,    // text to the right
    kNoteFont = 4, // the larger font of the notes under the drawing
};

// Which member of Form1 a row fills, and so which kind of control it is.
using ControlMember = std::variant<forms::Label * Form1::*, forms::TextBox * Form1::*,
                                   forms::CommandButton * Form1::*, forms::PictureBox * Form1::*>;

// The panel of a control, which a screen reader tells beside its caption: the two panels repeat
// most captions.
enum class Panel { None, Progetto, Verifica };

// One control as plain data. A row holds no widget, so the table can stay constant while the
// controls belong to the form being built.
struct ControlRow {
    // Each member belongs in one row only: a second row would create another widget and overwrite
    // the pointer, leaving the first on the form but out of reach by name.
    ControlMember member;
    const char *name;
    std::u16string_view text;     // caption, initial text, or the picture's resource
    // A twip is 1/1440 inch, so at 96 dots per inch 15 of them make a pixel: a width of 1935 is
    // 129 pixels.
    int left, top, width, height; // twips
    BackColour colour;
    unsigned options;
    // None for the two panel headings, the drawing and the notes under it.
    Panel panel;
};

using enum BackColour;
using enum Panel;

// clang-format off
const ControlRow kControls[] = {
    // The design panel.
    {&Form1::Label9,   "Label9",   u"Progetto", 8400,  480,  975,  255, Face,   kPlain,  None},
    {&Form1::Label18,  "Label18",  u"VoDC",     7800,  960,  495,  255, Face,   kPlain,  Progetto},
    {&Form1::Text6,    "Text6",    u"12",       8400,  840,  1935, 375, Orange, kPlain,  Progetto},
    {&Form1::Label19,  "Label19",  u"[V]",      10440, 840,  375,  255, Face,   kPlain,  Progetto},
    {&Form1::Label40,  "Label40",  u"f",        11280, 960,  135,  255, Face,   kPlain,  Progetto},
    {&Form1::Text8,    "Text8",    u"50",       11520, 840,  1935, 375, Orange, kPlain,  Progetto},
    {&Form1::Label41,  "Label41",  u"[Hz]",     13560, 960,  375,  255, Face,   kPlain,  Progetto},
    {&Form1::Label21,  "Label21",  u"IoDC",     14280, 960,  495,  255, Face,   kPlain,  Progetto},
    {&Form1::Text9,    "Text9",    u"500",      14880, 840,  1935, 375, Orange, kPlain,  Progetto},
    {&Form1::Label23,  "Label23",  u"[mA]",     16920, 840,  495,  255, Face,   kPlain,  Progetto},
    {&Form1::Label26,  "Label26",  u"Ripple",   7680,  1680, 615,  255, Face,   kPlain,  Progetto},
    {&Form1::Text10,   "Text10",   u"3600",     8400,  1560, 1935, 375, Orange, kPlain,  Progetto},
    {&Form1::Label28,  "Label28",  u"[mV]",     10440, 1680, 495,  255, Face,   kPlain,  Progetto},
    {&Form1::Command3, "Command3", u"Calcola",  11400, 1440, 2175, 615, Orange, kPlain,  Progetto},
    {&Form1::Label30,  "Label30",  u"R",        8040,  2520, 255,  255, Face,   kPlain,  Progetto},
    {&Form1::Label29,  "Label29",  u"",         8400,  2400, 1935, 375, Orange, kResult, Progetto},
    {&Form1::Label34,  "Label34",  u"[ohm]",    10440, 2520, 495,  255, Face,   kPlain,  Progetto},
    {&Form1::Label36,  "Label36",  u"Vp",       11160, 2520, 255,  255, Face,   kPlain,  Progetto},
    {&Form1::Label35,  "Label35",  u"",         11520, 2400, 1935, 375, Orange, kResult, Progetto},
    {&Form1::Label37,  "Label37",  u"[V]",      13560, 2520, 255,  255, Face,   kPlain,  Progetto},
    {&Form1::Label32,  "Label32",  u"C",        14520, 2520, 255,  255, Face,   kPlain,  Progetto},
    {&Form1::Label31,  "Label31",  u"",         14880, 2400, 1935, 375, Orange, kResult, Progetto},
    {&Form1::Label33,  "Label33",  u"[uF]",     16920, 2520, 375,  255, Face,   kPlain,  Progetto},

    // The verification panel.
    {&Form1::Label17,  "Label17",  u"Verifica", 8400,  3360, 1095, 255, Face,   kPlain,  None},
    {&Form1::Label1,   "Label1",   u"Vp",       8040,  3840, 255,  255, Face,   kPlain,  Verifica},
    {&Form1::Text1,    "Text1",    u"10",       8400,  3720, 1905, 375, Blue,   kPlain,  Verifica},
    {&Form1::Label2,   "Label2",   u"[V]",      10440, 3840, 255,  255, Face,   kPlain,  Verifica},
    {&Form1::Label3,   "Label3",   u"f",        11280, 3840, 135,  255, Face,   kPlain,  Verifica},
    {&Form1::Text2,    "Text2",    u"50",       11520, 3720, 1935, 375, Blue,   kPlain,  Verifica},
    {&Form1::Label4,   "Label4",   u"[Hz]",     13560, 3840, 375,  255, Face,   kPlain,  Verifica},
    {&Form1::Label5,   "Label5",   u"C",        8040,  4440, 255,  255, Face,   kPlain,  Verifica},
    {&Form1::Text3,    "Text3",    u"10",       8400,  4320, 1935, 375, Blue,   kPlain,  Verifica},
    {&Form1::Label6,   "Label6",   u"[uF]",     10440, 4440, 375,  255, Face,   kPlain,  Verifica},
    {&Form1::Label7,   "Label7",   u"R",        11280, 4440, 255,  255, Face,   kPlain,  Verifica},
    {&Form1::Text4,    "Text4",    u"2000",     11520, 4320, 1935, 375, Blue,   kPlain,  Verifica},
    {&Form1::Label8,   "Label8",   u"[ohm]",    13560, 4440, 495,  255, Face,   kPlain,  Verifica},
    {&Form1::Label20,  "Label20",  u"N",        7920,  4920, 255,  255, Face,   kRight,  Verifica},
    {&Form1::Text5,    "Text5",    u"10000",    8400,  4920, 1935, 375, Blue,   kPlain,  Verifica},
    {&Form1::Label25,  "Label25",  u"Np",       11160, 5040, 255,  255, Face,   kPlain,  Verifica},
    {&Form1::Text7,    "Text7",    u"4",        11520, 4920, 1935, 375, Blue,   kPlain,  Verifica},
    {&Form1::Command1, "Command1", u"Calcola",  8400,  5520, 1815, 615, Blue,   kPlain,  Verifica},
    {&Form1::Command2, "Command2", u"Grafico",  11520, 5520, 1935, 615, Red,    kPlain,  Verifica},
    {&Form1::Label27,  "Label27",  u"Ripple",   7680,  6480, 615,  255, Face,   kPlain,  Verifica},
    {&Form1::Label10,  "Label10",  u"",         8400,  6360, 1935, 375, Blue,   kResult, Verifica},
    {&Form1::Label12,  "Label12",  u"[mV]",     10440, 6480, 495,  255, Face,   kPlain,  Verifica},
    {&Form1::Label14,  "Label14",  u"VoDC",     12240, 6480, 495,  255, Face,   kPlain,  Verifica},
    {&Form1::Label13,  "Label13",  u"",         12840, 6360, 1935, 375, Blue,   kResult, Verifica},
    {&Form1::Label15,  "Label15",  u"[V]",      14880, 6480, 495,  255, Face,   kPlain,  Verifica},
    {&Form1::Label24,  "Label24",  u"Id picco", 7560,  7080, 735,  255, Face,   kPlain,  Verifica},
    {&Form1::Label22,  "Label22",  u"",         8400,  6960, 1935, 375, Blue,   kResult, Verifica},
    {&Form1::Label16,  "Label16",  u"[mA]",     10440, 7080, 495,  255, Face,   kPlain,  Verifica},
    {&Form1::Label44,  "Label44",  u"IDCdiodi", 11880, 7080, 735,  255, Face,   kPlain,  Verifica},
    {&Form1::Label43,  "Label43",  u"Label43",  12840, 6960, 1935, 375, Blue,   kResult, Verifica},
    {&Form1::Label45,  "Label45",  u"[mA]",     14880, 6960, 495,  255, Face,   kPlain,  Verifica},

    // The drawing and the notes under it.
    {&Form1::Picture1, "Picture1", u":/circuits.png", 480, 240, 6975, 6015, Face, kPlain,  None},
    {&Form1::Label11,  "Label11",  u"Ripple = Vomax - Vomin ",
                                                    480,   7200, 3255, 255, Face, kNoteFont, None},
    {&Form1::Label38,  "Label38",  u"Id picco = corrente di picco nel diodo",
                                                    480,   7560, 3855, 255, Face, kNoteFont, None},
    {&Form1::Label39,  "Label39",  u"Vp = tensione di picco del generatore sinusoidale",
                                                    480,   7920, 5295, 375, Face, kNoteFont, None},
    {&Form1::Label42,  "Label42",  u"Diodo ideale: tensione nulla ai suoi capi quando è ON",
                                                    480,   8400, 5775, 375, Face, kNoteFont, None},
};

// The label beside each field, which names it for a screen reader. A result keeps its caption,
// the result itself, as its own name.
const std::pair<forms::Label *Form1::*, ControlMember> kLabelOf[] = {
    {&Form1::Label18, &Form1::Text6},   {&Form1::Label40, &Form1::Text8},
    {&Form1::Label21, &Form1::Text9},   {&Form1::Label26, &Form1::Text10},
    {&Form1::Label30, &Form1::Label29}, {&Form1::Label36, &Form1::Label35},
    {&Form1::Label32, &Form1::Label31},
    {&Form1::Label1,  &Form1::Text1},   {&Form1::Label3,  &Form1::Text2},
    {&Form1::Label5,  &Form1::Text3},   {&Form1::Label7,  &Form1::Text4},
    {&Form1::Label20, &Form1::Text5},   {&Form1::Label25, &Form1::Text7},
    {&Form1::Label27, &Form1::Label10}, {&Form1::Label14, &Form1::Label13},
    {&Form1::Label24, &Form1::Label22}, {&Form1::Label44, &Form1::Label43},
};

// The verification panel first, then the drawing, then the design panel; after Text10, Text1.
const ControlMember kTabOrder[] = {
    &Form1::Text1,    &Form1::Text2, &Form1::Text3,    &Form1::Text4,    &Form1::Text5,
    &Form1::Command1, &Form1::Text7, &Form1::Command2, &Form1::Picture1, &Form1::Text6,
    &Form1::Text8,    &Form1::Text9, &Form1::Command3, &Form1::Text10,
};
// clang-format on

QString PanelName(Panel panel) {
    switch (panel) {
    // Leaves the switch for the null string at the end, so a control outside both panels gets an
    // empty description.
    case None:
        break;
    case Progetto:
        return QStringLiteral("Progetto");
    case Verifica:
        return QStringLiteral("Verifica");
    }
    return {};
}

// Face stands for no colour of the control's own.
QColor ToColor(BackColour colour) {
    switch (colour) {
    // Leaves the switch for the default QColor, which Qt treats as invalid. The label overload of
    // Configure tests for Face before it calls this; text boxes and buttons skip that test because
    // none of their rows uses Face, and a new row of theirs needs a real colour.
    case Face:
        break;
    case Orange:
        return {255, 224, 192};
    case Blue:
        return {192, 192, 255};
    case Red:
        return {255, 192, 192};
    }
    return {};
}

// Labels are the one kind whose rows use the border and alignment flags; the other overloads
// ignore them, so setting one on a text box row would have no effect.
void Configure(forms::Label &label, const ControlRow &row) {
    label.SetCaption(std::u16string(row.text));
    if (row.colour != Face)
        label.SetBackColor(ToColor(row.colour));
    // The flags are tested bit by bit and not compared for equality, so a row that combines
    // kResult with another flag still gets its border.
    if (row.options & kResult)
        label.SetFixedSingleBorder();
    // kResult brings right alignment with it, while kRight, as on Label20, aligns without a
    // border. setAlignment replaces the horizontal and vertical parts together, so the top has to
    // be named as well.
    if (row.options & (kResult | kRight))
        label.setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void Configure(forms::TextBox &box, const ControlRow &row) {
    // The initial texts are usable inputs. The design panel's 12 V, 50 Hz, 500 mA and 3600 mV give
    // Vp = 3.6 / 2 + 12 = 13.8 V, R = 12 / 0.5 = 24 ohm and C of about 1597 µF in RunDesign.
    box.SetText(std::u16string(row.text));
    box.SetBackColor(ToColor(row.colour));
}

void Configure(forms::CommandButton &button, const ControlRow &row) {
    button.SetCaption(std::u16string(row.text));
    button.SetBackColor(ToColor(row.colour));
}

void Configure(forms::PictureBox &picture, const ControlRow &row) {
    // For a picture the row's text is a path, and the ":/" prefix makes Qt look in the resources
    // built into the program. An image that cannot be loaded gives a null QImage and no exception.
    picture.SetPicture(QImage(QStringView(row.text).toString()));
}

// Reads a pointer that the first loop of BuildForm1Layout fills; before that it returns null.
QWidget *ControlOf(Form1 &form, const ControlMember &member) {
    // std::visit needs one return type for all four alternatives, hence the explicit QWidget * in
    // place of each control's own pointer type.
    return std::visit([&form](auto control) -> QWidget * { return form.*control; }, member);
}

} // namespace

// Meant to run once per form, as Form1's constructor does: a second call would create another set
// of controls on top of the first and point the members at the new ones.
void BuildForm1Layout(Form1 &form) {
    // Rows are created from top to bottom, and Qt stacks a later sibling above an earlier one, so
    // the row order decides which control shows where two overlap.
    for (const ControlRow &row : kControls) {
        // The lambda is instantiated once per alternative of ControlMember. For a text box,
        // form.*member has the type forms::TextBox *&; removing the reference and then the pointer
        // leaves forms::TextBox, the class to create.
        std::visit(
            [&form, &row](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
                // The form is passed as the parent, and a Qt parent deletes its children. The
                // members of Form1 are plain pointers and delete nothing.
                auto *control = new Control(&form);
                form.*member = control;
                control->setObjectName(QString::fromLatin1(row.name));
                forms::PlaceInTwips(*control, row.left, row.top, row.width, row.height);
                // The bit test binds tighter than ?:, so the four notes get 9.75 and every other
                // control 8.25.
                control->setFont(forms::FormFont(row.options & kNoteFont ? 9.75 : 8.25));
                control->setAccessibleDescription(PanelName(row.panel));
                // The static type of the control picks the overload, so a new kind of control does
                // not compile until it has a Configure of its own.
                Configure(*control, row);
            },
            row.member);
    }
    // This needs a pass of its own because both ends must exist: Label18's row comes before that
    // of Text6, so linking inside the first loop would meet a null pointer.
    for (const auto &[label, control] : kLabelOf)
        (form.*label)->setBuddy(ControlOf(form, control));
    // setTabOrder takes one pair at a time, and the pairs must run from front to back to form a
    // chain: Text1 to Text2, then Text2 to Text3, and so on. The 14 entries make 13 calls, and the
    // index starts at 1 because each step looks back one entry.
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        QWidget::setTabOrder(ControlOf(form, kTabOrder[i - 1]), ControlOf(form, kTabOrder[i]));
    // The window is not shown yet; Qt remembers the choice and gives Text1 the focus once the
    // window becomes active.
    form.Text1->setFocus();
}
