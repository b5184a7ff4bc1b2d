#include "database/site/site_dxf_writer.h"

#include "core/messages.h"
#include "site_dxf_block.h"
#include "site_dxf_pipeline.h"

tSiteDxfWriter::tSiteDxfWriter(FILE* file, int sign)
    : m_file(file), m_sign(sign), m_block(std::make_unique<tSiteDxfBlock>()) {}

tSiteDxfWriter::~tSiteDxfWriter() {
    Flush();
}

void tSiteDxfWriter::Ended() {
    if (m_block->Full())
        HandOver();
}

void tSiteDxfWriter::HandOver() {
    if (!m_pipeline)
        m_pipeline = std::make_unique<tSiteDxfPipeline>(m_file);
    m_block = m_pipeline->HandOver(std::move(m_block));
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

void tSiteDxfWriter::Code(int code) {
    m_block->Code(code);
    Ended();
}

void tSiteDxfWriter::Text(std::string_view text) {
    m_block->Text(text);
    Ended();
}

void tSiteDxfWriter::Int(int value) {
    m_block->Int(value);
    Ended();
}

void tSiteDxfWriter::Real(double value) {
    m_block->Real(value);
    Ended();
}

void tSiteDxfWriter::Pair(int code, std::string_view text) {
    Code(code);
    Text(text);
}

void tSiteDxfWriter::Pair(int code, int value) {
    m_block->PairInt(code, value);
    Ended();
}

void tSiteDxfWriter::PairReal(int code, double value) {
    m_block->PairReal(code, value);
    Ended();
}

void tSiteDxfWriter::Position(double x, double y, int code) {
    const double s = m_sign != 0 ? -1.0 : 1.0;
    PairReal(code, s * y);
    PairReal(code + 10, s * x);
}

std::string tSiteDxfWriter::PairLines(int code, std::string_view text) {
    char line[16];
    std::string lines(line, dbfDxfCodeLine(code, line));
    const std::size_t start = lines.size();
    lines.resize(start + text.size());
    dbfDxfCopyClean(text.data(), text.size(), lines.data() + start);
    return lines += "\r\n";
}

void tSiteDxfWriter::Lines(std::string_view lines) {
    m_block->Lines(lines);
    Ended();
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
