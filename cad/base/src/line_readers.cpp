/*
 * Reads text lines from C files in two ways: straight through fgets, or, for macros, through one
 * process-wide block buffer. The macro reader carries the unread bytes of a block over from one
 * call to the next, so its state belongs to the file being read and not to a single call. Both
 * readers strip the line ending before they return a line.
 */
#include "cad/base/line_readers.h"

#include <cstring>

#include "cad/base/macro_state.h"

tMacroBlockReader& cadMacroBlockReader() {
    static tMacroBlockReader reader;
    return reader;
}

// At most n - 2 characters are taken per call, and a longer line goes on with the next call.
int cadReadLine(std::FILE* file, char* buffer, int n) {
    if (n < 2) {
        if (n == 1)
            buffer[0] = '\0';
        return 0;
    }
    buffer[0] = '\0';
    if (file == nullptr || std::fgets(buffer, n - 1, file) == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    // Counted before the newline is stripped, so a blank line returns 1 and differs from the 0 of
    // end of file; "ab\n" returns 3 and leaves "ab".
    const int length = static_cast<int>(std::strlen(buffer));
    if (length > 0 && buffer[length - 1] == '\n')
        buffer[length - 1] = '\0';
    return length;
}

// The destination needs kMacroLineChars + 1 bytes. A last line without a newline returns 0, yet
// its text is left in the destination.
int cadReadMacroLine(std::FILE* file, char* destination) {
    destination[0] = '\0';
    if (file == nullptr)
        return 0;
    tMacroBlockReader& r = cadMacroBlockReader();
    int count = 0;
    for (;;) {
        if (r.position >= r.filled) {
            if (r.filled > 0 && r.filled < kMacroBlockSize && r.position >= r.filled) {
                // The last block was short: the file has ended.
                destination[count] = '\0';
                return 0;
            }
            // Asked before fread moves the file on, so blockOffset is where this block starts.
            const long offset = std::ftell(file);
            r.blockOffset = static_cast<std::int32_t>(offset < 0 ? 0 : offset);
            std::memset(r.block, 0, sizeof r.block);
            r.filled = static_cast<std::int16_t>(std::fread(r.block, 1, sizeof r.block, file));
            r.position = 0;
            if (r.filled == 0) {
                destination[count] = '\0';
                return 0;
            }
        }
        const char c = r.block[r.position++];
        destination[count++] = c;
        if (count > kMacroLineChars) {
            destination[count - 1] = '\0';
            if (CExecStatus* top = cadMacroState().callStack.GetTop()) {
                top->blockPosition = r.blockOffset;
                ++top->lineCount;
            }
            return 0;
        }
        if (c == '\n') {
            // The line ends before its CR LF, or before a lone LF.
            const int end = count >= 2 && destination[count - 2] == '\r' ? count - 2 : count - 1;
            destination[end] = '\0';
            return 1;
        }
    }
}
