#include "cad/base/command_messages.h"

#include "platform/ui/win_app.h"

namespace {

WPARAM CommandParameter(int id, int notification) {
    return static_cast<WPARAM>(MAKELONG(static_cast<WORD>(id), static_cast<WORD>(notification)));
}

}  // namespace

LRESULT cadSendCommand(HWND window, int id, int notification, LPARAM extra) {
    return SendMessage(window, WM_COMMAND, CommandParameter(id, notification), extra);
}

BOOL cadPostCommand(HWND window, int id, int notification, LPARAM extra) {
    return PostMessage(window, WM_COMMAND, CommandParameter(id, notification), extra);
}
