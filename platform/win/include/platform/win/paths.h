#pragma once
// Stored Windows paths on this system. Paths written by the suite on Windows
// ("C:\Projects\Job1\HATCH.PAT") name files here too: either separator is
// accepted, a drive letter maps to the folder set for it (registry key
// "SOFTWARE\Vellmora\Drives" under HKEY_LOCAL_MACHINE, value "C" and so on, a
// string with environment references expanded) or else to the file-system
// root, and a name that does not exist as spelled is found without regard to
// case, component by component. A path that exists as spelled costs one stat
// (plus the registry's for a drive letter).

#include <string>
#include <string_view>

// The local path for a stored path. Components that exist as spelled are kept;
// for one that does not, the entry of the folder that matches it ignoring case
// is taken (the first in byte order when several do); a component that matches
// nothing is kept as spelled with the rest (so a new file is created under the
// caller's name).
std::string winLocalPath(std::string_view storedPath);

// The drive whose folder (set in the registry as above) holds a local path:
// "D:" for the longest such folder, and in rest the path below it from its
// separator on ("/Jobs/site.drg"); empty, with rest the whole path, when no
// drive's folder holds it.
std::string winDriveOfLocalPath(std::string_view localPath, std::string& rest);

// True when c separates folders in a stored path ('\\' or '/').
constexpr bool winIsPathSeparator(char c) {
    return c == '\\' || c == '/';
}
