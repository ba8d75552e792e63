// Every kind of control gets a widget of its own kind; a kind the window
// system has no widget for stops its form being built, naming the kind,
// where it would otherwise show as an empty widget.
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "QtFixture.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Lists.h"
#include "forms/RichEdit.h"
#include "forms/StringGrid.h"

namespace {

using forms::Form;

TEST(QtKinds, EachKindGetsAWidgetOfItsKind) {
    Form form("MainForm", "Main", 400, 300);
    const std::pair<forms::Control*, const char*> cases[] = {
        {form.Add<forms::Label>(&form, "Label1"), "QLabel"},
        {form.Add<forms::Button>(&form, "Button1"), "QPushButton"},
        {form.Add<forms::GroupBox>(&form, "GroupBox1"), "QGroupBox"},
        {form.Add<forms::Panel>(&form, "Panel1"), "QFrame"},
        {form.Add<forms::Bevel>(&form, "Bevel1"), "QFrame"},
        {form.Add<forms::ToolBar>(&form, "ToolBar1"), "QFrame"},
        {form.Add<forms::TabControl>(&form, "TabControl1"), "QFrame"},
        {form.Add<forms::Edit>(&form, "Edit1"), "QLineEdit"},
        {form.Add<forms::CheckBox>(&form, "CheckBox1"), "QCheckBox"},
        {form.Add<forms::RadioButton>(&form, "RadioButton1"), "QRadioButton"},
        {form.Add<forms::Image>(&form, "Image1"), "QLabel"},
        {form.Add<forms::Gauge>(&form, "Gauge1"), "QProgressBar"},
        {form.Add<forms::ComboBox>(&form, "ComboBox1"), "QComboBox"},
        {form.Add<forms::ListBox>(&form, "ListBox1"), "QListView"},
        {form.Add<forms::CheckListBox>(&form, "CheckListBox1"), "QListView"},
        {form.Add<forms::StringGrid>(&form, "StringGrid1"), "QTableView"},
        {form.Add<forms::StatusBar>(&form, "StatusBar1"), "QStatusBar"},
        {form.Add<forms::RichEdit>(&form, "RichEdit1"), "QTextEdit"},
    };
    qttest::Backend().Build(form);
    for (const auto& [control, widgetClass] : cases) {
        QWidget* widget = qttest::Backend().WidgetOf(*control);
        ASSERT_NE(widget, nullptr) << control->Name();
        EXPECT_STREQ(widget->metaObject()->className(), widgetClass) << control->Name();
        EXPECT_EQ(widget->objectName().toStdString(), control->Name());
    }
}

// A kind of the form layer's that the window system does not know.
class Dial : public forms::Control {
public:
    using Control::Control;
};

// A kind is bound by its own type: one derived from a known kind may show
// more than its base, so it is not drawn as its base.
class RoundButton : public forms::Button {
public:
    using Button::Button;
};

TEST(QtKinds, AKindWithoutAWidgetStopsTheBuildNamingIt) {
    struct Case {
        const char* Kind;
        std::function<void(Form&, forms::Control* parent)> Add;
    };
    const Case cases[] = {
        {"Dial", [](Form& form, forms::Control* parent) { form.Add<Dial>(parent, "Speed"); }},
        {"RoundButton", [](Form& form, forms::Control* parent) { form.Add<RoundButton>(parent, "Speed"); }},
    };
    for (const Case& c : cases) {
        Form form("MainForm", "Main", 200, 100);
        auto* panel = form.Add<forms::Panel>(&form, "Panel1");
        c.Add(form, panel);
        try {
            qttest::Backend().Build(form);
            ADD_FAILURE() << c.Kind << " was built";
        } catch (const std::logic_error& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(std::string("::") + c.Kind + " "), std::string::npos) << what;
            EXPECT_NE(what.find("(Speed)"), std::string::npos) << what;
        }
    }
}

}  // namespace
