// Setup: installs the product from the folder it is started in.
#include "forms/Backend.h"
#include "qt/QtBackend.h"
#include "setup/Install.h"

int main(int argc, char** argv) {
    forms::SetApplicationTitle("Setup");
    qtui::QtBackend backend(argc, argv);
    setup::TSetForm form;
    backend.Run(form);
    return 0;
}
