#include "Help.h"

namespace help {

THelpForm::THelpForm(desk::Windows& windows) : Form("HelpForm", "Information Index", 445, 331), W(windows) {
    RemoveMinMaxBoxes();
}

void OpenInformationIndex(desk::Windows&, const std::string&) {}

}  // namespace help
