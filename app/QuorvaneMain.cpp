// Quorvane: the invoicing program in its real window.
#include "desk/Program.h"
#include "qt/QtBackend.h"

int main(int argc, char** argv) {
    qtui::QtBackend backend(argc, argv);
    backend.SetDesktopIdentity(QUORVANE_WINDOW_CLASS, QUORVANE_DESKTOP_ID);
    desk::Program program;
    return program.Run();
}
