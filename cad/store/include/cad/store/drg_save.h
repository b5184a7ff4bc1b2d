#pragma once
// Writing a drawing's DRG file whole or not at all, without a word to the
// user: the file is written beside the target through Core's whole-or-nothing
// writer, its CRC-32 checked against the bytes written when asked, the old
// file kept as the "BAK" copy and the new one renamed into place. Any failure
// leaves the old file as it was and says why in the result.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

enum class tDrgSaveError {
    None,
    CannotOpen,           // no temporary file beside the target
    WriteFailed,          // the disk refused the bytes
    ChecksumUnavailable,  // the written file could not be read back
    VerifyFailed,         // it was read back with another checksum
    ReplaceFailed,        // the old file could not be moved aside or replaced
};

struct tDrgSaveResult {
    tDrgSaveError error = tDrgSaveError::None;
    std::string message;  // the text the user is shown
    explicit operator bool() const { return error == tDrgSaveError::None; }
};

// selectionMark non-zero writes only the objects of that mark (the header
// then is not part of the checksum).
CAD_EXPORT tDrgSaveResult cadSaveDrgFile(tDrawingDocument& document, const std::string& path,
                                         int selectionMark, bool verify);
