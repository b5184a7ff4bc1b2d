#pragma once
// Reads the groups of a DXF file one at a time, ASCII or binary, from a file
// or any descriptor (a pipe), in fixed-size chunks so that a file of any size
// streams through a small buffer. Every group code is checked against the
// format's ranges and every value against its kind and length; the first
// fault stops the reading with a message naming the source and the line (or
// byte offset) of the fault.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dwg/dxf_group.h"

class tDxfTokenizer {
public:
    // A value longer than this is a fault (no DXF value comes near it).
    static constexpr std::size_t kMaxValueLength = 1 << 20;

    tDxfTokenizer();
    ~tDxfTokenizer();
    tDxfTokenizer(const tDxfTokenizer&) = delete;
    tDxfTokenizer& operator=(const tDxfTokenizer&) = delete;

    // Opens a file; false with the message set when it cannot be read.
    bool Open(const std::string& path);
    // Reads an open descriptor (not closed here); name is used in messages.
    bool Attach(int fd, const std::string& name);

    // The next group; false at the end of the input or after a fault.
    bool Next(tDxfGroup& group);
    // Puts the group just read back, so the next call returns it again.
    void PushBack() { m_pushedBack = true; }

    bool Failed() const { return !m_error.empty(); }
    // The fault that stopped the reading, else the first one a recovery passed over.
    const std::string& Error() const { return m_error.empty() ? m_firstFault : m_error; }
    // Records a fault found above the tokenizer (a wrong structure) at a line;
    // the groups read so far still pair.
    void Fail(std::int64_t line, const std::string& what);
    // After a fault: takes the reading up again at the next group 0 (the group
    // just read when it is one and the fault was found above the tokenizer),
    // which the next call of Next returns. Where the groups no longer pair,
    // the next "0" that a name follows is taken. With variables, a group 9
    // (a header variable, "9" then "$" and a name) is taken as well. False at
    // the end of the input.
    bool Resume(bool variables = false);
    // The faults Resume has passed over.
    int Faults() const { return m_faults; }

    bool IsBinary() const { return m_binary; }
    const std::string& Name() const { return m_name; }
    // Bytes of input not yet consumed when the total is known (a file); -1 otherwise.
    std::int64_t BytesLeft() const;
    std::int64_t TotalBytes() const { return m_total; }

private:
    bool Start();
    bool Fill();
    bool Ensure(std::size_t n);
    bool NextLine(std::string_view& line);
    bool NextAscii(tDxfGroup& group);
    bool NextBinary(tDxfGroup& group);
    // A fault of the input itself; aligned when the groups before and after it still pair.
    void Fault(std::int64_t line, const std::string& what, bool aligned);
    bool ScanAscii(bool variables);
    bool ScanBinary(bool variables);

    int m_fd = -1;
    bool m_ownFd = false;
    std::string m_name;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0, m_end = 0;
    bool m_eof = false;
    bool m_binary = false;
    bool m_shortCodes = false;  // binary R12: one-byte codes
    std::int64_t m_line = 0;    // lines read (ASCII)
    std::int64_t m_offset = 0;  // bytes consumed before m_begin
    std::int64_t m_total = -1;
    std::string m_error;
    std::string m_firstFault;
    int m_faults = 0;
    enum class tResume : std::uint8_t { kAtLast, kNextGroup, kScan } m_resume = tResume::kAtLast;
    bool m_pushedBack = false;
    // The last value line read was "0" (ASCII); a fault found it followed by a
    // name, the group 0 the scan takes up again at.
    bool m_valueZero = false;
    bool m_resumeAtName = false;
    std::string m_resumeName;
    std::int64_t m_resumeLine = 0;
    bool m_atEnd = false;  // the input has ended
    tDxfGroup m_last;
};
