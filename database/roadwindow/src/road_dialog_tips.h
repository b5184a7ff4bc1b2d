#pragma once
// The tool tips of the road window's dialogs, asked for by the control's
// window handle. The dialogs turn them on whatever the library's tool-tip
// setting.

#include <functional>

#include "platform/win/windefs.h"

// Answers a WM_NOTIFY tool-tip request with textOf(the control's id), an
// empty text for a control without one; a control of id 0 gets none. False
// when lParam is not a tool-tip request.
bool dbfRoadAnswerToolTip(LPARAM lParam, const std::function<const char*(int id)>& textOf);
