#pragma once
// The process-wide cache of INI files behind the private-profile functions and
// the registry. A file is read once and kept until its modification time, size
// or identity changes on disk, so edits by other processes are seen. Changes go
// straight to disk (or, in a batch, once at its flush) through a temporary file
// renamed over the old one, so a concurrent reader always sees a whole file.
// Safe to call from any thread.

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

// As iniUpdate, for a change a batch of the file keeps (a copy of change,
// owning what it uses) to make again on the file as another process left it,
// should the file be rewritten before the batch writes. The batch writes a
// file rewritten by another as its own document when one of its changes was
// made by iniUpdate.
bool iniUpdateKept(const std::string& localPath, const std::function<bool(IniDocument&)>& change);

// Writes to the file gathered into one: from the first change after
// iniBeginBatch the store's copy is the file for this process (read back at
// once, other processes' edits no longer seen) and changes reach the disk
// only at iniFlush or at the last iniEndBatch, made again on the file when
// another process rewrote it meanwhile (see iniUpdateKept). Batches of one file nest.
void iniBeginBatch(const std::string& localPath);
// Writes the batch's changes; false when the file could not be written (the
// changes then stay held, for another flush). Without a batch it forgets the
// cached copy, so the next access reads the file again.
bool iniFlush(const std::string& localPath);
// Ends one batch; the last writes the changes and answers as iniFlush. A
// batch whose changes could not be written is dropped with them, so reads
// then show the file as it is.
bool iniEndBatch(const std::string& localPath);
