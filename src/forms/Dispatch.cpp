/*
 * An unset event does nothing, and only errors derived from std::exception become a box; others
 * pass up to the caller.
 */
#include "Dispatch.h"

#include <exception>

#include "Backend.h"

namespace forms {

void Dispatch(const Event& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& error) {
        MessageDlg(error.what(), MsgType::Error, MsgButtons::Ok);
    }
}

}  // namespace forms
