#pragma once
// The drawing repair (REPAIR): a damaged drawing file is read object by
// object in the loader's repair mode, every object that passes the object
// check (or the trusted part of one) is written as macro lines into a repair
// macro beside the file, and the macro is then run into a fresh drawing
// named after the file with " Repaired". The file itself is never changed.

#include <cstdint>
#include <cstdio>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/store/drg_repair.h"

class tCadEngine;

class CAD_EXPORT tRepairState : public tRepairMacro {
public:
    // Opens the repair macro (the drawing path with the extension MAC); a
    // failure is shown and leaves File() null.
    tRepairState(const std::string& drawingPath, tCadEngine& engine);
    ~tRepairState() override;
    tRepairState(const tRepairState&) = delete;
    tRepairState& operator=(const tRepairState&) = delete;

    std::FILE* File() const { return m_file; }
    const std::string& MacroPath() const { return m_macroPath; }
    std::int32_t GoodObjects() const { return m_good; }
    std::int32_t DamagedObjects() const { return m_damaged; }
    // The layer state, the current layer and the end lines; the file closed.
    void Finish();

    // The loader's hooks.
    void NoteLostHeader() override;
    void RecoverObjects(const std::string& path) override;
    void WritePreamble() override;
    void NoteBadObject(const std::uint8_t* object, std::int64_t offset) override;
    bool FindNextObject(tDrgSource& source) override;
    int WriteObject(std::uint8_t* object) override;

private:
    // The remark block of an object that fails the check.
    void WriteBadObjectRemarks(const std::uint8_t* object, const std::uint8_t* end);
    int Check(const std::uint8_t* object, const std::uint8_t* end, std::string* diagnostics,
              std::int32_t* lastGood) const;

    tCadEngine& m_engine;
    std::FILE* m_file = nullptr;
    std::string m_macroPath;
    bool m_reset = true;
    std::int32_t m_good = 0;
    std::int32_t m_damaged = 0;
};

// REPAIR: 0 after a successful repair, -1 otherwise.
CAD_EXPORT std::int32_t cadRepairDrawing(tCadEngine& engine);
