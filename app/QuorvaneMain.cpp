// Quorvane: the invoicing program in its real window.
#include "desk/Program.h"
#include "qt/QtBackend.h"

int main(int argc, char** argv) {
    qtui::QtBackend backend(argc, argv);
    desk::Program program;
    return program.Run();
}
