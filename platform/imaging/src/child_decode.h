#pragma once
// Decoders that end the process on some damaged files (OpenJPEG asserts on a
// JPEG 2000 codestream shorter than its box says) decode in a child process,
// so a damaged image costs a failed load, not the program and its unsaved
// drawings. The child writes the pixels into memory it shares with the
// caller; the image is decoded once.

#include "platform/imaging/kit_bitmap.h"

// Held while this thread calls GDAL; a decoding child is forked only while no
// thread holds one, as a child forked while another thread holds one of
// GDAL's locks would wait on it for ever. Nested holds are one hold.
class tGdalUse {
public:
    tGdalUse();
    ~tGdalUse();
    tGdalUse(const tGdalUse&) = delete;
    tGdalUse& operator=(const tGdalUse&) = delete;
};

// True for the file formats (the kit's codes) whose decoder can end the process.
bool kitDecodesInChild(int format);

// The window read into bitmap as tGdalDataset::Read reads it, by a child that
// opens path with the drivers itself; ERROR_FILE_READ when the child dies.
// The calling thread must hold no tGdalUse.
int kitReadInChild(const char* path, const char* const* drivers, BITMAPHANDLE& bitmap, int left, int top,
                   int width, int height, int outWidth, int outHeight);
