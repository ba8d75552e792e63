// The help window itself: its controls, printing and closing.
#include "HelpFixture.h"

namespace {

using helpfixture::Help;

TEST_F(Help, WindowIsAFixedReadOnlyViewer) {
    help::THelpForm& form = HelpForm();
    EXPECT_EQ(form.Caption(), "Information Index");
    EXPECT_EQ(form.ClientWidth(), 445);
    EXPECT_EQ(form.ClientHeight(), 331);
    EXPECT_EQ(form.Border(), forms::BorderStyle::Single);
    EXPECT_FALSE(form.HasMinMaxBoxes());
    EXPECT_EQ(form.BitBtn1->Caption(), "Print");
    EXPECT_EQ(form.BitBtn1->Hint(), "Print Information Index");
    EXPECT_EQ(form.BitBtn2->Caption(), "Close");
    EXPECT_EQ(form.BitBtn2->Hint(), "Exit Information Index");
    EXPECT_TRUE(Viewer().ReadOnly());
    ASSERT_EQ(form.StatusBar1->Panels().size(), 2u);
    EXPECT_EQ(form.StatusBar1->Panels()[0].Width, 90);
    EXPECT_EQ(form.StatusBar1->Panels()[1].Width, 50);
    EXPECT_FALSE(form.StatusBar1->SizeGrip());
    // This test opens no topic, so the form still holds the value it was built with.
    EXPECT_TRUE(form.HelpTopic.empty());
}

TEST_F(Help, PrintPrintsTheWholeDocumentUnderTheCaption) {
    // The handler must be registered before Open, because Open is what shows the window; the
    // button is pressed from inside that showing.
    s.Backend.WhenShown("HelpForm", [this](forms::Form&) { s.Press("HelpForm", "BitBtn1"); });
    Open("Price:");
    ASSERT_EQ(s.Backend.Printed.size(), 1u);
    EXPECT_EQ(s.Backend.Printed[0].Title, "Information Index");
    // The viewer keeps its lines after the window is done, so the printed lines can be compared
    // with it here.
    EXPECT_EQ(s.Backend.Printed[0].Lines, Viewer().Lines());
    EXPECT_GT(Viewer().Lines().size(), 100u);  // not only the selected topic
    EXPECT_EQ(Selected(), "Price:");
}

TEST_F(Help, CancelledPrintDialogPrintsNothing) {
    s.Backend.ConfirmPrint(false);
    s.Backend.WhenShown("HelpForm", [this](forms::Form&) { s.Press("HelpForm", "BitBtn1"); });
    Open("Price:");
    // Cancelling is silent: neither a printout nor a message may result.
    EXPECT_TRUE(s.Backend.Printed.empty());
    EXPECT_TRUE(s.Messages().empty());
}

TEST_F(Help, CloseButtonClosesTheWindow) {
    // Set only inside the handler, so the test also fails when the window is never shown.
    bool closed = false;
    s.Backend.WhenShown("HelpForm", [&](forms::Form& form) {
        EXPECT_TRUE(form.Showing());
        s.Press("HelpForm", "BitBtn2");
        closed = !form.Showing();
    });
    Open("Price:");
    EXPECT_TRUE(closed);
}

}  // namespace
