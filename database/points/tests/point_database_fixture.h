#pragma once
// A point database in the started library's temporary project: the project's
// [Global] projection keys (local unless a test says otherwise) and the
// datums the projection reads, the cache at the size a test asks for, and a
// file name for the database. TearDown closes what is open.

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "core/geometry_records.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database_fixture.h"
#include "platform/proj/projection.h"
#include "point_cache.h"

// Writes value's bytes into a file image at offset, to damage or date it.
template <typename T>
void Put(std::vector<unsigned char>& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

class PointDatabaseTest : public DatabaseTest {
public:
    void SetUp() override {
        DatabaseTest::SetUp();
        WriteUserFile("Datums.INI", "[Datums]\nDatum1=Abidjan 1987,EPSG:4143\nDatum186=WGS 1984,EPSG:4326\n");
        for (const auto& [key, value] : ProjectKeys())
            coreSetJobDefault("Global", key.c_str(), value.c_str());
        projInitGlobalConstants();
        if (Slots() != 0)
            dbfAllocateCache(Slots());
        uiClearAnswers();
        m_file = (m_folder / "Site.dtm").string();
    }

    void TearDown() override {
        dbfCloseDbase();
        DatabaseTest::TearDown();
    }

protected:
    using Keys = std::vector<std::pair<std::string, std::string>>;
    // The project's [Global] projection keys.
    virtual Keys ProjectKeys() const {
        return {{"Projection", "-1"}, {"Datum", "186"}, {"Hemisphere", "0"}, {"PrimeMeridian", "19"}};
    }
    // Cache slots; 0 keeps what the library's start gave.
    virtual unsigned Slots() const { return 0; }

    // The names of the points the whole site's walk meets.
    static std::set<std::string> WalkedNames() {
        std::set<std::string> names;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            names.insert(rec.name);
        return names;
    }

    // A new database of the given site, opened.
    void MakeAndOpen(double centreY = 5000, double centreX = 5000, double size = 10000) {
        ASSERT_EQ(dbfMakeDbase(m_file.c_str(), centreY, centreX, size), 1);
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    }

    unsigned Add(const char* name, double y, double x, double z = 0, unsigned short surface = 1) {
        SURVCOORD rec;
        dbfPackStruct(const_cast<char*>(name), y, x, z, surface, rec);
        unsigned ref = 0;
        EXPECT_EQ(dbfAddCoord(rec, ref), 1);
        return ref;
    }

    SURVCOORD Grab(unsigned ref) {
        SURVCOORD rec{};
        dbfGrabCoord(rec, ref);
        return rec;
    }

    std::vector<unsigned char> FileBytes() const { return Bytes(m_file); }
    static std::vector<unsigned char> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string m_file;
};
