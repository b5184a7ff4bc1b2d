#include "database/site/site_dxf_writer.h"

#include <new>

#include "core/messages.h"
#include "site_dxf_pipeline.h"

tSiteDxfWriter::tSiteDxfWriter(FILE* file, int sign)
    : m_file(file), m_sign(sign), m_block(std::make_unique<tSiteDxfBlock>()) {}

tSiteDxfWriter::~tSiteDxfWriter() {
    // Where memory ran out the last lines cannot be handed over; what was
    // handed is still written before the workers end.
    try {
        Flush();
    } catch (const std::bad_alloc&) {
    }
}

void tSiteDxfWriter::HandOver() {
    if (!m_pipeline)
        m_pipeline = std::make_unique<tSiteDxfPipeline>(m_file);
    m_pipeline->HandOver(m_block);
    WriteFailed();
}

// A failed write, said once, here on the writer's thread, as soon as it is known.
bool tSiteDxfWriter::WriteFailed() {
    if (!m_pipeline || !m_pipeline->Failed())
        return false;
    if (!m_reported) {
        m_reported = true;
        ErrorMessage("Error writing to file");
    }
    return true;
}

std::string tSiteDxfWriter::PairLines(int code, std::string_view text) {
    char line[16];
    std::string lines(line, dbfDxfCodeLine(code, line));
    const std::size_t start = lines.size();
    lines.resize(start + text.size());
    dbfDxfCopyClean(text.data(), text.size(), lines.data() + start);
    return lines += "\r\n";
}

bool tSiteDxfWriter::Flush() {
    if (!m_block->Empty())
        HandOver();
    if (m_pipeline)
        m_pipeline->Drain();
    return !WriteFailed();
}

const char* dbfDxfLineTypeName(int lineType) {
    static const char* const kNames[] = {"CENTERDD",   "CONTINUOUS", "DASHED", "DASHEDMID",
                                         "DASHEDSMAL", "DOTTED",     "CENTER"};
    return lineType <= 0 ? kNames[0] : kNames[lineType % 7];
}
