#pragma once
// The "..." buttons of the MOSS dialogs: a file chosen for one of their
// edits, starting from the edit's name ("<None>": none).

#include <string>

class CDialog;

inline constexpr const char* kHalgnFilter = "HALGN (*.txt)|*.txt|All Files(*.*)|*.*||";
inline constexpr const char* kVeratFilter = "VERAT (*.txt)|*.txt|All Files(*.*)|*.*||";
inline constexpr const char* kGenioFilter = "GENIO (*.txt)|*.txt|All Files(*.*)|*.*||";

// On OK the chosen path goes into the edit.
void roadBrowseMossFile(CDialog& dialog, int edit, const char* filter);

// The edit's file as the project stores it, or none (told, the edit
// focused) when it is longer than the commands' names hold: cut, it would
// name another file.
bool roadMossFileOf(CDialog& dialog, int edit, std::string& file);
