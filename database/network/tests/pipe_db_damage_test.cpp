#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../points/tests/file_size_limit.h"
#include "core/string_functions.h"
#include "database/network/link_records.h"
#include "pipe_db_fixture.h"

namespace {

// An older layout: NAME 20 wide, no inside sizes.
std::vector<PipeField> OldPipeFields() {
    std::vector<PipeField> fields;
    for (PipeField f : kPipeFields) {
        if (std::string(f.name).rfind("INSIZE", 0) == 0)
            continue;
        if (std::string(f.name) == "NAME")
            f.width = 20;
        fields.push_back(f);
    }
    return fields;
}

}  // namespace

// The disk fills while the old table is rebuilt: at the copy kept as .DBB
// (the limit below the old table's size) or while the rebuilt table grows
// past the old one's size. The table stays as it was, and a later open
// with room upgrades it.
TEST_F(PipeDatabase, AnUpgradeCutShortByAFullDiskLeavesTheTableAsItWas) {
    std::vector<Row> rows;
    for (int i = 0; i < 300; ++i)
        rows.push_back({{"NAME", "P" + std::to_string(i)}, {"Y1", std::to_string(i)}, {"NO", "1"}});
    struct Case {
        const char* file;
        double share;  // of the old table's size the limit allows
    };
    for (const Case c : {Case{"full1.dbf", 0.5}, Case{"full2.dbf", 1.05}}) {
        SCOPED_TRACE(c.file);
        const std::string path = WritePipes(OldPipeFields(), rows, c.file, {1});
        const std::string before = FileBytes(path);
        uiClearAnswers();
        {
            CPipeDbTable table(path.c_str(), "Full");
            FileSizeLimit full(static_cast<rlim_t>(before.size() * c.share));
            EXPECT_EQ(table.Open(1), 0);
        }
        ASSERT_EQ(ShownMessageBoxes().size(), 1u);
        EXPECT_NE(ShownMessageBoxes()[0].find(path), std::string::npos) << ShownMessageBoxes()[0];
        EXPECT_EQ(FileBytes(path), before);
        std::string rebuilt = path;
        rebuilt.replace(rebuilt.size() - 4, 4, "~new.dbf");
        EXPECT_FALSE(std::filesystem::exists(rebuilt));

        uiClearAnswers();
        CPipeDbTable table(path.c_str(), "Full");
        ASSERT_EQ(table.Open(1), 1);
        EXPECT_TRUE(ShownMessageBoxes().empty());
        d4tagSelect(table.Table(), nullptr);
        ASSERT_EQ(d4go(table.Table(), 2), r4success);
        EXPECT_TRUE(d4deleted(table.Table()));
        ASSERT_EQ(d4go(table.Table(), 300), r4success);
        PipeDbRecord pipe;
        table.Read(pipe);
        EXPECT_STREQ(pipe.name, "P299");
        EXPECT_DOUBLE_EQ(pipe.y1, 299);
        EXPECT_EQ(dfile4recCount(table.Table()), 300);
    }
}
