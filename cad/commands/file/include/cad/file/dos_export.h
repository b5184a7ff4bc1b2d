#pragma once
// Drawings written in the layout of the older DOS program (WRITEDOSDMERE):
// a 254-byte file header, objects of at most 7545 bytes with a 78-byte header
// (an object that is longer continues in further DOS objects of the same
// header), integer coordinates, pens 1 to 15 and line types through the pen
// map of CAD.INI, layers named by letters; lines, arcs, texts, dimensions,
// arrows and data items only. An INI companion file describes the drawing
// and its layers. The file is written under a temporary name and renamed
// over the old one only when complete, the old one kept as the BAK copy.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

inline constexpr std::int32_t kDosObjectLimit = 7545;

// The 254-byte file header from the drawing's 428-byte header; length is the whole file's.
CAD_EXPORT void cadWriteDosHeader(std::uint8_t* out, const std::uint8_t* drgHeader, std::uint32_t length);
// The 78-byte DOS object header of a drawing object.
CAD_EXPORT void cadMakeDosObjectHeader(const std::uint8_t* object, std::uint8_t* out,
                                       tDrawingDocument* engine);
// The DOS pen (1 to 15) and line type of a pen and line type on a layer.
CAD_EXPORT int cadMapPenToDos(tDrawingDocument& engine, std::int32_t pen, int layer);
CAD_EXPORT int cadMapLineTypeToDos(tDrawingDocument& engine, int lineType, int layer);
// Appends the DOS record of one element to the DOS object in buffer; 1 when
// it does not fit (buffer unchanged), else 0 (also for kinds not written).
CAD_EXPORT int cadConvertElementToDos(tDrawingDocument& engine, const std::uint8_t* object,
                                      const std::uint8_t* element, std::vector<std::uint8_t>& buffer);
// Writes the drawing to path as the store does (the object check first: a
// drawing that fails it is not written over an existing file, a fresh name
// is asked; the header stamped with the clock, the reference point and the
// program's version; the old file kept as the BAK copy; the register line,
// the drawing named after the file), the changed and modified marks left as
// they were: 0, or -1 when cancelled or after a message (the header then as
// it was).
CAD_EXPORT int cadStoreDosDrawing(tDrawingDocument& engine, const std::string& path, double referenceX = 0,
                                  double referenceY = 0);
// The INI companion file beside the drawing file; false when it cannot be made.
CAD_EXPORT bool cadWriteDosIniFile(tDrawingDocument& engine, const std::string& drawingPath);
// Verb WRITEDOSDMERE: asks for the name and writes the drawing; the store's result.
CAD_EXPORT std::int32_t cadWriteDosDrawing(tCadEngine& engine);
