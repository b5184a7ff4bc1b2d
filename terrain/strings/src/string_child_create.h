#pragma once
// A child string made below a parent of a family (STRINGSBANKS): an offset
// string or a toeline, one vertex per parent vertex, each keeping how it
// hangs from its parent vertex. The family's recalculation then places it,
// the bank hook taking a toeline to the ground.

#include <functional>
#include <string>

class UI_LIST;

// Runs "Create Child String", then makes the child; 1 when it was made.
int stringsCreateChild();

// Makes the child the string settings describe (the dialog's answers):
// asks the side with a click beside the parent, densifies a chainage
// string made by the dialog at its interval, links the child under the
// parent and writes its vertices. An unknown operation or a name another
// string of the family has (other than those below the parent, which are
// deleted once the user agrees) is refused before anything is written.
// 1 when the child was made.
int stringsMakeChild();

// What the making tells and asks on the way: a refusal (its text and
// caption), whether the strings below the parent may be overwritten (the
// question), and the side of the new string (the parent's vertices, closed;
// 0 ends the making).
struct ChildMakeCalls {
    std::function<void(const std::string& text, const char* caption)> refuse;
    std::function<bool(const std::string& question)> overwrite;
    std::function<int(UI_LIST* vertices, int closed)> side;
};
int stringsMakeChildWith(const ChildMakeCalls& calls);
