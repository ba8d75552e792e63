#pragma once
// THelpForm, the information index.
#include "desk/Windows.h"
#include "forms/Form.h"

namespace help {

class THelpForm : public forms::Form {
public:
    explicit THelpForm(desk::Windows& windows);

private:
    desk::Windows& W;
};

}  // namespace help
