#pragma once

#include <QWidget>

#include <string>

namespace forms {

//! A top-level window: a caption and a client area in twips, placed by the window manager and
//! resizable. Its controls keep their places and sizes when it is resized.
class Form : public QWidget {
  public:
    Form(const std::u16string &caption, int widthTwips, int heightTwips);
};

} // namespace forms
