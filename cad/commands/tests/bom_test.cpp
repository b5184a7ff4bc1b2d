// The bill of materials: templates read, lines laid out, the file written
// and read back, and the BOM verb from typed answers and from its dialogs.

#include "cad/draw/bom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/dialog_settings.h"
#include "cad/store/pattern_header.h"
#include "core/atomic_file.h"
#include "core/csv_records.h"
#include "macro_fixture.h"
#include "platform/win/profile.h"

namespace {

constexpr double S = 100000.0;  // one metre in drawing units

// A test writes a template with Template, fills the drawing through Object and Item, runs Write,
// then compares Lines with the text expected. The drawing lives as long as the test, so objects
// built once serve several calls of Write, each of which reads the template as it stands then.
class BomTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        m_template = (m_folder / "parts.btm").string();
        m_output = (m_folder / "parts.bom").string();
    }
    // Opening the stream cuts the old file to nothing, and the temporary closes at the end of the
    // statement, so the new text is on disk before a job reads it. Binary mode keeps line ends as
    // given.
    void Template(const std::string& text) { std::ofstream(m_template, std::ios::binary) << text; }
    // A new current object of that name.
    void Object(const char* name) {
        // The name given to addpat is a placeholder that SetName replaces at once in the header of
        // the object just made current.
        Drawing().addpat("_");
        tPatternHeader(Drawing().CurrentObject()).SetName(name);
    }
    void Item(const std::string& text) {
        // Room for the text and a closing zero, rounded to an even length. With an even kText,
        // "QTY=3" takes 5 + 1 = 6 bytes and "PART=A12" takes 8 + 1, padded to 10.
        const auto length = static_cast<std::int32_t>((DataItemLayout::kText + text.size() + 2) / 2 * 2);
        std::vector<std::uint8_t> r = FromPrototype(kRecDataItem, length);
        // The bytes from the text on are cleared first because the copy below brings no
        // terminator; the zeros left behind it end the string.
        std::memset(r.data() + DataItemLayout::kText, 0,
                    static_cast<std::size_t>(length - DataItemLayout::kText));
        std::memcpy(r.data() + DataItemLayout::kText, text.c_str(), text.size());
        Engine().AddRecord(r.data());
    }
    // Reads the template and writes the output in the layout.
    int Write(int separator, int fieldNames = 0) {
        // A fresh job per call, so no setting or table of one run reaches the next.
        tBomJob state(Engine());
        state.templatePath = m_template;
        state.outputPath = m_output;
        // -100 tells a template that could not be used from a failed write, for which WriteBom
        // returns -1.
        if (state.ReadTemplate() != 0)
            return -100;
        state.separator = separator;
        state.fieldNames = fieldNames;
        return state.WriteBom();
    }
    std::string Output() const {
        // Binary mode keeps the CR LF pairs that Lines looks for. A file that cannot be opened
        // gives an empty string, the same as an empty file.
        std::ifstream in(m_output, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The output's lines, each of which must end in CR LF.
    std::vector<std::string> Lines() const {
        const std::string text = Output();
        std::vector<std::string> lines;
        // "A\r\nB\r\n" gives "A" with the next search from 3, then "B" with at equal to the size,
        // so the last terminator adds no empty line. Two pairs in a row do give one.
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            // The loop has to stop after this failure: npos + 2 wraps round to 1, and the search
            // would start again near the front without end.
            EXPECT_NE(end, std::string::npos) << "unterminated line";
            if (end == std::string::npos)
                break;
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }

    std::string m_template, m_output;
};

TEST_F(BomTest, TheLayoutsOfATwoAttributeTemplate) {
    struct Case {
        const char* partKind;
        int separator, fieldNames;
        std::vector<std::string> lines;
    };
    // N leaves the PART column bare, while C and Text put both its heading and its value in
    // quotes. QTY is a number in each case, so its column shows no quotes.
    const Case cases[] = {
        {"N", kBomComma, 0, {"A12,3"}},
        {"C", kBomComma, 1, {"\"PART\",QTY", "\"A12\",3"}},
        {"Text", kBomTab, 1, {"\"PART\"\tQTY", "\"A12\"\t3"}},
        // Every line 15 characters, the second value from the eleventh.
        {"N", kBomFixed, 1, {"PART      QTY  ", "A12       3    "}},
        {"N", 7, 1, {"", ""}},  // a kind of no layout gives empty lines
    };
    Object("LOT1");
    Item("PART=A12");
    Item("QTY=3");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.partKind) + " " + std::to_string(c.separator));
        // The first line parts its words with blanks and the second with commas, so one template
        // covers both ways of writing a field.
        Template(std::string("PART ") + c.partKind + " 10\nQTY,N,5\n");
        // The result counts object lines: it stays 1 when a line of field names is written above.
        EXPECT_EQ(Write(c.separator, c.fieldNames), 1);
        EXPECT_EQ(Lines(), c.lines);
    }
    // A lone empty number still reads back as one value.
    Template("QTY N 1\n");
    // A width of 1 less one leaves no character of the "3". Written bare, the single empty value
    // would be a blank line, so it appears as a pair of quotes.
    EXPECT_EQ(Write(kBomComma), 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"\"\""});
    // The runs above have left their own boxes in the record, so the last one is the box of this
    // run.
    EXPECT_EQ(Shown("MessageBox").back(), "Bom file " + m_output + " produced with 1 items");
}

TEST_F(BomTest, ValuesWithSeparatorsQuotesAndLineEndsReadBackFromTheCsvFile) {
    Template("NAME C 150\nNOTE C 150\nQTY N 20\n");
    // The rows put a comma, quotes, a line feed, a tab and an empty value into character fields,
    // and a comma and quotes into the number field, so that reading back tests the quoting of both
    // kinds.
    const std::vector<std::vector<std::string>> rows = {
        {"Pipe, 150 mm", "He said \"fine\"", "1,5"},
        {"two\nlines", "\"\"", "7"},
        {"", "tab\there", "\"3\""},
    };
    for (const auto& row : rows) {
        // The three objects share a name, yet each gives its own line, in the order they were
        // added.
        Object("PIPE");
        Item("NAME=" + row[0]);
        Item("NOTE=" + row[1]);
        Item("QTY=" + row[2]);
    }
    ASSERT_EQ(Write(kBomComma, 1), 3);
    const std::string text = Output();
    // The reader is given a view into text, which is why the output is held in a named local for
    // as long as records are read.
    CsvRecordReader reader{std::string_view(text)};
    std::vector<std::string> fields;
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(fields, (std::vector<std::string>{"NAME", "NOTE", "QTY"}));
    for (const auto& row : rows) {
        ASSERT_TRUE(reader.Next(fields));
        EXPECT_EQ(fields, row);
    }
    // The CR LF after the last row ends that record and does not open an empty one.
    EXPECT_FALSE(reader.Next(fields));
    // Numbers stay bare unless they hold the separator or a quote.
    EXPECT_NE(text.find(",7\r\n"), std::string::npos);
    EXPECT_NE(text.find(",\"1,5\"\r\n"), std::string::npos);

    // In the tab layout a tab, not a comma, makes a number quoted.
    ASSERT_EQ(Write(kBomTab), 3);
    EXPECT_EQ(Lines()[0], "\"Pipe, 150 mm\"\t\"He said \"\"fine\"\"\"\t1,5");
}

TEST_F(BomTest, ObjectsTakeDefaultsOnlyFromTheirOwnItemsAndUnmatchedObjectsGiveNoLine) {
    // After kind and width come the decimals and the default. "dark red" is quoted in the template
    // because it holds a blank.
    Template("PART C 6 0 NONE\nQTY N 4 0 1\nCOLOUR C 10 0 \"dark red\"\n");
    Object("A");
    Item("part=LONGNAME");  // any case matches; cut to the width less one
    Item("QTY=25");
    Item("COLOUR=blue");
    Item("QTY=12345");  // the last of several wins
    Object("B");
    Item("QTY");  // no '=': its default; the others reset to theirs
    Object("C");
    Item("WEIGHT=40");
    Object("D");
    AddLine(0, 0, S, 0);
    // A and B count. C has an item, but of a name the template lacks, and D has no items at all,
    // so neither gives a line.
    EXPECT_EQ(Write(kBomComma), 2);
    // Width 6 leaves 5 characters, "LONGN", and width 4 leaves 3 of "12345", "123". B takes its
    // three defaults and nothing from A, whose values were laid out before it.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\"LONGN\",123,\"blue\"", "\"NONE\",1,\"dark red\""}));
}

TEST_F(BomTest, TemplateFaultsAreWarnedAndBadLinesSkipped) {
    Object("A");
    Item("QTY=2");
    Item("SIZE=L");
    Template("QTY N 4\nNOKIND\n\nSIZE C 0\nSIZE C x\nSIZE C -3\nSIZE C 3\n");
    EXPECT_EQ(Write(kBomComma), 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"2,\"L\""});
    std::vector<std::string> warned;
    // One box per bad line, in template order, counting the blank line too; the box for the
    // written file comes last.
    for (int line : {2, 3, 4, 5, 6})
        warned.push_back("Bad line " + std::to_string(line) + " in template file " + m_template);
    warned.push_back("Bom file " + m_output + " produced with 1 items");
    EXPECT_EQ(Shown("MessageBox"), warned);

    // Drops the boxes recorded so far, so that the last comparison sees just the two failures
    // below.
    uiClearAnswers();
    // Both fields are properties of the object itself, so no field is left to match a data item,
    // and reading fails although both lines are well formed.
    Template("OBJ_NAME C 10\nOBJ_AREA N 10 2\n");
    EXPECT_EQ(Write(kBomComma), -100);
    std::filesystem::remove(m_template);
    EXPECT_EQ(Write(kBomComma), -100);
    EXPECT_EQ(Shown("MessageBox"),
              (std::vector<std::string>{"No Data Attributes in template file " + m_template,
                                        "Cant open template file " + m_template}));
}

TEST_F(BomTest, WidthsTooWideForMemoryEndTheRunInTheLowMemoryBox) {
    // Each width fits a 32-bit integer, but 200 of them add up to 400,000,000,000, so the line
    // length has to be summed without overflow and refused.
    std::string widths;
    for (int i = 0; i < 200; ++i)
        widths += "F" + std::to_string(i) + " C 2000000000\n";
    Template(widths);
    Object("A");
    Item("F0=x");
    // Counts over the whole record of boxes, which is not cleared between the first two runs:
    // hence 1 and then 2.
    auto shownLowMemory = [] {
        const auto& records = uiModalRecords();
        return std::count_if(records.begin(), records.end(), [](const ModalRecord& r) {
            return r.caption == "Low on Memory" && r.text == "Reading BOM Template";
        });
    };
    EXPECT_EQ(Write(kBomFixed), -100);
    EXPECT_EQ(shownLowMemory(), 1);
    EXPECT_EQ(Commands().InvokeVerb("BOM", (m_template + " " + m_output + " 0 0").c_str(), false), -1);
    EXPECT_EQ(shownLowMemory(), 2);
    // The template fails before the output is opened, so not even an empty file is left.
    EXPECT_FALSE(std::filesystem::exists(m_output));

    // One width alone can pass every line a drawing could need.
    uiClearAnswers();
    // A width equal to the limit is already refused, with no second field to add to it.
    Template("F0 C " + std::to_string(kBomLineLimit) + "\n");
    EXPECT_EQ(Write(kBomFixed), -100);
    EXPECT_EQ(shownLowMemory(), 1);
}

TEST_F(BomTest, AJobStartsEmptyAndItsFreeReleasesOnlyTheTables) {
    tBomJob job(Engine());
    job.templatePath = m_template;
    job.separator = kBomFixed;
    job.itemCount = 4;
    // A real stream lets the test show who owns it: it must still be open for the fclose at the
    // end.
    std::FILE* stream = std::tmpfile();
    job.output = stream;
    // Init resets a used job in place and returns it. It forgets the stream without closing it.
    EXPECT_EQ(&job.Init(Engine()), &job);
    EXPECT_TRUE(job.templatePath.empty());
    EXPECT_EQ(job.separator, kBomComma);
    EXPECT_EQ(job.itemCount, 0);
    EXPECT_EQ(job.output, nullptr);
    EXPECT_EQ(job.window, &Engine());
    // Capacity rather than size is checked, because clearing a vector may keep its memory while
    // the job is to hold none.
    EXPECT_EQ(job.attributes.capacity(), 0u);

    // A template of object properties only fails once its fields are read.
    Template("OBJ_NAME C 10\nOBJ_AREA N 10 2\n");
    job.templatePath = m_template;
    EXPECT_EQ(job.ReadTemplate(), -1);
    // The failed read leaves its two fields in the table, which gives the Free below something to
    // release.
    EXPECT_EQ(job.attributes.size(), 2u);
    job.output = stream;
    job.Free();
    EXPECT_EQ(job.attributes.capacity(), 0u);
    EXPECT_EQ(job.templatePath, m_template);
    EXPECT_EQ(job.output, stream) << "the stream is the writer's";
    job.Free();  // nothing left to release
    EXPECT_EQ(std::fclose(stream), 0);
}

TEST_F(BomTest, ObjectPropertiesComeFromTheHeaderLayerAndPerimeter) {
    Engine().GetLayerTable().layers.at(0).SetName("HOUSES");
    Object("HOUSE1");
    tPatternHeader h(Drawing().CurrentObject());
    // A closed rectangle of 2 m by 1 m: area 2 and perimeter 6 in the output, which is in metres.
    AddLine(0, 0, 2 * S, 0);
    AddLine(2 * S, 0, 2 * S, S);
    AddLine(2 * S, S, 0, S);
    AddLine(0, S, 0, 0);
    Item("TYPE=semi");
    h.SetParentName("ESTATE");
    // The hook point divided by S gives the reference values 2.5 and -1.0, shown with the one
    // decimal the template asks for.
    h.Set(PatternLayout::kHookX, 2.5 * S);
    h.Set(PatternLayout::kHookY, -S);
    cadPut(h.Bytes(), PatternLayout::kRotation, 45.0f);
    Template(
        "TYPE C 8\nOBJ_NAME C 10\nOBJ_PARENT C 10\nOBJ_LAYER C 10\nOBJ_XREF N 8 1\nOBJ_YREF N 8 1\n"
        "OBJ_ROT N 6 0\nOBJ_AREA N 10 2\nOBJ_PERIM N 4 2\nOBJ_OTHER C 5\n");
    // Width 8 gives 7 characters, "    2.5"; the perimeter "6.00" in width 4 is cut to "6.0".
    // OBJ_OTHER is no known property and gives an empty value, not an error.
    EXPECT_EQ(Write(kBomComma), 1);
    // A number fills the width less one, right-aligned, keeping its last digit;
    // a longer one is cut.
    EXPECT_EQ(Lines(), std::vector<std::string>{"\"semi\",\"HOUSE1\",\"ESTATE\",\"HOUSES\",    2.5,   -1.0,"
                                                "   45,     2.00,6.0,\"\""});
}

TEST_F(BomTest, AFailedWriteKeepsTheOldFileAndIsReported) {
    Template("QTY N 4\n");
    Object("A");
    Item("QTY=9");
    std::ofstream(m_output) << "old";
    // The hook returns the error a step is to fail with, or 0 to let it go on. Failing at Sync
    // breaks the write after the file was opened, so the old content must survive.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    EXPECT_EQ(Write(kBomComma), -1);
    // The hook outlasts the call, so it is taken away before the next write, which has to fail for
    // a reason of its own.
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(Output(), "old");
    // The folder does not exist, so this run fails on opening and gives the other message.
    m_output = (m_folder / "missing" / "x.bom").string();
    EXPECT_EQ(Write(kBomComma), -1);
    EXPECT_EQ(Shown("MessageBox"),
              (std::vector<std::string>{"Cant write BOM file " + (m_folder / "parts.bom").string(),
                                        "Cant open BOM file " + m_output + " for writing"}));
}

TEST_F(BomTest, TheVerbTakesTypedAnswersWithoutTheDialog) {
    Template("PART C 6\nQTY N 4\n");
    Object("A");
    Item("PART=P1");
    Item("QTY=4");
    // The answers are template, output, layout and field names: 2 is the fixed layout and 1 asks
    // for the names, giving columns of 6 and 4 characters.
    EXPECT_EQ(Commands().InvokeVerb("BOM", (m_template + " " + m_output + " 2 1").c_str(), false), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"PART  QTY ", "P1    4   "}));
    for (const ModalRecord& r : uiModalRecords())
        EXPECT_NE(r.kind, "Dialog");
}

TEST_F(BomTest, TheVerbAsksTheUserAndKeepsTheLayoutInTheSettings) {
    AllPaths& paths = *GetAllPaths();
    const std::string savedIni = paths.cadIniPath;
    // The settings go to a file in the test's folder. The path is shared by the process and put
    // back on the last line; the checks between are EXPECTs, which do not leave the test early.
    paths.cadIniPath = (m_folder / "CAD.INI").string();
    Template("PART C 6\nQTY N 4\n");
    Object("A");
    Item("PART=P1");
    Item("QTY=4");

    // Answers are used up in the order the command asks: template file, output file, then the
    // layout dialog.
    uiQueueAnswer(IDOK, m_template);
    uiQueueAnswer(IDOK, m_output);
    uiQueueAnswer(IDOK, "check 102; check 104");
    EXPECT_EQ(cadBomCommand(Engine()), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\"PART\"\tQTY", "\"P1\"\t4"}));
    const char* ini = paths.cadIniPath.c_str();
    // 1 stands for the tab layout here, as the lines just read show.
    EXPECT_EQ(GetPrivateProfileInt("BOM", "COMMATABSPACE", -1, ini), 1u);
    EXPECT_EQ(GetPrivateProfileInt("BOM", "FIRSTLINEFIELDNAMES", -1, ini), 1u);

    // The dialog opens as it was left; Cancel writes nothing.
    std::filesystem::remove(m_output);
    uiQueueAnswer(IDOK, m_template);
    uiQueueAnswer(IDOK, m_output);
    // A changed choice followed by Cancel must not reach the settings; the 1 read after the next
    // run proves it.
    uiQueueAnswer(IDCANCEL, "check 103");
    EXPECT_EQ(cadBomCommand(Engine()), -1);
    EXPECT_FALSE(std::filesystem::exists(m_output));
    uiQueueAnswer(IDOK, m_template);
    uiQueueAnswer(IDOK, m_output);
    // An empty answer confirms the dialog untouched, so the two lines that follow come from the
    // stored field names setting.
    uiQueueAnswer(IDOK, "");
    EXPECT_EQ(cadBomCommand(Engine()), 1);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(GetPrivateProfileInt("BOM", "COMMATABSPACE", -1, ini), 1u);

    // One answer is enough: the command ends at the first dialog and asks for nothing more.
    uiQueueAnswer(IDCANCEL);  // no template chosen
    EXPECT_EQ(cadBomCommand(Engine()), -1);
    paths.cadIniPath = savedIni;
}

// Asks for help before it is cancelled.
class HelpAskingBomDlg : public CBomDlg {
public:
    using CBomDlg::CBomDlg;
    void OnCancel() override {
        // Sent before the base class closes the dialog, while its window can still handle the
        // message.
        SendMessage(WM_HELP);
        CBomDlg::OnCancel();
    }
};

TEST_F(BomTest, HelpOpensTheDialogsPageOrSaysItCannot) {
    const std::string savedHelp = cadHelpFile;
    // The file itself is not created. The pages are looked for in a folder beside it that has its
    // name without the extension.
    cadHelpFile = (m_folder / "CAD.chm").string();
    tBomJob state(Engine());
    // The pass without the page has to come first, as the folder made in the second pass stays.
    for (bool pagePresent : {false, true}) {
        if (pagePresent) {
            std::filesystem::create_directories(m_folder / "CAD" / "Dialogs");
            std::ofstream(m_folder / "CAD" / "Dialogs" / "Bill_of_Materials_Dialog.htm") << "<html></html>";
        }
        uiClearAnswers();
        HelpAskingBomDlg dialog(state);
        uiQueueAnswer(IDCANCEL);
        dialog.DoModal();
        const std::vector<std::string> boxes = Shown("MessageBox");
        const std::string missing = "Unable to open help file " + cadHelpFile + "\nThe help folder " +
                                    (m_folder / "CAD").string() + " is missing.";
        // The box about the missing folder appears once without the page and not at all with it;
        // then the page is recorded as opened, by its path inside the folder.
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), missing), pagePresent ? 0 : 1);
        if (pagePresent) {
            EXPECT_EQ(Shown("Help"), std::vector<std::string>{"Dialogs/Bill_of_Materials_Dialog.htm"});
        }
    }
    cadHelpFile = savedHelp;
}

}  // namespace
