/*
 * Checks FieldPasses for each input box of Form1: the initial text passes in silence, while an
 * empty text or one with a character that is not allowed gives one message and false. The expected
 * messages are built from a table with one entry per box, since each box names its own quantity;
 * the bad character messages share one tail. A text that is too long takes another path:
 * FieldPasses throws, and the event boundary turns the fault into the message.
 */
#include "form1_fixture.h"

#include "forms/event_boundary.h"
#include "main_window/field_check.h"

#include <string>

namespace {

// Follows the head of every bad character message. It begins with the full stop that ends the
// head, so the two are joined without a space.
const std::u16string kTail = u". Puoi scrivere soltanto numeri razionali con il punto come "
                             u"separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
                             u"1E-5 , 5E3";

// The two texts that tell one box from the others. `emptyField` is a whole message, while
// `badCharacterHead` is complete only with kTail after it.
struct FieldCase {
    // A member pointer, so that the table can be built before there is a form; each test applies
    // it to its own Form1.
    forms::TextBox *Form1::*box;
    const char *name;
    std::u16string emptyField;
    std::u16string badCharacterHead;
};

const FieldCase kFields[] = {
    {&Form1::Text1, "Text1",
     u"Hai dimenticato di scrivere il valore della tensione di picco del generatore",
     u"Errore di inserimento dati per il valore della tensione di picco del generatore"},
    {&Form1::Text2, "Text2", u"Hai dimenticato di scrivere il valore della frequenza",
     u"Errore di inserimento dati per il valore della frequenza"},
    {&Form1::Text3, "Text3", u"Hai dimenticato di scrivere il valore della capacità",
     u"Errore di inserimento dati per il valore della capacità"},
    {&Form1::Text4, "Text4", u"Hai dimenticato di scrivere il valore della resistenza di carico",
     u"Errore di inserimento dati per il valore della resistenza di carico"},
    {&Form1::Text5, "Text5", u"Hai dimenticato di scrivere il numero dei campioni",
     u"Errore di inserimento dati per il numero dei campioni"},
    {&Form1::Text7, "Text7", u"Hai dimenticato di scrivere il numero dei periodi visualizzati",
     u"Errore di inserimento dati per il numero dei periodi visualizzati"},
    {&Form1::Text6, "Text6", u"Hai dimenticato di scrivere la tensione continua in uscita",
     u"Errore di inserimento dati per la tensione continua in uscita"},
    {&Form1::Text8, "Text8", u"Hai dimenticato di scrivere la frequenza",
     u"Errore di inserimento dati per la frequenza"},
    {&Form1::Text9, "Text9",
     u"Hai dimenticato di scrivere il valore della corrente continua nel carico",
     u"Errore di inserimento dati per il valore della corrente continua nel carico"},
    {&Form1::Text10, "Text10", u"Hai dimenticato di scrivere il valore del ripple",
     u"Errore di inserimento dati per il valore del ripple"},
};

using FieldCheckTest = Form1Test;

TEST_F(FieldCheckTest, EachFieldShowsItsOwnTwoMessages) {
    for (const FieldCase &field : kFields) {
        SCOPED_TRACE(field.name);
        forms::TextBox *box = form.get()->*field.box;

        messages.clear();
        // Comes first, while the box still holds its initial text; the steps below overwrite it.
        EXPECT_TRUE(Module1::FieldPasses(*form, field.box)) << "initial text";
        EXPECT_TRUE(messages.empty());

        Retype(box, QString());
        EXPECT_FALSE(Module1::FieldPasses(*form, field.box));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString::fromStdU16String(field.emptyField));
        EXPECT_EQ(messages[0].caption, QStringLiteral("Vorelant1"));

        messages.clear();
        // A comma is refused as a decimal separator whatever the locale; the fixture's is English
        // here. Retype selects all first, so the box holds just these three characters.
        Retype(box, QStringLiteral("1,5"));
        EXPECT_FALSE(Module1::FieldPasses(*form, field.box));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString::fromStdU16String(field.badCharacterHead + kTail));
        // FieldPasses leaves the text it looked at in FieldText, even when it refuses it.
        EXPECT_EQ(Module1::RectifierState.FieldText, u"1,5");
        EXPECT_EQ(box->Text(), u"1,5"); // the bad text stays as typed
    }
}

TEST_F(FieldCheckTest, FrequencyMessageReadsWholeAsWritten) {
    // The second character is the letter O, not a zero.
    Retype(form->Text2, QStringLiteral("5O"));
    EXPECT_FALSE(Module1::FieldPasses(*form, &Form1::Text2));
    ASSERT_EQ(messages.size(), 1u);
    // Written out in full rather than put together from the table and kTail, so that a slip in
    // joining the two shows up here.
    EXPECT_EQ(messages[0].text,
              QStringLiteral("Errore di inserimento dati per il valore della frequenza. Puoi "
                             "scrivere soltanto numeri razionali con il punto come separatore "
                             "decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"));
}

TEST_F(FieldCheckTest, TooLongATextIsAnOverflowFaultBeforeAnyMessage) {
    // All digits, so the characters give no cause for a message and only the length does. SetText
    // spares the test 32767 key strokes.
    form->Text1->SetText(std::u16string(32767, u'1'));
    // FieldPasses throws here instead of returning false, so it needs the boundary around it;
    // called bare, it would end the test with the exception. The single message shows that the
    // check gave none of its own first.
    forms::RunEventHandler([this] { Module1::FieldPasses(*form, &Form1::Text1); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Errore di run-time: overflow"));
}

} // namespace
