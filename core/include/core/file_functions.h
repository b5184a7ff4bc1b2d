#pragma once
// File functions with the suite's own error messages. Paths may be stored
// Windows paths (either separator, drive letters, any case); they are mapped to
// this system's files. Handles are C library streams.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/win/windefs.h"

// Null with "Error opening :- <path>" when the file cannot be opened.
FILE* coreFileOpen(const char* path, const char* mode);
// Closes a non-null handle ("Error closing file" when that fails); always null.
FILE* coreFileClose(FILE* handle);
// origin: 0 start, 1 current, 2 end. 1, or 0 with "File positioning error".
int coreFileSetPointer(int origin, std::int64_t offset, FILE* handle);
std::int64_t coreFileGetPointer(FILE* handle);
std::int64_t coreFileLength(FILE* handle);
// 1 for an existing file, 0 for a folder or nothing.
int coreFileExist(const char* path);
// Nonzero for an existing folder.
int corePathExist(const char* path);
// Failures show the system's text in a box captioned "File Delete Error".
void coreFileDelete(const char* path);
// Copies, replacing the target; 0 with the system's text in a box captioned
// "File Copy Error".
int coreFileCopy(const char* existingPath, const char* newPath);
// The same copy without a message: the target is replaced only by a whole
// copy; false with errno telling why.
bool coreFileCopyWhole(const char* existingPath, const char* newPath);

// 1 when size bytes were read, else 0 ("Error reading file" unless at the end).
int coreFileBinRead(void* buffer, std::size_t size, FILE* handle);
// 1, or 0 with "Error writing to file"; flushed after a good write.
int coreFileBinWrite(const void* buffer, std::size_t size, FILE* handle);
// The same at a place in the file, in one call of the system each and past
// the stream's buffer and position, for a file of fixed-size pages read and
// written all over that nothing else reads or writes through the stream.
int coreFileBinReadAt(void* buffer, std::size_t size, std::int64_t offset, FILE* handle);
int coreFileBinWriteAt(const void* buffer, std::size_t size, std::int64_t offset, FILE* handle);
// One line without its line break into a buffer of 256 characters.
int coreFileTxtRead(char* buffer, FILE* handle);
// One line (pieces of size - 1 characters when longer) without its line break;
// zero bytes become blanks. 1 for a line, 0 at the end. A file ending in a line
// break gives one more, empty, line before the end.
int coreFileTxtLenRead(char* buffer, int size, FILE* handle);
// One whole line, however long, by the same rules; false at the end.
bool coreFileLineRead(FILE* handle, std::string& line);
// As coreFileLineRead, for a text file another program may have written: a
// UTF-8 byte order mark (editors and spreadsheets put one before UTF-8 text)
// at the very start of the file is left out of its first line.
bool coreFileTextLineRead(FILE* handle, std::string& line);
// Takes a UTF-8 byte order mark off the start of the text; true when it held one.
bool coreDropByteOrderMark(std::string& text);
// The text and a line break, flushed; 0 with "Error writing to file".
int coreFileTxtWrite(const char* text, FILE* handle);
// Rewinds and reads lines until one contains the pattern: 1, the stream then
// standing after that line; else 0.
int coreSeekFlag(const char* pattern, FILE* handle);

// An exact copy of the source (created holding one blank line when missing);
// 1 when the whole file was copied.
int coreBackFile(const char* sourcePath, const char* targetPath);
// With a pattern: copies lines up to the first line containing it (not
// copied). Without: skips lines until the first that holds no comma or begins
// with "[", and copies it and the rest.
void coreWriteFile(const char* pattern, FILE* input, FILE* output);

// The folder browser over owner: starts at initialFolder (else rootFolder) and
// accepts only folders inside rootFolder when one is given. 1 with the chosen
// folder in result; 0 with result emptied when cancelled.
int coreGetFolder(std::string& result, const char* title, HWND owner, const char* rootFolder,
                  const char* initialFolder);
