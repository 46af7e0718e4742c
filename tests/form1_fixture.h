#pragma once

#include "forms/message_box.h"
#include "forms/text_box.h"
#include "main_window/form1.h"
#include "model/rectifier_state.h"

#include <QLocale>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

//! Lets GoogleTest print texts in its failure messages.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

//! A message box as the program would have shown it.
struct RecordedMessage {
    QString text;
    QString caption;
};

//! A text to type into one of Form1's boxes.
struct Typed {
    forms::TextBox *Form1::*box;
    QString text;
};

inline const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
inline const QLocale kItalian(QLocale::Italian, QLocale::Italy);
inline const QString kRcWarning = QStringLiteral("Costante di tempo RC troppo piccola, aumenta C!");

//! The message of a run-time fault of the given kind.
inline QString Fault(const char *kind) { return QStringLiteral("Errore di run-time: ") + kind; }

//! A fresh state, an English locale, a shown Form1 and a recorder in place of the message boxes.
class Form1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::SetMessageRecorder([this](const QString &text, const QString &caption) {
            messages.push_back({text, caption});
        });
        StartAfresh();
    }

    //! As at the program's start: the state zeroed, a new window, no message yet.
    void StartAfresh() {
        form.reset();
        Module1::RectifierState = Module1::RectifierRecord{};
        messages.clear();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        form = std::make_unique<Form1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override {
        form.reset();
        forms::SetMessageRecorder({});
        QLocale::setDefault(QLocale::c());
    }

    //! Replaces the text of `box` as a user would: select all, then type.
    static void Retype(forms::TextBox *box, const QString &text) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    //! Types every text into its box.
    void Type(const std::vector<Typed> &typed) {
        for (const Typed &t : typed)
            Retype((*form).*t.box, t.text);
    }

    std::vector<QString> MessageTexts() const {
        std::vector<QString> texts;
        for (const RecordedMessage &message : messages)
            texts.push_back(message.text);
        return texts;
    }

    std::unique_ptr<Form1> form;
    std::vector<RecordedMessage> messages;
};
