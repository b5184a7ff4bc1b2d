#include "cad/store/drg_save.h"

#include <cstdio>
#include <filesystem>

#include "cad/store/crc32.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_writer.h"
#include "core/atomic_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kWriteBuffer = 1 << 20;

tDrgSaveResult Failed(tDrgSaveError error, std::string message) {
    return {error, std::move(message)};
}

}  // namespace

tDrgSaveResult cadSaveDrgFile(tDrawingDocument& document, const std::string& path, int selectionMark,
                              bool verify) {
    AtomicFile file(path);
    std::FILE* stream = file.Open();
    if (stream == nullptr)
        return Failed(tDrgSaveError::CannotOpen, "Can't open file " + path);
    std::setvbuf(stream, nullptr, _IOFBF, kWriteBuffer);
    tDrgSink sink(stream);
    const bool written =
        selectionMark ? cadWriteSelection(document, sink, selectionMark) : cadWriteDrawing(document, sink);
    if (!file.Close() || !written || sink.Failed()) {
        return Failed(
            tDrgSaveError::WriteFailed,
            "Write error on save (Your disk may be full)\n\nDrawing has NOT been stored\nPlease try "
            "again on a different drive");
    }
    if (verify) {
        std::uint32_t onDisk = 0;
        const char* temporary = file.TemporaryPath().c_str();
        const int code = selectionMark ? cadCrc32FileFromOffset(temporary, kDrgHeaderLength, onDisk)
                                       : cadCrc32File(temporary, onDisk);
        if (code != 0)
            return Failed(tDrgSaveError::ChecksumUnavailable,
                          "Unable to generate file checksum\nSave has not been validated");
        if (onDisk != sink.Checksum())
            return Failed(tDrgSaveError::VerifyFailed,
                          "Drawing has been saved but verification has failed!\nPlease store again to a "
                          "different folder");
    }
    // The old drawing becomes the backup by a second name, so that the
    // drawing's path names a whole drawing at every moment.
    const std::string backup = fs::path(path).replace_extension(".BAK").string();
    if (!file.CommitWithBackup(backup))
        return Failed(tDrgSaveError::ReplaceFailed, "An error occurred while trying to save drawing");
    return {};
}
