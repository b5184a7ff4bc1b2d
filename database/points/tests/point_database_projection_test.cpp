/*
 * Checks what opening a point database does when the file's header and the project's projection
 * keys disagree. The projection tests make a database, patch header bytes at fixed offsets and
 * write the file back before opening it; the outcome is read from the recorded messages, the
 * project's keys and the file's bytes. An answer must be queued before the open, since the
 * question is asked during it. The last test instead follows surface keys from the project into
 * the header.
 */
#include <cstring>

#include "point_database_fixture.h"

namespace {

// Copies the value out because header fields need not be aligned for their type: the double at 116
// is not on a multiple of 8. The caller keeps offset plus the size of T inside bytes.
template <typename T>
T FieldAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

constexpr const char* kUpgraded = "The terrain database has been upgraded and should be saved";

using DatabaseProjection = PointDatabaseTest;

// The upgrade leaves the database marked as edited, and the header is read only after the close:
// version 601 has become 602 and projection 5 has become -1.
TEST_F(DatabaseProjection, Version601WithAnUnknownProjectionIsUpgradedAsLocal) {
    ASSERT_EQ(dbfMakeDbase(m_file.c_str(), 0, 0, 1000), 1);
    auto bytes = FileBytes();
    Put<std::int16_t>(bytes, 4, 601);
    Put<std::int16_t>(bytes, 98, 5);
    WriteBytes(m_file, bytes);
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, kUpgraded);
    EXPECT_EQ(dbfEdit(), 1);
    dbfCloseDbase();
    bytes = FileBytes();
    EXPECT_EQ(FieldAt<std::int16_t>(bytes, 4), 602);
    EXPECT_EQ(FieldAt<std::int16_t>(bytes, 98), -1);
}

// The datum is left as the file was made, so the open goes on. The file's own values give way to
// the project's: projection 1 to -1, meridian 31 to 19, false easting 500000 to 0.
TEST_F(DatabaseProjection, Version600TakesTheProjectsProjectionWhenTheDatumsAgree) {
    ASSERT_EQ(dbfMakeDbase(m_file.c_str(), 0, 0, 1000), 1);
    auto bytes = FileBytes();
    Put<std::int16_t>(bytes, 4, 600);
    Put<std::int16_t>(bytes, 98, 1);
    Put<double>(bytes, 116, 500000.0);
    Put<std::int32_t>(bytes, 136, 31);
    WriteBytes(m_file, bytes);
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);  // no projection question follows
    EXPECT_EQ(uiModalRecords()[0].text, kUpgraded);
    bytes = FileBytes();  // written at once
    EXPECT_EQ(FieldAt<std::int16_t>(bytes, 4), 602);
    EXPECT_EQ(FieldAt<std::int16_t>(bytes, 98), -1);
    EXPECT_EQ(FieldAt<double>(bytes, 116), 0);
    EXPECT_EQ(FieldAt<std::int32_t>(bytes, 136), 19);
}

// Datum 1 against the project's 186 ends the open with one message and no question, and the file
// keeps its bytes.
TEST_F(DatabaseProjection, Version600OnAnotherDatumIsRefused) {
    ASSERT_EQ(dbfMakeDbase(m_file.c_str(), 0, 0, 1000), 1);
    auto bytes = FileBytes();
    Put<std::int16_t>(bytes, 4, 600);
    Put<std::uint16_t>(bytes, 6, 1);
    WriteBytes(m_file, bytes);
    EXPECT_EQ(dbfOpenDbase(m_file.c_str(), 0), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    char first[256] = "";
    char project[256] = "";
    projGetDatumName(1, first, sizeof first);
    projGetDatumName(186, project, sizeof project);
    EXPECT_EQ(uiModalRecords()[0].text,
              std::string("Database datum does not match Project datum.\nOriginal datum = ") + first +
                  ", New datum = " + project + "\nYou should apply a datum change before using this file.");
    EXPECT_TRUE(FileBytes() == bytes);
}

TEST_F(DatabaseProjection, AMismatchAnsweredYesRewritesTheProjectsKeys) {
    ASSERT_EQ(dbfMakeDbase(m_file.c_str(), 0, 0, 1000), 1);
    auto bytes = FileBytes();
    Put<std::int16_t>(bytes, 98, 0);
    // These values survive being stored as text, five decimals for the scale and three for the
    // false origin, so 500000.125 reads back exactly and the second open finds no mismatch.
    Put<double>(bytes, 100, 0.9996);
    Put<double>(bytes, 108, -10.0);
    Put<double>(bytes, 116, 500000.125);
    Put<double>(bytes, 124, 10000000.0);
    Put<std::uint32_t>(bytes, 132, 0);
    Put<std::int32_t>(bytes, 136, 27);
    WriteBytes(m_file, bytes);
    uiQueueAnswer(IDYES);
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Projection Mismatch");
    EXPECT_EQ(uiModalRecords()[0].text,
              "Projection parameters in database do not match those in project\n\nWould you like the project "
              "updated ?");
    EXPECT_EQ(coreGetJobDefaultInt("Global", "Hemisphere", -5), 1);
    EXPECT_EQ(coreGetJobDefaultInt("Global", "Projection", -5), 0);
    EXPECT_EQ(coreGetJobDefaultInt("Global", "Datum", -5), 186);
    EXPECT_EQ(coreGetJobDefaultInt("Global", "PrimeMeridian", -5), 27);
    char text[64];
    coreGetJobDefault("Global", "LatitudeOrigin", "", text, sizeof text);
    EXPECT_STREQ(text, "-10");
    coreGetJobDefault("Global", "MeridianScale", "", text, sizeof text);
    EXPECT_STREQ(text, "0.99960");
    coreGetJobDefault("Global", "FalseEasting", "", text, sizeof text);
    EXPECT_STREQ(text, "500000.125");
    coreGetJobDefault("Global", "FalseNorthing", "", text, sizeof text);
    EXPECT_STREQ(text, "10000000.000");
    EXPECT_EQ(projGetLO(), 27);  // the projection reads the project again
    dbfCloseDbase();
    // Clears the recorded message too, so an empty list after the next open means nothing was
    // asked.
    uiClearAnswers();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    EXPECT_TRUE(uiModalRecords().empty());
}

// Only the false northing is patched. Refusing gives two messages, the question and then the
// failure.
TEST_F(DatabaseProjection, AMismatchAnsweredNoLeavesTheDatabaseClosed) {
    ASSERT_EQ(dbfMakeDbase(m_file.c_str(), 0, 0, 1000), 1);
    auto bytes = FileBytes();
    Put<double>(bytes, 124, 1.0);
    WriteBytes(m_file, bytes);
    uiQueueAnswer(IDNO);
    EXPECT_EQ(dbfOpenDbase(m_file.c_str(), 0), 0);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[1].text, "Unable to open terrain database");
    EXPECT_FALSE(dbfBBTreeExists());
    EXPECT_EQ(coreGetJobDefaultInt("Global", "Projection", -5), -1);
    EXPECT_TRUE(FileBytes() == bytes);
}

TEST_F(DatabaseProjection, AFullOpenTakesTheSurfacesFromTheProject) {
    MakeAndOpen();
    dbfCloseDbase();
    coreSetJobDefault("Terrain", "Surf2", "Road,0,1,1");
    coreSetJobDefault("Terrain", "Surf3", "Old,1,0,1");
    coreSetJobDefault("Terrain", "Surf4", "Gone,0,0,0");
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 1), 1);
    dbfCloseDbase();
    // Surface n has its byte at 267 + n. The first number after the name sets 0x02 and the second
    // 0x01: Road,0,1,1 gives 0x01 and Old,1,0,1 gives 0x02.
    const auto bytes = FileBytes();
    EXPECT_EQ(bytes[268], 0x03);  // the default: shown and active
    EXPECT_EQ(bytes[269], 0x01);
    EXPECT_EQ(bytes[270], 0x02);
    EXPECT_EQ(bytes[271], 0x00);
}

}  // namespace
