#pragma once

#include <QPushButton>

#include <functional>
#include <string>

class QColor;
class QKeyEvent;
class QPaintEvent;

namespace forms {

//! A push button whose flat face is its back colour, in a raised frame that sinks while pressed. It
//! is never a default button, so Enter and Esc elsewhere in the window start nothing; a mouse
//! click, or Space or Enter while it has the focus, clicks it.
class CommandButton : public QPushButton {
  public:
    explicit CommandButton(QWidget *parent);

    void SetCaption(const std::u16string &caption);
    void SetBackColor(const QColor &colour);
    //! Runs `handler` inside the event boundary on every click, but for a click pressed or
    //! landing while a modal window blocks this button's window.
    void SetClickHandler(std::function<void()> handler);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    int blockedPresses_ = 0; // pressed while a modal window blocked this one, not yet clicked
};

} // namespace forms
