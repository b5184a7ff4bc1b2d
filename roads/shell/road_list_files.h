#pragma once
// A road's three files as the road list deletes and copies them. The road is
// closed while this runs; the Database library's design file is let go of
// first, so that its lines are neither written over the new file nor kept
// from the deleted one.

// True when the road has a section or a design file: a road worth copying.
bool roadHasFiles(int road);
// True when the road has any of its three files: a road a copy would change.
bool roadHasAnyFile(int road);
// Deletes the road's section, strings and design files that exist.
void roadDeleteFiles(int road);
// Makes the target's files the source's: each of the three is copied when
// the source has it and removed from the target when it has not, so the
// target never mixes its own old files with the source's.
void roadCopyFiles(int from, int to);
