/*
 * Feeds texts to Module1::ValidateNumberText and checks the three things a caller can observe: the
 * ValidationFailed flag, the one message shown on failure, and the overflow fault for overlong
 * text. The check looks at which characters occur and not at whether they form a number, so
 * "1.2.3" and "--" pass. The fixture resets the shared RectifierState, plants two distinct message
 * texts there, and records messages instead of relying on a visible dialog.
 */
#include "main_window/validate_number_text.h"

#include "forms/message_box.h"
#include "model/rectifier_state.h"
#include "model/run_time_fault.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ValidateNumberTextTest : public ::testing::Test {
  protected:
    // The two planted texts differ so that a test can tell which failure was reported; the flag
    // alone is 1 for both.
    void SetUp() override {
        Module1::RectifierState = Module1::RectifierRecord{};
        Module1::RectifierState.EmptyFieldMessage = u"vuoto";
        Module1::RectifierState.BadCharacterMessage = u"errato";
        forms::SetMessageRecorder(
            [this](const QString &text, const QString &) { messages.push_back(text); });
    }
    // The recorder captures this fixture by pointer, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { forms::SetMessageRecorder({}); }

    //! Checks `text` as a command does, through FieldText.
    void Check(const std::u16string &text) {
        // The argument is the shared field itself, so the callee works on a reference or copy of
        // state that it can also reach directly.
        Module1::RectifierState.FieldText = text;
        Module1::ValidateNumberText(Module1::RectifierState.FieldText);
    }

    // Grows with each recorded message until a test clears it; tests that loop over cases clear it
    // before each one.
    std::vector<QString> messages;
};

enum class Outcome { Passes, EmptyField, BadCharacter };

struct Case {
    const char *name;
    std::u16string text;
    Outcome outcome;
};

// Blanks are not trimmed: "   " is reported as a bad character, and only a text of length zero
// counts as empty. "12 kHz" has several bad characters but yields one message.
TEST_F(ValidateNumberTextTest, AcceptsOnlyDigitsAndTheFiveNumberCharacters) {
    const Case kCases[] = {
        {"plain integer", u"10", Outcome::Passes},
        {"decimal point", u"0.5", Outcome::Passes},
        {"leading minus", u"-5", Outcome::Passes},
        {"leading plus", u"+5", Outcome::Passes},
        {"exponent with sign", u"1E-5", Outcome::Passes},
        {"exponent without sign", u"5E3", Outcome::Passes},
        {"lower-case exponent", u"2.5e-3", Outcome::Passes},
        {"two points", u"1.2.3", Outcome::Passes},
        {"sign inside", u"5-3", Outcome::Passes},
        {"lone point", u".", Outcome::Passes},
        {"lone e", u"e", Outcome::Passes},
        {"lone plus", u"+", Outcome::Passes},
        {"two minus signs", u"--", Outcome::Passes},
        {"empty", u"", Outcome::EmptyField},
        {"only blanks", u"   ", Outcome::BadCharacter},
        {"leading blank", u" 5", Outcome::BadCharacter},
        {"trailing blank", u"5 ", Outcome::BadCharacter},
        {"tab", u"5\t", Outcome::BadCharacter},
        {"decimal comma", u"1,5", Outcome::BadCharacter},
        {"several bad characters", u"12 kHz", Outcome::BadCharacter},
        {"letter other than e", u"1x", Outcome::BadCharacter},
        {"full-width digits", u"\uFF11\uFF12", Outcome::BadCharacter},
        {"superscript digit", u"10\u00B2", Outcome::BadCharacter},
        {"bad character last", u"123456789/", Outcome::BadCharacter},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        Check(c.text);
        EXPECT_EQ(Module1::RectifierState.FieldText, c.text); // the check changes no text
        switch (c.outcome) {
        case Outcome::Passes:
            EXPECT_EQ(Module1::RectifierState.ValidationFailed, 0);
            EXPECT_TRUE(messages.empty());
            break;
        case Outcome::EmptyField:
        case Outcome::BadCharacter:
            EXPECT_EQ(Module1::RectifierState.ValidationFailed, 1);
            // An assertion and not an expectation, because the next line indexes element 0 and
            // needs it to exist.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], c.outcome == Outcome::EmptyField ? u"vuoto" : u"errato");
            break;
        }
    }
}

// The table above lists its passing cases before its failing ones, so it cannot show that a pass
// clears a flag left at 1. This test runs the two in the opposite order.
TEST_F(ValidateNumberTextTest, PassResetsTheFlagOfAnEarlierFailure) {
    Check(u"");
    ASSERT_EQ(Module1::RectifierState.ValidationFailed, 1);
    Check(u"5");
    EXPECT_EQ(Module1::RectifierState.ValidationFailed, 0);
}

struct LengthCase {
    const char *name;
    std::u16string text;
    bool faults; // else one bad-character message or none
};

TEST_F(ValidateNumberTextTest, CountsUtf16UnitsUpToTheSixteenBitLimit) {
    // Each pair is one character but two units. 16384 pairs make 32768 units, which must fault,
    // whereas a count of characters would give 16384 and stay within the limit.
    const std::u16string pair = u"\U0001D7D9"; // a mathematical digit: two UTF-16 units, bad
    std::u16string pairs32766, pairs32768;
    for (int i = 0; i < 16383; ++i)
        pairs32766 += pair;
    pairs32768 = pairs32766 + pair;

    // The boundary lies between 32766, the longest text that is checked to its end, and 32767,
    // which faults although that number itself still fits in a signed sixteen-bit integer.
    const LengthCase kCases[] = {
        {"32766 digits pass", std::u16string(32766, u'7'), false},
        {"32766 units ending in a bad character", std::u16string(32765, u'7') + u"x", false},
        {"16383 surrogate pairs are 32766 units", pairs32766, false},
        {"32767 digits overflow the position", std::u16string(32767, u'7'), true},
        {"32768 units overflow the length", pairs32768, true},
        {"40000 digits overflow the length", std::u16string(40000, u'7'), true},
    };
    for (const LengthCase &c : kCases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        if (c.faults) {
            try {
                Check(c.text);
                ADD_FAILURE() << "no fault";
            } catch (const Module1::RunTimeFault &fault) {
                EXPECT_EQ(fault.kind(), Module1::FaultKind::Overflow);
            }
            // A fault leaves by exception and replaces the message; the flag is not examined on
            // this path.
            EXPECT_TRUE(messages.empty());
        } else {
            Check(c.text);
            // Works only because the good text here ends in 7, while the bad ones end in x or in
            // the second half of a surrogate pair.
            const bool bad = c.text.back() != u'7';
            EXPECT_EQ(Module1::RectifierState.ValidationFailed, bad ? 1 : 0);
            EXPECT_EQ(messages.size(), bad ? 1u : 0u);
        }
    }
}

} // namespace
