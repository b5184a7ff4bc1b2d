// The plot-file reader on files the tests write: instructions split into
// tokens, plotter units to world units under scaling, labels, polyline-
// encoded data, arcs and circles, and the share of instructions recognised.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/plotter_language.h"
#include "cad/store/hpgl_reader.h"

namespace {

// One shape for what the sink receives, with kind telling which fields count. A line uses points 1
// and 2; an arc has its start in 1, its centre in 2 and its end in 3.
struct Element {
    std::string kind;  // "line", "arc", "label", "layer", "object"
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    std::int32_t pen = 0;
    int lineType = 0;
    bool clockwise = false;
    tHpglLabel label;
    std::string name;
};

// Keeps the drawing calls in one list in the order they arrive, whatever their kind, and the
// progress values in another. The tests pick kinds out afterwards.
class Recorder : public tHpglSink {
public:
    void Line(double x1, double y1, double x2, double y2, std::int32_t pen, int lineType) override {
        Element e = Named("line", "");
        e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
        e.pen = pen;
        e.lineType = lineType;
        elements.push_back(e);
    }
    void Arc(double sx, double sy, double cx, double cy, double ex, double ey, bool clockwise,
             std::int32_t pen, int lineType) override {
        Element e = Named("arc", "");
        e.x1 = sx, e.y1 = sy, e.x2 = cx, e.y2 = cy, e.x3 = ex, e.y3 = ey;
        e.pen = pen;
        e.lineType = lineType;
        e.clockwise = clockwise;
        elements.push_back(e);
    }
    void Label(const tHpglLabel& label) override {
        Element e = Named("label", "");
        e.label = label;
        elements.push_back(e);
    }
    void NewLayer(const std::string& name) override { elements.push_back(Named("layer", name)); }
    void StartObject(const std::string& name) override { elements.push_back(Named("object", name)); }
    void Progress(int percent) override { progress.push_back(percent); }
    // Counts the questions and says yes once there are more than stopAfter: with 2, the third
    // question is the first to stop the reader. The default is far beyond what these small files
    // reach.
    bool Stopped() override { return ++asked > stopAfter; }

    std::vector<Element> Lines() const { return Of("line"); }
    // Returns copies, so a result stays valid after the elements are cleared for the next read.
    std::vector<Element> Of(const std::string& kind) const {
        std::vector<Element> found;
        for (const Element& e : elements)
            if (e.kind == kind)
                found.push_back(e);
        return found;
    }

    std::vector<Element> elements;
    std::vector<int> progress;
    int asked = 0, stopAfter = 1 << 30;

private:
    static Element Named(const char* kind, const std::string& name) {
        Element e;
        e.kind = kind;
        e.name = name;
        return e;
    }
};

struct FileCloser {
    // A unique_ptr calls its deleter only for a pointer that is not null, so fclose needs no test
    // here.
    void operator()(std::FILE* f) const { std::fclose(f); }
};

class HpglReader : public ::testing::Test {
protected:
    // The scaling lives outside the reader and keeps what a file sets, so it is put back before
    // and after each test; otherwise an SC in one file would scale the next.
    void SetUp() override { cadHpglScaling() = tHpglScaling{}; }
    void TearDown() override { cadHpglScaling() = tHpglScaling{}; }

    tHpglCounts Read(const std::string& bytes, double scale = 1) {
        std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        // Writing leaves the position at the end. The rewind takes it back to the first byte, and
        // C also asks for such a call between writing and reading one stream.
        std::rewind(file.get());
        return cadReadHpgl(file.get(), static_cast<std::int64_t>(bytes.size()), scale, sink);
    }
    Recorder sink;
};

void ExpectLine(const Element& e, double x1, double y1, double x2, double y2) {
    EXPECT_EQ(e.kind, "line");
    EXPECT_NEAR(e.x1, x1, 1e-9);
    EXPECT_NEAR(e.y1, y1, 1e-9);
    EXPECT_NEAR(e.x2, x2, 1e-9);
    EXPECT_NEAR(e.y2, y2, 1e-9);
}

// An HP-GL/2 polyline-encoded number: sign in the lowest bit, base 64 (or 32) digits, end byte.
std::string Encoded(long value, bool sevenBit = false) {
    // The lowest digit goes out first. For -80, v is 161: 161 % 64 is 33, giving byte 96, then 161
    // / 64 is 2, giving end byte 193. In base 64 digits take bytes 63 to 126 and end bytes 191 to
    // 254, so the two never overlap; in base 32 they take 63 to 94 and 95 to 126.
    unsigned long v =
        value < 0 ? static_cast<unsigned long>(-value) * 2 + 1 : static_cast<unsigned long>(value) * 2;
    const unsigned base = sevenBit ? 32 : 64, end = sevenBit ? 95 : 191;
    std::string out;
    while (v >= base) {
        out += static_cast<char>(63 + v % base);
        v /= base;
    }
    out += static_cast<char>(end + v);
    return out;
}

TEST_F(HpglReader, InstructionsWithoutBlanksSplitAtTheirLetters) {
    // No semicolon stands between the two instructions: the P after a digit starts the second
    // token. The two pairs of PD draw two lines, and 40 plotter units make one world unit, so 100
    // becomes 2.5.
    const tHpglCounts counts = Read("PU0,0PD100,100,200,100;");
    EXPECT_EQ(counts.tokens, 2);
    EXPECT_EQ(counts.unrecognised, 0);
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectLine(lines[0], 0, 0, 2.5, 2.5);
    ExpectLine(lines[1], 2.5, 2.5, 5, 2.5);
}

TEST_F(HpglReader, TheDrawingScaleAndUserScalingPlaceThePoints) {
    struct Case {
        const char* file;
        double scale;
        double x1, y1, x2, y2;
    } cases[] = {
        {"PU40,80;PD80,80;", 1, 1, 2, 2, 2},
        {"PU40,80;PD80,80;", 500, 500, 1000, 1000, 1000},
        // User unit 100 is plotter unit 4000: 100 mm on paper.
        {"IP0,0,4000,4000;SC0,100,0,100;PU0,0;PD100,100;", 1, 0, 0, 100, 100},
        // Relative moves add to the pen.
        {"PU40,40;PR40,0;PD;PR0,40;", 1, 2, 1, 2, 2},
        // An empty user window leaves scaling off instead of dividing by zero.
        {"IP0,0,4000,4000;SC0,0,0,100;PU0,0;PD40,0;", 1, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the IP and SC of one case have to be undone by hand
        // before the next.
        SetUp();
        sink.elements.clear();
        Read(c.file, c.scale);
        const auto lines = sink.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.file;
        ExpectLine(lines[0], c.x1, c.y1, c.x2, c.y2);
    }
}

TEST_F(HpglReader, PairsOutsideTheRangeAreSkippedOrLiftThePen) {
    Read("PU0,0;PD40,0,40000,0,80,0;PA99999,0;PA120,0;PD160,0;");
    const auto lines = sink.Lines();
    // The skipped pair costs no line of its own: the three lines come from PD to 40, to 80 and to
    // 160.
    ASSERT_EQ(lines.size(), 3u);
    ExpectLine(lines[0], 0, 0, 1, 0);
    ExpectLine(lines[1], 1, 0, 2, 0);  // PD goes on from the last accepted point
    // PA outside lifts the pen: PA120,0 only moves, PD draws again.
    ExpectLine(lines[2], 3, 0, 4, 0);
}

TEST_F(HpglReader, LineTypesPensAndLowerCaseInstructions) {
    Read("SP3;LT-2;PU0,0;PD40,0;lt;sp5;pd80,0;LT4;PD120,0;");
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].pen, 3);
    // The minus sign is dropped: LT-2 draws with type 2. The bare lt further on goes back to type
    // 1.
    EXPECT_EQ(lines[0].lineType, 2);
    EXPECT_EQ(lines[1].pen, 5) << "lower-case instructions are read as upper-case ones";
    EXPECT_EQ(lines[1].lineType, 1);
    EXPECT_EQ(lines[2].lineType, 4);
    const int native[] = {1, 3, 3, 2, 7, 4, 4, 6, 1, 1};  // none, then 0 to 8
    // The loop starts at -1 for no number, hence the shift by one: n = 4 reads native[5], which is
    // 4.
    for (int n = -1; n <= 8; ++n)
        EXPECT_EQ(cadHpglNativeLineType(n), native[n + 1]) << n;
}

// A number of digits only: a letter would start the next instruction.
std::string Digits(int zeros) {
    // The result is 10 to the power of zeros. With 308 zeros it still fits a double, whose largest
    // value is about 1.8e308; with 400 it does not.
    return "1" + std::string(static_cast<std::size_t>(zeros), '0');
}

TEST_F(HpglReader, NumbersBeyondIntChangeNothingOrCountAsMissing) {
    // The two instructions differ: an SP beyond int leaves pen 3 as it was, while an LT beyond int
    // goes back to type 1 instead of keeping 4. The value -2147483648 fits an int, but without its
    // sign, which LT drops, it is one more than an int holds.
    struct Case {
        std::string file;
        std::int32_t pen;
        int lineType;
    } cases[] = {
        {"SP3;SP66666666666;PU0,0;PD40,0;", 3, 1},         {"SP3;SP-3000000000;PU0,0;PD40,0;", 3, 1},
        {"SP3;SP" + Digits(400) + ";PU0,0;PD40,0;", 3, 1},  // read as infinity
        {"LT4;LT" + Digits(20) + ";PU0,0;PD40,0;", 1, 1},   // as an LT without a number
        {"LT4;LT-2147483648;PU0,0;PD40,0;", 1, 1},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because one case carries a number of 401 digits.
        SCOPED_TRACE(c.file.substr(0, 40));
        sink.elements.clear();
        Read(c.file);
        const auto lines = sink.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].pen, c.pen);
        EXPECT_EQ(lines[0].lineType, c.lineType);
    }
    // A label origin beyond int is changed as one without a number.
    sink.elements.clear();
    // The semicolon also ends the hex escape; a digit or a letter from A to F right after \x03
    // would be taken into it.
    Read("LO66666666666;LBA\x03;");
    ASSERT_EQ(sink.Of("label").size(), 1u);
    EXPECT_EQ(sink.Of("label")[0].label.origin, 1);
}

TEST_F(HpglReader, ElementsScaledOrSizedPastEveryNumberAreLeftOut) {
    // A user window so small that a plotter unit lies beyond every number.
    const std::string tiny = "0." + std::string(309, '0') + "1";
    // The window is 1e-310 wide. A double still holds that as a subnormal, so the window does not
    // count as empty, but 1 / 1e-310 is beyond the largest double. Line, rectangle and circle all
    // have to go.
    Read("SC0," + tiny + ",0," + tiny + ";PU0,0;PD40,40;EA80,80;CI40;");
    EXPECT_TRUE(sink.Lines().empty());
    EXPECT_TRUE(sink.Of("arc").empty());
    // The tiny window would otherwise still be in force for the labels below.
    cadHpglScaling() = tHpglScaling{};
    sink.elements.clear();
    // Moved past every number, and sized past every float.
    Read("PU0,0;CP" + Digits(308) + ",0;LBA\x03;PU0,0;SI1," + Digits(300) + ";LBB\x03;SI0.2,0.3;LBC\x03;");
    // A is moved too far and B is 1e300 high, where a float ends near 3.4e38. C, with an ordinary
    // size, shows that the reader carries on after leaving labels out.
    ASSERT_EQ(sink.Of("label").size(), 1u);
    EXPECT_EQ(sink.Of("label")[0].label.text, "C");
}

TEST_F(HpglReader, LineFeedsEndTokensWithOrWithoutCarriageReturns) {
    Read("IN\r\nPU0,0\r\nPD40,0\nPD40,40\n");
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 2u) << "the last character before a bare line feed is kept";
    ExpectLine(lines[0], 0, 0, 1, 0);
    // If the last 0 of PD40,40 were lost before the line feed, this line would end at y = 0.1
    // instead of 1.
    ExpectLine(lines[1], 1, 0, 1, 1);
}

TEST_F(HpglReader, LabelsAndConverterInstructions) {
    const std::string etx(1, '\3');
    // The labels that begin with !!! are instructions to the reader: they reach the sink as a
    // layer and an object, named by the word after the keyword, so only one real label remains.
    Read("SP2;PU400,800;SI0.2,0.4;DI0,1;SL0.3;LO4;LBHello; world" + etx + ";LB!!!NEWLAYER ROADS" + etx +
         "LB!!!startobj KERB" + etx + ";");
    const auto labels = sink.Of("label");
    ASSERT_EQ(labels.size(), 1u);
    const tHpglLabel& l = labels[0].label;
    EXPECT_EQ(l.text, "Hello; world") << "a label runs to its terminator";
    EXPECT_NEAR(l.x, 10, 1e-9);
    EXPECT_NEAR(l.y, 20, 1e-9);
    // DI gives run 0 and rise 1, which is 90 degrees, held in tenths.
    EXPECT_EQ(l.angleTenths, 900);
    EXPECT_FLOAT_EQ(l.height, 60);  // 0.4 cm: (40 + 0.5) whole, times 1.5
    EXPECT_EQ(l.origin, 14);
    EXPECT_EQ(l.pen, 2);
    EXPECT_TRUE(l.italic);
    const auto layers = sink.Of("layer");
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].name, "ROADS");
    const auto objects = sink.Of("object");
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].name, "KERB");
}

TEST_F(HpglReader, CharacterPlotMovesTheLabelPosition) {
    const std::string etx(1, '\3');
    Read("PU0,0;SI0.2,0.4;CP2,-1;LBA" + etx + ";");
    const auto labels = sink.Of("label");
    ASSERT_EQ(labels.size(), 1u);
    // One column is 1.5 character widths and one line is 15/8 of the height, with 10 turning cm
    // into mm. Two columns of 2 mm characters give 6, and one line down at 4 mm gives -7.5.
    EXPECT_NEAR(labels[0].label.x, 2 * 0.2 * 10 * 1.5, 1e-9);
    EXPECT_NEAR(labels[0].label.y, -1 * 0.4 * 10 * 15 / 8, 1e-9);
}

TEST_F(HpglReader, EdgeRectanglesArcsAndCircles) {
    // EA draws from the pen to the opposite corner and back round, which makes all four lines; the
    // bare PD adds none. AA turns 90 degrees about the origin from (10, 0) to (0, 10),
    // counter-clockwise for a positive angle. CI takes the pen position (10, 10) as its centre and
    // is drawn although the pen is up.
    Read("PU0,0;EA80,40;PU400,0;PD;AA0,0,90;PU400,400;CI40;");
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 4u);
    ExpectLine(lines[0], 0, 0, 2, 0);
    ExpectLine(lines[1], 2, 0, 2, 1);
    ExpectLine(lines[2], 2, 1, 0, 1);
    ExpectLine(lines[3], 0, 1, 0, 0);
    const auto arcs = sink.Of("arc");
    ASSERT_EQ(arcs.size(), 2u);
    const Element& a = arcs[0];
    EXPECT_NEAR(a.x1, 10, 1e-9);
    EXPECT_NEAR(a.x2, 0, 1e-9);
    EXPECT_NEAR(a.x3, 0, 1e-9);
    EXPECT_NEAR(a.y3, 10, 1e-9);
    EXPECT_FALSE(a.clockwise);
    const Element& c = arcs[1];
    EXPECT_NEAR(c.x2, 10, 1e-9);
    EXPECT_NEAR(c.y2, 10, 1e-9);
    // Radius 40 is 1 world unit. A full circle comes as an arc whose start and end are the same
    // point.
    EXPECT_NEAR(c.x1, 11, 1e-9);
    EXPECT_NEAR(c.x3, 11, 1e-9);
}

TEST_F(HpglReader, PolylineEncodedData) {
    // Pen up to absolute (4000, 0), then relative steps; pen 3 chosen by ':' with n - 1.
    const std::string pe = "PE:" + Encoded(4) + "<=" + Encoded(4000) + Encoded(0) + Encoded(40) + Encoded(0) +
                           Encoded(0) + Encoded(-80) + "7" + Encoded(-40, true) + Encoded(0, true) + ";";
    // The marks < and = hold for one pair only: the pair after 4000,0 already draws, and it is
    // relative. The 7 switches to base 32 in the middle of the data, so the last pair is encoded
    // with sevenBit.
    Read(pe);
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 3u);
    ExpectLine(lines[0], 100, 0, 101, 0);
    EXPECT_EQ(lines[0].pen, 3);
    ExpectLine(lines[1], 101, 0, 101, -2);
    ExpectLine(lines[2], 101, -2, 100, -2);
    EXPECT_TRUE(cadHpglScaling().sevenBit) << "the base stays chosen for later data";
}

TEST_F(HpglReader, EndBytesAloneDecodeToZero) {
    // An end byte with no digits before it is a whole number, here 0, so two of them make a pair
    // and a line of no length. Byte 191 is negative where char is signed, so it must be compared
    // as an unsigned byte.
    Read(std::string("PE") + static_cast<char>(191) + static_cast<char>(191) + ";PE7" +
         static_cast<char>(95) + static_cast<char>(95) + ";");
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectLine(lines[0], 0, 0, 0, 0);
    ExpectLine(lines[1], 0, 0, 0, 0);
}

TEST_F(HpglReader, ALongEncodedPolylineIsReadPastTheTokenBuffer) {
    std::string pe = "PU0,0;PE";
    const int pairs = 7000;  // 14,000 bytes of data
    for (int k = 0; k < pairs; ++k)
        pe += Encoded(1) + Encoded(0);
    Read(pe + ";SP2;");
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(pairs));
    // Each pair takes two bytes and moves one plotter unit to the right, so the last point lies at
    // 7000 / 40 = 175. A lost or split pair would shift it.
    EXPECT_NEAR(lines.back().x2, pairs / 40.0, 1e-9);
}

TEST_F(HpglReader, PrinterJobLinesCountAsRecognisedAndTheShareIsReported) {
    const tHpglCounts counts = Read("@PJL ENTER LANGUAGE = HPGL2\r\nIN;XX1;PU0,0;N5;");
    EXPECT_EQ(counts.tokens, 5);
    EXPECT_EQ(counts.unrecognised, 1);
    // The printer job line is one token, beside IN, XX1, PU0,0 and N5. With one of the five
    // unrecognised the share is 4 / 5, or 80 percent.
    EXPECT_DOUBLE_EQ(cadHpglRecognisedShare(counts), 80);
    // Without tokens the share is 0, not the NaN that 0 / 0 would give.
    EXPECT_DOUBLE_EQ(cadHpglRecognisedShare(tHpglCounts{}), 0);
}

TEST_F(HpglReader, ProgressStepsAndEscape) {
    Read("PU0,0;PD40,0;PD80,0;PD120,0;");
    ASSERT_FALSE(sink.progress.empty());
    for (std::size_t k = 0; k < sink.progress.size(); ++k)
        EXPECT_EQ(sink.progress[k], static_cast<int>(10 * (k + 1))) << "a small file steps by 10";

    SetUp();
    // A new recorder is needed because the first read has already raised asked, and stopAfter = 2
    // counts from zero.
    sink = Recorder{};
    sink.stopAfter = 2;
    const tHpglCounts counts = Read("PU0,0;PD40,0;PD80,0;PD120,0;");
    // The reader asks once for each token: no for PU0,0, no for PD40,0 and yes for PD80,0. That
    // makes three tokens but one line.
    EXPECT_EQ(counts.tokens, 3) << "the token read when Escape was found is counted, not run";
    EXPECT_EQ(sink.Lines().size(), 1u);
}

TEST_F(HpglReader, TheTokenCutShortAtTheEndIsNotUsedAndEmptyTokensAreThrownAway) {
    // Only PU0,0 counts. The lone P goes the way of the empty tokens, the dots are passed over,
    // and PD40,0 has no end mark, so it may be incomplete.
    const tHpglCounts counts = Read(";;P;\r\n..PU0,0;PD40,0");
    EXPECT_EQ(counts.tokens, 1);
    EXPECT_TRUE(sink.Lines().empty());
}

}  // namespace
