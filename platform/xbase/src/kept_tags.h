#pragma once
// A closed table's tags kept for its reopening. A network's save closes its
// work table, copies it back and opens the same file again; the tags built
// at the last open and kept in line since are handed to the reopened table
// rather than built once more from every record. They serve only the next
// open of the context, only for the file as it was closed (the same file,
// size and time of change, under its name or one it was renamed to), only
// while the reopened table has written nothing, and only from a handle that
// saw no other write to the file.

#include "table.h"

namespace tvxbase {

// At a close the file took whole: the table's tags kept in its context, in
// place of any kept before.
void KeepTags(DATA4St* data);
// At an open: the context's kept tags go to the table when they are of its
// file as it stands; either way the context holds none afterwards.
void TakeKeptTags(DATA4St* data);
void DropKeptTags(CODE4* code);
// The file as the handle stands after opening it or writing to it.
void KnowFile(DATA4St* data);
// Before the handle writes and at its close: whether another wrote the file
// since it was known.
void CheckFileKnown(DATA4St* data);
// The keys kept for the tag's definition moved into it; false when there
// are none or the table has changed since it was opened.
bool UseKeptKeys(DATA4St* data, TAG4St* tag);

}  // namespace tvxbase
