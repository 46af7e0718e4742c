/*
 * Checks one input box before its number is read. The box's member pointer finds its row of
 * messages, the text and both messages go into RectifierState, and ValidateNumberText works from
 * there and leaves its verdict in the same state. The commands call this box by box and stop at
 * the first failure, so a click reports one bad field at a time.
 */
#include "main_window/field_check.h"

#include "forms/text_box.h"
#include "main_window/validate_number_text.h"
#include "model/rectifier_state.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace Module1 {

namespace {

// The key is a pointer to member and not a control, so the table is constant and needs no Form1 to
// exist.
struct FieldMessages {
    forms::TextBox *Form1::*field;
    std::u16string_view emptyField;
    std::u16string_view badCharacterHead;
};

// Every bad-character message ends with this; it opens with the full stop of the head.
constexpr std::u16string_view kBadCharacterTail =
    u". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    u"forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// clang-format off
const FieldMessages kFieldMessages[] = {
    {&Form1::Text1,
     u"Hai dimenticato di scrivere il valore della tensione di picco del generatore",
     u"Errore di inserimento dati per il valore della tensione di picco del generatore"},
    {&Form1::Text2,
     u"Hai dimenticato di scrivere il valore della frequenza",
     u"Errore di inserimento dati per il valore della frequenza"},
    {&Form1::Text3,
     u"Hai dimenticato di scrivere il valore della capacità",
     u"Errore di inserimento dati per il valore della capacità"},
    {&Form1::Text4,
     u"Hai dimenticato di scrivere il valore della resistenza di carico",
     u"Errore di inserimento dati per il valore della resistenza di carico"},
    {&Form1::Text5,
     u"Hai dimenticato di scrivere il numero dei campioni",
     u"Errore di inserimento dati per il numero dei campioni"},
    {&Form1::Text7,
     u"Hai dimenticato di scrivere il numero dei periodi visualizzati",
     u"Errore di inserimento dati per il numero dei periodi visualizzati"},
    {&Form1::Text6,
     u"Hai dimenticato di scrivere la tensione continua in uscita",
     u"Errore di inserimento dati per la tensione continua in uscita"},
    {&Form1::Text8,
     u"Hai dimenticato di scrivere la frequenza",
     u"Errore di inserimento dati per la frequenza"},
    {&Form1::Text9,
     u"Hai dimenticato di scrivere il valore della corrente continua nel carico",
     u"Errore di inserimento dati per il valore della corrente continua nel carico"},
    {&Form1::Text10,
     u"Hai dimenticato di scrivere il valore del ripple",
     u"Errore di inserimento dati per il valore del ripple"},
};
// clang-format on

const FieldMessages &MessagesOf(forms::TextBox *Form1::*field) {
    // A box without a row in the table ends the whole program, not just the request, so a newly
    // checked box needs its row first.
    for (const FieldMessages &row : kFieldMessages)
        if (row.field == field)
            return row;
    std::abort(); // every caller names one of the ten input boxes
}

} // namespace

bool FieldPasses(const Form1 &form, forms::TextBox *Form1::*field) {
    const FieldMessages &messages = MessagesOf(field);
    RectifierState.FieldText = (form.*field)->Text();
    // Both messages must be in the state before ValidateNumberText runs, because it shows them
    // from there.
    RectifierState.EmptyFieldMessage = std::u16string(messages.emptyField);
    RectifierState.BadCharacterMessage =
        std::u16string(messages.badCharacterHead) + std::u16string(kBadCharacterTail);
    // Only emptiness and single characters are tested, not the form of the number: "1-2" passes
    // and is left to ReadNumberText.
    ValidateNumberText(RectifierState.FieldText);
    // The validator resets this flag to 0 when it starts, so a failure from an earlier field or
    // click does not linger.
    return RectifierState.ValidationFailed == 0;
}

} // namespace Module1
