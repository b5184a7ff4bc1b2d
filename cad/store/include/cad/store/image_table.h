#pragma once
// The image objects of bitmap records (type 48). While a record has one, its
// field at offset 48 holds the object's number in this process-wide table;
// numbers are never given twice, so a copy of a record whose object has gone
// finds nothing rather than another image. Files always carry 0 there.

#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"

// What an image object is to the store; the renderer's image classes derive from it.
class CAD_EXPORT tImageObject {
public:
    virtual ~tImageObject();
};

// The record's image object, null when it has none (or its number is stale).
CAD_EXPORT tImageObject* cadRecordImage(const std::uint8_t* record);
// Gives the record its object, freeing the one it had.
CAD_EXPORT void cadSetRecordImage(std::uint8_t* record, std::unique_ptr<tImageObject> image);
// Frees the record's object and clears its number.
CAD_EXPORT void cadFreeRecordImage(std::uint8_t* record);
// Clears the number without freeing (a copy that does not own the object).
CAD_EXPORT void cadClearRecordImage(std::uint8_t* record);
// Image objects alive in the process.
CAD_EXPORT std::size_t cadImageObjectCount();
