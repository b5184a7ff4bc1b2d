#pragma once
// The ZDX reading loop and its state, shared by the entity and the dimension
// handling. A dry pass runs the same loop without adding anything, to find
// where a file is cut short before the drawing is touched.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cad/window/zdx_exchange.h"

class CCadWindow;

// Degrees in tenths, toward zero; a hair's tolerance keeps a whole tenth
// whole (the sum of a file's angle and the rotation falls just short of it).
std::int16_t zdxTenths(double degrees);

// The fields of one ZDX line: code first, numbers read leniently.
class tZdxLine {
public:
    explicit tZdxLine(const std::string& text);
    int Code() const { return m_code; }
    std::size_t Count() const { return m_fields.size(); }
    const std::string& Field(std::size_t i) const;
    double Number(std::size_t i) const;
    int Integer(std::size_t i) const;
    // Everything after the code and one space.
    std::string Text() const;

private:
    std::string m_text;
    std::vector<std::string> m_fields;
    int m_code = 0;
};

struct tZdxReadState {
    // Prim header fields.
    std::int32_t identifier = 0;
    std::int16_t mark = 0;
    std::int16_t layer = 0;
    std::int32_t pen = 0;
    std::int16_t lineType = 1;
    float width = 0;
    std::int32_t fill = 0;
    std::int16_t symbol = 0;
    // Drawing setup.
    std::int32_t scale = 1;
    std::int16_t paper = 10;
    float paperWidth = 0, paperHeight = 0;
    std::int16_t units = 0;
    float unitFactor = 1.0f;
    std::int16_t coordinates = 0;
    float referenceX = 0, referenceY = 0;
    float insertX = 0, insertY = 0;
    std::string parent = "A";
    std::string name = "P141";
    bool rotation = false;
    double angle = 0;
    double sine = 0, cosine = 1;
    // Text style (070).
    std::int32_t textPen = 0;
    float textHeight = 100;
    std::int16_t textAngle = 0;
    std::int16_t justification = 1;
    bool styleChanged = false;
    int lastMultiJustification = -1;
    // Spline (050), arrow (090) and hatch (100, 106) styles.
    std::int32_t splinePen = 0;
    std::int16_t splineLineType = 1;
    std::int16_t splineClosed = 0;
    std::int32_t arrowPen = 0;
    std::int16_t arrowLineType = 1;
    bool blob = false, slash = false;
    float headLength = 30, headWidth = 10;
    std::int32_t hatchPen = 0;
    std::int16_t hatchLineType = 1;
    double hatchX = 0, hatchY = 0;
    // Dimension style (110, 112, 120).
    float dimTextHeight = 30;
    std::int32_t dimDecimals = 1;
    std::int32_t dimTextWidth = 0;
    std::int32_t witnessPen = 92;
    char dimStyle = 'M';
    std::int32_t dimTextPen = 5;
    char separator = '.';
    std::int32_t terminator = 1;
    std::int16_t dimTextAngle = 0;
    // Work fields carried from dimension to dimension.
    double p[8][2] = {};
    double centre[2] = {};
    double textPoint[2] = {};
    std::int16_t dimAngle = 0;
    bool setupPending = true;
};

class tZdxReader {
public:
    tZdxReader(CCadWindow& window, const std::string& path, const std::vector<std::string>& lines, bool dry);
    // 1 read to the end, 0 stopped (cut short, or a record refused).
    int Run();
    // The line of the entity that the end of the file cut short (1-based).
    std::size_t CutAt() const { return m_cutAt; }

    void RotatePoint(double& x, double& y) const;

private:
    // The next line, false at the end of the file.
    bool Next(tZdxLine& line);
    // Dispatches one record; false when the import must stop.
    bool Dispatch(const tZdxLine& line);
    bool SettingRecord(const tZdxLine& line);
    bool EntityRecord(const tZdxLine& line);
    bool DimensionRecord(const tZdxLine& line);

    // Entities.
    bool Polyline(const tZdxLine& line);
    bool Spline(const tZdxLine& line);
    bool Text(const tZdxLine& line);
    bool Leader(const tZdxLine& line);
    bool Hatch(const tZdxLine& line);
    // Dimensions.
    bool LinearDimension(const tZdxLine& first);
    bool DiameterDimension(const tZdxLine& first);
    bool RadiusDimension(const tZdxLine& first);
    bool AngularDimension(const tZdxLine& first);
    // The opening of a dimension about a centre: the first line's two points,
    // the further geometry lines, the centre line of the same code and the
    // text position. Nothing while the dimension goes on, else what reading
    // it answers.
    std::optional<bool> CentredDimension(const tZdxLine& first, int code, int geometryLines,
                                         bool dimensionStyle, int& lines);
    // Reads `count` further geometry lines of code into P (from line `from`).
    bool GeometryLines(int code, int from, int count);
    // The text position (125, or 120 then 125); dimensionStyle takes a 120's pen and height.
    bool TextPosition(bool dimensionStyle, int& lines);
    // The dimension text from its 125 lines.
    bool DimensionText(int lines, std::string& text);
    void RunDimParm();
    void StandAloneTextStyle(const tZdxLine& line);
    void LinearAngle();

    // Effects, none of them in a dry pass.
    void Header(short type, std::int32_t pen, std::int16_t lineType);
    bool Add();
    void Macro(const std::string& line);
    void Warn(const char* text);
    // End of file inside an entity: false.
    bool EndOfFile();
    void Setup();
    void PreEntity();
    void ReadPoint(const tZdxLine& line, std::size_t i, double& x, double& y) const;
    // The line that a multi-line record met instead of its own, dispatched after the warning.
    bool Redispatch(const tZdxLine& line, const char* warning);
    void Progress();

    CCadWindow& m_window;
    std::string m_path;
    const std::vector<std::string>& m_lines;
    std::size_t m_next = 0;
    bool m_dry;
    std::size_t m_cutAt = 0;
    std::size_t m_entityLine = 0;  // the line of the record being read (1-based)
    bool m_stopped = false;
    tZdxReadState m_s;
    std::vector<tZdxLayerName> m_layerNames;
    std::size_t m_lastReport = 0;
    std::size_t m_step = 1;
};
