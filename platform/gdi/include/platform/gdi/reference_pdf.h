#pragma once
// Texts and rules drawn straight with the toolkit's painter into a PDF file of
// A4 paper without margins: the yardstick a printed report's cost is measured
// against. Positions are device pixels at the given resolution, texts are
// placed by their baseline.

#include <memory>
#include <string>

class tReferencePdf {
public:
    // fontPixels: the height of the one body font (Arial).
    tReferencePdf(const std::string& path, int resolution, int fontPixels);
    ~tReferencePdf();
    tReferencePdf(const tReferencePdf&) = delete;
    tReferencePdf& operator=(const tReferencePdf&) = delete;

    int Width() const;
    int Height() const;
    int LineHeight() const;  // height and leading
    int Ascent() const;
    int TextWidth(const std::string& text) const;

    void Line(int x1, int y1, int x2, int y2, int penWidth);
    void Text(int x, int baseline, const std::string& text);
    void NewPage();

private:
    struct tWriter;
    std::unique_ptr<tWriter> m_writer;
};
