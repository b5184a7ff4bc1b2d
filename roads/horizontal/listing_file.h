#pragma once
// A listing's comma-separated file: chosen by the user, written through the
// walk's listing stream (horWalk().listFile) and put in place whole when
// the listing ends, however it ended.

#include <memory>

class AtomicFile;

class ListingFile {
public:
    ListingFile();
    ~ListingFile();
    ListingFile(const ListingFile&) = delete;
    ListingFile& operator=(const ListingFile&) = delete;

    // false when the choice is cancelled or the file cannot be made.
    bool Choose(const char* extension);
    // What was written so far replaces the chosen file.
    void Commit();

private:
    std::unique_ptr<AtomicFile> m_file;
};
