#pragma once
// The line writer of the site DXF export: one group code or value a line,
// CRLF line ends. The lines are gathered as their values in blocks, made
// into bytes on workers while the blocks before them are written, in order
// and in large pieces, so that the walk giving them waits for neither. One
// writer serves a whole export and carries its sign flag.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "database/site/site_dxf_block.h"

class tSiteDxfPipeline;

class tSiteDxfWriter {
public:
    // sign 1 turns every written X and Y (never a height) by -1.
    tSiteDxfWriter(FILE* file, int sign);
    // Writes what is left, before it ends its workers.
    ~tSiteDxfWriter();
    tSiteDxfWriter(const tSiteDxfWriter&) = delete;
    tSiteDxfWriter& operator=(const tSiteDxfWriter&) = delete;

    int Sign() const { return m_sign; }

    // A group code right-aligned in three characters ("  0", " 10").
    void Code(int code) { Ended(m_block->Code(code)); }
    // A carriage return or line feed in text is written as "_".
    void Text(std::string_view text) { Ended(m_block->Text(text)); }
    void Int(int value) { Ended(m_block->Int(value)); }
    // "%.3lf".
    void Real(double value) { Ended(m_block->Real(value)); }
    // The code and its value on the next line.
    void Pair(int code, std::string_view text) {
        Code(code);
        Text(text);
    }
    void Pair(int code, int value) { Ended(m_block->PairInt(code, value)); }
    void PairReal(int code, double value) { Ended(m_block->PairReal(code, value)); }
    // " 10" DXF X and " 20" DXF Y of the survey point (x, y): X is the
    // survey y, Y the survey x, both turned when the sign flag is set. Code
    // 11 gives a second point (" 11", " 21").
    void Position(double x, double y, int code = 10) {
        const double s = m_sign != 0 ? -1.0 : 1.0;
        PairReal(code, s * y);
        PairReal(code + 10, s * x);
    }

    // The two lines Pair(code, text) writes, made once for a value that
    // every entity repeats (its kind, its layer) and written with Lines.
    static std::string PairLines(int code, std::string_view text);
    // Whole lines as PairLines makes them, written as they stand.
    void Lines(std::string_view lines) { Ended(m_block->Lines(lines)); }

    // Hands what is gathered to the file and waits until all is written;
    // false after a failed write, which is reported once a writer ("Error
    // writing to file"), on this thread, by the first call after it.
    bool Flush();

private:
    // The block gathered so far goes to be written once it is full. Inline,
    // with the block's own steps: a million-point export gives ten million
    // lines.
    void Ended(bool full) {
        if (full)
            HandOver();
    }
    void HandOver();
    bool WriteFailed();

    FILE* m_file;
    int m_sign;
    bool m_reported = false;
    std::unique_ptr<tSiteDxfBlock> m_block;
    std::unique_ptr<tSiteDxfPipeline> m_pipeline;  // started by the first block handed over
};

// A CAD line type number as a site DXF line type name (by the number mod 7;
// 0 and negative numbers give "CENTERDD").
const char* dbfDxfLineTypeName(int lineType);
