#pragma once
// Quorvane in its real window on Qt's offscreen platform: start-ups timed
// until the "Database Ready!!!" box shows, with every modal window answered
// the moment it is up, as a quick user would, and steps run in the ready
// desk and in the windows it opens.
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Measure.h"

namespace desk {
struct Windows;
}
namespace forms {
class Control;
class Form;
}  // namespace forms
namespace qtui {
class QtBackend;
}

namespace bench {

class ModalAnswerer;

class QtWindow {
public:
    // Creates the application; the offscreen platform unless the
    // environment names another.
    QtWindow(int& argc, char** argv);
    ~QtWindow();

    // Starts Quorvane in the folder and times it from the creation of its
    // windows to the showing of the "Database Ready!!!" box; then runs the
    // steps on the ready desk and closes the main window. Throws when the
    // box never shows.
    Run StartUp(const std::filesystem::path& folder, const std::function<void(desk::Windows&)>& whenReady = {});
    // Lets the window catch up with what an action changed: layouts and paints.
    static void CatchUp();
    // In the steps of a start-up: shows the form modally and runs the steps
    // inside its loop once it is up, then closes it. Rethrows what they threw.
    void InModal(forms::Form& form, const std::function<void()>& steps);
    // The text of the last message box shown.
    std::string LastBox() const;
    // The rows the Qt view of a list or grid shows; -1 when it has no item view.
    int RowsInWindow(const forms::Control& listOrGrid);

private:
    std::unique_ptr<qtui::QtBackend> backend_;
    QPointer<ModalAnswerer> answers_;  // while a start-up runs
};

}  // namespace bench
