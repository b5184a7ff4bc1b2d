#pragma once
// Reads a DXF file (ASCII or binary, R12 to 2018) into a kit database:
// header, tables, blocks, entities and the layouts and image definitions of
// the objects. Every group is checked (codes, values, counts, structure); the
// first fault ends a strict read with its description, naming the file and
// the line. A recovering read passes over what a fault spoils (an entity
// with its vertices or attributes, a table record, an object) and reads on
// from the next group 0; the description is then the first fault's.

#include <memory>
#include <string>

#include "platform/dwg/od_db_database.h"

class tDxfTokenizer;

struct OdError {
    enum Code { kOk = 0, kCantOpenFile = 1, kDamagedFile = 2, kHelperFailed = 3 };
    Code code = kOk;
    std::string description;
};

enum class tDxfReadMode { kStrict, kRecover };

std::unique_ptr<OdDbDatabase> odReadDxfFile(const std::string& path, tDxfReadMode mode, OdError& error);
// The same from an open tokenizer (a file or the DWG helper's output).
std::unique_ptr<OdDbDatabase> odReadDxf(tDxfTokenizer& tokens, tDxfReadMode mode, OdError& error);
