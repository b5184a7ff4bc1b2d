#pragma once
// The process-wide cache of INI files behind the private-profile functions and
// the registry. A file is read once and kept until its modification time, size
// or identity changes on disk, so edits by other processes are seen. Changes go
// straight to disk through a temporary file renamed over the old one, so a
// concurrent reader always sees a whole file. Safe to call from any thread.

#include <functional>
#include <memory>
#include <string>

#include "ini_document.h"

// The file's current contents; an empty document when it is missing,
// unreadable or not a regular file.
std::shared_ptr<const IniDocument> iniLoad(const std::string& localPath);

// Applies change to the file's current contents and, when it reports a change,
// writes the file. createFolders makes the file's missing folders first. False
// when the file could not be written, or exists but could not be read (it is
// then left as it is rather than replaced by the change alone).
bool iniUpdate(const std::string& localPath, const std::function<bool(IniDocument&)>& change,
               bool createFolders = false);

// Forgets the cached copy of the file, so the next access reads it again.
void iniForget(const std::string& localPath);
