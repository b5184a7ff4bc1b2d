#pragma once
// The points of a DXF file's ENTITIES section as a comma-separated points
// file for the survey import: one line per point, "x,y,z,link", the link 0
// where a line starts or a point stands alone, else the number of the point
// written just before it (counted from 1), negative for feature lines and
// positive for break lines. Points, lines, polylines (old and lightweight),
// faces and texts that read wholly as numbers give points; the pair is x
// then y as the file gives it.

#include <bitset>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

class tDxfTokenizer;

// One entity's groups as the reader keeps them: the codes wanted and the
// codes met (a non-finite number counts as not met), by code.
struct DxfEntityGroups {
    std::bitset<256> wanted;
    std::bitset<256> read;
    double real[256] = {};
    std::int64_t integer[256] = {};
    std::string text;  // group 1

    void Want(std::initializer_list<int> codes);
    bool Has(std::initializer_list<int> codes) const;
};

// What a section's reading writes to and counts.
struct DxfPointsOutput {
    FILE* file = nullptr;
    bool featureLines = false;
    // Points written so far.
    int written = 0;
    // A 3DFACE was written, so neighbouring faces repeat lines and points.
    bool facesWritten = false;
    // A write failed.
    bool failed = false;
};

// Reads the groups up to the next group 0 (left as the next group to read),
// keeping those entity wants; with no entity they are passed over. 1 at a
// group 0, 0 at the end of the input, on a fault of the file or on Escape.
int surveyReadDxfGroups(tDxfTokenizer& dxf, DxfEntityGroups* entity);

// The vertices of a lightweight polyline as they arrive (x by group 10, y by
// group 20, which moves on to the next vertex) and its elevation; the count
// the file gives for them is not trusted. 1 at the next group 0, as
// surveyReadDxfGroups.
struct DxfLwVertex {
    double x = 0, y = 0;
    bool hasX = false;
};
int surveyReadDxfLwPolyline(tDxfTokenizer& dxf, std::vector<DxfLwVertex>& vertices, double& elevation);

// Reads from just after the pair (2, "ENTITIES") to the end of the section,
// writing each point to output and listing it. 1 at ENDSEC (after the
// warning about neighbouring faces when faces were written), 0 when the
// input ends, a write fails or Escape is pressed.
int surveyReadDxfEntities(tDxfTokenizer& dxf, DxfPointsOutput& output);

// Every ENTITIES section of the input: the sections before are passed over
// and the reading stops at EOF, the end of the input or a 0 from the
// entities reader.
void surveyReadDxfFile(tDxfTokenizer& dxf, DxfPointsOutput& output);

// Whether text, blanks at both ends trimmed, is wholly a decimal number
// (sign, digits, point, exponent); its value when it is.
bool surveyDxfTextNumber(const std::string& text, double& value);

// The command SURVEYCONVDXF: a DXF file chosen, the points file chosen, the
// kind of lines asked, the points extracted and listed.
void surveyConvertDXF();
