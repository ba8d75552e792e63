// A key a control's handler takes, and the help topic of where the keyboard
// is: what the form layer decides before any window system sees them.
#include <gtest/gtest.h>
#include <stdexcept>

#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/ScriptedBackend.h"

namespace {

TEST(FormKeys, TheHandlerSaysWhetherItTookTheKeyAndAFailureIsShown) {
    forms::ScriptedBackend backend;
    forms::Form form("MainForm", "Main", 400, 100);
    auto* edit = form.Add<forms::Edit>(&form, "ProductSearch");
    EXPECT_FALSE(edit->KeyDown(forms::Key::Return));  // no handler

    edit->OnKeyDown = [](forms::Key) { return false; };
    EXPECT_FALSE(edit->KeyDown(forms::Key::Return));
    edit->OnKeyDown = [](forms::Key) -> bool { throw std::runtime_error("File not found"); };
    EXPECT_TRUE(edit->KeyDown(forms::Key::Return));  // it had the key: nothing else acts on it
    ASSERT_EQ(backend.Messages.size(), 1u);
    EXPECT_EQ(backend.Messages[0].Text, "File not found");
    EXPECT_EQ(backend.Messages[0].Type, forms::MsgType::Error);
}

TEST(FormHelp, TheNearestKeywordAboveTheFocusIsAsked) {
    forms::ScriptedBackend backend;
    forms::Form form("MainForm", "Main", 400, 100);
    auto* group = form.Add<forms::GroupBox>(&form, "GroupBox1");
    auto* edit = form.Add<forms::Edit>(group, "FirstName");
    auto* button = form.Add<forms::Button>(&form, "SaveSale");
    std::vector<std::string> asked;
    form.OnHelp = [&](const std::string& keyword) { asked.push_back(keyword); };

    form.Help(edit);  // no keyword anywhere: nothing is asked
    EXPECT_TRUE(asked.empty());
    group->SetHelpKeyword("Customer Information:");
    button->SetHelpKeyword("Save Sale To Database:");
    form.SetHelpKeyword("Welcome to the Information Index:");
    for (const forms::Control* focused : {static_cast<forms::Control*>(edit), static_cast<forms::Control*>(group),
                                          static_cast<forms::Control*>(button), static_cast<forms::Control*>(nullptr)})
        form.Help(focused);
    EXPECT_EQ(asked, (std::vector<std::string>{"Customer Information:", "Customer Information:",
                                               "Save Sale To Database:", "Welcome to the Information Index:"}));

    form.OnHelp = [](const std::string&) { throw std::runtime_error("Cannot open file Quorhelp.rtf"); };
    form.Help(edit);
    ASSERT_EQ(backend.Messages.size(), 1u);
    EXPECT_EQ(backend.Messages[0].Text, "Cannot open file Quorhelp.rtf");
}

// An action that is switched off does nothing when its keys are pressed.
TEST(FormAction, OnlyAnEnabledActionExecutes) {
    forms::ScriptedBackend backend;
    forms::Form form("MainForm", "Main", 400, 100);
    auto* next = form.Add<forms::Action>(&form, "FindNextProduct", "F3");
    int executed = 0;
    next->OnExecute = [&] { ++executed; };
    next->Execute();
    next->SetEnabled(false);
    next->Execute();
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(next->ShortCut(), "F3");
    EXPECT_FALSE(next->IsVisual());
}

}  // namespace
