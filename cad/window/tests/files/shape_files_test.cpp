// Shapefiles written from a drawing and read back, checked by GDAL's ogrinfo
// as an independent reader; attributes chosen in the dialog as texts; damaged
// shapefiles refused before the drawing changes.
#include <shapefil.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/window/shape_files.h"
#include "drawn_elements.h"
#include "window_fixture.h"

namespace {

// Kind and points only: pens and line types are the drawing's defaults on the way in.
std::vector<std::string> Geometry(const std::vector<std::string>& elements) {
    std::vector<std::string> out;
    for (const std::string& e : elements) {
        // Kind 6 is a text. The test looks at the start of the line, so a polyline, whose line
        // starts with 36, is kept.
        if (e.rfind("6 ", 0) == 0)
            continue;
        // Takes out layer, pen and line type: \"3 L0 p1 t1 0.000 ...\" becomes \"3 0.000 ...\".
        out.push_back(std::regex_replace(e, std::regex(" L[0-9]+ p-?[0-9]+ t[0-9]+"), ""));
    }
    return out;
}

std::string CommandOutput(const std::string& command) {
    std::string out;
    // The pointer closes the pipe on every way out; pclose is not called when popen gave null, and
    // the result is then an empty text.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    std::array<char, 512> buffer{};
    // A line longer than the buffer arrives in several pieces, which are joined again unchanged.
    while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr)
        out += buffer.data();
    return out;
}

class ShapeFileTest : public WindowTest {
public:
    // The id goes into the element's header and is what the export writes as EID. A failed ASSERT
    // in these helpers leaves the helper, not the test that called it.
    void Line(CCadWindow& w, double x1, double y1, double x2, double y2, long id = 0) {
        ASSERT_EQ(w.gsSetPrimHeader(3, id, 0, 0, 1, 1, 0, 0, 0), 0);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Polyline(CCadWindow& w, bool closed, std::vector<std::pair<double, double>> points, long id = 0) {
        ASSERT_EQ(w.gsSetPrimHeader(36, id, 0, 0, 1, 1, 0, 0, 0), 0);
        // A closed polyline is marked by the flag alone; callers do not repeat the first point at
        // the end.
        w.gsSetPolylineheader(0, closed ? 1 : 0, 0, 0, 0, 0);
        for (auto [x, y] : points)
            w.gsSetPolyvertex(x, y, 0, 0, 0, 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Southern(CCadWindow& w) {
        // The value is given as a 16-bit integer because its type decides how many bytes are
        // written; a plain 1 would overwrite the field behind it.
        cadPut(w.Engine().GetDrawingState().GetDrawingDefaults(), 50, std::int16_t{1});
    }
    // A point shapefile with a table of NAME and CODE.
    std::string PointFile(const std::vector<std::array<const char*, 2>>& rows) {
        // A name without extension: shapelib makes the .shp and .shx files from it, and the .dbf
        // table beside them.
        const std::string base = (m_folder / "marks").string();
        SHPHandle shp = SHPCreate(base.c_str(), SHPT_POINT);
        DBFHandle dbf = DBFCreate(base.c_str());
        DBFAddField(dbf, "NAME", FTString, 20, 0);
        DBFAddField(dbf, "CODE", FTString, 10, 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The points stand at 0, 10, 20 and so on along y = 5, one for each row, so record and
            // row numbers agree.
            double x = 10.0 * i, y = 5;
            SHPObject* o = SHPCreateSimpleObject(SHPT_POINT, 1, &x, &y, nullptr);
            // The number -1 appends the object as a new record. The library does not keep the
            // object, so it is destroyed here.
            SHPWriteObject(shp, -1, o);
            SHPDestroyObject(o);
            for (int f = 0; f < 2; ++f) {
                // A null pointer in a row stands for an attribute without a value, which is stored
                // differently from an empty text.
                if (rows[i][f] == nullptr)
                    DBFWriteNULLAttribute(dbf, static_cast<int>(i), f);
                else
                    DBFWriteStringAttribute(dbf, static_cast<int>(i), f, rows[i][f]);
            }
        }
        // Closing writes the final headers, so both files have to be closed before the path is
        // handed to a reader.
        SHPClose(shp);
        DBFClose(dbf);
        return base + ".shp";
    }
    // Keeps each text from its opening quote on, without kind, style and position.
    std::vector<std::string> Texts(CCadWindow& w) {
        std::vector<std::string> texts;
        for (const std::string& e : DrawnElements(w))
            if (e.rfind("6 ", 0) == 0)
                texts.push_back(e.substr(e.find('\'')));
        return texts;
    }
};

TEST_F(ShapeFileTest, ADrawingWrittenAsShapefilesOpensInGdalAndReadsBack) {
    CCadWindow& w = Window();
    // Both ends are the same, and this is what sends the line to the point file.
    Line(w, 5, 5, 5, 5, 41);  // a point
    Line(w, 0, 0, 10, 0);
    Polyline(w, false, {{0, 0}, {10, 10}, {20, 0}}, 77);
    Polyline(w, true, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    w.gsSetArc(5, 0, 0, 0, 0, 5, 0, 1, 0);  // not written
    ASSERT_EQ(w.gsAddPrim(), 0);
    const std::string path = (m_folder / "site.shp").string();
    // Queued before the call, as the dialog opens and is answered inside the export.
    uiQueueAnswer(IDOK, "A");
    // A successful export gives 1, while a successful import below gives 0.
    ASSERT_EQ(cadExportShapeFiles(w, path), 1);

    struct Expect {
        const char* suffix;
        const char* geometry;
        int count;
        std::vector<int> eids;
    };
    // The two elements made without an id are both written with EID 1; they end up in different
    // files.
    const Expect files[] = {
        {"_Point", "Point", 1, {41}}, {"_Line", "Line String", 2, {1, 77}}, {"_Poly", "Polygon", 1, {1}}};
    for (const Expect& f : files) {
        const std::string file = (m_folder / ("site" + std::string(f.suffix) + ".shp")).string();
        // The quotes keep a folder name with blanks in one piece, and the redirection brings the
        // tool's error messages into the text shown when a check fails.
        const std::string info = CommandOutput("ogrinfo -ro -al '" + file + "' 2>&1");
        EXPECT_NE(info.find("Geometry: " + std::string(f.geometry)), std::string::npos) << info;
        EXPECT_NE(info.find("Feature Count: " + std::to_string(f.count)), std::string::npos) << info;
        EXPECT_NE(info.find("EID: Integer64 (10.0)"), std::string::npos) << info;
        for (int eid : f.eids)
            EXPECT_NE(info.find("EID (Integer64) = " + std::to_string(eid)), std::string::npos)
                << eid << info;
    }

    std::vector<std::string> back;
    for (const Expect& f : files) {
        // Each file is read into a new window with an empty drawing. The reference w made at the
        // start is no longer valid from here on.
        m_window.reset();
        CCadWindow& other = Window();
        ASSERT_EQ(cadImportShapeFile(other, (m_folder / ("site" + std::string(f.suffix) + ".shp")).string()),
                  0);
        for (const std::string& e : Geometry(DrawnElements(other)))
            back.push_back(e);
    }
    // Everything but the arc, in the order of the files; the polygon keeps
    // its corners (the closing point is the file's only).
    const std::vector<std::string> expected = {"3 5.000 5.000 5.000 5.000", "3 0.000 0.000 10.000 0.000",
                                               "36 n3 0.000 0.000 10.000 10.000 20.000 0.000",
                                               "36 n4 0.000 0.000 10.000 0.000 10.000 10.000 0.000 10.000"};
    // The point comes back as a line of no length, and the square with four corners although its
    // ring in the file has five points.
    EXPECT_EQ(back, expected);
}

TEST_F(ShapeFileTest, ASouthernHemisphereDrawingNegatesCoordinatesBothWays) {
    CCadWindow& w = Window();
    Southern(w);
    Line(w, 1, 2, 3, 4);
    const std::string path = (m_folder / "south.shp").string();
    uiQueueAnswer(IDOK, "A");
    ASSERT_EQ(cadExportShapeFiles(w, path), 1);
    // Read with shapelib itself, since an export and an import that both forgot the sign would
    // agree with each other.
    SHPHandle shp = SHPOpen((m_folder / "south_Line.shp").string().c_str(), "rb");
    ASSERT_NE(shp, nullptr);
    SHPObject* o = SHPReadObject(shp, 0);
    ASSERT_NE(o, nullptr);
    // The line from 1, 2 to 3, 4 is stored from -1, -2 to -3, -4; one coordinate of each end is
    // looked at.
    EXPECT_EQ(o->padfX[0], -1);
    EXPECT_EQ(o->padfY[1], -4);
    SHPDestroyObject(o);
    SHPClose(shp);
    m_window.reset();
    CCadWindow& other = Window();
    // The setting belongs to the drawing, so the new one needs it too; without it the coordinates
    // would stay negative.
    Southern(other);
    ASSERT_EQ(cadImportShapeFile(other, (m_folder / "south_Line.shp").string()), 0);
    EXPECT_EQ(Geometry(DrawnElements(other)), std::vector<std::string>{"3 1.000 2.000 3.000 4.000"});
}

TEST_F(ShapeFileTest, ChosenAttributesBecomeTextsInTheOrderChosen) {
    // One row with both values, one with CODE alone and one with none.
    const std::string path = PointFile({{"North", "c1"}, {nullptr, "c2"}, {nullptr, nullptr}});
    CCadWindow& w = Window();
    // CODE is taken over before NAME, against their order in the table, so the result shows that
    // the order of choosing counts.
    uiQueueAnswer(IDOK, "check 101 CODE; press 103; check 101 NAME; press 103");
    ASSERT_EQ(cadImportShapeFile(w, path), 0);
    // Chosen values are joined by a line break. A missing value leaves no empty line, and the row
    // without values gives no text at all, though its point is still counted below.
    EXPECT_EQ(Texts(w), (std::vector<std::string>{"'c1\\NNorth'", "'c2'"}));
    EXPECT_EQ(Geometry(DrawnElements(w)).size(), 3u);

    // Cancelled: geometry only.
    m_window.reset();
    CCadWindow& other = Window();
    uiQueueAnswer(IDCANCEL);
    // Cancelling the choice of attributes does not cancel the import, which still reports success.
    ASSERT_EQ(cadImportShapeFile(other, path), 0);
    EXPECT_TRUE(Texts(other).empty());
    EXPECT_EQ(Geometry(DrawnElements(other)).size(), 3u);
}

TEST_F(ShapeFileTest, TextSettingsAcceptedInTheirDialogBecomeTheDrawingsTextDefaults) {
    const std::string path = PointFile({{"North", "c1"}});
    CCadWindow& w = Window();
    const std::uint8_t* defaults = w.Engine().GetDrawingState().GetTextDefault();
    // The cancelled round comes first: after an accepted one the height would already be 75 and
    // cancelling could not be told from accepting.
    for (const int answer : {IDCANCEL, IDOK}) {
        // Two dialogs, answered in the order queued: button 107 of the first opens the text
        // settings, which take the second answer before the first dialog goes on.
        uiQueueAnswer(IDOK, "press 107; check 101 CODE; press 103");
        uiQueueAnswer(answer, "type 101 7.5");
        ASSERT_EQ(cadImportShapeFile(w, path), 0);
        // 7.5 mm are stored as tenths of a millimetre.
        EXPECT_EQ(cadGet<float>(defaults, TextDefaultLayout::kHeight) == 75.0f, answer == IDOK) << answer;
    }
}

TEST_F(ShapeFileTest, DamagedOrRefusedShapefilesLeaveTheDrawingAsItWas) {
    const std::string path = PointFile({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    CCadWindow& w = Window();
    Line(w, 0, 0, 1, 1);
    const std::vector<std::string> before = DrawnElements(w, true);
    // The records cut short: the index still names three.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 10);
    EXPECT_EQ(cadImportShapeFile(w, path), -1);
    ASSERT_FALSE(uiModalRecords().empty());
    // Objects are counted from 1 in the message, so the third record is named as 3 and not by its
    // index 2.
    EXPECT_NE(uiModalRecords().back().text.find("shape object 3 of " + path), std::string::npos)
        << uiModalRecords().back().text;
    // The first two points could be read, yet neither is in the drawing: a file is taken as a
    // whole or not at all.
    EXPECT_EQ(DrawnElements(w, true), before);

    const std::string multi = (m_folder / "multi").string();
    // The file holds no records, so the refusal rests on the type in its header.
    SHPHandle shp = SHPCreate(multi.c_str(), SHPT_MULTIPOINT);
    SHPClose(shp);
    EXPECT_EQ(cadImportShapeFile(w, multi + ".shp"), -1);
    EXPECT_EQ(uiModalRecords().back().text,
              "Multipoint entities in ArcView file " + multi + ".shp are not supported");
    EXPECT_EQ(cadImportShapeFile(w, (m_folder / "none.shp").string()), -1);
    EXPECT_EQ(uiModalRecords().back().text,
              "Unable to open ArcView file " + (m_folder / "none.shp").string());
    EXPECT_EQ(DrawnElements(w, true), before);
}

TEST_F(ShapeFileTest, AVertexThatIsNoNumberOrBeyondTheWorldRefusesTheFile) {
    CCadWindow& w = Window();
    Line(w, 0, 0, 1, 1);
    const std::vector<std::string> before = DrawnElements(w, true);
    // The braces turn the float INFINITY into a double, as all values of the list must have one
    // type.
    for (double bad : {std::nan(""), double{INFINITY}, -1e300}) {
        SCOPED_TRACE(bad);
        const std::string base = (m_folder / "roads").string();
        SHPHandle shp = SHPCreate(base.c_str(), SHPT_ARC);
        // The first object is good and the second fails at its last vertex, so the check has to
        // reach every vertex of every object; the message then names object 2.
        for (const std::vector<double>& xs : {std::vector<double>{0, 10}, std::vector<double>{0, 5, bad}}) {
            const std::vector<double> ys(xs.size(), 3.0);
            SHPObject* o =
                SHPCreateSimpleObject(SHPT_ARC, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr);
            SHPWriteObject(shp, -1, o);
            SHPDestroyObject(o);
        }
        SHPClose(shp);
        uiClearAnswers();
        EXPECT_EQ(cadImportShapeFile(w, base + ".shp"), -1);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_NE(uiModalRecords().back().text.find("shape object 2 of " + base + ".shp"), std::string::npos)
            << uiModalRecords().back().text;
        EXPECT_EQ(DrawnElements(w, true), before);
    }
}

}  // namespace
