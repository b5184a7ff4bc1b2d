#pragma once
// Completing the file names commands are given against the user's and the
// program's folders (all_paths.h). Stored names may use either
// separator; names made here use '/'.

#include <string>

#include "cad/base/cad_export.h"

// Completes name against folder; nothing for a null folder:
// - ".\rest" (or "./rest") becomes the user folder and rest when that file
//   exists, else the program folder and rest;
// - a name holding ':' or a separator, and "<CANCEL>" in any case, stay;
// - otherwise folder and name are joined, and the user folder is put in front
//   when folder is empty or a single blank, or is relative (no ':', no
//   leading separator).
CAD_EXPORT void cadMakePath(std::string& name, const char* folder);
// Removes every trailing separator; an empty path stays empty and the root
// ("/") stays the root.
CAD_EXPORT void cadStripTrailingBackslash(std::string& path);
