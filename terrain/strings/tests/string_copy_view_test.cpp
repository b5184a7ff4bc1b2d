#include <sys/resource.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/file_functions.h"
#include "database/points/top_string_name.h"
#include "string_chainage_child.h"
#include "string_copy.h"
#include "string_edit_fixture.h"
#include "string_view.h"
#include "strings_family_file.h"
#include "terrain/strings_commands.h"
#include "terrain_string_families.h"

namespace {

struct CopiedString {
    bool found = false;
    bool ring = false;
    bool selected = false;
    std::string child1, child2;
    std::vector<CVertexEle> vertices;
};

// The named string of the strings file at the path, with the file's ring flag.
CopiedString ReadCopied(const std::string& path, const char* name) {
    CopiedString read;
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    if (file == nullptr)
        return read;
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position != 0) {
        read.found = true;
        read.selected = header.selected != 0;
        read.child1 = header.child1;
        read.child2 = header.child2;
        UI_LIST vertices(dbfStringCompareFunc);
        dbfGetStringData(position, &vertices, 0, 0, file);
        for (const UI_ELEMENT* e = vertices.First(); e != nullptr; e = e->Next())
            read.vertices.push_back(*static_cast<const CVertexEle*>(e));
    }
    read.ring = dbfIsStringClosed(file) != 0;
    viewRoadClose(file);
    dbfStringsClose();
    return read;
}

// The heights of the named string in the open file raised by rise at the
// vertex, as the editor's save writes them.
void RaiseInOpenFile(FILE* file, const char* name, int index, double rise) {
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    ASSERT_NE(position, 0u);
    UI_LIST vertices(dbfStringCompareFunc);
    ASSERT_NE(dbfGetStringData(position, &vertices, 0, 0, file), 0);
    static_cast<CVertexEle*>(vertices.Get(index))->m_z += rise;
    ASSERT_NE(dbfAddStringData(position, &vertices, 0, file), 0);
}

class StringCopyView : public StringVertexMoveFixture {
protected:
    void TearDown() override {
        SetAtomicFileFault(nullptr);
        StringVertexMoveFixture::TearDown();
    }
    // Copies the string picked near (north, east); the dialog's script.
    int CopyAt(double north, double east, const char* script, int answer = IDOK) {
        uiClearAnswers();
        uiQueueAnswer(answer, script);
        Typed(At(north, east));
        return stringsCopyString();
    }
    // The master's vertex picked for the editor.
    void PickMasterVertexForView(const EditVertex& picked) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, "select 9087 OPEN");
        Typed(At(picked.x, picked.y));
    }
    void ExpectVerticesMatch(const CopiedString& copy, const std::vector<EditVertex>& source, double dy,
                             double dx) {
        ASSERT_EQ(copy.vertices.size(), source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            const CVertexEle& v = copy.vertices[i];
            SCOPED_TRACE(i);
            // dy on the horizontal axis (y, east), dx on the vertical one (x, north).
            EXPECT_NEAR(v.m_y, source[i].y + dy, 1e-9);
            EXPECT_NEAR(v.m_x, source[i].x + dx, 1e-9);
            EXPECT_EQ(v.m_z, source[i].z);
            EXPECT_EQ(v.m_chainage, source[i].chainage);
            EXPECT_EQ(v.m_vertexRef, kNoVertexRef);
            EXPECT_EQ(v.m_offset, 0);
            EXPECT_EQ(v.m_heightChange, 0);
            EXPECT_EQ(v.m_grade, 0);
            EXPECT_EQ(v.m_grade2, 0);
            EXPECT_EQ(v.m_angle, 0);
        }
    }
};

TEST_F(StringCopyView, TheProposedNameIsCpAndTheNameCutTo31Characters) {
    const std::string thirty(30, 'A'), twentyEight(28, 'B');
    const struct {
        std::string name, proposal;
    } cases[] = {
        {"OKERB", "CP_OKERB"},
        {"", "CP_"},
        {twentyEight, "CP_" + twentyEight},
        {thirty, "CP_" + std::string(28, 'A')},
        {std::string(31, 'C'), "CP_" + std::string(28, 'C')},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.name);
        EXPECT_EQ(stringsCopyName(check.name.c_str()), check.proposal);
        EXPECT_LE(stringsCopyName(check.name.c_str()).size(), 31u);
    }
}

TEST_F(StringCopyView, AChildsCopyIsAShiftedMasterInAFamilyOfItsOwn) {
    const EditFamily before = Read(m_open);
    const std::string sourceBytes = Bytes(m_open);
    const EditVertex& picked = Nth(before, "OKERB", 1);
    ASSERT_EQ(CopyAt(picked.x, picked.y, "type 10395 5; type 10396 -7"), 1);
    const std::string path = stringsFamilyPathOf("CP_OKERB");
    const CopiedString copy = ReadCopied(path, "CP_OKERB");
    ASSERT_TRUE(copy.found);
    // Shift 1 (dy) east, shift 2 (dx) north; heights and chainages as they were.
    ExpectVerticesMatch(copy, before.at("OKERB"), 5, -7);
    EXPECT_FALSE(copy.ring);
    EXPECT_TRUE(copy.selected);
    EXPECT_EQ(copy.child1, "");
    char selected[PATH_MAX] = {};
    coreGetJobDefault("TerrainStrings", "Selected", "", selected, sizeof selected);
    EXPECT_EQ(std::string(selected), path);
    EXPECT_EQ(Bytes(m_open), sourceBytes);
    // The copy follows nothing: its family recalculated changes nothing,
    // nor does the copied string's parent moving and its family recalculated.
    Recalculate(path, "CP_OKERB");
    const CopiedString settled = ReadCopied(path, "CP_OKERB");
    ExpectVerticesMatch(settled, before.at("OKERB"), 5, -7);
    FILE* file = stringsOpenFamilyFile(m_open.c_str());
    ASSERT_NE(file, nullptr);
    RaiseInOpenFile(file, "OPEN", 2, 3);
    stringsCloseFamilyFile();
    dbfStringsClose();
    stringsSyncChainageChild(m_open.c_str(), "OPEN");
    Recalculate(m_open, "OPEN");
    EXPECT_NEAR(Read(m_open).at("OKERB")[4].z, before.at("OKERB")[4].z + 3, 1e-6);
    ExpectVerticesMatch(ReadCopied(path, "CP_OKERB"), before.at("OKERB"), 5, -7);
}

TEST_F(StringCopyView, ARingsCopyIsARingAndAnOpenStringsCopyIsNot) {
    // OPEN's master lies on its chainage string: it is chosen among the
    // strings on top of each other.
    const struct {
        const char* label;
        bool ring;
    } cases[] = {{"ring", true}, {"open", false}};
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        const EditFamily before = Read(check.ring ? m_ring : m_open);
        const char* source = check.ring ? "RING" : "OPEN";
        const EditVertex& picked = Nth(before, source, 1);
        uiClearAnswers();
        if (!check.ring) {
            uiQueueAnswer(IDNO);  // not the ring's copy, selected now
            uiQueueAnswer(IDOK, "select 9087 OPEN");
        }
        uiQueueAnswer(IDOK, "type 10395 -2.5");
        Typed(At(picked.x, picked.y));
        ASSERT_EQ(stringsCopyString(), 1);
        const std::string copyName = stringsCopyName(source);
        const CopiedString copy = ReadCopied(stringsFamilyPathOf(copyName), copyName.c_str());
        ASSERT_TRUE(copy.found);
        EXPECT_EQ(copy.ring, check.ring);
        ExpectVerticesMatch(copy, before.at(source), -2.5, 0);
    }
}

TEST_F(StringCopyView, ALongNameIsProposedCutAndEscapeOrCancelMakeNothing) {
    const std::string thirty = "LONG" + std::string(26, 'N');
    const std::string path = NewTerrainFamily(thirty.c_str());
    AddTerrainString(path, thirty.c_str(), {{2100, 1200}, {2100, 1220}, {2120, 1230}});
    const std::string proposal = "CP_LONG" + std::string(24, 'N');
    ASSERT_EQ(proposal.size(), 31u);
    ASSERT_EQ(CopyAt(2100, 1220, ""), 1);
    const CopiedString copy = ReadCopied(stringsFamilyPathOf(proposal), proposal.c_str());
    ASSERT_TRUE(copy.found);
    EXPECT_EQ(copy.vertices.size(), 3u);
    // Cancel of the dialog, then Escape at the pick: no family made. The
    // copy just made is the selected string, not taken.
    const std::string cancelled = stringsFamilyPathOf("CP_OKERB");
    const EditVertex picked = Nth(Read(m_open), "OKERB", 1);
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL, "");
    Typed(At(picked.x, picked.y));
    EXPECT_EQ(stringsCopyString(), 0);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[1].kind, "Dialog");
    EXPECT_FALSE(coreFileExist(cancelled.c_str()));
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    Typed("[#]");
    EXPECT_EQ(stringsCopyString(), 0);
    EXPECT_EQ(uiModalRecords().size(), 1u);
    EXPECT_FALSE(coreFileExist(cancelled.c_str()));
}

// A copy whose vertices cannot all be written (a file size limit stands in
// for a full disk) leaves no half-made string, nor its file, behind.
TEST_F(StringCopyView, AFailedWriteOfTheCopyLeavesNoStringNorFile) {
    const std::string source = NewTerrainFamily("BIG");
    Vertices line;
    for (int i = 0; i < 3000; ++i)
        line.push_back({2260 + 0.01 * i, 1390});
    AddTerrainString(source, "BIG", line);
    const std::string sourceBytes = Bytes(source);
    ASSERT_GT(sourceBytes.size(), 200000u);
    char selectedBefore[PATH_MAX] = {};
    coreGetJobDefault("TerrainStrings", "Selected", "", selectedBefore, sizeof selectedBefore);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "");
    Typed(At(2290, 1390));
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int copied = stringsCopyString();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(copied, 0);
    EXPECT_FALSE(coreFileExist(stringsFamilyPathOf("CP_BIG").c_str()));
    EXPECT_EQ(Bytes(source), sourceBytes);
    bool reported = false;
    for (const ModalRecord& record : uiModalRecords())
        reported = reported || record.text == "Error writing to file";
    EXPECT_TRUE(reported);
    // The project lists no family without a file, and keeps its selection;
    // the name is free for a copy that fits.
    for (int slot = 1; slot <= kStringFamilySlots; ++slot)
        EXPECT_NE(stringsFamilyName(slot), "CP_BIG") << slot;
    char selected[PATH_MAX] = {};
    coreGetJobDefault("TerrainStrings", "Selected", "", selected, sizeof selected);
    EXPECT_STREQ(selected, selectedBefore);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "");
    Typed(At(2290, 1390));
    EXPECT_EQ(stringsCopyString(), 1);
    const CopiedString copy = ReadCopied(stringsFamilyPathOf("CP_BIG"), "CP_BIG");
    EXPECT_EQ(copy.vertices.size(), 3000u);
}

TEST_F(StringCopyView, TheCopyCommandRunsTheCopy) {
    const EditVertex picked = Nth(Read(m_open), "OKERB", 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "");
    Typed(At(picked.x, picked.y));
    Start(stringsCopy);
    EXPECT_TRUE(ReadCopied(stringsFamilyPathOf("CP_OKERB"), "CP_OKERB").found);
}

TEST_F(StringCopyView, TheViewedNameIsThePartBeforeTheFirstDash) {
    EXPECT_EQ(stringsViewedName("ROAD"), "ROAD");
    EXPECT_EQ(stringsViewedName("ROAD-2"), "ROAD");
    EXPECT_EQ(stringsViewedName("A-B-C"), "A");
    EXPECT_EQ(stringsWorkingCopyPath("/x/y.str"), "/x/y.strb");
}

TEST_F(StringCopyView, ClosingTheEditorWithoutSavingLeavesTheFamilyFileAsItWas) {
    const std::string bytes = Bytes(m_open);
    const EditVertex picked = Nth(Read(m_open), "OKERB", 1);
    uiClearAnswers();
    Typed(At(picked.x, picked.y));
    std::string viewed;
    bool workingSeen = false;
    const int ran = stringsViewString([&](FILE* working, const char* name) {
        viewed = name;
        workingSeen = coreFileExist(stringsWorkingCopyPath(m_open.c_str()).c_str()) != 0;
        RaiseInOpenFile(working, name, 1, 2);
        return StringEditorOutcome{false, "OKERB"};
    });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(viewed, "OKERB");
    EXPECT_TRUE(workingSeen);
    EXPECT_EQ(Bytes(m_open), bytes);
    EXPECT_FALSE(coreFileExist(stringsWorkingCopyPath(m_open.c_str()).c_str()));
}

TEST_F(StringCopyView, SavingPutsTheEditInPlaceAndBringsTheChainageStringAndToelineUpToDate) {
    const EditFamily before = Read(m_open);
    const EditVertex picked = Nth(before, "OPEN", 2);
    PickMasterVertexForView(picked);
    const int ran = stringsViewString([&](FILE* working, const char* name) {
        RaiseInOpenFile(working, name, 2, 1);
        return StringEditorOutcome{true, "OKERB"};
    });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(coreFileExist(stringsWorkingCopyPath(m_open.c_str()).c_str()));
    Recalculate(m_open, "OPEN");  // the redraw after the command
    const EditFamily after = Read(m_open);
    EXPECT_DOUBLE_EQ(Nth(after, "OPEN", 2).z, 105);
    // The chainage string: 105 at the master vertex, half way up at the
    // midpoints either side (chainage string vertices 3, 4 and 5).
    EXPECT_NEAR(Nth(after, "CHG_OPEN", 4).z, 105, 1e-9);
    EXPECT_NEAR(Nth(after, "CHG_OPEN", 3).z, 104.5, 1e-9);
    EXPECT_NEAR(Nth(after, "CHG_OPEN", 5).z, 104.5, 1e-9);
    EXPECT_NEAR(Nth(after, "OKERB", 4).z, 104.5, 1e-6);
    EXPECT_NEAR(Nth(after, "OKERB", 0).z, 103.5, 1e-6);
    ExpectSettled(m_open, "OPEN");
}

// A working copy that cannot be made (its name taken by a folder) ends the
// view without the editor; the family file and the folder stay as they were.
TEST_F(StringCopyView, AWorkingCopyThatCannotBeMadeEndsTheViewWithoutTheEditor) {
    const std::string bytes = Bytes(m_open);
    const std::string working = stringsWorkingCopyPath(m_open.c_str());
    ASSERT_TRUE(std::filesystem::create_directory(working));
    std::ofstream(working + "/kept") << "x";
    const EditVertex picked = Nth(Read(m_open), "OKERB", 1);
    uiClearAnswers();
    Typed(At(picked.x, picked.y));
    bool ran = false;
    EXPECT_EQ(stringsViewString([&](FILE*, const char*) {
                  ran = true;
                  return StringEditorOutcome{true, ""};
              }),
              0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Bytes(m_open), bytes);
    EXPECT_TRUE(std::filesystem::exists(working + "/kept"));
    std::filesystem::remove_all(working);
}

// A family whose chain ends in a toeline: a save reporting the toeline's
// parent banks it again (its batter hook set); closing without saving, or a
// save without a toeline parent, does not.
TEST_F(StringCopyView, ASaveWithAToelineParentBanksItAgain) {
    const std::string path = NewTerrainFamily("EDGE");
    AddTerrainString(path, "EDGE", {{2250, 1300}, {2250, 1340}}, "TOE");
    AddTerrainString(path, "TOE", {{2246, 1300}, {2246, 1340}});
    {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        STR_HEADER header{};
        const std::uint32_t position = dbfGetStringHeader("TOE", &header, file);
        UI_LIST vertices(dbfStringCompareFunc);
        dbfGetStringData(position, &vertices, 1, 0, file);
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v; v = v->Next(true)) {
            v->m_code = 'z';
            v->m_offset = -4;
        }
        dbfAddStringData(position, &vertices, 1, file);
        viewRoadClose(file);
        dbfStringsClose();
    }
    const struct {
        bool save;
        const char* parent;
        const char* banked;
    } cases[] = {{false, "EDGE", ""}, {true, "", ""}, {true, "EDGE", "EDGE"}};
    for (const auto& check : cases) {
        SCOPED_TRACE(testing::Message() << check.save << " " << check.parent);
        dbfSetTopStringName("");
        uiClearAnswers();
        uiQueueAnswer(IDNO);  // not the selected string
        Typed(At(2250, 1320));
        std::string viewed;
        EXPECT_EQ(stringsViewString([&](FILE*, const char* name) {
                      viewed = name;
                      return StringEditorOutcome{check.save, check.parent};
                  }),
                  1);
        EXPECT_EQ(viewed, "EDGE");
        EXPECT_STREQ(dbfTopStringName(), check.banked);
        EXPECT_FALSE(coreFileExist(stringsWorkingCopyPath(path.c_str()).c_str()));
    }
    dbfSetTopStringName("");
}

// The working copy fails to reach the disk (a full disk), or cannot be
// renamed over the family file: either way the family file stays as it was.
AtomicFileStep g_failedSaveStep = AtomicFileStep::Sync;

TEST_F(StringCopyView, AFailedSaveLeavesTheFamilyFileAsItWas) {
    for (const AtomicFileStep step : {AtomicFileStep::Sync, AtomicFileStep::Replace}) {
        SCOPED_TRACE(static_cast<int>(step));
        const std::string bytes = Bytes(m_open);
        const EditVertex picked = Nth(Read(m_open), "OPEN", 2);
        PickMasterVertexForView(picked);
        g_failedSaveStep = step;
        const int ran = stringsViewString([&](FILE* working, const char* name) {
            RaiseInOpenFile(working, name, 2, 1);
            SetAtomicFileFault([](AtomicFileStep at) {
                return at == g_failedSaveStep ? (at == AtomicFileStep::Sync ? ENOSPC : EACCES) : 0;
            });
            return StringEditorOutcome{true, ""};
        });
        SetAtomicFileFault(nullptr);
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(Bytes(m_open), bytes);
        bool reported = false;
        for (const ModalRecord& record : uiModalRecords())
            reported = reported || (record.caption == "Error" &&
                                    record.text.find("could not be saved") != std::string::npos);
        EXPECT_TRUE(reported);
        EXPECT_FALSE(coreFileExist(stringsWorkingCopyPath(m_open.c_str()).c_str()));
    }
}

}  // namespace
