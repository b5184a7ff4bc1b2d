#pragma once
// File-name surgery with the Windows path rules: an optional drive "X:", a
// folder ending in '\' or '/', a name and an extension with its point. Paths
// changed in place live in buffers of MAX_PATH characters.

// Replaces the extension (given with or without its point).
void coreChangeFileExt(char* path, const char* extension);
// Keeps drive and folder; replaces name and extension (null: none).
void coreChangeFileName(char* path, const char* name, const char* extension);
// Drive and folder, with the trailing separator.
void coreExtractFilePath(const char* path, char* output);
// Name and extension.
void coreExtractFileName(const char* path, char* output);
// Extension without its point.
void coreExtractFileExtension(const char* path, char* output);
// Shortens the path to maxLength characters by putting "\..." in place of
// folders after the drive (or server) and first folder; the file name alone
// when that does not fit, empty when not even the name fits and keepName is 0.
void coreAbbreviateFileName(char* path, int maxLength, int keepName);
