#pragma once
// The pieces of a menu-file line: tokens, brace fields ("{text;}"),
// virtual-key names and accelerator modifiers, and the completion of a
// menu file's name into a path.

#include <optional>
#include <string>

struct AccellKeysItem;

// Copies the next token of text into buffer (at most size - 1 characters): a
// quoted token (quoted set; backslash and '?' give a double quote) or one
// ending at white space or a comma. Returns the position after it, one comma
// and white space; null (buffer empty) when no token is left.
const char* MenuNextToken(const char* text, char* buffer, int size, bool* quoted);
// Reads "{text;}" into holder (emptied first): the text between the first
// '{' and the next ';'. Returns the position after the '}', null when there
// is none or no field. A field without ';' is reported.
const char* MenuBraceField(const char* text, std::optional<std::string>& holder, const char* fileName,
                           int line);
// Completes a menu file's name in place (a buffer of MAX_PATH characters):
// ".\name" from the user folder when there, else the program folder; a path
// with a drive or folder and "<CANCEL>" stay; other names go into folder,
// which goes into the user folder unless it is a full path.
void ResolveMenuPath(char* path, const char* folder);
// The code of a virtual-key name (VK_F1 ..., without regard to case), 0 for none.
int LookupVirtualKey(const char* name);
// Sets the accelerator's CONTROL, SHIFT and ALT flags from the words of text;
// other words are reported and skipped.
void ParseAcceleratorModifiers(AccellKeysItem& accelerator, const char* text, const char* fileName, int line);
