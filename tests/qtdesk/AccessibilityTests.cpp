// Every window as a screen reader meets it, through Qt's accessibility
// interface: whatever the keyboard can reach has a name that says what it
// holds, no two of one window alike, and a button's hint is its description.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QWidget>
#include <filesystem>
#include <map>
#include <random>

#include "../qt/QtFixture.h"
#include "desk/Main.h"
#include "desk/Program.h"
#include "forms/Form.h"
#include "setup/Install.h"

namespace {

namespace fs = std::filesystem;

struct Reached {
    std::string Name, Description;
    QWidget* Widget;
};

// What the keyboard reaches below the interface; a list, a grid or an edit
// is one stop, whatever it holds.
void Walk(QAccessibleInterface* face, std::vector<Reached>& reached) {
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child) continue;
        if (child->state().focusable) {
            reached.push_back({child->text(QAccessible::Name).toStdString(),
                               child->text(QAccessible::Description).toStdString(),
                               qobject_cast<QWidget*>(child->object())});
            continue;
        }
        Walk(child, reached);
    }
}

std::string Folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The window's stops; every one named, none named as another (in any case:
// a screen reader says "UpDate" and "Update" alike).
std::map<std::string, Reached> NamedStops(forms::Form& form) {
    QWidget* window = qttest::Show(form);
    std::vector<Reached> reached;
    Walk(QAccessible::queryAccessibleInterface(window), reached);
    std::map<std::string, Reached> byName;
    for (const Reached& stop : reached) {
        const std::string what = stop.Widget ? stop.Widget->objectName().toStdString() : "?";
        EXPECT_FALSE(stop.Name.empty()) << what << " has no name";
        EXPECT_TRUE(byName.emplace(Folded(stop.Name), stop).second)
            << what << " is named \"" << stop.Name << "\" as another is";
    }
    window->close();
    return byName;
}

TEST(Accessibility, EveryInputOfEveryWindowHasANameOfItsOwn) {
    const fs::path previous = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    desk::Program program;
    setup::TSetForm setupWindow;
    std::vector<forms::Form*> windows = program.Forms();
    windows.push_back(&setupWindow);
    std::size_t stops = 0;
    for (forms::Form* form : windows) {
        SCOPED_TRACE(form->Name());
        const std::map<std::string, Reached> named = NamedStops(*form);
        stops += named.size();
        // A button says what it does by its hint.
        for (const forms::Control* control : form->AllControls())
            if (auto* button = dynamic_cast<const forms::Button*>(control)) {
                auto it = std::find_if(named.begin(), named.end(), [&](const auto& stop) {
                    return stop.second.Widget == qttest::Backend().WidgetOf(*button);
                });
                ASSERT_NE(it, named.end()) << button->Name();
                EXPECT_EQ(it->second.Description, button->Hint()) << button->Name();
            }
    }
    EXPECT_GT(stops, 80u);

    // An edit by its field, a grid or list by what it holds.
    const std::map<std::string, Reached> desk = NamedStops(*program.W().MainForm);
    const std::pair<const char*, forms::Control*> expected[] = {
        {"customer first name", program.W().MainForm->FirstName},
        {"product price", program.W().MainForm->ProductPrice},
        {"invoice information", program.W().MainForm->Invoice},
        {"products listing", program.W().MainForm->ProductListing},
        {"quantity", program.W().MainForm->Quanity},
        {"delete product", program.W().MainForm->DeleteProduct},
    };
    for (const auto& [name, control] : expected) {
        ASSERT_TRUE(desk.count(name)) << name;
        EXPECT_EQ(desk.at(name).Widget, qttest::Backend().WidgetOf(*control)) << name;
    }
    fs::current_path(previous);
}

}  // namespace
