// The project archive made from a real project folder: a point database made
// by the Database library, strings files, a drawing stored by the CAD
// window, road, template, network and GIS files named as the project's data
// files name them; the archive is checked with unzip.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_file.h"
#include "database/points/point_database.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "new_strings_file.h"
#include "platform/ui/modal_answers.h"
#include "project_archiver.h"
#include "shell/archive_dlg.h"
#include "shell/command_engine.h"
#include "shell_fixture.h"
#include "zip_archive.h"

namespace {

namespace fs = std::filesystem;

// Runs a command; its exit status and what it wrote.
int RunProgram(const std::string& command, std::string& output) {
    // The caller's string may hold an earlier run's text, so it is emptied before anything can
    // fail.
    output.clear();
    // The shell sends the error stream into the same pipe, so a failed assertion that prints the
    // output also shows why the program failed.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return -1;
    // A line longer than 4095 characters comes in several reads. Appending puts the pieces
    // together again, so the size only sets the number of reads.
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    // pclose waits for the program and gives a wait status, not the exit code. The code is taken
    // out only after a normal exit. A program ended by a signal gives -1, the same as a pipe that
    // could not be opened, so a comparison with 0 fails for both.
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The names of the archive's entries in the order the archive lists them, one to a line from
// unzip. The order is kept and duplicates are not removed, so a caller can check both. A failed
// listing is recorded as a test failure and the function still returns what it could read.
std::vector<std::string> Entries(const fs::path& archive) {
    std::string listing;
    EXPECT_EQ(RunProgram("unzip -Z1 '" + archive.string() + "'", listing), 0) << listing;
    std::vector<std::string> entries;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        entries.push_back(line);
    return entries;
}

// The whole file without any newline translation, so that two files can be compared byte by byte.
// A file that cannot be opened reads as an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A site folder two levels below the test's own folder. Archives are written to the outer folder,
// so a scan of the site folder after a run does not meet the archive itself. MakeProject fills the
// site, Archive runs the command on its site.tvp, and Messages tells what the user was shown.
class ProjectArchiveTest : public ShellTest {
protected:
    // The site path is built on m_folder of the base fixture, so the base SetUp goes first.
    void SetUp() override {
        ShellTest::SetUp();
        m_site = m_folder / "Jobs" / "Site";
        // Makes the missing parents too. Write opens its files without making folders, so both
        // subfolders must be there before MakeProject runs.
        fs::create_directories(m_site / "templates");
        fs::create_directories(m_site / "network");
    }

    // The data files name each other by these full paths, and Entry turns the same path into the
    // entry name, so one short name serves both sides of a check.
    std::string At(const std::string& name) const { return (m_site / name).string(); }
    // An existing file is replaced. The stream is a temporary that closes at the end of the
    // statement, so the text is on disk before the next line runs.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(m_site / name) << text;
    }
    // Where an entry of a file of the site folder is in the archive.
    std::string Entry(const std::string& name) const { return ArchiveEntryName(At(name)); }

    // A strings file holding one string of three vertices.
    void WriteStrings(const std::string& name, const char* stringName) const {
        const std::string path = At(name);
        FILE* file = NewStringsFile(path);
        // A fatal assertion leaves only this helper, and the calling test goes on with the failure
        // recorded.
        ASSERT_NE(file, nullptr);
        STR_HEADER string;
        dbfInitHeader(string);
        // A name too long for the record's field is cut and still ends with a null character.
        std::snprintf(string.name, sizeof string.name, "%s", stringName);
        UI_LIST vertices(dbfStringCompareFunc);
        // The three vertices lie at chainages 0, 10 and 20, with x 1000, 1005, 1010 and y 2000,
        // 2002, 2004, all at height 50.
        for (int i = 0; i < 3; ++i) {
            auto* vertex = new CVertexEle();
            vertex->m_chainage = 10.0 * i;
            vertex->m_x = 1000 + 5.0 * i;
            vertex->m_y = 2000 + 2.0 * i;
            vertex->m_z = 50;
            vertices.Add(vertex);
        }
        // The header goes in first because its position in the file is what ties the vertices to
        // the string. Position 0 stands for failure here.
        const std::uint32_t position = dbfAddStringHeader(&string, file, path.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
        dbfStringsClose();
        std::fclose(file);
    }

    // The site: every kind of file the archive collects, with files named
    // twice, files named but missing, and files nobody names.
    void MakeProject() {
        // Drawing: stored by a CAD window.
        CCADFrame* cad = NewCadFrame();
        // This window stays open, and Archive then uses it instead of opening another.
        ASSERT_NE(cad, nullptr);
        // This call reports success with 0, unlike the database calls below, which report it with
        // 1.
        ASSERT_EQ(cad->CadWindow().gsWriteDrawing(At("site.drg").c_str()), 0);
        ASSERT_TRUE(fs::exists(m_site / "site.drg"));
        // Point database and its strings files.
        ASSERT_EQ(dbfMakeDbase(At("site.dtm").c_str(), 2000, 1000, 500), 1);
        // This file is found through StrName1=ground in the project file. The next one has the
        // road number in its name and is expected among the files of road 1, right after its
        // design.
        WriteStrings("site.ground.str", "GROUND");
        WriteStrings("site.1.str", "CL");
        // Road 1: sections, a design naming its templates and kerbs; road 2: a
        // design of the older kind naming its templates in the index; road 3:
        // beyond the project file's own MaxRoads, which is no limit; road 101:
        // beyond the program's road count.
        Write("site.1.sec", "sections of road 1\n");
        // T1 and T2 differ only in letter case and must give one entry. The empty T3 and path2
        // name nothing, and the gap at path2 must not end the search, since kerb2.krb stands after
        // it.
        Write("site.1.des", "[TemplatePaths]\nT1=" + At("templates/a.tpl") + "\nT2=" + At("templates/A.TPL") +
                                "\nT3=\n[KerbFiles]\npath1=" + At("kerb1.krb") +
                                "\npath2=\npath3=" + At("kerb2.krb") + "\n");
        // Here the template path stands inside the key, between the commas. The template gone.tpl
        // is named but has no file, and kerb1.krb is already named by road 1, so this design adds
        // only b.tpl to the archive.
        Write("site.2.des", "[TemplatePaths]\n[TemplateIndex]\n1," + At("templates/b.tpl") + ",0=1\n2," +
                                At("templates/gone.tpl") + ",0=2\n[KerbFiles]\npath1=" + At("kerb1.krb") +
                                "\n");
        Write("site.3.sec", "road 3 is beyond the project file's MaxRoads\n");
        // This file exists on disk and is left out of the expected list.
        Write("site.101.sec", "road 101 is beyond the program's road count\n");
        // Both sides name the same pavement file, which must be archived once.
        Write("templates/a.tpl", "[LeftLayerWorks]\nPaveFile=" + At("p.pav") +
                                     "\n[RightLayerWorks]\nPaveFile=" + At("p.pav") + "\n");
        // P.PAV is p.pav in other letters, so this template adds only q.pav.
        Write("templates/b.tpl", "[LeftLayerWorks]\nPaveFile=" + At("P.PAV") +
                                     "\n[RightLayerWorks]\nPaveFile=" + At("q.pav") + "\n");
        // No data file names unnamed.txt, so its absence from the archive shows that the folder is
        // not simply swept up.
        for (const char* name : {"kerb1.krb", "kerb2.krb", "p.pav", "q.pav", "pipes.dbf", "unnamed.txt"})
            Write(name, std::string("contents of ") + name + "\n");
        // Networks and their defaults.
        for (const char* name :
             {"network/net.sew", "network/net.ecn", "network/storm.stw", "network/storm.inp", "h1.hyd",
              "h2.hyd", "pump1.pmp", "res.res", "storm.idf", "water.mdb", "map.sqlite"})
            Write(name, std::string("data of ") + name + "\n");
        // The empty Set2 stands before a used Set3, so h2.hyd is found only if the search goes on
        // past the gap. A hydrograph's file is the second field of its value, a pump's is the
        // third.
        Write("network/net.sed", "[Inflow Hydrograph]\nSet1=H1," + At("h1.hyd") + "\nSet2=\nSet3=Late," +
                                     At("h2.hyd") + "\n[Pump]\nSet1=P1,curve," + At("pump1.pmp") + "\n");
        // Repeats the hydrographs and the pump of the sewer defaults, one of them in capitals, so
        // each must still appear once. The reservoir and storm files are named only here.
        Write("network/storm.std", "[Inflow Hydrograph]\nSet1=H1," + At("H1.HYD") + "\nSet2=H2," +
                                       At("h2.hyd") + "\n[Pump]\nSet1=P1,curve," + At("pump1.pmp") +
                                       "\n[Reservoir]\nSet1=R1," + At("res.res") +
                                       "\n[Illudas]\nStorm File=" + At("storm.idf") + "\n");
        // The GIS project's data source, as the SQLite driver reads it.
        Write("odbc.ini", "[SiteMap]\nDriver=SQLite3\nDatabase=" + At("map.sqlite") + "\n");
        ::setenv("ODBCINI", At("odbc.ini").c_str(), 1);
        ::setenv("ODBCSYSINI", m_site.c_str(), 1);

        // MAP gives the name of a data source, not a file, and it leads to map.sqlite through
        // odbc.ini. MaxRoads is 2 although road 3 has a file. The string "gone" and old.dbf are
        // named without having a file.
        Write("site.tvp",
              "[Global]\nVersion=6.00\nDrawing=" + At("site.drg") +
                  "\nDrawingType=1\nQuorvale=" + At("site.dtm") + "\nSewer=" + At("network/net.sew") +
                  "\nStormwater=" + At("network/storm.stw") + "\nWater=" + At("water.mdb") +
                  "\nMAP=SiteMap\n[Vazuv]\nMaxRoads=2\n[TerrainStrings]\nStrName1=ground\nStrName2=gone\n"
                  "[PipeDatabase]\nLine1=Pipes," +
                  At("pipes.dbf") + "\nLine2=Old," + At("old.dbf") + "\n");
    }

    // Runs the command with the dialog script; the archive's path.
    fs::path Archive(const std::string& script, const std::string& archiveName = "site.zip") {
        const fs::path archive = m_folder / archiveName;
        // The command is given to a CAD window, so one is opened when the test has not made any.
        if (GetCurrentCadView() == nullptr) {
            EXPECT_NE(NewCadFrame(), nullptr);
        }
        // A test may archive several times and then counts messages and dialogs, so what an
        // earlier run left is cleared first.
        uiClearAnswers();
        // The answers are taken in the order the dialogs come up: the project file, the choice of
        // components, the archive's name. Changing this order would hand a path to the wrong
        // dialog.
        uiQueueAnswer(IDOK, At("site.tvp"));
        // Button 1 is OK. The script "uncheck 1912 Drawing" becomes "uncheck 1912 Drawing; press
        // 1", and an empty script accepts the components as they are offered.
        uiQueueAnswer(IDOK, script.empty() ? "press 1" : script + "; press 1");
        uiQueueAnswer(IDOK, archive.string());
        RunCommand();
        // The path comes back whether or not the command wrote a file there, so a test that
        // expects no archive can look for it.
        return archive;
    }

    // The command as a menu item gives it, to the CAD window of the program.
    void RunCommand() {
        // A fatal assertion needs a function that returns nothing. That is why this step stands
        // apart from Archive, which returns a path and can only use EXPECT.
        ASSERT_NE(GetCurrentCadView(), nullptr);
        Frame().Engine().ExecuteLine("PROJECTARCHIVE", nullptr);
    }

    // The texts of the message boxes in the order they were shown. Records of file choosers and
    // other dialogs are passed over.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }

    fs::path m_site;
};

TEST_F(ProjectArchiveTest, EveryFileOfTheChosenComponentsIsArchivedOnceInTheOrderFound) {
    MakeProject();
    // Taken before the command runs, to be compared with the files afterwards.
    const std::string project = Bytes(m_site / "site.tvp");
    const std::string design = Bytes(m_site / "site.1.des");
    const fs::path archive = Archive("");
    std::string report;
    // With -t unzip reads every entry and checks its checksum, so damaged contents are caught here
    // and not only a damaged directory.
    ASSERT_EQ(RunProgram("unzip -t '" + archive.string() + "'", report), 0) << report;
    EXPECT_NE(report.find("No errors detected"), std::string::npos) << report;
    // Comparing whole lists checks the order, a file added twice and a file that should not be
    // there, all at once. The files of the roads come road by road, then the templates, kerbs and
    // pavements they name. The hydrographs and pumps shared by both networks follow the files of
    // both.
    EXPECT_EQ(Entries(archive), (std::vector<std::string>{Entry("site.tvp"),
                                                          Entry("site.drg"),
                                                          Entry("site.dtm"),
                                                          Entry("site.1.sec"),
                                                          Entry("site.1.des"),
                                                          Entry("site.1.str"),
                                                          Entry("site.2.des"),
                                                          Entry("site.3.sec"),
                                                          Entry("templates/a.tpl"),
                                                          Entry("templates/b.tpl"),
                                                          Entry("kerb1.krb"),
                                                          Entry("kerb2.krb"),
                                                          Entry("p.pav"),
                                                          Entry("q.pav"),
                                                          Entry("site.ground.str"),
                                                          Entry("pipes.dbf"),
                                                          Entry("network/net.sew"),
                                                          Entry("network/net.ecn"),
                                                          Entry("network/net.sed"),
                                                          Entry("network/storm.stw"),
                                                          Entry("network/storm.inp"),
                                                          Entry("network/storm.std"),
                                                          Entry("res.res"),
                                                          Entry("storm.idf"),
                                                          Entry("h1.hyd"),
                                                          Entry("h2.hyd"),
                                                          Entry("pump1.pmp"),
                                                          Entry("water.mdb"),
                                                          Entry("map.sqlite")}));
    // The files that are named but missing, such as gone.tpl and old.dbf, bring up no message.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Archive creation successful"});

    // Unpacked at a root, the files come back where they were, as they were.
    const fs::path root = m_folder / "restored";
    fs::create_directories(root);
    std::string output;
    ASSERT_EQ(RunProgram("unzip -q '" + archive.string() + "' -d '" + root.string() + "'", output), 0)
        << output;
    // An entry name has no leading slash. With one, joining it to the root would give the original
    // path, and each file would be compared with itself.
    for (const char* name : {"site.dtm", "site.drg", "site.ground.str", "network/storm.std"})
        EXPECT_EQ(Bytes(root / Entry(name)), Bytes(m_site / name)) << name;

    // The project and the files it names are only read; no project is open.
    EXPECT_EQ(Bytes(m_site / "site.tvp"), project);
    EXPECT_EQ(Bytes(m_site / "site.1.des"), design);
    // Looks through the subfolders too, so a backup made beside a template or a network file would
    // be found.
    for (const auto& file : fs::recursive_directory_iterator(m_site))
        EXPECT_NE(file.path().extension(), ".bak") << file.path();
    EXPECT_TRUE(Frame().ProjectPath().empty());

    // The choosers start where they were last used.
    char folder[MAX_PATH] = "";
    // The stored folder ends with a separator, which counts when paths are compared. Comparing as
    // paths ignores a doubled separator.
    coreGetDefault("File Paths", "tvp", "", folder, MAX_PATH);
    EXPECT_EQ(fs::path(folder), fs::path(m_site.string() + "/"));
    coreGetDefault("File Paths", "zip", "", folder, MAX_PATH);
    EXPECT_EQ(fs::path(folder), fs::path(m_folder.string() + "/"));
}

// Each run unticks some components and checks that their files are gone, while the project file
// and h1.hyd are still there once. Only the named entries are checked, not the whole list.
TEST_F(ProjectArchiveTest, UntickedComponentsStayOut) {
    MakeProject();
    struct Case {
        const char* script;
        std::set<std::string> absent;  // entries of a full archive left out
    };
    // In these scripts 1912 is the control that lists the components, and the words after it name
    // the item to untick.
    const Case cases[] = {
        {"uncheck 1912 Drawing; uncheck 1912 Water; uncheck 1912 Map",
         {"site.drg", "water.mdb", "map.sqlite"}},
        // The stormwater defaults still name the hydrographs and pumps.
        {"uncheck 1912 DTM/Vazuv/Strings; uncheck 1912 Sewer/Erf Connections",
         {"site.dtm", "site.1.sec", "site.1.des", "site.1.str", "site.2.des", "site.3.sec", "templates/a.tpl",
          "templates/b.tpl", "kerb1.krb", "kerb2.krb", "p.pav", "q.pav", "site.ground.str", "pipes.dbf",
          "network/net.sew", "network/net.ecn", "network/net.sed"}},
    };
    // Gives every run an archive of its own, part1.zip and part2.zip, so the second check cannot
    // read the first result.
    int run = 0;
    for (const Case& c : cases) {
        const fs::path archive = Archive(c.script, "part" + std::to_string(++run) + ".zip");
        std::string report;
        EXPECT_EQ(RunProgram("unzip -t '" + archive.string() + "'", report), 0) << report;
        const std::vector<std::string> entries = Entries(archive);
        for (const std::string& name : c.absent)
            EXPECT_EQ(std::count(entries.begin(), entries.end(), Entry(name)), 0) << c.script << ": " << name;
        EXPECT_EQ(std::count(entries.begin(), entries.end(), Entry("site.tvp")), 1);
        // With the sewer unticked this file is reached through the stormwater defaults, where it
        // is written H1.HYD.
        EXPECT_EQ(std::count(entries.begin(), entries.end(), Entry("h1.hyd")), 1) << c.script;
    }
}

// A component that names an absent file gets its own message and the run goes on. Sewer=<NONE>
// counts as no component, so it gives no message.
TEST_F(ProjectArchiveTest, MissingDataFilesAreReportedAndTheProjectFileStillArchived) {
    Write("site.tvp",
          "[Global]\nDrawing=" + At("gone.drg") + "\nQuorvale=" + At("gone.dtm") + "\nSewer=<NONE>\n");
    const fs::path archive = Archive("");
    // One message for each missing file, in the order drawing then database, and the success
    // message last.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Project drawing does not exist", "Project DTM does not exist",
                                        "Archive creation successful"}));
    std::string report;
    EXPECT_EQ(RunProgram("unzip -t '" + archive.string() + "'", report), 0) << report;
    EXPECT_EQ(Entries(archive), std::vector<std::string>{Entry("site.tvp")});
}

TEST_F(ProjectArchiveTest, NothingIsWrittenWhenNothingIsChosen) {
    struct Case {
        const char* project;
        const char* script;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"[Global]\nDrawing=<none>\nWater=<None>\n", "", {"Project contains nothing to actually archive !"}},
        {"[Global]\nDrawing=x.drg\n", "uncheck 1912 Drawing", {}},
        {"[Global]\nDrawing=x.drg\n", "press 2", {}},
    };
    for (const Case& c : cases) {
        Write("site.tvp", c.project);
        const fs::path archive = Archive(c.script);
        // All three cases use the same archive name, so a file left by one case would also fail
        // the next.
        EXPECT_FALSE(fs::exists(archive)) << c.project << c.script;
        EXPECT_EQ(Messages(), c.messages) << c.project << c.script;
        // Only the project chooser may come up. The answer queued for the archive's name stays
        // unused.
        int fileDialogs = 0;
        for (const ModalRecord& record : uiModalRecords())
            fileDialogs += record.kind == "FileDialog";
        EXPECT_EQ(fileDialogs, 1) << "no archive is asked for";
    }
}

TEST_F(ProjectArchiveTest, WithAProjectOpenTheCommandRefusesAtOnce) {
    // RunCommand needs a CAD window even though the command is going to refuse.
    ASSERT_NE(NewCadFrame(), nullptr);
    // Setting the path is enough to make a project count as open here, and no file of that name is
    // written.
    Frame().SetProjectPath(At("open.tvp"));
    uiClearAnswers();
    RunCommand();
    // A single record means the refusal came before any chooser was shown.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords().front().text, "This function requires that no project is currently open");
}

TEST(ZipArchive, FilesThatCannotBeReadFailAloneAndAnArchiveOfNothingIsNoFile) {
    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("zip_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "a.txt") << "a";
    tZipArchive archive;
    // Create refuses a path whose folder does not exist and does not make the folder.
    EXPECT_FALSE(archive.Create((folder / "no" / "such.zip").c_str()));
    ASSERT_TRUE(archive.Create((folder / "x.zip").c_str()));
    EXPECT_FALSE(archive.AddFile((folder / "missing.txt").c_str(), "missing.txt"));
    // A folder exists and can be named, but it is no file to read, so it is refused as the missing
    // file is.
    EXPECT_FALSE(archive.AddFile(folder.c_str(), "folder"));
    // Both additions failed, so there is nothing to store. Closing still succeeds, and no empty
    // archive is left behind.
    EXPECT_TRUE(archive.Close());
    EXPECT_FALSE(fs::exists(folder / "x.zip"));

    // An archive whose folder went before it was written.
    fs::create_directories(folder / "gone");
    tZipArchive lost;
    ASSERT_TRUE(lost.Create((folder / "gone" / "z.zip").c_str()));
    EXPECT_TRUE(lost.AddFile((folder / "a.txt").c_str(), "a.txt"));
    // The file was accepted before the folder went, so the loss can show only in the result of
    // Close. A caller that tests AddFile alone would miss it.
    fs::remove_all(folder / "gone");
    EXPECT_FALSE(lost.Close());

    tZipArchive twice;
    ASSERT_TRUE(twice.Create((folder / "y.zip").c_str()));
    EXPECT_TRUE(twice.AddFile((folder / "a.txt").c_str(), "a.txt"));
    // A second addition under the same entry name counts as success and adds no second entry. This
    // is what lets files named twice pass without an error.
    EXPECT_TRUE(twice.AddFile((folder / "a.txt").c_str(), "a.txt"));
    EXPECT_TRUE(twice.Close());
    EXPECT_EQ(Entries(folder / "y.zip"), std::vector<std::string>{"a.txt"});
    fs::remove_all(folder);
}

// Works on the archiver directly, without the command and its dialogs, so a failure can be set up
// for one single file.
TEST(ProjectArchiver, AFileThatCannotBeAddedIsReportedAndCountsAsAnError) {
    const fs::path folder = fs::temp_directory_path() / ("archiver_" + std::to_string(::getpid()));
    fs::create_directories(folder / "site.tvp");  // a folder where the project file should be
    std::ofstream(folder / "other.tvp") << "[Global]\n";
    tZipArchive archive;
    ASSERT_TRUE(archive.Create((folder / "x.zip").c_str()));
    TINIFile project((folder / "other.tvp").c_str());
    std::vector<std::string> prompts;
    // The function keeps a reference to prompts, which is declared before the archiver and so
    // outlives it.
    tProjectArchiver archiver(archive, project, [&prompts](const char* text) { prompts.emplace_back(text); });
    uiClearAnswers();
    archiver.ArchiveProjectFile((folder / "site.tvp").c_str());
    // Errors and Added are separate: one failure sets the first, and the second stays false until
    // a file has really gone in.
    EXPECT_TRUE(archiver.Errors());
    EXPECT_FALSE(archiver.Added());
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords().front().text, "Unable to add project to archive");
    // The prompt is given before the file is tried, so it is there even though the addition
    // failed.
    EXPECT_EQ(prompts, std::vector<std::string>{"Archiving project file...Please wait"});
    // The archiver can be used after a failure, and a later file still goes in.
    archiver.ArchiveProjectFile((folder / "other.tvp").c_str());
    EXPECT_TRUE(archiver.Added());
    EXPECT_TRUE(archive.Close());
    fs::remove_all(folder);
}

TEST(ArchiveEntryName, IsTheFullPathWithoutItsRootOrStepsUp) {
    // Without the leading slash the name is relative, so unpacking puts the file below the folder
    // the user chooses.
    EXPECT_EQ(ArchiveEntryName("/home/surveyor/Jobs/site.tvp"), "home/surveyor/Jobs/site.tvp");
    // The two steps up cancel "surveyor" and "home", which leaves etc/x.str. No ".." stays in the
    // name, so unpacking cannot climb out of the chosen folder.
    EXPECT_EQ(ArchiveEntryName("/home/surveyor/../../etc/x.str"), "etc/x.str");
    // A bare name is taken from the current folder, so a file has one entry name however it was
    // written.
    EXPECT_EQ(ArchiveEntryName("site.tvp"), ArchiveEntryName((fs::current_path() / "site.tvp").string()));
}

}  // namespace
