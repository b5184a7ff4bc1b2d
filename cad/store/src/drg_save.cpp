#include "cad/store/drg_save.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "cad/store/crc32.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_writer.h"
#include "core/atomic_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kWriteBuffer = 1 << 20;

tDrgSaveResult Result(tDrgSaveError error, std::string message) {
    return {error, std::move(message)};
}

// The check of the closed file against the bytes written.
tDrgSaveResult Verify(const std::string& written, const tDrgSink& sink, int selectionMark) {
    std::uint32_t onDisk = 0;
    const int code = selectionMark ? cadCrc32FileFromOffset(written.c_str(), kDrgHeaderLength, onDisk)
                                   : cadCrc32File(written.c_str(), onDisk);
    if (code != 0)
        return Result(tDrgSaveError::ChecksumUnavailable,
                      "Unable to generate file checksum\nSave has not been validated");
    if (onDisk != sink.Checksum())
        return Result(tDrgSaveError::VerifyFailed,
                      "Drawing has been saved but verification has failed!\nPlease store again to a "
                      "different folder");
    return {};
}

tDrgSaveResult Save(tDrawingDocument& document, const std::string& path, int selectionMark, bool verify,
                    const std::function<void()>& verifying) {
    AtomicFile file(path);
    std::FILE* stream = file.Open();
    if (stream == nullptr)
        return Result(tDrgSaveError::CannotOpen, "Can't open file " + path);
    std::setvbuf(stream, nullptr, _IOFBF, kWriteBuffer);
    tDrgSink sink(stream);
    const bool written =
        selectionMark ? cadWriteSelection(document, sink, selectionMark) : cadWriteDrawing(document, sink);
    // An object the load would refuse: the temporary goes, the old file stays.
    if (!sink.Refused().empty())
        return Result(tDrgSaveError::ObjectRefused, sink.Refused() + "\n\nDrawing has NOT been stored");
    if (!file.Close() || !written || sink.Failed()) {
        return cadDrgWriteError();
    }
    tDrgSaveResult checked;
    if (verify) {
        if (verifying)
            verifying();
        checked = Verify(file.TemporaryPath(), sink, selectionMark);
    }
    // The old drawing becomes the backup by a second name, so that the
    // drawing's path names a whole drawing at every moment. A file that fails
    // its check is kept all the same: the user is told to store it again.
    const std::string backup = fs::path(path).replace_extension(".BAK").string();
    if (!file.CommitWithBackup(backup))
        return Result(tDrgSaveError::ReplaceFailed, "An error occurred while trying to save drawing");
    return checked;
}

}  // namespace

tDrgSaveResult cadDrgWriteError() {
    return {
        tDrgSaveError::WriteFailed,
        "Write error on save (Your disk may be full)\n\nDrawing has NOT been stored\nPlease try again on a "
        "different drive"};
}

tDrgSaveResult cadSaveDrgFile(tDrawingDocument& document, const std::string& path, int selectionMark,
                              bool verify, const std::function<void()>& verifying) {
    try {
        return Save(document, path, selectionMark, verify, verifying);
    } catch (const std::exception&) {
        // The temporary file went with the writer; the old file is untouched.
        return Result(tDrgSaveError::Failed, "An error occurred while trying to save drawing");
    }
}
