#pragma once
// Facts about this machine and this build: computer and user name, a stable
// machine number in place of the system drive's volume serial number, and the
// file version of each library of the suite.

#include <string>

#include "platform/win/windefs.h"

// The host name, cut to *size - 1 characters; *size becomes its length.
BOOL GetComputerName(LPSTR buffer, DWORD* size);

// The login name (LOGNAME, USER, else the password entry), cut to *size - 1
// characters; *size becomes its length plus one, as on Windows.
BOOL GetUserName(LPSTR buffer, DWORD* size);

// A 32-bit number that is the same on every run on one machine and differs
// between machines (from /etc/machine-id, else the host name). Lock files
// record it where Windows writes the volume serial number.
DWORD winMachineSerialNumber();

// The FileVersion of a library of the suite, named as its target ("Core",
// "CAD"), from the build; "Unknown" when the library is not loaded in the
// process or carries no version.
std::string winLibraryFileVersion(const char* libraryName);
