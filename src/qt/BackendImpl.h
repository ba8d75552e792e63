#pragma once
// What the Qt backend keeps: the widget of every control, the windows of the
// forms, the menu actions, the timers and the printer. Its work is split by
// job: ShowAndClose.cpp (windows, main and modal loops), WidgetBuild.cpp (a
// widget per control, the menus), WidgetSync.cpp (model to widget, only what
// changed), ControlKinds.h (the table of control kinds: the widget, the user's
// input and the content of each, in DisplayKinds.cpp, ButtonKinds.cpp,
// TextKinds.cpp, ListKinds.cpp and GridKind.cpp; list boxes and grids show
// their control's own entries and cells through ListModel.h and GridModel.h),
// Dialogs.cpp (message boxes, file dialogs), Printing.cpp.
#include <QApplication>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "GridModel.h"
#include "QtBackend.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/RichEdit.h"
#include "forms/StringGrid.h"

class QAction;
class QMenu;
class QMenuBar;
class QTableView;

namespace qtui {

class InputFilter;
class FormWindow;

class QtBackend::Impl {
public:
    Impl(int& argc, char** argv, WindowFont font);
    ~Impl();

    // --- windows, main and modal loops (ShowAndClose.cpp) ---
    FormWindow* WindowOf(const forms::Form& form) const;
    FormWindow* BuildForm(forms::Form& form);
    // Tab goes through the form's controls as they stand on screen.
    void OrderTabs(forms::Form& form);
    void Run(forms::Form& mainForm);
    void ShowModal(forms::Form& form);
    void CloseForm(forms::Form& form);
    void Terminate();
    void Forget(const forms::Control& control);

    // --- widgets (WidgetBuild.cpp) ---
    QWidget* WidgetOf(const forms::Control& control) const;
    void BuildChildren(forms::Control& parent, QWidget* parentWidget);
    void BuildControl(forms::Control& control, QWidget* parentWidget);
    void BuildMenu(forms::Form& form, QMenuBar* menuBar);
    // The control a double-click on this widget belongs to, or null.
    forms::Control* DoubleClickTarget(QObject* widget) const;
    // The control this widget was built for, or null.
    forms::Control* ControlOf(const QObject* widget) const;
    // The form's control that has the keyboard, or null.
    forms::Control* FocusedControl(const forms::Form& form) const;

    // --- model to widget (WidgetSync.cpp) ---
    void Changed(forms::Control& control, forms::Change what, int index);
    // A grid's cell (GridKind.cpp).
    bool CellChanged(forms::StringGrid& grid, int col, int row);
    // Copies what changed of the control into its widget: all of it at first.
    void Sync(forms::Control& control, QWidget* widget, forms::Change what = forms::Change::All, int index = -1);
    void SyncMenuItem(forms::MenuItem& item, forms::Change what = forms::Change::All);
    void Focus(forms::Control& control);
    void TimerChanged(forms::Timer& timer);

    // --- dialogs (Dialogs.cpp) and printing (Printing.cpp) ---
    forms::ModalResult Message(forms::MsgType type, const std::string& text, forms::MsgButtons buttons,
                               forms::ModalResult defaultButton);
    bool RunFileDialog(forms::FileDialog& dialog);
    bool RunPrintDialog(forms::PrintDialog& dialog);
    void Print(const std::string& title, const forms::RichEdit& text);
    std::string PdfDocument(const std::string& title, const forms::RichEdit& text);
    std::string pdfPath;
    // The class of the windows, as the launcher names it; empty: the title.
    QString windowClass;

    // True while the model is being copied into the widgets: their signals
    // then are not the user's.
    bool Syncing() const { return syncing_ > 0; }

    struct SyncScope {
        explicit SyncScope(Impl& impl) : impl_(impl) { ++impl_.syncing_; }
        ~SyncScope() { --impl_.syncing_; }
        SyncScope(const SyncScope&) = delete;
        SyncScope& operator=(const SyncScope&) = delete;
        Impl& impl_;
    };

private:
    std::unique_ptr<QApplication> ownApp_;
    std::unique_ptr<QPrinter> printer_;  // made once the application is there
    std::unordered_map<const forms::Control*, QPointer<QWidget>> widgets_;
    struct WindowEntry {
        QPointer<QWidget> Widget;  // guards Frame: both are the same window
        FormWindow* Frame;
    };
    std::unordered_map<const forms::Control*, WindowEntry> windows_;
    std::unordered_map<const forms::Control*, QPointer<QAction>> actions_;
    std::unordered_map<const QObject*, forms::Control*> doubleClickOf_;
    std::unordered_map<const QObject*, forms::Control*> controlOf_;
    std::unordered_map<const forms::Control*, std::unique_ptr<QTimer>> timers_;
    std::unordered_set<const forms::Control*> firing_;
    // The grid whose cell changed last, and its view's model: a report sets
    // its cells one after another.
    struct {
        const forms::StringGrid* Grid = nullptr;
        QPointer<GridModel> Model;
    } lastGrid_;
    std::vector<QPointer<QWidget>> doomed_;
    std::unique_ptr<InputFilter> input_;
    forms::Form* mainForm_ = nullptr;
    bool running_ = false;
    bool endRequested_ = false;
    int syncing_ = 0;

    void SyncForm(forms::Form& form, FormWindow& window, forms::Change what = forms::Change::All);
    // The form's keys: its actions' shortcuts, and F1 for its help.
    void BuildShortCuts(forms::Form& form, QWidget* window);
    void EndProgram();
};

}  // namespace qtui
