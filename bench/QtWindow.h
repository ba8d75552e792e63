#pragma once
// Quorvane in its real window on Qt's offscreen platform: start-ups timed
// until the "Database Ready!!!" box shows, with every modal window answered
// the moment it is up, as a quick user would.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Measure.h"

namespace desk {
class TMainForm;
}
namespace qtui {
class QtBackend;
}

namespace bench {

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
    Run StartUp(const std::filesystem::path& folder, const std::function<void(desk::TMainForm&)>& whenReady = {});
    // Lets the window catch up with what an action changed: layouts and paints.
    static void CatchUp();
    // The number of entries in the Qt list of the product listing; -1 when
    // it is not a list widget.
    int ListedInWindow(desk::TMainForm& main);

private:
    std::unique_ptr<qtui::QtBackend> backend_;
};

}  // namespace bench
