#pragma once
// One toolbar button read from a menu file: the command lines of its left
// and right clicks, its prompt (tooltip and status-bar help) and its own
// copy of its picture. Its toolbar owns it as the button's item data.

#include <string>

#include "platform/gdi/gdi_objects.h"

class CPmToolBarButton {
public:
    std::string command;
    std::string secondCommand;
    std::string prompt;
    CBitmap bitmap;
    // The right button went down on this button and has not come up yet.
    bool rightPressed = false;
};
