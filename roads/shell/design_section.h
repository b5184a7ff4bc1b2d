#pragma once
// The rows of a section of the road's design file: every keyless line up to
// the next section, trimmed. A hand-edited file may hold lines of blanks
// between rows; they are no rows, so every row after them is still read
// and a save of what was read keeps them all.

#include <functional>
#include <string>
#include <vector>

class INI_LIST;

// Hands take each row in turn with its index from 0, up to maxRows rows.
// Rows beyond maxRows are left, after "Spreadsheet limit exceeded" once.
// Returns the rows taken; -1 when the file or the section is missing.
int roadReadDesignSection(INI_LIST* file, const char* section, int maxRows,
                          const std::function<void(int row, const char* text)>& take);

// The section's rows from index first on, as read: those beyond a reader's
// limit, which a save of what was read must keep.
std::vector<std::string> roadDesignSectionRowsFrom(INI_LIST* file, const char* section, int first);

// The section holds a row.
bool roadDesignSectionHasRow(INI_LIST* file, const char* section);

// A name as a settings or design-file line holds it: control characters
// (a pasted line break or tab) become blanks, since a line break would end
// the line there and the text after it would make lines, or a section, of
// its own.
std::string roadOneLine(std::string text);

// Replaces the section, every copy of it, by the lines, in order, at the
// file's end (the section is left out when there are none); the caller saves.
void roadWriteDesignSection(INI_LIST& file, const char* section, const std::vector<std::string>& lines);
