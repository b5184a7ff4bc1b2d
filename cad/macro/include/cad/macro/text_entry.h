#pragma once
// How a drawing text's string is obtained: from a running macro or
// typed-ahead answers (a line ending in "\N" goes on with the running text
// macro's next line, and so does one ending in the continuation mark, which
// is dropped: a line too long for the macro file), otherwise from the text
// entry dialog.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

// Ends a piece of a text line that goes on in the macro file's next line.
inline constexpr const char* kTextContinuation = "\\&";

// tCadEngine::EnterText: the text of record into text (drawing form, "\N"
// breaks); insertion is the dialog's set-default value. 0 when a text was
// given, 1 when the dialog was cancelled. endKey, when given, receives the
// key that ended the entry: 0 for Enter or OK, the only ending the dialog
// and the typed answers have. The global text buffer's flag is cleared.
CAD_EXPORT int cadEnterText(tCadEngine& engine, std::uint8_t* record, std::string& text,
                            std::int16_t insertion, int* endKey = nullptr);
