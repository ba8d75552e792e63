#pragma once
// The invoicing program: its title, its eight windows, and the run.
#include <memory>
#include <vector>

#include "Windows.h"

namespace forms {
class Form;
}

namespace desk {

class Program {
public:
    // Sets the application title and creates the windows in their order.
    Program();
    ~Program();

    // Shows the main window (maximised) and handles events until it closes;
    // the program's exit status: 1 when another Quorvane held the data
    // folder (or it could not be locked), else 0.
    int Run();

    Windows& W() { return windows_; }
    // The windows in the order they were created.
    std::vector<forms::Form*> Forms() const;

private:
    Windows windows_;
    struct Owned;
    std::unique_ptr<Owned> owned_;
};

}  // namespace desk
