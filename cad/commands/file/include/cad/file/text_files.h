#pragma once
// Drawing texts to and from plain text files. TXTFILE writes the lines of
// the visible texts inside a polygon into a text file, top to bottom and left
// to right, texts at almost the same height joined on one line; FILETXT
// loads a text file as texts, one text of at most 3850 characters after
// another down the page. Both space lines by the text's height times its
// line feed times 11000 (drawing units).

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"

class tCadEngine;
struct tPatternWalk;

// Longest text of a scratch record and of a joined output line.
inline constexpr int kScratchTextLength = 150;
// Longest line taken from a text in the drawing.
inline constexpr int kDrawingTextLine = 199;
// A text loaded from a file is added before it would pass this length.
inline constexpr std::size_t kLoadedTextLength = 3850;

// What cadCollectTextLines needs: the polygon (drawing units), the open
// scratch file and the count of lines written to it.
struct tTextLinesWalk {
    std::vector<tPolygonPoint> polygon;
    std::FILE* scratch = nullptr;
    std::int32_t count = 0;
};

// One line of a text as the scratch file holds it.
struct tScratchTextLine {
    double y = 0;
    double x = 0;
    std::string text;
};

// The line spacing of a text default or a text's own defaults (at offset 60).
CAD_EXPORT double cadTextLineSpacing(const std::uint8_t* textDefault);

// Object walk callback (data: a tTextLinesWalk): every line of each text
// whose position lies inside the polygon, on a visible layer, becomes one
// scratch record ("%25.3lf%25.3lf%3d%-150s" and CR LF), the line number
// times the text's spacing below the text's position.
CAD_EXPORT void cadCollectTextLines(tPatternWalk* walk);
// The sort order of the scratch records: top to bottom, then left to right.
CAD_EXPORT bool cadCompareTextLines(const tScratchTextLine& a, const tScratchTextLine& b);
// Reads the scratch records, sorts them and writes them to output, each
// record joined by a blank to those after it whose height lies within 100 of
// its own while the line stays below 150 characters; outCount the lines
// written. False, after the warning, when the output file refused a line.
CAD_EXPORT bool cadWriteSortedTextLines(std::FILE* output, std::FILE* scratch, std::int32_t lineCount,
                                        std::int32_t& outCount);

// TXTFILE: the lines written, or -1 when cancelled or failed.
CAD_EXPORT std::int32_t cadDrawingTextToFile(tCadEngine& engine);
// FILETXT: the lines read, or -1 when cancelled or the file cannot be read.
CAD_EXPORT std::int32_t cadTextFileToDrawing(tCadEngine& engine);
