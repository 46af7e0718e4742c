// While a message box is open, the buttons of the windows it blocks start nothing, whether a
// screen reader presses them or a program clicks them, and the request that showed the box ends
// with its own figures.
#include "form2_fixture.h"

#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/text_box.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <array>
#include <string>
#include <vector>

namespace {

using Captions = std::array<std::u16string, 4>;

//! Form1 with real message boxes in place of the recorder.
class BlockedWindowTest : public Form2Test {
  protected:
    void SetUp() override {
        Form2Test::SetUp();
        forms::SetMessageRecorder({});
    }

    Captions ShownCaptions() const {
        return {form->Label43->Caption(), form->Label10->Caption(), form->Label22->Caption(),
                form->Label13->Caption()};
    }

    static void PressAsAScreenReaderDoes(QWidget *button) {
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(reader, nullptr);
        ASSERT_NE(reader->actionInterface(), nullptr);
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    //! Clicks `button`; while the first box it opens stands, changes Vp and presses every button
    //! of Form1 as a screen reader does and clicks each of them as a program would, then closes
    //! the box at once or once the presses have landed. Any further box is noted and closed at
    //! once. Returns the texts of all the boxes that opened.
    std::vector<QString> ClickAndPressEveryButtonUnderTheBox(forms::CommandButton *button,
                                                             bool closeAtOnce) {
        std::vector<QString> texts;
        QMessageBox *first = nullptr;
        bool pressed = false;
        QElapsedTimer sincePresses;
        forms::CommandButton *buttons[] = {form->Command1, form->Command2, form->Command3};
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            if (first == nullptr) {
                first = box;
                texts.push_back(box->text());
                // A timer of its own: this one must go on closing boxes inside the presses.
                QTimer::singleShot(0, [&] {
                    form->Text1->SetText(u"20");
                    for (forms::CommandButton *b : buttons)
                        PressAsAScreenReaderDoes(b);
                    for (forms::CommandButton *b : buttons)
                        b->click();
                    pressed = true;
                    sincePresses.start();
                    if (closeAtOnce)
                        first->accept();
                });
            } else if (box != first) {
                texts.push_back(box->text());
                box->accept();
            } else if (pressed && sincePresses.elapsed() > 500) {
                box->accept(); // the screen reader's presses land after 100 ms
            }
        });
        closer.start(10);
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(500); // a press that would land after the box closed
        return texts;
    }

    static bool Form2Exists() {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (dynamic_cast<Form2 *>(window) != nullptr)
                return true;
        return false;
    }
};

TEST_F(BlockedWindowTest, UnderTheVerificationsWarningNoButtonStartsARequest) {
    for (bool closeAtOnce : {false, true}) {
        SCOPED_TRACE(closeAtOnce ? "box closed before the presses land" : "presses land first");
        StartAfresh();
        const std::vector<QString> boxes =
            ClickAndPressEveryButtonUnderTheBox(form->Command1, closeAtOnce);
        EXPECT_EQ(boxes, std::vector<QString>{kRcWarning});
        EXPECT_EQ(ShownCaptions(), (Captions{u"4.29E+00", u"3.03E+03", u"2.60E+01", u"8.58E+00"}))
            << "the verification ends with the figures of the Vp it read";
        EXPECT_EQ(Module1::RectifierState.Vp, 10);
        EXPECT_FALSE(Form2Exists());
        EXPECT_TRUE(form->Label35->Caption().empty()) << "no design ran";
    }
}

TEST_F(BlockedWindowTest, UnderTheGraphsWarningNoButtonStartsARequest) {
    for (bool closeAtOnce : {false, true}) {
        SCOPED_TRACE(closeAtOnce ? "box closed before the presses land" : "presses land first");
        CloseForm2();
        StartAfresh();
        const std::vector<QString> boxes =
            ClickAndPressEveryButtonUnderTheBox(form->Command2, closeAtOnce);
        EXPECT_EQ(boxes, std::vector<QString>{kRcWarning});
        EXPECT_EQ(ShownCaptions(), (Captions{u"Label43", u"", u"", u""})) << "no verification ran";
        EXPECT_EQ(Module1::RectifierState.Vp, 10);
        ASSERT_TRUE(Form2Exists());
        EXPECT_TRUE(OpenForm2().isVisible());
        EXPECT_TRUE(form->Label35->Caption().empty()) << "no design ran";
    }
}

TEST_F(BlockedWindowTest, OnceTheBoxHasClosedAScreenReadersPressStartsItsRequest) {
    PressAsAScreenReaderDoes(form->Command3);
    QTest::qWait(300);
    EXPECT_EQ(form->Label35->Caption(), u"1.38E+01");
}

} // namespace
