// Modal forms, message boxes, timers and a gauge that shows progress while
// its handler still runs.
#include <gtest/gtest.h>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "QtFixture.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "qt/GaugeBar.h"

namespace {

using forms::Form;

// A modal form with its own Close button and counts of its show and close events. The handlers
// capture `this`, so an instance has to stay where it was built. A test that replaces OnShow must
// raise `shows` itself, as the counting handler is then gone.
struct ModalForm {
    Form form{"TitleForm", "Zyq Quorvane v3.0", 200, 100};
    // Declared after `form`, because members are initialised in declaration order and this one is
    // added to the form.
    forms::Button* closeButton = form.Add<forms::Button>(&form, "CloseAbout");
    int shows = 0, closes = 0;
    ModalForm() {
        closeButton->SetBounds(10, 10, 80, 32);
        closeButton->SetCaption("Close");
        closeButton->OnClick = [this] { form.Close(); };
        form.OnShow = [this] { ++shows; };
        form.OnClose = [this] { ++closes; };
    }
};

// ShowModal does not return until the form is closed, so whatever closes it has to be in place
// beforehand: either a callback handed to WhenModal or the form's own OnShow.
TEST(QtModal, AModalFormReturnsWhenClosed) {
    struct Case {
        const char* Name;
        // Null in the case that closes on show. CloseOnShow keeps it from being called there,
        // since calling an empty std::function throws.
        std::function<void(ModalForm&, QWidget*)> Close;  // run while the form is up
        bool CloseOnShow;
    };
    const Case cases[] = {
        {"by its own Close button",
         [](ModalForm& f, QWidget*) {
             QTest::mouseClick(qttest::WidgetOf<QPushButton>(*f.closeButton), Qt::LeftButton);
         },
         false},
        {"by the close box", [](ModalForm&, QWidget* window) { window->close(); }, false},
        {"by its own show step", nullptr, true},
    };
    for (const Case& c : cases) {
        ModalForm f;
        bool wasShowing = false;
        if (c.CloseOnShow)
            f.form.OnShow = [&f, &wasShowing] {
                // This handler replaces the counting one from ModalForm, so it counts the show
                // itself to keep the check for exactly one show valid in all three cases.
                ++f.shows;
                wasShowing = f.form.Showing();
                f.form.Close();
            };
        else
            qttest::WhenModal([&](QWidget* window) {
                // Both halves matter: the form must already report itself as showing, and the
                // modal window must be that form's own widget and not some other window.
                wasShowing = f.form.Showing() && window == qttest::Backend().WidgetOf(f.form);
                c.Close(f, window);
            });
        f.form.ShowModal();
        EXPECT_TRUE(wasShowing) << c.Name;
        EXPECT_EQ(f.shows, 1) << c.Name;
        EXPECT_EQ(f.closes, 1) << c.Name;
        EXPECT_FALSE(f.form.Showing()) << c.Name;
        // The widget is still looked up after the close and used without a null check: closing
        // hides the window but must leave it bound to the form.
        EXPECT_FALSE(qttest::Backend().WidgetOf(f.form)->isVisible()) << c.Name;
    }
}

// Return presses the button that has the focus, as on a window button, and
// no other: the form has no default button, so Return in an edit presses
// nothing.
TEST(QtModal, ReturnPressesOnlyTheFocusedButton) {
    ModalForm f;
    auto* edit = f.form.Add<forms::Edit>(&f.form, "OwnerFirstName");
    edit->SetBounds(100, 10, 90, 21);
    bool openAfterEdit = false, closedByButton = false;
    qttest::WhenModal([&](QWidget* window) {
        auto* line = qttest::WidgetOf<QLineEdit>(*edit);
        line->setFocus();
        QTest::keyClick(line, Qt::Key_Return);
        // The keypad's Enter has a key code of its own in Qt, apart from Return, so it is tried
        // separately.
        QTest::keyClick(line, Qt::Key_Enter, Qt::KeypadModifier);
        // Read while the form is still up. After ShowModal returns, Showing() would be false
        // whichever key had closed it.
        openAfterEdit = f.form.Showing();
        auto* button = qttest::WidgetOf<QPushButton>(*f.closeButton);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        closedByButton = !window->isVisible();
        // If Return did not press the button, the window is closed here so that ShowModal returns
        // and the test fails on closedByButton instead of hanging.
        if (!closedByButton) window->close();
    });
    f.form.ShowModal();
    EXPECT_TRUE(openAfterEdit);
    EXPECT_TRUE(closedByButton);
    EXPECT_EQ(f.closes, 1);
}

TEST(QtMessage, ReturnsTheButtonPressed) {
    // Each box below is expected to carry this application title, as MessageDlg is given no title
    // of its own.
    forms::SetApplicationTitle("Quorvane v3.0");
    struct Case {
        forms::MsgType Type;
        forms::MsgButtons Buttons;
        QMessageBox::StandardButton Press;  // NoButton: the close box
        forms::ModalResult Expected;
        QMessageBox::Icon Icon;
    };
    using forms::ModalResult;
    using forms::MsgButtons;
    using forms::MsgType;
    // The close box counts as Cancel wherever a Cancel button is offered, both with two buttons
    // and with three. Each row also fixes the icon that goes with its message type.
    const Case cases[] = {
        {MsgType::Information, MsgButtons::Ok, QMessageBox::Ok, ModalResult::Ok, QMessageBox::Information},
        {MsgType::Confirmation, MsgButtons::OkCancel, QMessageBox::Ok, ModalResult::Ok, QMessageBox::Question},
        {MsgType::Warning, MsgButtons::OkCancel, QMessageBox::Cancel, ModalResult::Cancel, QMessageBox::Warning},
        {MsgType::Error, MsgButtons::OkCancel, QMessageBox::NoButton, ModalResult::Cancel, QMessageBox::Critical},
        {MsgType::Warning, MsgButtons::SaveDiscardCancel, QMessageBox::Save, ModalResult::Save, QMessageBox::Warning},
        {MsgType::Warning, MsgButtons::SaveDiscardCancel, QMessageBox::Discard, ModalResult::Discard,
         QMessageBox::Warning},
        {MsgType::Warning, MsgButtons::SaveDiscardCancel, QMessageBox::NoButton, ModalResult::Cancel,
         QMessageBox::Warning},
    };
    for (const Case& c : cases) {
        // Filled in by the callback while the box is up and checked once MessageDlg has returned.
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        qttest::WhenModal([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            // NoButton names no button that could be clicked, so this case closes the window
            // instead.
            if (c.Press == QMessageBox::NoButton)
                box->close();
            else
                QTest::mouseClick(box->button(c.Press), Qt::LeftButton);
        });
        EXPECT_EQ(forms::MessageDlg("Database Ready!!!", c.Type, c.Buttons), c.Expected);
        EXPECT_EQ(title, "Quorvane v3.0");
        EXPECT_EQ(text, "Database Ready!!!");
        EXPECT_EQ(icon, c.Icon);
        // Ok gives one button, OkCancel two and SaveDiscardCancel three, so a box with an extra or
        // a missing button fails even when the right one was pressed.
        EXPECT_EQ(buttons, c.Buttons == MsgButtons::Ok ? 1 : c.Buttons == MsgButtons::OkCancel ? 2 : 3);
    }
}

// A name from the data shows as typed, never as markup; Return presses the
// button the question names as its default.
TEST(QtMessage, TextIsPlainAndTheDefaultButtonIsTheOneAsked) {
    QString text;
    // Starts as AutoText, under which Qt may take text with tags for markup. The check for
    // PlainText therefore fails unless the callback ran and the box was set to plain text.
    Qt::TextFormat format = Qt::AutoText;
    qttest::WhenModal([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        text = box->text();
        format = box->textFormat();
        // The key goes to the box and not to a particular button, so the default decides the
        // answer. With Cancel asked for as the default, Return must give Cancel; a box defaulting
        // to Ok would return Ok.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(forms::MessageDlg("Delete <b>Bolt</b>?", forms::MsgType::Warning, forms::MsgButtons::OkCancel,
                                forms::ModalResult::Cancel),
              forms::ModalResult::Cancel);
    EXPECT_EQ(text, "Delete <b>Bolt</b>?");
    // text() returns the same string in either format, so the format is what shows that the tags
    // are not interpreted.
    EXPECT_EQ(format, Qt::PlainText);
}

// A handler that goes on after a question (a copy with its gauge) keeps the
// loop from painting: the window the box covered is drawn again before the
// handler goes on.
TEST(QtMessage, TheCoveredWindowIsDrawnAgainAsTheBoxCloses) {
    Form form("SetForm", "Setup", 300, 200);
    QWidget* window = qttest::Show(form);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    struct CountPaints : QObject {
        int Paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++Paints;
            // False lets the event go on to the window, so counting a paint does not prevent it.
            return false;
        }
    } counter;
    window->installEventFilter(&counter);
    qttest::WhenModal([&](QWidget* box) {
        // Paints from showing and activating the window are dropped here; what counts is what is
        // drawn from the key press on.
        counter.Paints = 0;
        QTest::keyClick(box, Qt::Key_Return);
    });
    forms::MessageDlg("Already Installed", forms::MsgType::Confirmation, forms::MsgButtons::OkCancel);
    // The test runs no event loop between MessageDlg's return and this check, so the paint must
    // have happened before the call returned.
    EXPECT_GE(counter.Paints, 1);
    window->removeEventFilter(&counter);
}

TEST(QtMessage, AnErrorInAHandlerIsShownInAnErrorBox) {
    Form form("MainForm", "Main", 200, 100);
    auto* button = form.Add<forms::Button>(&form, "SaveSale");
    button->SetBounds(10, 10, 80, 32);
    // Qt does not support exceptions passing through its event dispatch, so this one has to be
    // caught around the handler and turned into a box.
    button->OnClick = [] { throw std::runtime_error("Cannot create file C:\\Xport\\x.txt"); };
    qttest::Show(form);
    QString shown;
    qttest::WhenModal([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        shown = box->text();
        box->accept();
    });
    // The click is delivered synchronously and the error box runs its loop inside it, so `shown`
    // is filled by the time this returns.
    QTest::mouseClick(qttest::WidgetOf<QPushButton>(*button), Qt::LeftButton);
    EXPECT_EQ(shown, "Cannot create file C:\\Xport\\x.txt");
}

// Waits until the timer handler ends the loop; the guard only keeps a broken
// timer from hanging the test.
void RunUntilQuit(QEventLoop& loop) {
    // quit() ends the loop with 0 and the guard with 1, which is how the next line tells them
    // apart. With the loop as its context, the guard is dropped if the loop is destroyed first, so
    // the captured reference is not used afterwards.
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    ASSERT_EQ(loop.exec(), 0) << "no timer fired";
}

TEST(QtTimer, FiresOncePerEnablingWhenItsHandlerDisablesIt) {
    Form form("TitleForm", "Title", 100, 100);
    auto* once = form.Add<forms::Timer>(&form, "Timer1", 1);
    // Enabled by the first handler with the same interval, the witness fires
    // after the first timer would have fired again had it stayed enabled.
    auto* witness = form.Add<forms::Timer>(&form, "Timer2", 1);
    // The -1 sets a witness that never ran apart from one that saw no firing.
    int fired = 0, firedWhenWitnessed = -1;
    QEventLoop loop;
    once->OnTimer = [&] {
        ++fired;
        once->SetEnabled(false);
        witness->SetEnabled(true);
    };
    witness->OnTimer = [&] {
        witness->SetEnabled(false);
        firedWhenWitnessed = fired;
        loop.quit();
    };
    once->SetEnabled(true);
    RunUntilQuit(loop);
    // One firing is recorded when the witness runs; a timer that had stayed enabled would have
    // made it two or more.
    EXPECT_EQ(firedWhenWitnessed, 1);
}

TEST(QtTimer, AHandlerThatShowsAModalFormIsNotEnteredAgain) {
    ModalForm splash;
    Form form("MainForm", "Main", 100, 100);
    auto* timer = form.Add<forms::Timer>(&form, "Timer1", 1);
    auto* witness = form.Add<forms::Timer>(&form, "Timer2", 1);
    int fired = 0, firedWhenWitnessed = -1;
    QEventLoop loop;
    // Disables itself only once the splash is closed: its timer keeps
    // turning meanwhile, while the splash's own loop runs.
    timer->OnTimer = [&] {
        ++fired;
        // Runs a nested loop inside the timer's handler and returns when the witness closes the
        // splash. The expected order is: fired becomes 1, the splash shows, the witness records 1
        // and closes it, then the handler disables its timer and ends the outer loop.
        splash.form.ShowModal();
        timer->SetEnabled(false);
        loop.quit();
    };
    // Qt does not deliver a timer again while its slot runs, but a timer
    // switched off and on is a new one to Qt. The witness, started after it
    // with the same interval, fires after it would have.
    splash.form.OnShow = [&] {
        ++splash.shows;
        timer->SetEnabled(false);
        timer->SetEnabled(true);
        witness->SetEnabled(true);
    };
    witness->OnTimer = [&] {
        witness->SetEnabled(false);
        firedWhenWitnessed = fired;
        splash.form.Close();
    };
    timer->SetEnabled(true);
    RunUntilQuit(loop);
    // A second entry during the splash would have raised the count to 2 before the witness read
    // it. The next check covers the time after the splash closed as well.
    EXPECT_EQ(firedWhenWitnessed, 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(splash.shows, 1);
}

// Records the value each paint of the bar showed.
class PaintLog : public QObject {
public:
    std::vector<int> Values;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter sees the event before the widget does, so this is the value about to be drawn.
        // The cast requires that the log be installed on progress bars alone.
        if (event->type() == QEvent::Paint) Values.push_back(static_cast<QProgressBar*>(watched)->value());
        return false;
    }
};

TEST(QtGauge, TheBarShowsEachValueWhileTheHandlerRuns) {
    Form form("MainForm", "Main", 400, 100);
    auto* gauge = form.Add<forms::Gauge>(&form, "Gauge1");
    gauge->SetBounds(10, 10, 300, 20);
    gauge->SetMaxValue(4);
    auto* scan = form.Add<forms::Button>(&form, "FindCustomer");
    scan->SetBounds(10, 50, 80, 32);
    std::vector<bool> shownAtOnce;
    PaintLog log;
    // A frame passes between two records, so each may be painted.
    qint64 now = 0;
    scan->OnClick = [&] {
        for (int record = 1; record <= 4; ++record) {
            now += qtui::GaugeBar::kFrameMs;
            // Cleared before each step, so a value found afterwards was painted during that step.
            // For record 3, the log must end with 3 as soon as AddProgress returns, with no event
            // loop run by the handler in between.
            log.Values.clear();
            gauge->AddProgress(1);
            shownAtOnce.push_back(!log.Values.empty() && log.Values.back() == record);
        }
    };
    qttest::Show(form);
    auto* bar = qttest::WidgetOf<QProgressBar>(*gauge);
    ASSERT_NE(bar, nullptr);
    // The bar reads time from `now`, which moves on by one frame per record, so the result does
    // not depend on how fast the test runs. The cast relies on a gauge's widget being a GaugeBar.
    static_cast<qtui::GaugeBar*>(bar)->SetClock([&now] { return now; });
    EXPECT_EQ(bar->maximum(), 4);
    bar->installEventFilter(&log);
    QTest::mouseClick(qttest::WidgetOf<QPushButton>(*scan), Qt::LeftButton);
    EXPECT_EQ(shownAtOnce, std::vector<bool>(4, true));
    EXPECT_EQ(bar->value(), 4);
}

}  // namespace

namespace {

TEST(QtRun, TheProgramEndsWhenTheMainWindowClosesOrIsTerminated) {
    struct Case {
        const char* Name;
        std::function<void(Form& main, ModalForm& other)> OnShow;
        // Closing the window raises OnClose once, while Terminate ends the run without raising it.
        int ExpectedCloses;
    };
    // The close box case defers its close with a zero timer, so it happens from the event loop
    // after OnShow has returned. The last case calls Terminate inside a nested modal loop, which
    // must end along with Run.
    const Case cases[] = {
        {"the close box",
         [](Form& main, ModalForm&) { QTimer::singleShot(0, [&main] { qttest::Backend().WidgetOf(main)->close(); }); },
         1},
        {"Terminate from a handler", [](Form&, ModalForm&) { qttest::Backend().Terminate(); }, 0},
        {"Terminate while a modal form is up",
         [](Form&, ModalForm& other) {
             qttest::WhenModal([](QWidget*) { qttest::Backend().Terminate(); });
             other.form.ShowModal();
         },
         0},
    };
    for (const Case& c : cases) {
        Form main("MainForm", "Quorvane v3.0", 300, 200);
        ModalForm other;
        int shows = 0, closes = 0;
        main.OnShow = [&] {
            ++shows;
            c.OnShow(main, other);
        };
        main.OnClose = [&] { ++closes; };
        qttest::Backend().Run(main);
        EXPECT_EQ(shows, 1) << c.Name;
        EXPECT_EQ(closes, c.ExpectedCloses) << c.Name;
        EXPECT_FALSE(qttest::Backend().WidgetOf(main)->isVisible()) << c.Name;
        // The other form is shown in one case alone, so its widget may be null and is tested
        // before use.
        EXPECT_FALSE(qttest::Backend().WidgetOf(other.form) && qttest::Backend().WidgetOf(other.form)->isVisible())
            << c.Name;
        EXPECT_FALSE(other.form.Showing()) << c.Name;
    }
}

}  // namespace
