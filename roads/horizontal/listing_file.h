#pragma once
// A listing's comma-separated file: chosen by the user, written through the
// walk's listing stream (horWalk().listFile) and put in place whole when
// the listing ends, however it ended.

#include <memory>
#include <string>

class AtomicFile;

class ListingFile {
public:
    ListingFile();
    ~ListingFile();
    ListingFile(const ListingFile&) = delete;
    ListingFile& operator=(const ListingFile&) = delete;

    // false when the choice is cancelled or the file cannot be made (told
    // with the file's name and why).
    bool Choose(const char* extension);
    // What was written so far replaces the chosen file; false, told with
    // the file's name and why, when it could not.
    bool Commit();

private:
    void Tell(const char* what) const;

    std::string m_path;
    std::unique_ptr<AtomicFile> m_file;
};
