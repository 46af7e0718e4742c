/*
 * Drives Form1 by the keyboard alone and checks what focus does to its buttons and its drawing.
 * The tests reach each control through TabTo, so they also rely on the tab order. Two of them
 * compare a grab taken before the control has the focus with one taken while it has it.
 */
#include "form2_fixture.h"

#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/picture_box.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>

#include <functional>

namespace {

class KeyboardTest : public Form2Test {
  protected:
    //! Tabs from Text1 until `control` has the focus, as a user reaches it.
    void TabTo(QWidget *control) {
        form->Text1->setFocus();
        // Every press goes to the widget that has the focus at that moment, since each Tab moves
        // it on. The limit of 20 ends the loop when `control` is not in the tab order.
        for (int presses = 0; presses < 20 && QApplication::focusWidget() != control; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control);
    }
};

TEST_F(KeyboardTest, EnterOnAFocusedButtonClicksIt) {
    struct Case {
        const char *name;
        forms::CommandButton *Form1::*button;
        Qt::Key key;
        // Tells from the forms' visible state whether the click has taken effect. It must be false
        // before the key press and true after it, so an effect left over from an earlier case
        // cannot pass.
        std::function<bool(const Form1 &)> clicked;
    } const cases[] = {
        {"Return on Calcola of the verification", &Form1::Command1, Qt::Key_Return,
         [](const Form1 &f) { return f.Label43->Caption() != u"Label43"; }},
        {"keypad Enter on Calcola of the design", &Form1::Command3, Qt::Key_Enter,
         [](const Form1 &f) { return !f.Label29->Caption().empty(); }},
        {"Return on Grafico", &Form1::Command2, Qt::Key_Return,
         [](const Form1 &) { return OpenForm2().isVisible(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        CloseForm2();
        forms::CommandButton *button = (*form).*c.button;
        TabTo(button);
        ASSERT_FALSE(c.clicked(*form));
        // Qt marks the keypad's Enter with KeypadModifier, while the main Return key carries no
        // modifier.
        QTest::keyClick(button, c.key,
                        c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(c.clicked(*form));
    }
}

TEST_F(KeyboardTest, AFocusedButtonKeepsItsFaceAndShowsADottedMark) {
    for (forms::CommandButton *button : {form->Command1, form->Command2, form->Command3}) {
        SCOPED_TRACE(button->objectName().toStdString());
        form->Text1->setFocus();
        const QImage plain = button->grab().toImage();
        TabTo(button);
        const QImage focused = button->grab().toImage();
        ASSERT_EQ(focused.size(), plain.size());
        const QColor face = button->palette().color(QPalette::Button);
        const QRgb mark = button->palette().color(QPalette::ButtonText).rgb();
        EXPECT_EQ(focused.pixel(6, 6), face.rgb());
        int marked = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixel(x, y) != plain.pixel(x, y)) {
                    // A pixel may change only from the face colour to the text colour, so the mark
                    // must leave the caption and the border alone.
                    ++marked;
                    ASSERT_EQ(focused.pixel(x, y), mark) << x << "," << y;
                    ASSERT_EQ(plain.pixel(x, y), face.rgb()) << x << "," << y;
                }
        // With a dot on every second pixel, the top and bottom sides alone give about one width of
        // dots, so a larger count needs the upright sides too.
        EXPECT_GT(marked, focused.width()); // dots along all four sides
    }
}

TEST_F(KeyboardTest, TheFocusedDrawingShowsAMarkThatIsNoPartOfItsImage) {
    forms::PictureBox *picture = form->Picture1;
    const QImage image = picture->PersistentImage();
    const QImage plain = picture->grab().toImage();
    TabTo(picture);
    const QImage focused = picture->grab().toImage();
    EXPECT_FALSE(focused == plain);
    EXPECT_TRUE(picture->PersistentImage() == image);
    // This Tab moves the focus on, after which the drawing must look exactly as it did before.
    QTest::keyClick(picture, Qt::Key_Tab);
    EXPECT_TRUE(picture->grab().toImage() == plain);
}

} // namespace
