#pragma once
// Where a multimedia file lies and how it opens: drawings in a new CAD
// window the main frame makes, anything else through the desktop.

#include <string>
#include <vector>

class CWnd;

// A name without drive and folder (or any relative name) lies in the folder
// of the project database file; a stored Windows path and a name in another
// case are found as the system's files; a page's address stays as it is.
std::string mapMultimediaPath(const std::string& name);

// A drawing (".drg", ".dwg", ".dxf", ".zdx" in any case) is read into a new
// CAD window; any other file is opened, a program started with the
// arguments. Failures are told over the owner ("Unable to create new CAD
// window" over the main frame).
void mapOpenMultimedia(CWnd* owner, const std::string& path, const std::vector<std::string>& arguments);

// The message of a shell result below 32.
std::string mapShellResultMessage(int result);
