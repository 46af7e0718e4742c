#include "form2_fixture.h"

#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/text_box.h"

#include <QFontInfo>

#include <initializer_list>

namespace {

class FormFontTest : public Form2Test {};

// The semi-condensed bold face is its own file, in fonts-dejavu-extra; without it the windows
// would get the normal width.
TEST_F(FormFontTest, TheWindowsGetTheSemiCondensedBoldDejaVuFace) {
    ClickGrafico();
    for (QWidget *control : std::initializer_list<QWidget *>{
             form->Label9, form->Label42, form->Text1, form->Command1, OpenForm2().Label1}) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QFontInfo face(control->font());
        EXPECT_EQ(face.family(), "DejaVu Sans");
        EXPECT_EQ(face.styleName(), "Condensed Bold");
        EXPECT_TRUE(face.bold());
    }
}

} // namespace
