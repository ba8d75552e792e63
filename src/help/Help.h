#pragma once
// THelpForm, the information index.
#include "desk/Windows.h"
#include <string>

#include "forms/Form.h"

namespace help {

class THelpForm : public forms::Form {
public:
    explicit THelpForm(desk::Windows& windows);

private:
    desk::Windows& W;
};

// Shows the information index at the topic: what every help trigger does.
void OpenInformationIndex(desk::Windows& windows, const std::string& topic);

}  // namespace help
