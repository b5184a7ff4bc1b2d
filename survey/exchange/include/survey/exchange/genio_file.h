#pragma once
// A MOSS GENIO string file as the exports write it: "GENIO" and the format
// record, then each string as its "080" label, its points (y, x, height in
// twelve-character fields, one or two points a line) and the zero point
// that ends it, and at the end "999" and "FINISH". The text goes to a
// temporary file that replaces the chosen one when closed.

#include <string>

#include "core/atomic_file.h"

class GenioFile {
public:
    // columns: the [SurveyImport] MossCols setting; 3 writes one point a
    // line, any other value two.
    GenioFile(const std::string& path, int columns);
    GenioFile(const GenioFile&) = delete;
    GenioFile& operator=(const GenioFile&) = delete;

    // False, told ("Error opening :- " and the file), when the file cannot
    // be written.
    bool Open();
    // Each false once a write has failed (told once, "Error writing to
    // file"), writing nothing more.
    bool Header();
    bool Label(const char* name);
    bool Point(double y, double x, double z);
    // The zero point: the second half of a line left with one point, else a
    // line of its own.
    bool Terminator();
    // "999" and "FINISH" when the header went out, then the file replaces
    // the chosen one, holding what was written, with a warning of the points
    // written with a value too wide for its columns or not a number; after a
    // failed write the old file stays. An open file never closed leaves the
    // old file too.
    void Close();

private:
    bool Write(const std::string& text);

    AtomicFile m_file;
    std::string m_path;
    FILE* m_stream = nullptr;
    bool m_twoPerLine;
    // The first point of a line waiting for its partner.
    std::string m_pending;
    bool m_header = false;
    bool m_failed = false;
    // Points with a field that runs into the next, or holds no number.
    long m_widePoints = 0;
};
