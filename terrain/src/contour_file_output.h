#pragma once
// A contour file written anew over the one before it, in place. Cut to
// nothing first, as opening it "wb" does, the file system writes the new file
// out at its closing, and the next run's cutting waits for that write; over
// the old bytes nothing is written out, and the file is cut to the new
// length once the last record is in.

#include <cstddef>
#include <cstdio>

// The stream buffer a run's many small records are gathered in: large
// writes, and few pages for a run to touch.
inline constexpr std::size_t kContourFileBuffer = 1 << 16;

// The file at path (as the system names it) opened for writing from its
// start, created when missing, as "wb" opens it but not cut; null when it
// cannot be opened.
std::FILE* terrainOpenContourFileInPlace(const char* path);

// Writes what the stream holds and cuts the file where the writes end, the
// end of what the run wrote; false when a write or the cut fails.
bool terrainCutContourFile(std::FILE* file);
