#pragma once
// A file's whole text, read at once, and whether a rewrite of a whole file
// (through a temporary file beside it, as AtomicFile writes) would change it.

#include <cstdio>
#include <string>

// The rest of the stream appended to text; false when reading failed.
bool coreReadWholeStream(FILE* stream, std::string& text);
// Whether the file at localPath holds exactly text; false when it cannot be
// read.
bool coreFileHoldsText(const std::string& localPath, const std::string& text);
// Whether writing text over the file at localPath, and beside it a copy of
// it, would leave every byte as it is and could not fail: it holds the text,
// it and its folder may be written, and the disk has room for two more
// copies. A rewrite that is left out then costs neither the writes nor the
// waits for the disk.
bool coreRewriteChangesNothing(const std::string& localPath, const std::string& text);
