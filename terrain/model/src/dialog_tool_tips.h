#pragma once
// The tool tips of a terrain dialog whose texts depend on whether the
// control asked about is enabled.

#include "platform/win/windefs.h"

class CWnd;

using tToolTipText = const char* (*)(int id, bool enabled);

// TRUE when the notification asks for a control's tip, given text's answer
// for it; FALSE for any other notification.
BOOL terrainAnswerToolTip(const CWnd& dialog, LPARAM lParam, tToolTipText text);
