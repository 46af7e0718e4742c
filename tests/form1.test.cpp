/*
 * Looks at Form1 as it stands when it opens, before any calculation: texts, captions, places,
 * colours, drawing, icon, tab order and keys. Places are read from widget geometry and colours
 * from pixels of the rendered controls, so the tests cover what is painted and not just what is
 * set. Those pixels are picked where no caption or digit reaches. Every test gets a new, shown and
 * active window from Form1Test; the tab and key tests need it active, because they depend on
 * keyboard focus.
 */
#include "form1_fixture.h"

#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QSize>

#include <array>
#include <string>

namespace {

const QColor kOrange(255, 224, 192);
const QColor kBlue(192, 192, 255);
const QColor kRed(255, 192, 192);

// Paints the widget into an image of its own, so windows lying over it on the screen do not
// matter.
QImage Rendered(QWidget *widget) { return widget->grab().toImage(); }

// The leftmost column of a rendered label, inside its one-pixel frame, that holds anything but
// the background: where its caption starts.
int LeftmostInk(const QImage &image, const QColor &background) {
    // Columns are scanned from left to right and the first hit returns, so x is the smallest
    // column with ink. The loops leave out the first and last column and row, which hold the
    // frame.
    for (int x = 1; x < image.width() - 1; ++x)
        for (int y = 1; y < image.height() - 1; ++y)
            if (image.pixelColor(x, y) != background)
                return x;
    // Nothing but background. As a column it is smaller than any real one, so a check for ink far
    // to the right fails on an empty label.
    return -1;
}

TEST_F(Form1Test, StartsWithTheInitialTextsAndCaptions) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Talvenor carico capacitivo"));

    // The design and verification tests start from these texts and count on their values, so a
    // change here changes the figures expected there.
    const struct {
        forms::TextBox *Form1::*box;
        const char16_t *text;
    } kInputs[] = {
        {&Form1::Text1, u"10"},    {&Form1::Text2, u"50"},    {&Form1::Text3, u"10"},
        {&Form1::Text4, u"2000"},  {&Form1::Text5, u"10000"}, {&Form1::Text7, u"4"},
        {&Form1::Text6, u"12"},    {&Form1::Text8, u"50"},    {&Form1::Text9, u"500"},
        {&Form1::Text10, u"3600"},
    };
    for (const auto &input : kInputs) {
        forms::TextBox *box = form.get()->*input.box;
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->Text(), input.text);
    }

    // The result labels start empty except Label43, which shows its own name until a verification
    // writes to it.
    const struct {
        forms::Label *Form1::*label;
        const char16_t *caption;
    } kLabels[] = {
        {&Form1::Label43, u"Label43"},
        {&Form1::Label10, u""},
        {&Form1::Label13, u""},
        {&Form1::Label22, u""},
        {&Form1::Label29, u""},
        {&Form1::Label35, u""},
        {&Form1::Label31, u""},
        {&Form1::Label9, u"Progetto"},
        {&Form1::Label17, u"Verifica"},
        {&Form1::Label44, u"IDCdiodi"},
        {&Form1::Label11, u"Ripple = Vomax - Vomin "},
        {&Form1::Label42, u"Diodo ideale: tensione nulla ai suoi capi quando è ON"},
    };
    for (const auto &label : kLabels) {
        forms::Label *control = form.get()->*label.label;
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->Caption(), label.caption);
    }

    EXPECT_EQ(form->Command1->text(), QStringLiteral("Calcola"));
    EXPECT_EQ(form->Command2->text(), QStringLiteral("Grafico"));
    EXPECT_EQ(form->Command3->text(), QStringLiteral("Calcola"));
}

TEST_F(Form1Test, PlacesTheControlsInPixelsAtNinetySixDotsPerInch) {
    // The expected pixels hold only at this density, where a pixel is 1440 / 96 = 15 twips: 17775
    // / 15 = 1185 and 9180 / 15 = 612. At another density the comparisons below would mean
    // nothing, so the test stops here.
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    EXPECT_EQ(form->size(), QSize(1185, 612)); // 17775 x 9180 twips

    const struct {
        QWidget *control;
        QRect pixels;
    } kPlaces[] = {
        {form->Text1, {560, 248, 127, 25}},   {form->Text9, {992, 56, 129, 25}},
        {form->Command3, {760, 96, 145, 41}}, {form->Command2, {768, 368, 129, 41}},
        {form->Label43, {856, 464, 129, 25}}, {form->Label20, {528, 328, 17, 17}},
        {form->Picture1, {32, 16, 465, 401}}, {form->Label42, {32, 560, 385, 25}},
    };
    for (const auto &place : kPlaces) {
        SCOPED_TRACE(place.control->objectName().toStdString());
        EXPECT_EQ(place.control->geometry(), place.pixels);
    }
}

TEST_F(Form1Test, ResizingMovesNoControl) {
    const QRect before = form->Text9->geometry();
    // Narrower than the left edge of Text9, at 992, so a layout that kept its controls in view
    // would have to move it.
    form->resize(600, 300);
    // Lets pending layout and resize events take effect before the places are read.
    QApplication::processEvents();
    EXPECT_EQ(form->Text9->geometry(), before);
    EXPECT_EQ(form->Label43->geometry().topLeft(), QPoint(856, 464));
}

TEST_F(Form1Test, PaintsThePanelsInTheirColours) {
    // Left of a right-aligned short text there is only the field's face.
    EXPECT_EQ(Rendered(form->Text6).pixelColor(6, 12), kOrange);
    EXPECT_EQ(Rendered(form->Text4).pixelColor(6, 12), kBlue);
    EXPECT_EQ(Rendered(form->Label29).pixelColor(6, 12), kOrange);
    EXPECT_EQ(Rendered(form->Label13).pixelColor(6, 12), kBlue);

    // Row 20 is halfway down a button 41 pixels high, and column 8 lies left of the centred
    // caption, so the pixel shows the button's face.
    EXPECT_EQ(Rendered(form->Command1).pixelColor(8, 20), kBlue);
    EXPECT_EQ(Rendered(form->Command2).pixelColor(8, 20), kRed);
    EXPECT_EQ(Rendered(form->Command3).pixelColor(8, 20), kOrange);

    // Plain labels show the window's face, and the text is in the default text colour.
    const QColor face = form->palette().color(QPalette::Window);
    EXPECT_EQ(Rendered(form->Label9).pixelColor(60, 10), face);
    // A design later turns some of these texts blue; a new form must start without that.
    EXPECT_EQ(form->Text1->palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Text));
}

TEST_F(Form1Test, ResultLabelsHaveAFrameAndRightAlignedCaptions) {
    const QImage label43 = Rendered(form->Label43);
    EXPECT_NE(label43.pixelColor(0, 0), kBlue); // the frame
    // The label is 129 pixels wide, so the caption must start beyond column 64. A caption aligned
    // left or centred would start before it.
    EXPECT_GT(LeftmostInk(label43, kBlue), label43.width() / 2);

    // The counterpart: a plain label shows the window's colour right in its corner, so it has no
    // frame.
    EXPECT_EQ(Rendered(form->Label9).pixelColor(0, 0), form->palette().color(QPalette::Window));
}

TEST_F(Form1Test, ShowsTheCircuitDrawingFromItsCornerCutToTheBoxAndCarriesTheIcon) {
    const QImage drawing(QStringLiteral(":/circuits.png"));
    // The drawing is larger than the box, so 482 - 465 = 17 columns on the right and 407 - 401 = 6
    // rows at the bottom are cut off. Scaling it to fit would fail the comparison below.
    ASSERT_EQ(drawing.size(), QSize(482, 407));
    const QImage shown = Rendered(form->Picture1);
    ASSERT_EQ(shown.size(), QSize(465, 401));
    // Both sides are brought to one format, since QImage does not compare images of different
    // formats as equal.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              drawing.copy(0, 0, 465, 401).convertToFormat(QImage::Format_RGB32));

    const QList<QSize> sizes = form->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

TEST_F(Form1Test, TabVisitsTheInputsInTheFormsOrderAndComesBackToText1) {
    // The order below is counted from Text1, so the test cannot go on from another start.
    ASSERT_EQ(QApplication::focusWidget(), form->Text1);
    const std::array<QWidget *, 14> kOrder = {
        form->Text2, form->Text3,    form->Text4,    form->Text5, form->Command1,
        form->Text7, form->Command2, form->Picture1, form->Text6, form->Text8,
        form->Text9, form->Command3, form->Text10,   form->Text1,
    };
    for (QWidget *expected : kOrder) {
        // Tab goes to whatever has the focus at that moment, not to the control expected last, so
        // one wrong stop also shifts the stops after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << "expected " << expected->objectName().toStdString();
    }
}

TEST_F(Form1Test, EnterAndEscapeInATextBoxStartNothing) {
    for (forms::TextBox *box : {form->Text1, form->Text5, form->Text7, form->Text6, form->Text10}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        QTest::keyClick(box, Qt::Key_Escape);
    }
    // A calculation started by one of these keys would leave a trace: the plot request warns about
    // the initial texts, a verification writes Label43 and a design writes Label29.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->Label43->Caption(), u"Label43");
    EXPECT_EQ(form->Label29->Caption(), u"");
}

} // namespace
