#pragma once
// A drawing text's line breaks ("\N", either case) and an edit control's (CR
// LF), converted both ways.

#include <string>

#include "cad/base/cad_export.h"

// Each "\N" becomes CR LF.
CAD_EXPORT std::string cadTextToEditControl(const std::string& text);
// Each line end (CR LF, or a lone LF or CR) becomes "\N"; blanks at the end of
// each line, and line breaks at the end of the text, are dropped.
CAD_EXPORT std::string cadNormaliseTextLines(const std::string& edit);
