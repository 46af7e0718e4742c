#include "form1_fixture.h"

#include "forms/command_button.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <vector>

namespace {

//! Form1 with real message boxes in place of the recorder.
class MessagePlacementTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        forms::SetMessageRecorder({});
    }

    //! Clicks `button` and closes every message box that it opens, noting where each one stood.
    std::vector<QRect> ClickAndCloseBoxes(forms::CommandButton *button) {
        std::vector<QRect> boxes;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&boxes] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes.push_back(box->frameGeometry());
                box->accept();
            }
        });
        closer.start(10);
        QTest::mouseClick(button, Qt::LeftButton);
        return boxes;
    }
};

TEST_F(MessagePlacementTest, MessageBoxesOpenCentredOverTheRequestsWindow) {
    // Small enough that a centred box needs no pulling into the offscreen screen.
    form->setGeometry(150, 150, 600, 400);
    const QPoint centre = form->frameGeometry().center();
    ASSERT_NE(centre, QGuiApplication::primaryScreen()->geometry().center());
    struct Case {
        const char *name;
        std::vector<Typed> typed;
        forms::CommandButton *Form1::*button;
    } const cases[] = {
        {"a field's message", {{&Form1::Text1, ""}}, &Form1::Command1},
        {"the RC warning", {{&Form1::Text1, "10"}}, &Form1::Command1},
        {"a run-time fault", {{&Form1::Text8, "0"}}, &Form1::Command3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Type(c.typed);
        const std::vector<QRect> boxes = ClickAndCloseBoxes((*form).*c.button);
        ASSERT_EQ(boxes.size(), 1u);
        const QPoint offset = boxes[0].center() - centre;
        EXPECT_LE(std::abs(offset.x()), 1) << offset.x();
        EXPECT_LE(std::abs(offset.y()), 1) << offset.y();
    }
}

// A box that would stand over an edge of the screen is moved onto it, up to that edge's last pixel.
TEST_F(MessagePlacementTest, ABoxPastAnEdgeOfTheScreenIsMovedOntoItUpToItsLastPixel) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char *name;
        QPoint windowCentre;
    } const cases[] = {
        {"past the bottom right corner", screen.bottomRight()},
        {"past the top left corner", screen.topLeft()},
    };
    Type({{&Form1::Text1, ""}});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QRect window(0, 0, 200, 100);
        window.moveCenter(c.windowCentre);
        form->setGeometry(window);
        const std::vector<QRect> boxes = ClickAndCloseBoxes(form->Command1);
        ASSERT_EQ(boxes.size(), 1u);
        if (c.windowCentre == screen.bottomRight()) {
            EXPECT_EQ(boxes[0].right(), screen.right());
            EXPECT_EQ(boxes[0].bottom(), screen.bottom());
        } else {
            EXPECT_EQ(boxes[0].left(), screen.left());
            EXPECT_EQ(boxes[0].top(), screen.top());
        }
    }
}

} // namespace
