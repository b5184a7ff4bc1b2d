// A Rich Text Format document read into paragraphs, as the rich-edit control
// takes in what its stream hands it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/ui/rtf_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<tRtfParagraph> paragraphs;
    const tRtfReadResult result = ReadRtf(reinterpret_cast<const char*>(data), size, paragraphs);
    if ((result == tRtfReadResult::ok) == paragraphs.empty())
        std::abort();  // a document read has a paragraph, a refused one none
    RtfPlainText(paragraphs);
    return 0;
}
