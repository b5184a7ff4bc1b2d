#pragma once
// The clean macro of a drawing repair as the drawing loader sees it. While a
// repair is attached to an engine, its load reports and skips damaged objects
// instead of stopping, hands every object it reads to the macro (which keeps
// none of them in the drawing), writes the macro's preamble once the header
// and settings are read, and recovers the objects of a file whose header
// cannot be read. The repair command makes the macro and attaches it for the
// duration of its own load.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;
class tDrgSource;

class CAD_EXPORT tRepairMacro {
public:
    virtual ~tRepairMacro() = default;
    // The file's header could not be read: a remark, then a scan of the file.
    virtual void NoteLostHeader() = 0;
    virtual void RecoverObjects(const std::string& path) = 0;
    // Header and settings are read: the macro's preamble (header lines, blocks).
    virtual void WritePreamble() = 0;
    // An object whose header is bad, at an offset of the file.
    virtual void NoteBadObject(const std::uint8_t* object, std::int64_t offset) = 0;
    // Moves the source to the next object that passes the check; false when none is left.
    virtual bool FindNextObject(tDrgSource& source) = 0;
    // Checks and writes one object read; 0 when it passed.
    virtual int WriteObject(std::uint8_t* object) = 0;
};

// Attaches a repair to the engine (null detaches it).
CAD_EXPORT void cadAttachRepair(tDrawingDocument& engine, tRepairMacro* repair);
// The repair attached to the engine, or null when none runs.
CAD_EXPORT tRepairMacro* cadRepairOf(const tDrawingDocument& engine);
