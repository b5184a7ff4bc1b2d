#pragma once
// The one way the string workers change a string of a family: open the
// family file, read the string, change its vertices, write them back, have
// a toeline at the end of its first-child chain banked again, mark the
// family for recalculation and redraw. The site display derives the
// family's children again before it next draws the family.

#include <functional>

#include "database/strings/string_records.h"

// Changes the vertices (a chainage-ordered list of CVertexEle); false when
// nothing changed and nothing is to be written.
using tStringChange = std::function<bool(const STR_HEADER& header, UI_LIST& vertices)>;

// How a file that does not open is answered: the command ends quietly, or
// (from a hook's apply step) says so.
enum class UnopenedFamily { Quiet, Say };

// Where the recalculation starts. From the parent (or the string itself when
// it is a master) the string is placed again from its offset records, which
// the command kept in step with its new positions; from the string itself
// only what derives from it is placed again.
enum class RecalcFrom { Parent, Itself };

// Runs change on the named string of the family file; true when it changed
// the string. The bank of a toeline ending its first-child chain is
// registered again when it has a first child, and the recalculation flag
// set as from asks. The file is closed and the view refreshed however the
// change went.
bool stringsUpdateString(const char* path, const char* name, UnopenedFamily unopened, const tStringChange& change,
                         RecalcFrom from = RecalcFrom::Parent);

// How the change of the string went, for the caller to tell and redraw.
enum class StringChangeResult { Unopened, Unread, Unchanged, Changed };

// The change itself, without a word or a redraw: the file is closed
// however it went.
StringChangeResult stringsChangeString(const char* path, const char* name, const tStringChange& change,
                                       RecalcFrom from = RecalcFrom::Parent);
