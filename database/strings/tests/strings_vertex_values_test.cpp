// A string's vertices read as values for a pass that only reads them: the
// same vertices, in the same order and with the same spikes dropped, as the
// list read gives.

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "strings_fixture.h"

namespace {

// Checks that dbfGetStringVertices gives the same vertices as dbfGetStringData, for strings that
// are long, full of spikes, out of order or linked in a loop. Both results are turned into this
// plain record, so that one comparison covers the position, the parent reference and the active
// flag. The list read serves as the reference, and no expected values are written out by hand.
struct tReadVertex {
    double chainage, x, y, z, vertexRef;
    int active;
    // Compares the doubles exactly, without a tolerance, since both reads start from the same
    // stored bytes.
    bool operator==(const tReadVertex&) const = default;
};

// Lets a failed comparison print the vertices in readable form, with the inactive ones marked as
// dropped.
std::ostream& operator<<(std::ostream& out, const tReadVertex& v) {
    return out << "{" << v.chainage << " " << v.x << "," << v.y << "," << v.z << " on " << v.vertexRef
               << (v.active ? "" : " dropped") << "}";
}

tReadVertex ReadVertexOf(const CVertexEle& v) {
    return {v.m_chainage, v.m_x, v.m_y, v.m_z, v.m_vertexRef, v.m_active};
}

tReadVertex ReadVertexOf(const VertexValues& v) {
    return {v.chainage, v.x, v.y, v.z, v.vertexRef, v.active};
}

// A zigzag of vertices each hanging on a parent vertex of its own: every
// other one turns back, so that spikes follow each other.
void AddZigzag(UI_LIST& vertices, int count) {
    for (int i = 0; i < count; ++i) {
        auto* v = new CVertexEle();
        v->m_chainage = 10.0 * i;
        v->m_vertexRef = v->m_chainage;
        // Vertex 1 is at (10, 0) and vertex 2 back at (3, 1), a turn of about 172 degrees. The
        // pattern repeats from vertex 4 at (40, 0).
        v->m_x = i % 3 == 1 ? 10.0 * i : 1.0 + i;
        v->m_y = i % 3 == 2 ? 1.0 : 0.0;
        v->m_z = 100.0 + 0.5 * i;
        vertices.Add(v);
    }
}

}  // namespace

TEST_F(StringsFileTest, VerticesReadAsValuesAreTheListsVertices) {
    const struct {
        const char* what;
        std::function<void()> make;  // writes the string ROAD
    } files[] = {
        {"three sections", [this] { Write("ROAD", 120); }},
        {"spikes after spikes across sections",
         [this] {
             UI_LIST vertices(dbfStringCompareFunc);
             // 130 vertices fill blocks of 50, 50 and 30, so the turns also fall where one section
             // passes into the next.
             AddZigzag(vertices, 130);
             Write(Header("ROAD"), vertices);
         }},
        {"a slot out of chainage order, as a file written elsewhere holds",
         [this] {
             UI_LIST vertices(dbfStringCompareFunc);
             AddZigzag(vertices, 80);
             const std::uint32_t position = Write(Header("ROAD"), vertices);
             // Slot 30 held chainage 300. As 15 it belongs between the vertices at 10 and 20, and
             // both reads must put it in the same place.
             const double early = 15;
             std::fseek(m_file, static_cast<long>(position + kStrHeaderSize + 30 * kVertexRecordSize),
                        SEEK_SET);
             std::fwrite(&early, sizeof early, 1, m_file);
             std::fflush(m_file);
         }},
        {"a section chain leading back into itself",
         [this] {
             Write("ROAD", 120);
             STR_HEADER last = Block(2);
             std::strcpy(last.next, "ROAD-1");
             unsigned char image[kStrHeaderSize];
             dbfEncodeStrHeader(last, image);
             std::fseek(m_file, static_cast<long>(kStrFileHeaderSize + 2 * kStrBlockSize), SEEK_SET);
             std::fwrite(image, 1, sizeof image, m_file);
             std::fflush(m_file);
         }},
    };
    std::vector<VertexValues> values(3);  // what the buffer held before goes
    for (const auto& file : files) {
        // A file of its own.
        dbfStringsClose();
        std::fclose(m_file);
        std::filesystem::remove(m_path);
        m_file = NewFile(m_path);
        file.make();
        STR_HEADER header;
        const std::uint32_t position = dbfGetStringHeader("ROAD", &header, m_file);
        ASSERT_NE(position, 0u) << file.what;
        UI_LIST list(dbfStringCompareFunc);
        ASSERT_EQ(dbfGetStringData(position, &list, 1, 0, m_file), 1) << file.what;
        std::vector<tReadVertex> expected;
        // Inactive vertices are taken along, so a spike found by only one of the reads shows as a
        // difference.
        for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
            expected.push_back(ReadVertexOf(*static_cast<CVertexEle*>(e)));
        ASSERT_EQ(dbfGetStringVertices(position, values, m_file), 1) << file.what;
        std::vector<tReadVertex> read;
        for (const VertexValues& v : values)
            read.push_back(ReadVertexOf(v));
        EXPECT_EQ(read, expected) << file.what;
        // More than the 3 values the buffer began with, so neither an empty read nor those
        // leftovers could pass.
        EXPECT_GT(expected.size(), 3u) << file.what;
    }
    // Position 0 is what a failed name lookup gives. The read then fails and also empties the
    // buffer, so the last string's vertices cannot be taken for a result.
    EXPECT_EQ(dbfGetStringVertices(0, values, m_file), 0);
    EXPECT_TRUE(values.empty());
}
