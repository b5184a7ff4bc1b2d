#pragma once
// Writing a drawing's DRG file whole or not at all, without a word to the
// user: the file is written beside the target through Core's whole-or-nothing
// writer, its CRC-32 checked against the bytes written when asked, the old
// file kept as the "BAK" copy and the new one renamed into place. A failure
// to write or to replace leaves the old file as it was; a check that cannot
// be made or fails still puts the new file in place. An object that the load
// would refuse stops the store before the file is replaced, and is named.
// The result says which.

#include <cstdint>
#include <functional>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

enum class tDrgSaveError {
    None,
    CannotOpen,           // no temporary file beside the target
    WriteFailed,          // the disk refused the bytes
    ChecksumUnavailable,  // stored, but the written file could not be read back
    VerifyFailed,         // stored, but it was read back with another checksum
    ReplaceFailed,        // the old file could not be moved aside or replaced
    ObjectRefused,        // an object the load would refuse: nothing written
    Failed,               // anything else went wrong while writing
};

struct tDrgSaveResult {
    tDrgSaveError error = tDrgSaveError::None;
    std::string message;  // the text the user is shown
    explicit operator bool() const { return error == tDrgSaveError::None; }
    // The new file is in place, checked or not.
    bool Stored() const {
        return error == tDrgSaveError::None || error == tDrgSaveError::ChecksumUnavailable ||
               error == tDrgSaveError::VerifyFailed;
    }
};

// What a write that put fewer bytes into the file than asked gives.
CAD_EXPORT tDrgSaveResult cadDrgWriteError();

// selectionMark non-zero writes only the objects of that mark (the header
// then is checked last). verifying, when given, is called as the check starts.
CAD_EXPORT tDrgSaveResult cadSaveDrgFile(tDrawingDocument& document, const std::string& path,
                                         int selectionMark, bool verify,
                                         const std::function<void()>& verifying = {});
