#pragma once

#include <functional>
#include <string>

class QString;
class QWidget;

namespace forms {

//! Shows `text` in an application-modal message box with one OK button, no icon and the
//! application's name as its caption, centred over the window of the request that shows it, and
//! returns when the user has closed it.
void ShowMessage(const std::u16string &text);

//! While it lives, message boxes open centred over `window`, the window of the request it covers.
class MessageOwner {
  public:
    explicit MessageOwner(QWidget *window);
    ~MessageOwner();
    MessageOwner(const MessageOwner &) = delete;
    MessageOwner &operator=(const MessageOwner &) = delete;

  private:
    QWidget *previous_;
};

//! Notes a message box's text and caption in place of showing it.
using MessageRecorder = std::function<void(const QString &text, const QString &caption)>;

//! Sends every message to `recorder` instead of a message box; an empty recorder shows boxes
//! again. For tests, which cannot close a modal box.
void SetMessageRecorder(MessageRecorder recorder);

} // namespace forms
