#pragma once
// The report window's screen lines, oldest first: their text kept in large
// blocks one after another, so that a line added costs no allocation of its
// own and a report of many thousand lines is cleared in a few frees. Lines
// leave only from the front (the oldest first), and a block goes when its
// last line has left. A cleared window keeps its blocks' room for the next
// report, as a window is listed in again and again: fresh room costs the
// system a page fault per page.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class tReportLines {
public:
    // The line's text copied in (a NUL in it ends the line as At gives it).
    void Push(std::string_view line);
    // The oldest line dropped; nothing when there is none.
    void PopFront();
    // Every line dropped; the room of the blocks kept for the lines to come.
    void Clear();
    int Count() const { return static_cast<int>(m_starts.size() - m_first); }
    // The NUL-terminated text of line index (0 the oldest), null outside.
    const char* At(int index) const;

private:
    struct tBlock {
        std::unique_ptr<char[]> text;
        std::size_t size = 0;
        std::size_t used = 0;
        int lines = 0;  // still held
    };
    // The room a block holds unless a longer line needs one of its own.
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    std::unique_ptr<char[]> BlockRoom(std::size_t size);

    std::vector<tBlock> m_blocks;
    std::vector<std::unique_ptr<char[]>> m_spare;  // cleared blocks of kBlockBytes
    std::size_t m_firstBlock = 0;  // blocks before it are gone
    std::vector<const char*> m_starts;
    std::size_t m_first = 0;  // starts before it have left
};
