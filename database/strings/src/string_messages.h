#pragma once
// The strings layer's messages to the user.

// "<name> is already defined as a string." on the CAD window.
void dbfShowAlreadyDefined(const char* name);
