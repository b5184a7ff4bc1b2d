#pragma once
// The program's string resources: texts by id, as a resource script's string
// table holds them. The program registers its strings at start-up; bars size
// their panes from them.

#include <string>

#include "platform/win/windefs.h"

// Makes text the string of id (replacing an earlier one).
void AfxRegisterString(UINT id, LPCSTR text);
// Copies the string of id into buffer (at most maxCount - 1 characters and a
// terminating zero); returns the characters copied, 0 when id has no string.
int AfxLoadString(UINT id, LPSTR buffer, UINT maxCount);
// The string of id; false (and text emptied) when there is none.
bool AfxLoadString(UINT id, std::string& text);
