#pragma once
// Lock files that a reader never sees half made: the holder's text is written
// to a file beside the lock, which then becomes the lock whole, linked into
// place only where no lock is, or renamed over one being taken over. Each
// kind of lock keeps its own text and decides who holds it.

#include <string>

enum class LockFileMade {
    Made,    // the lock is there now, holding the text given
    Held,    // a lock was there already and is left as it was
    Failed,  // no lock could be written
};

// Makes the lock holding text where none is: of two users racing for it, one
// alone makes it. Where the file system has no hard links the lock is made by
// an exclusive create and written after, and a reader may then see it empty
// for a moment.
LockFileMade coreMakeLockFile(const std::string& lockPath, const std::string& text);

// Puts text in place of the lock there (a stale one being taken over) in one
// step, so that the lock never goes and nobody else can make it meanwhile.
// false when it could not be written; the old lock is then left as it was.
bool coreReplaceLockFile(const std::string& lockPath, const std::string& text);
