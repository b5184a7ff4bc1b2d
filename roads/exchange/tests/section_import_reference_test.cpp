// The imports beside an independent reading of the same files
// (section_file_reference.py): each file of asymmetric sections (offsets
// of both signs, chainages before, inside and beyond the range, sections
// over 200 points), in each form, stores the sections the reference reads,
// field by field; and the fields of random lines as both read them.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "exchange/layout_controls.h"
#include "exchange/road_file_import_dlg.h"
#include "script_output.h"
#include "section_exchange_fixture.h"

namespace {

using L = LayoutControls;
using Sections = std::map<double, std::vector<tPoint>>;

// The reference's sections, by chainage to the millimetre.
Sections Referenced(const std::string& output) {
    Sections sections;
    std::istringstream in(output);
    std::string kind;
    // Points into the map's current section. Adding further chainages doesn't move existing map
    // entries, so it stays valid until the next S line replaces it.
    std::vector<tPoint>* points = nullptr;
    while (in >> kind) {
        if (kind == "S") {
            double c = 0;
            in >> c;
            // A chainage that appears again goes on filling the same section.
            points = &sections[c];
        } else if (points != nullptr) {
            tPoint p{};
            in >> p.offset >> p.elevation >> p.value;
            points->push_back(p);
        }
    }
    return sections;
}

Sections ByMillimetre(const Sections& stored) {
    Sections rounded;
    // Both maps are looked up by exact double, so the stored keys must be rounded first: 50.0002
    // gives floor(50000.7) / 1000 = 50. If two stored chainages round to one key, the later
    // replaces the earlier and the comparison shows it.
    for (const auto& [c, points] : stored)
        rounded[std::floor(c * 1000 + 0.5) / 1000] = points;
    return rounded;
}

// A level that changes with the chainage and the offset, not the same
// either side.
double Level(double c, double offset) {
    // At chainage 37, offset -10 gives 100.87 and offset 10 gives 100.79, so a lost or swapped
    // sign changes the level.
    return 100 + c / 37.0 + (offset < 0 ? 0.013 : -0.021) * offset;
}

// One file read twice: by the command with layout, and by the script with kind and arguments. Both
// must describe the same columns and fields, or the two readings differ for no fault of the
// import.
struct ReferenceCase {
    const char* name;
    void (*command)();
    const char* kind;
    std::string text;
    std::string layout;     // the layout dialog's answer
    std::string arguments;  // the reference's: fixed, delimiter, counter, places
};

std::string CrossDelimited() {
    std::string text;
    char line[96];
    for (int c = -20; c <= 140; c += 20) {
        // Adding 2 keeps the remainder from going negative at c = -20, where it gives 3 + 1 = 4
        // points. Chainage 60.25 gets 230 points, to go over 200.
        const int n = c == 60 ? 230 : 3 + (c / 20 + 2) % 4;
        std::snprintf(line, sizeof line, "Chainage,%.3f,Pts,%d\n", c + 0.25, n);
        text += line;
        // Points are written from the highest k down, so roughly right to left. In the section of
        // 230 the step is about 0.065, less than the 0.125 added to odd points, so neighbours also
        // lie out of order.
        for (int k = n - 1; k >= 0; --k) {
            const double offset = -7.5 + 15.0 * k / n + (k % 2) * 0.125;
            std::snprintf(line, sizeof line, "%.3f,%.3f,%d\n", offset, Level(c, offset), (k * 37) % 300);
            text += line;
        }
        text += " \n";
    }
    return text;
}

std::string CrossFixedCounted() {
    std::string text;
    char line[96];
    for (int c = 10; c <= 90; c += 40) {
        const int n = 4;
        // The chainage fills columns 1 to 10 and the count 11 to 14, as the case's layout says. No
        // blank line separates the sections, so the count has to tell where each ends.
        std::snprintf(line, sizeof line, "%-10.3f%4d\n", c + 0.5, n);
        text += line;
        for (int k = 0; k < n; ++k) {
            // Offsets run 12, 5, -2, -9.
            const double offset = 12.0 - 7.0 * k;
            std::snprintf(line, sizeof line, "%9.3f %9.3f %3d\n", offset, Level(c, offset), k + 1);
            text += line;
        }
    }
    return text;
}

std::string Cards() {
    std::string text;
    char line[96];
    for (int c = -10; c <= 120; c += 10)
        for (int k = 0; k < (c == 50 ? 210 : 5); ++k) {
            // Offsets alternate sides while moving outwards: -0.5, 1.25, -2, 2.75.
            const double offset = (k % 2 == 0 ? -1 : 1) * (0.5 + k * 0.75);
            // The cards of one section differ by up to 0.0004 in chainage, and must still come out
            // as a single section. At 100 some of them lie just past the range's end.
            std::snprintf(line, sizeof line, "%.4f,%.3f,%.3f\n", c + (k % 3) * 0.0002, offset,
                          Level(c, offset));
            text += line;
        }
    return text;
}

std::string LongFixed() {
    std::string text;
    char line[96];
    for (int c = -15; c <= 130; c += 7) {
        // Multiplying by 1.0 makes the double that %f requires. Columns 1 to 8 hold the chainage
        // and 11 to 20 the level; the layout gives no place for the name that follows.
        std::snprintf(line, sizeof line, "%8.3f  %10.3f  name%d\n", c * 1.0, Level(c, 0) - 50, c);
        text += line;
    }
    return text;
}

class SectionImportReference : public tSectionExchangeTest {};

}  // namespace

TEST_F(SectionImportReference, EachFormStoresTheSectionsAnIndependentReadingFinds) {
    const std::string checkCounter = "; check " + std::to_string(CRoadFileImportDlg::kCounter);
    // In arguments each place is written as columns/field. In the first case the header
    // "Chainage,0.250,Pts,5" has its chainage in field 2 and its count in field 4.
    const ReferenceCase cases[] = {
        {"cross sections, default layout", roadImportCross, "cross", CrossDelimited(), "",
         "0 44 0 1-8/2 18-20/4 1-10/1 11-20/2 23-26/3"},
        {"cross sections, fixed columns and counter", roadImportCross, "cross", CrossFixedCounted(),
         "check 1008; type 1040 10; type 1031 11; type 1041 14; type 1032 1; type 1042 9; type 1033 11; "
         "type 1043 19; type 1034 21; type 1044 23" +
             checkCounter,
         "1 44 1 1-10/2 11-14/4 1-9/1 11-19/2 21-23/3"},
        {"cards", roadImportCardsCross, "cards", Cards(), "check 1009; type 1060 1; type 1062 2; type 1063 3",
         "0 44 0 1-8/1 18-20/4 1-10/2 11-20/3 23-26/3"},
        {"long section, fixed columns", roadImportLong, "long", LongFixed(),
         "check 1008; type 1030 1; type 1040 8; type 1031 11; type 1041 20", "1 44 0 1-8/1 11-20/2"},
    };
    // Each case imports into a layer of its own, from 20 on, clear of the fixture's sections on
    // layers 1 and 2 and of the cases before it.
    short layer = 20;
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = File(std::string(c.kind) + std::to_string(layer) + ".dat", c.text);
        char range[96];
        std::snprintf(range, sizeof range, "type 1019 0; type 1020 100; select 1197 Layer %d", layer);
        Run(c.command, path, c.layout, range);
        const Sections ours = ByMillimetre(LayerSections(layer));
        const Sections theirs = Referenced(CommandOutput(
            "/usr/bin/python3 " TV_SOURCE_DIR "/roads/exchange/tests/section_file_reference.py " +
            std::string(c.kind) + " '" + path + "' 0 100 " + c.arguments));
        // Guards against two empty readings passing as equal. The fixed-column cross file has just
        // three sections, the fewest this allows.
        ASSERT_GT(theirs.size(), 2u);
        EXPECT_EQ(ours.size(), theirs.size());
        for (const auto& [chainage, points] : theirs) {
            SCOPED_TRACE(chainage);
            // Together with the equal sizes, finding every reference chainage here proves that
            // both maps hold the same keys.
            ASSERT_EQ(ours.count(chainage), 1u);
            EXPECT_EQ(ours.at(chainage), points);
        }
        ++layer;
    }
}

TEST(SectionLineFieldsReference, RandomLinesAndPlacesGiveTheNumbersAnIndependentReadingGives) {
    // Columns past a short line's end, before its start, reversed or from
    // 0; field numbers past the last field or 0; runs of delimiters; signs,
    // points and exponents cut anywhere.
    std::mt19937 random(11);
    // Repeated blanks, points and signs make runs of them more frequent. The bar is absent because
    // it separates the fields of a case below.
    const std::string letters = "0123456789   ..--+eE,;\tx";
    const char delimiters[] = {',', ';', ' ', '\t'};
    const std::string path = testing::TempDir() + "section_line_fields.txt";
    std::ofstream cases(path, std::ios::binary);
    std::vector<std::pair<double, int>> ours;
    std::string scratch;
    for (int i = 0; i < 5000; ++i) {
        std::string line;
        for (int k = static_cast<int>(random() % 40); k > 0; --k)
            line += letters[random() % letters.size()];
        // Braces evaluate their values from left to right, which keeps the order of the random
        // draws fixed.
        const SectionLineLayout layout{random() % 2 == 0, delimiters[random() % 4]};
        const SectionLineField place{{static_cast<int>(random() % 45), static_cast<int>(random() % 45)},
                                     static_cast<int>(random() % 8)};
        ours.emplace_back(layout.Number(line, place, scratch), layout.Whole(line, place, scratch));
        // The delimiter is written as its character code, so that a tab or blank can't be mistaken
        // for spacing. The line comes last, with its own blanks kept.
        cases << layout.fixed << "|" << int(layout.delimiter) << "|" << place.columns.first << "|"
              << place.columns.last << "|" << place.field << "|" << line << "\n";
    }
    // Closing flushes the cases to disk before the script opens the file.
    cases.close();
    std::istringstream theirs(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                            "/roads/exchange/tests/section_file_reference.py fields '" +
                                            path + "'"));
    for (std::size_t i = 0; i < ours.size(); ++i) {
        double number = 0;
        int whole = 0;
        // Stops at the first missing answer, since everything after it would be compared out of
        // step.
        ASSERT_TRUE(theirs >> number >> whole) << i;
        // Compared exactly, without a tolerance: both readings must arrive at the same double.
        EXPECT_EQ(ours[i].first, number) << i;
        EXPECT_EQ(ours[i].second, whole) << i;
    }
}
