/*
 * Checks what a screen reader is told about the controls of the main form and about the plot area
 * opened from it. The tests ask Qt's accessibility layer: Text reads a control's name or
 * description, and LabelledBy follows the label relation to the names of the labelling controls.
 * Tables pair controls with the expected answers, and SCOPED_TRACE adds the object name to a
 * failing row. The last test strips descriptions and buddies again and compares images of the
 * form.
 */
#include "form2_fixture.h"

#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>

namespace {

// A control without an accessible interface gives a text that matches no expected value, so it
// shows up as a failed comparison and not as a null dereference here.
QString Text(QWidget *control, QAccessible::Text kind) {
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
    return reader == nullptr ? QStringLiteral("no interface") : reader->text(kind);
}

//! The names of the controls that label `control` for a screen reader.
QStringList LabelledBy(QWidget *control) {
    QStringList names;
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
    for (const auto &[other, relation] : reader->relations(QAccessible::Label))
        names << other->text(QAccessible::Name);
    return names;
}

class AccessibilityTest : public Form2Test {};

TEST_F(AccessibilityTest, EveryFieldIsNamedByItsLabelAndTellsItsPanel) {
    // Names repeat across the panels: Text8 and Text2 are both "f", and only the description tells
    // them apart. Label9 and Label17 bear the panel names themselves, so their description is
    // empty.
    const struct {
        QWidget *control;
        const char *name, *panel;
    } cases[] = {
        {form->Text6, "VoDC", "Progetto"},       {form->Text8, "f", "Progetto"},
        {form->Text9, "IoDC", "Progetto"},       {form->Text10, "Ripple", "Progetto"},
        {form->Text1, "Vp", "Verifica"},         {form->Text2, "f", "Verifica"},
        {form->Text3, "C", "Verifica"},          {form->Text4, "R", "Verifica"},
        {form->Text5, "N", "Verifica"},          {form->Text7, "Np", "Verifica"},
        {form->Command3, "Calcola", "Progetto"}, {form->Command1, "Calcola", "Verifica"},
        {form->Command2, "Grafico", "Verifica"}, {form->Label36, "Vp", "Progetto"},
        {form->Label1, "Vp", "Verifica"},        {form->Label40, "f", "Progetto"},
        {form->Label3, "f", "Verifica"},         {form->Label30, "R", "Progetto"},
        {form->Label7, "R", "Verifica"},         {form->Label32, "C", "Progetto"},
        {form->Label5, "C", "Verifica"},         {form->Label26, "Ripple", "Progetto"},
        {form->Label27, "Ripple", "Verifica"},   {form->Label9, "Progetto", ""},
        {form->Label17, "Verifica", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(Text(c.control, QAccessible::Name), c.name);
        EXPECT_EQ(Text(c.control, QAccessible::Description), c.panel);
        // Only line edits must also get their name through the relation; for other controls the
        // name and panel suffice.
        if (qobject_cast<QLineEdit *>(c.control)) {
            EXPECT_EQ(LabelledBy(c.control), QStringList{c.name});
        }
    }
}

// A result is read by its own caption, so its label names it through the labelled-by relation.
TEST_F(AccessibilityTest, ResultsAreLabelledByTheSymbolBesideThemAndTellTheirPanel) {
    // Both requests run first so that the labels hold results; Label35, for one, stays empty until
    // a design has run.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    const struct {
        forms::Label *result;
        const char *label, *panel;
    } cases[] = {
        {form->Label29, "R", "Progetto"},        {form->Label35, "Vp", "Progetto"},
        {form->Label31, "C", "Progetto"},        {form->Label10, "Ripple", "Verifica"},
        {form->Label13, "VoDC", "Verifica"},     {form->Label22, "Id picco", "Verifica"},
        {form->Label43, "IDCdiodi", "Verifica"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result->objectName().toStdString());
        EXPECT_EQ(LabelledBy(c.result), QStringList{c.label});
        // The name is the figure shown, while the symbol comes only through the relation, so a
        // reader can tell both.
        EXPECT_EQ(Text(c.result, QAccessible::Name),
                  QString::fromStdU16String(c.result->Caption()));
        EXPECT_EQ(Text(c.result, QAccessible::Description), c.panel);
    }
}

TEST_F(AccessibilityTest, ThePlotAreaIsNamedByTheHintBesideIt) {
    ClickGrafico();
    EXPECT_EQ(Text(OpenForm2().Picture1, QAccessible::Name),
              "Spostando il mouse sulle forme d'onda si leggono i valori");
}

TEST_F(AccessibilityTest, WhatAScreenReaderIsToldChangesNoPixel) {
    const QImage told = form->grab().toImage();
    for (QWidget *control : form->findChildren<QWidget *>()) {
        // The buddy is what makes a label name its field, but it also changes how QLabel draws an
        // ampersand in its text, so dropping it could show in the pixels.
        control->setAccessibleDescription({});
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setBuddy(nullptr);
    }
    EXPECT_TRUE(form->grab().toImage() == told);
}

} // namespace
