// The pavement layer designer: the catalogue walked through every choice of
// the four lists against the catalogue's rows as written out here, the
// pictures shown and pressed, the class taken from the E80 calculator, the
// project's defaults read and stored, and the picture of the dialog.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "asked_tool_tip.h"
#include "cad/window/image_button.h"
#include "core/defaults.h"
#include "kept_picture.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "templates/e80_dlg.h"
#include "templates/pavement_layer_dlg.h"
#include "templates/pavement_pictures.h"
#include "templates/trh4_catalogue.h"
#include "vazuv_fixture.h"

namespace {

using LayerDlg = CPavementLayerDlg;

// The catalogue as its table reads: type | region | category | class |
// first design | picture | second design | picture.
const char* const kWrittenCatalogue = R"(
| Granular bases | Wet | A | E2 | AG/AC/AS Asphalt surfacing 0.040; G1 Graded crushed stone 0.125; C3 Cemented natural gravel 0.150 | 0 | none | - |
| Granular bases | Wet | A | E3 | AG/AC/AS Asphalt surfacing 0.040; G1 Graded crushed stone 0.150; C3 Cemented natural gravel 0.125; C4 Cemented natural gravel 0.125 | 6 | none | - |
| Granular bases | Wet | A | E4 | AG/AC/AS Asphalt surfacing 0.050; G1 Graded crushed stone 0.150; C3 Cemented natural gravel 0.150; C3 Cemented natural gravel 0.150 | 6 | none | - |
| Granular bases | Wet | B | E1 | S2 Surface treatment / S4 Cape seal 0.000; G2 Graded crushed stone 0.125; C4 Cemented natural gravel 0.150 | 0 | S2 Surface treatment / S4 Cape seal 0.000; G2 Graded crushed stone 0.150; G5 Natural gravel 0.150 | 2 |
| Granular bases | Wet | B | E2 | AG/AC/AS Asphalt surfacing / S2/S4 Surface treatment 0.030; G1 Graded crushed stone 0.125; C4 Cemented natural gravel 0.150 | 0 | none | - |
| Granular bases | Wet | B | E3 | AG/AC/AS Asphalt surfacing 0.040; G1 Graded crushed stone 0.150; C4 Cemented natural gravel 0.250 | 0 | none | - |
| Granular bases | Wet | C | E0 | S2 Surface treatment / S4 Cape seal 0.000; G4 Natural gravel 0.100; C4 Cemented natural gravel 0.100 | 3 | S2 Surface treatment / S4 Cape seal 0.000; G4 Natural gravel 0.100; G5 Natural gravel 0.125 | 4 |
| Granular bases | Wet | C | E1 | S2 Surface treatment / S4 Cape seal 0.000; G2 Graded crushed stone 0.100; C4 Cemented natural gravel 0.125 | 0 | S2 Surface treatment / S4 Cape seal 0.000; G2 Graded crushed stone 0.100; G5 Natural gravel 0.150 | 2 |
| Granular bases | Wet | C | E2 | S2 Surface treatment / S4 Cape seal 0.000; G2 Graded crushed stone 0.125; C4 Cemented natural gravel 0.150 | 0 | S2 Surface treatment / S4 Cape seal 0.000; G2 Graded crushed stone 0.150; G5 Natural gravel 0.150 | 2 |
| Granular bases | Moderate, Dry | A | E2 | AG/AC/AS Asphalt surfacing 0.040; G2 Graded crushed stone 0.125; C4 Cemented natural gravel 0.150 | 0 | AG/AC/AS Asphalt surfacing 0.040; G2 Graded crushed stone 0.150; G5 Natural gravel 0.150 | 2 |
| Granular bases | Moderate, Dry | A | E3 | AG/AC/AS Asphalt surfacing 0.040; G1 Graded crushed stone 0.150; C3 Cemented natural gravel 0.125; C4 Cemented natural gravel 0.125 | 6 | none | - |
| Granular bases | Moderate, Dry | A | E4 | AG/AC/AS Asphalt surfacing 0.050; G1 Graded crushed stone 0.150; C3 Cemented natural gravel 0.150; C3 Cemented natural gravel 0.150 | 6 | none | - |
| Granular bases | Moderate, Dry | B | E1 | S2 Surface treatment / S4 Cape seal 0.000; G4 Natural gravel 0.125; C4 Cemented natural gravel 0.150 | 3 | S2 Surface treatment / S4 Cape seal 0.000; G4 Natural gravel 0.150; G5 Natural gravel 0.150 | 4 |
| Granular bases | Moderate, Dry | B | E2 | AG/AC/AS Asphalt surfacing / S2/S4 Surface treatment 0.030; G2 Graded crushed stone 0.125; C4 Cemented natural gravel 0.125 | 0 | AG/AC/AS Asphalt surfacing / S2/S4 Surface treatment 0.030; G3 Graded crushed stone 0.150; G5 Natural gravel 0.150 | 2 |
| Granular bases | Moderate, Dry | B | E3 | AG/AC/AS Asphalt surfacing 0.040; G2 Graded crushed stone 0.150; C4 Cemented natural gravel 0.125; C4 Cemented natural gravel 0.125 | 6 | none | - |
| Granular bases | Moderate, Dry | C | E0 | S2 Surface treatment / S4 Cape seal 0.000; G4 Natural gravel 0.100; C4 Cemented natural gravel 0.100 | 3 | S2 Surface treatment / S4 Cape seal 0.000; G4 Natural gravel 0.100; G5 Natural gravel 0.125 | 4 |
| Granular bases | Moderate, Dry | C | E1 | S2 Surface treatment / S4 Cape seal 0.000; G4 Natural gravel 0.100; C4 Cemented natural gravel 0.125 | 3 | S2 Surface treatment / S4 Cape seal 0.000; G4 Natural gravel 0.100; G5 Natural gravel 0.150 | 4 |
| Granular bases | Moderate, Dry | C | E2 | S2 Surface treatment / S4 Cape seal 0.000; G3 Graded crushed stone 0.125; C4 Cemented natural gravel 0.150 | 0 | S2 Surface treatment / S4 Cape seal 0.000; G3 Graded crushed stone 0.150; G5 Natural gravel 0.150 | 2 |
| Bitumen hot-mix bases | any | A | E3 | AG Asphalt surfacing 0.040; BC/BS Bitumen hot mix 0.090; C3 Cemented natural gravel 0.125; C4 Cemented natural gravel 0.125 | 9 | AG Asphalt surfacing 0.040; BC/BS Bitumen hot mix 0.180; G5 Cemented natural gravel 0.150 | 8 |
| Bitumen hot-mix bases | any | A | E4 | AG Asphalt surfacing 0.040; BC Bitumen hot mix 0.120; C3 Cemented natural gravel 0.150; C4 Cemented natural gravel 0.150 | 9 | AG Asphalt surfacing 0.040; BC Bitumen hot mix 0.225; G5 Natural gravel 0.150 | 8 |
| Bitumen hot-mix bases | any | B | E2 | AG Asphalt surfacing 0.030; BC/BS Bitumen hot mix 0.090; C4 Cemented natural gravel 0.150 | 7 | AG Asphalt surfacing 0.030; BC/BS Bitumen hot mix 0.120; G5 Natural gravel 0.150 | 8 |
| Bitumen hot-mix bases | any | B | E3 | AG Asphalt surfacing 0.030; BC/BS Bitumen hot mix 0.080; C3 Cemented natural gravel 0.150; C4 Cemented natural gravel 0.125 | 9 | AG Asphalt surfacing 0.030; BC/BS Bitumen hot mix 0.155; G5 Natural gravel 0.150 | 8 |
| Bitumen hot-mix bases | any | C | E2 | S2/S4 Surface treatment 0.000; BC/BS Bitumen hot mix 0.080; C4 Cemented natural gravel 0.150 | 7 | S2/S4 Surface treatment 0.000; BC/BS Bitumen hot mix 0.120; G5 Natural gravel 0.150 | 8 |
| Tar hot-mix bases | any | A | E3 | AG Asphalt surfacing 0.040; TC Tar hot mix asphalt 0.180; C4 Cemented natural gravel 0.150 | 11 | AG Asphalt surfacing 0.040; TC Tar hot mix asphalt 0.120; C3 Cemented natural gravel 0.125; C4 Cemented natural gravel 0.125 | 10 |
| Tar hot-mix bases | any | B | E2 | AG Asphalt surfacing 0.030; TC/TS Tar hot mix asphalt 0.120; C4 Cemented natural gravel 0.150 | 11 | none | - |
| Tar hot-mix bases | any | B | E3 | AG Asphalt surfacing 0.030; TC Tar hot mix asphalt 0.155; C4 Cemented natural gravel 0.150 | 11 | AG Asphalt surfacing 0.030; TC Tar hot mix asphalt 0.110; C3 Cemented natural gravel 0.125; C4 Cemented natural gravel 0.125 | 10 |
| Tar hot-mix bases | any | C | E2 | S2/S4 Surface treatment 0.000; TC/TS Tar hot mix asphalt 0.110; C4 Cemented natural gravel 0.150 | 11 | none | - |
| Cemented bases | any | B | E1 | S2/S4 Surface treatment 0.000; C4 Cemented natural gravel 0.150; C4 Cemented natural gravel 0.200 | 12 | none | - |
| Cemented bases | any | B | E2 | S2 Surface treatment 0.000; C3 Cemented natural gravel 0.150; C4 Cemented natural gravel 0.250 | 12 | none | - |
| Cemented bases | any | B | E3 | AG Asphalt / S2 Surface treatment 0.030; C3 Cemented natural gravel 0.150; C4 Cemented natural gravel 0.300 | 12 | none | - |
| Cemented bases | any | C | E0 | S1 Surface treatment 0.000; C4 Cemented natural gravel 0.100; C4 Cemented natural gravel 0.100 | 12 | none | - |
| Cemented bases | any | C | E1 | S1 Surface treatment 0.000; C4 Cemented natural gravel 0.125; C4 Cemented natural gravel 0.125 | 12 | none | - |
| Cemented bases | any | C | E2 | S1 Surface treatment 0.000; C4 Cemented natural gravel 0.150; C4 Cemented natural gravel 0.150 | 12 | none | - |
| Concrete Pavements | any | A | E3 | PCC Concrete 0.190; C2 Cemented crushed stone 0.100 | 13 | none | - |
| Concrete Pavements | any | A | E4 | PCC Concrete 0.225; C2 Cemented crushed stone 0.100 | 13 | none | - |
| Concrete Pavements | any | B | E2 | PCC Concrete 0.170; C3 Cemented natural gravel 0.100 | 13 | none | - |
| Concrete Pavements | any | B | E3 | PCC Concrete 0.180; C2 Cemented crushed stone 0.100 | 13 | none | - |
| Waterbound macadam bases | any | A | E2 | AG/AC/AS Asphalt surfacing 0.040; WM1 Waterbound macadam 0.125; C3 Cemented natural gravel 0.150 | 14 | none | - |
| Waterbound macadam bases | any | A | E3 | AG/AC/AS Asphalt surfacing 0.040; WM1 Waterbound macadam 0.150; C3 Cemented natural gravel 0.125; C4 Cemented natural gravel 0.125 | 16 | none | - |
| Waterbound macadam bases | any | A | E4 | AG/AC/AS Asphalt surfacing 0.050; WM1 Waterbound macadam 0.150; C3 Cemented natural gravel 0.150; C3 Cemented natural gravel 0.150 | 16 | none | - |
| Waterbound macadam bases | any | B | E1 | S2/S4 Surface treatment 0.000; WM2 Waterbound macadam 0.100; C4 Cemented natural gravel 0.150 | 14 | S2/S4 Surface treatment 0.000; WM2 Waterbound macadam 0.125; G5 Natural gravel 0.150 | 15 |
| Waterbound macadam bases | any | B | E2 | AG/AC/AS Asphalt Surfacing / S2/S4 Surface treatment 0.030; WM2 Waterbound macadam 0.125; C4 Cemented natural gravel 0.150 | 14 | none | - |
| Waterbound macadam bases | any | B | E3 | AG/AC/AS Asphalt Surfacing 0.040; WM1 Waterbound macadam 0.125; C4 Cemented natural gravel 0.125; C4 Cemented natural gravel 0.125 | 16 | none | - |
| Waterbound macadam bases | any | C | E0 | S2/S4 Surface treatment 0.000; WM2 Waterbound macadam 0.100; C4 Cemented natural gravel 0.100 | 14 | S2/S4 Surface treatment 0.000; WM2 Waterbound macadam 0.100; G5 Natural gravel 0.125 | 15 |
| Waterbound macadam bases | any | C | E1 | S2/S4 Surface treatment 0.000; WM2 Waterbound macadam 0.100; C4 Cemented natural gravel 0.125 | 14 | S2/S4 Surface treatment 0.000; WM2 Waterbound macadam 0.100; G5 Natural gravel 0.150 | 15 |
| Waterbound macadam bases | any | C | E2 | S2/S4 Surface treatment 0.000; WM2 Waterbound macadam 0.100; C4 Cemented natural gravel 0.100 | 14 | S2/S4 Surface treatment 0.000; WM2 Waterbound macadam 0.125; G5 Natural gravel 0.150 | 15 |
)";

// The place of a name here is the type number given to trh4Designs and the position in the
// dialog's first list. The texts must match the first column of the catalogue above letter for
// letter, and they also serve as entries to select in the dialog scripts.
const std::vector<std::string> kTypeNames = {"Granular bases",     "Bitumen hot-mix bases",
                                             "Tar hot-mix bases",  "Cemented bases",
                                             "Concrete Pavements", "Waterbound macadam bases"};

// A layer as the written catalogue has it. The program's own descriptors are shorter, so the
// comparison cuts this one to 30 characters.
struct WrittenLayer {
    std::string descriptor;  // in full
    double thickness;
};
// One design of a row, its layers from the top down. The picture is a number counted from bitmap
// resource 215, so picture 16 is resource 231.
struct WrittenDesign {
    std::vector<WrittenLayer> layers;
    int picture;
};
using Choice = std::tuple<int, int, int, int>;  // type, region, category, class

// Strips blanks at both ends and nothing else, so tabs stay. From " Wet " it takes three
// characters starting at index 1.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    // A text that is empty or all blanks has no first character to cut from, so it is answered
    // before the positions are used.
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Empty parts between separators are kept, so columns hold their places. An empty text gives no
// parts, and a separator at the very end adds no empty part after it.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(Trimmed(part));
    return parts;
}

// "descriptor thickness; ..." and its picture; nothing for "none".
std::vector<WrittenDesign> Designs(const std::string& first, const std::string& firstPicture,
                                   const std::string& second, const std::string& secondPicture) {
    std::vector<WrittenDesign> designs;
    // The first design goes in before the second, so the index here is the index of the option
    // that the dialog offers.
    for (const auto& [text, picture] : {std::pair{first, firstPicture}, {second, secondPicture}}) {
        // Has to come before the picture is read: the picture cell beside "none" is a dash, and
        // std::stoi throws on it.
        if (text == "none")
            continue;
        WrittenDesign design{{}, std::stoi(picture)};
        for (const std::string& layer : Split(text, ';')) {
            // The descriptor has blanks of its own, so the last blank is the one that divides: "G1
            // Graded crushed stone 0.125" gives "G1 Graded crushed stone" and 0.125.
            const auto space = layer.rfind(' ');
            design.layers.push_back({layer.substr(0, space), std::stod(layer.substr(space + 1))});
        }
        designs.push_back(design);
    }
    return designs;
}

// Every choice of the four lists the written catalogue names, with its designs.
std::map<Choice, std::vector<WrittenDesign>> WrittenChoices() {
    std::map<Choice, std::vector<WrittenDesign>> choices;
    for (const std::string& line : Split(kWrittenCatalogue, '\n')) {
        // The raw string opens with a line break, so the first line is empty.
        if (line.empty())
            continue;
        // Split has trimmed the line, so its first and last characters are the outer bars. With
        // the opening bar left on, an empty cell would come first and the row would have nine
        // cells, each one place off.
        std::vector<std::string> cells = Split(line.substr(1, line.size() - 2), '|');
        EXPECT_EQ(cells.size(), 8u) << line;
        // A function that returns a value cannot use ASSERT, so a row of the wrong length is
        // reported above and then left out before its cells are indexed.
        if (cells.size() != 8)
            continue;
        // The type number is the place of the first cell in kTypeNames, so a new type in the
        // catalogue must be added there too.
        int type = 0;
        while (kTypeNames[static_cast<std::size_t>(type)] != cells[0])
            ++type;
        // The regions are Wet 0, Moderate 1 and Dry 2. One row may stand for several: "Moderate,
        // Dry" fills two choices with the same designs, and "any" fills all three.
        const std::vector<int> regions = cells[1] == "Wet"             ? std::vector<int>{0}
                                         : cells[1] == "Moderate, Dry" ? std::vector<int>{1, 2}
                                                                       : std::vector<int>{0, 1, 2};
        // Letters A to C become 0 to 2, and "E3" becomes 3 from its second character.
        const int category = cells[2][0] - 'A';
        const int trafficClass = cells[3][1] - '0';
        // A later row for the same choice would replace the earlier one and leave the map one
        // entry short, which the count in the first catalogue test would show.
        for (const int region : regions)
            choices[{type, region, category, trafficClass}] = Designs(cells[4], cells[5], cells[6], cells[7]);
    }
    return choices;
}

// Asks for all 6 x 3 x 3 x 5 = 270 combinations, not just the written ones, so a design offered
// where the catalogue has none is caught as well.
TEST(PavementCatalogue, EveryChoiceOffersTheWrittenDesigns) {
    const auto written = WrittenChoices();
    // This comes to 9 + 18 + 84 = 111 choices. A change to the rows above must be carried into
    // this sum.
    EXPECT_EQ(written.size(), 9u + 9u * 2u + 28u * 3u) << "9 wet, 9 moderate or dry, 28 rows for any region";
    int offering = 0;
    for (int type = 0; type < 6; ++type)
        for (int region = 0; region < 3; ++region)
            for (int category = 0; category < 3; ++category)
                for (int trafficClass = 0; trafficClass < 5; ++trafficClass) {
                    const PavementOptions found = trh4Designs(type, region, category, trafficClass);
                    const auto it = written.find({type, region, category, trafficClass});
                    // Names the choice in a failure, such as "Cemented bases region 2 B E3".
                    const std::string where = kTypeNames[static_cast<std::size_t>(type)] + " region " +
                                              std::to_string(region) + " " + char('A' + category) + " E" +
                                              std::to_string(trafficClass);
                    // For a choice the catalogue does not name, the only right answer is no
                    // design.
                    if (it == written.end()) {
                        EXPECT_EQ(found.offered, 0) << where;
                        continue;
                    }
                    ++offering;
                    // Has to be an ASSERT, because the loop below uses the offered count to index
                    // the written designs.
                    ASSERT_EQ(found.offered, static_cast<int>(it->second.size())) << where;
                    for (int o = 0; o < found.offered; ++o) {
                        const PavementOption& option = found.options[static_cast<std::size_t>(o)];
                        const WrittenDesign& design = it->second[static_cast<std::size_t>(o)];
                        EXPECT_EQ(option.picture, design.picture) << where << " option " << o;
                        ASSERT_EQ(option.layerCount, static_cast<int>(design.layers.size())) << where;
                        for (int l = 0; l < option.layerCount; ++l) {
                            const PavementLayer& layer = option.layers[static_cast<std::size_t>(l)];
                            const WrittenLayer& wanted = design.layers[static_cast<std::size_t>(l)];
                            // Descriptors hold 30 characters, so "S2 Surface treatment / S4 Cape
                            // seal" is expected as "S2 Surface treatment / S4 Cape".
                            EXPECT_EQ(layer.descriptor, wanted.descriptor.substr(0, 30)) << where;
                            EXPECT_DOUBLE_EQ(layer.thickness, wanted.thickness) << where;
                        }
                    }
                }
    // Each written choice must have been met once in the loops; a row with a class beyond E4, for
    // instance, would never be asked for and would leave this count short.
    EXPECT_EQ(offering, static_cast<int>(written.size()));
}

TEST(PavementCatalogue, EachPictureShowsItsLayersInTwoColours) {
    RegisterPavementPictures();
    // The numbers that occur in the written catalogue. 1 and 5 stand in no row and have no bitmap.
    const std::set<int> used = {0, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int p = 0; p <= 16; ++p) {
        CBitmap picture;
        // Tries resources 215 to 231. For 1 and 5 the loading itself must fail, so a missing
        // picture is an expected result here.
        const bool found = AfxLoadBitmap(picture, AfxResourceName(215 + p).c_str()) != FALSE;
        EXPECT_EQ(found, used.count(p) == 1) << p;
        if (!found)
            continue;
        EXPECT_EQ(picture.GetBitmapDimension().cx, 81);
        EXPECT_EQ(picture.GetBitmapDimension().cy, 82);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        // Pixels can be read only through a device context that has the bitmap selected. The
        // former bitmap is kept so that it can be put back before either object is destroyed.
        CBitmap* old = dc.SelectObject(&picture);
        std::set<COLORREF> colours;
        int ink = 0;
        for (int y = 0; y < 82; ++y)
            for (int x = 0; x < 81; ++x) {
                const COLORREF c = dc.GetPixel(x, y);
                colours.insert(c);
                // The comparison counts as 1 for a black pixel and 0 for any other.
                ink += c == RGB(0, 0, 0);
            }
        dc.SelectObject(old);
        // Exactly two colours: a single grey pixel from smoothed lines or lettering would add a
        // third and fail.
        EXPECT_EQ(colours, (std::set<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255)})) << p;
        // The picture has 81 x 82 = 6642 pixels, so fewer than about one in twenty black means
        // that hardly anything was drawn.
        EXPECT_GT(ink, 300) << p;
    }
    // One label for each layer from the top down. Picture 16 serves rows with C3 over C4, C3 over
    // C3 and C4 over C4, hence "C3/C4" twice.
    EXPECT_EQ(pavementPictureLabels(16), (std::vector<std::string>{"A", "WM1", "C3/C4", "C3/C4"}));
    EXPECT_EQ(pavementPictureLabels(13), (std::vector<std::string>{"PCC", "C2/C3"}));
    // A number without a picture gives an empty list, not an error.
    EXPECT_TRUE(pavementPictureLabels(1).empty());
}

// The designer as it closes: its lists, buttons and options.
class SeenLayerDlg : public CPavementLayerDlg {
public:
    using CPavementLayerDlg::CPavementLayerDlg;
    // Shown, so that its buttons' visibility is their own.
    BOOL OnInitDialog() override {
        const BOOL focus = CPavementLayerDlg::OnInitDialog();
        // A child window counts as visible only while its parent is visible too, so in a hidden
        // dialog both option buttons would read as hidden whatever the designer had set.
        ShowWindow(SW_SHOW);
        return focus;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // These three commands can close the dialog. The look is taken before the base class
        // handles them, while the controls still exist and show what the user last saw.
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == kFirstOption || LOWORD(wParam) == kSecondOption)
            Look();
        return CPavementLayerDlg::OnCommand(wParam, lParam);
    }
    // Copies the state of the controls into plain members, which the tests read after DoModal has
    // returned. The lists start afresh at each look, while shown and enabled grow by two entries,
    // so two entries in all mean that one such command arrived.
    void Look() {
        lists.clear();
        for (const int id : {kPavementType, kClimaticRegion, kRoadCategory, kTrafficClass})
            lists.push_back(static_cast<CComboBox*>(GetDlgItem(id))->GetCurSel());
        regionEnabled = GetDlgItem(kClimaticRegion)->IsWindowEnabled() != FALSE;
        for (const int id : {kFirstOption, kSecondOption}) {
            shown.push_back(GetDlgItem(id)->IsWindowVisible() != FALSE);
            enabled.push_back(GetDlgItem(id)->IsWindowEnabled() != FALSE);
        }
        options = Options();
    }
    // Positions in the order type, region, category, class, the same order as the stored defaults.
    std::vector<int> lists;
    bool regionEnabled = false;
    // The first entry is for the first option's button, the second for the second's.
    std::vector<bool> shown, enabled;
    PavementOptions options;
};

class PavementLayerDesigner : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        roadState().toolTips = 1;
        // Answers wait in a queue shared between tests. Clearing it before and after each one
        // keeps an unused answer from closing a dialog of the next.
        uiClearAnswers();
    }
    void TearDown() override {
        uiClearAnswers();
        VazuvTest::TearDown();
    }
    // The project's default as text, "type,region,category,class" in list positions. The empty
    // fallback makes "never stored" read as an empty string.
    std::string Stored() const {
        char text[64] = "";
        coreGetJobDefault("Vazuv", "PavementDefaults", "", text, sizeof text);
        return text;
    }
    // The dialog run on script; its end code in end.
    std::unique_ptr<SeenLayerDlg> Run(const std::string& script, int answer = IDCANCEL) {
        auto dialog = std::make_unique<SeenLayerDlg>(m_frame.get());
        // Queued first, because DoModal does not return until the dialog has closed. The script
        // runs and then the answer closes the dialog, unless a press in the script has already
        // closed it, as pressing an offered design does.
        uiQueueAnswer(answer, script);
        end = static_cast<int>(dialog->DoModal());
        // The window is gone by now, but the object still holds the copied state and the chosen
        // layers.
        return dialog;
    }
    int end = 0;
};

TEST_F(PavementLayerDesigner, WithoutDefaultsOpensOnTheFirstEntriesOfferingNothing) {
    // Granular bases, Wet, A, E0: nothing to press, only Cancel closes.
    const auto seen = Run("press 1554; press 1555");
    EXPECT_EQ(end, IDCANCEL);
    EXPECT_EQ(seen->lists, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(seen->options.offered, 0);
    // Two entries and not more: the scripted presses on the hidden buttons brought no command, and
    // only Cancel led to a look.
    EXPECT_EQ(seen->shown, (std::vector<bool>{false, false}));
    EXPECT_EQ(seen->enabled, (std::vector<bool>{false, false}));
    EXPECT_TRUE(seen->regionEnabled);
    // -1 stands for no design chosen, since 0 is the first option.
    EXPECT_EQ(seen->GetChosenOption(), -1);
    EXPECT_EQ(seen->GetLayerCount(), 0);
    EXPECT_EQ(Stored(), "") << "nothing stored on Cancel";
}

TEST_F(PavementLayerDesigner, ShowsTheDesignsOfTheChoices) {
    // The scripts name controls by number: 1549 type, 1550 region, 1551 category, 1552 class.
    // Every run ends in Cancel and stores nothing, so each case starts from Granular bases, Wet,
    // A, E0, and a list the script leaves out keeps that entry. The concrete case, for example, is
    // category A.
    const struct {
        const char* script;
        int offered;
        std::vector<int> pictures;
        std::vector<int> layerCounts;
        bool regionEnabled;
    } cases[] = {
        {"select 1551 B; select 1552 E1", 2, {0, 2}, {3, 3}, true},
        {"select 1550 Moderate; select 1551 B; select 1552 E1", 2, {3, 4}, {3, 3}, true},
        {"select 1550 Dry; select 1551 B; select 1552 E1", 2, {3, 4}, {3, 3}, true},
        {"select 1549 Bitumen hot-mix bases; select 1551 B; select 1552 E2", 2, {7, 8}, {3, 3}, false},
        // The region is ignored once disabled.
        {"select 1550 Dry; select 1549 Bitumen hot-mix bases; select 1551 B; select 1552 E2",
         2,
         {7, 8},
         {3, 3},
         false},
        {"select 1549 Waterbound macadam bases; select 1552 E3", 1, {16}, {4}, false},
        {"select 1549 Concrete Pavements; select 1552 E4", 1, {13}, {2}, false},
        {"select 1549 Cemented bases; select 1551 A; select 1552 E3", 0, {}, {}, false},
        // A design offered, then a choice with none: the buttons go again.
        {"select 1551 B; select 1552 E1; select 1552 E4", 0, {}, {}, true},
        {"select 1549 Tar hot-mix bases; select 1551 C; select 1552 E2; select 1549 Granular bases",
         2,
         {0, 2},
         {3, 3},
         true},
    };
    for (const auto& c : cases) {
        const auto seen = Run(c.script);
        EXPECT_EQ(seen->options.offered, c.offered) << c.script;
        std::vector<int> pictures, counts;
        for (int i = 0; i < seen->options.offered; ++i) {
            // Only the offered entries are looked at; the pictures and layer counts are compared
            // in the order of the buttons.
            pictures.push_back(seen->options.options[static_cast<std::size_t>(i)].picture);
            counts.push_back(seen->options.options[static_cast<std::size_t>(i)].layerCount);
        }
        EXPECT_EQ(pictures, c.pictures) << c.script;
        EXPECT_EQ(counts, c.layerCounts) << c.script;
        // The buttons fill from the first: one design shows the first button alone, and none hides
        // both.
        EXPECT_EQ(seen->shown, (std::vector<bool>{c.offered >= 1, c.offered >= 2})) << c.script;
        EXPECT_EQ(seen->enabled, (std::vector<bool>{c.offered >= 1, c.offered >= 2})) << c.script;
        EXPECT_EQ(seen->regionEnabled, c.regionEnabled) << c.script;
    }
}

TEST_F(PavementLayerDesigner, RegionIsOfferedForGranularBasesOnly) {
    for (std::size_t type = 0; type < kTypeNames.size(); ++type) {
        const auto seen = Run("select 1549 " + kTypeNames[type]);
        // Type 0, Granular bases, is the only one whose rows in the catalogue differ by region.
        EXPECT_EQ(seen->regionEnabled, type == 0) << kTypeNames[type];
    }
}

TEST_F(PavementLayerDesigner, PressedDesignHandsOnItsLayersAndStoresTheChoices) {
    // A layer that must disappear: accepted designs replace the caller's list and are not added to
    // it.
    std::vector<PavementLayer> layers{{"kept", 9.0}};
    // The queued Cancel is never needed, since pressing the first design closes the dialog as
    // accepted.
    uiQueueAnswer(IDCANCEL, "select 1551 B; select 1552 E1; press 1554");
    ASSERT_TRUE(roadDesignPavementLayers(m_frame.get(), layers));
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].descriptor, "S2 Surface treatment / S4 Cape");
    EXPECT_EQ(layers[0].thickness, 0.0);
    EXPECT_EQ(layers[1].descriptor, "G2 Graded crushed stone");
    EXPECT_DOUBLE_EQ(layers[1].thickness, 0.125);
    EXPECT_EQ(layers[2].descriptor, "C4 Cemented natural gravel");
    EXPECT_DOUBLE_EQ(layers[2].thickness, 0.150);
    // Granular bases, Wet, B, E1 as list positions. Pressing a design is what stores them.
    EXPECT_EQ(Stored(), "0,0,1,1");

    // The second design of another choice; the dialog opens on the stored one.
    const auto seen = Run("select 1549 Bitumen hot-mix bases; select 1551 A; select 1552 E4; press 1555");
    EXPECT_EQ(end, IDOK);
    // The region list is disabled for this type, yet its position is still reported and stored.
    EXPECT_EQ(seen->lists, (std::vector<int>{1, 0, 0, 4})) << "the region kept as it stood";
    EXPECT_EQ(seen->GetChosenOption(), 1);
    ASSERT_EQ(seen->GetLayerCount(), 3);
    EXPECT_EQ(seen->GetLayerDescriptor(1), "BC Bitumen hot mix");
    // Index 1 is the second layer from the top. The first option of this row has 0.120 here, so
    // 0.225 shows that the second was taken.
    EXPECT_DOUBLE_EQ(seen->GetLayerThickness(1), 0.225);
    // Three layers have indexes 0 to 2; the index just past them gives an empty descriptor.
    EXPECT_EQ(seen->GetLayerDescriptor(3), "");
    EXPECT_EQ(Stored(), "1,0,0,4");

    // Cancel: the caller's layers untouched.
    layers = {{"kept", 9.0}};
    // Without a script the dialog is simply cancelled; the function returns false and leaves the
    // vector alone.
    uiQueueAnswer(IDCANCEL);
    EXPECT_FALSE(roadDesignPavementLayers(m_frame.get(), layers));
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].descriptor, "kept");
}

TEST_F(PavementLayerDesigner, OpensOnTheStoredChoices) {
    // In "1,7,-2,9" the type is good and stays, while 7, -2 and 9 lie outside their lists and each
    // falls back to 0 on its own. In "x,,2" the unreadable and the empty field read as 0, and the
    // 2 still counts as the third field.
    const struct {
        const char* stored;
        std::vector<int> lists;
    } cases[] = {
        {"2,1,1,3", {2, 1, 1, 3}}, {"3,0", {3, 0, 0, 0}},       // missing fields read as 0
        {"5,2,2,4", {5, 2, 2, 4}}, {"1,7,-2,9", {1, 0, 0, 0}},  // positions no list holds read as the first
        {"x,,2", {0, 0, 2, 0}},
    };
    for (const auto& c : cases) {
        // Must be stored before the dialog is built and opened, as it shows the choices it finds
        // on opening.
        coreSetJobDefault("Vazuv", "PavementDefaults", c.stored);
        const auto seen = Run("");
        EXPECT_EQ(seen->lists, c.lists) << c.stored;
    }
    coreSetJobDefault("Vazuv", "PavementDefaults", "2,1,1,3");
    // Nothing is selected by script, so the designs must have been looked up on opening. The order
    // of the pictures, 11 before 10, is that of the row.
    const auto seen = Run("");
    ASSERT_EQ(seen->options.offered, 2) << "Tar hot-mix bases, B, E3";
    EXPECT_EQ(seen->options.options[0].picture, 11);
    EXPECT_EQ(seen->options.options[1].picture, 10);
}

TEST_F(PavementLayerDesigner, CalculatedClassChoosesTheDesigns) {
    // 160 kN, 2 axles, n = 4: E = 32, Ei = 32.32; 20 years at 5 % on the slow
    // shoulder of two lanes: about 409 600 E80, class E1.
    const std::string e80 = "type 1556 160; type 1559 4; type 1568 20; type 1569 5; press 1573";
    // Answers are taken in the order in which the dialogs open: the first belongs to the designer,
    // the second to the calculator that pressing 1553 opens on top of it. Swapping the two lines
    // would give each dialog the other's script.
    uiQueueAnswer(IDCANCEL, "select 1551 B; press 1553");
    uiQueueAnswer(IDOK, e80);
    auto dialog = std::make_unique<SeenLayerDlg>(m_frame.get());
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    // The class has moved from E0 to E1 while the category keeps the B chosen before the
    // calculation.
    EXPECT_EQ(dialog->lists, (std::vector<int>{0, 0, 1, 1}));
    // Both designs of Granular bases, Wet, B, E1 are offered, so a calculated class renews the
    // options just as a selected one does.
    EXPECT_EQ(dialog->options.offered, 2);

    // The calculator cancelled: the class stays.
    uiClearAnswers();
    // Starts from E3 because the same traffic would give E1; a cancelled calculator that still
    // handed on its class would be seen.
    uiQueueAnswer(IDCANCEL, "select 1551 B; select 1552 E3; press 1553");
    uiQueueAnswer(IDCANCEL, e80);
    dialog = std::make_unique<SeenLayerDlg>(m_frame.get());
    dialog->DoModal();
    EXPECT_EQ(dialog->lists, (std::vector<int>{0, 0, 1, 3}));

    // OK at once on the calculator: no traffic, class E0.
    uiClearAnswers();
    // E3 is chosen first so that E0 shows as a result of the calculator and not as the entry the
    // list opened on.
    uiQueueAnswer(IDCANCEL, "select 1551 C; select 1552 E3; press 1553");
    uiQueueAnswer(IDOK);
    dialog = std::make_unique<SeenLayerDlg>(m_frame.get());
    dialog->DoModal();
    EXPECT_EQ(dialog->lists, (std::vector<int>{0, 0, 2, 0}));
    EXPECT_EQ(dialog->options.offered, 2) << "Granular bases, Wet, C, E0";
}

TEST_F(PavementLayerDesigner, OpensWithItsTips) {
    CPavementLayerDlg dialog(m_frame.get());
    // Opened without a modal loop, so that its controls can be asked directly; it therefore has to
    // be destroyed by hand at the end.
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    EXPECT_EQ(AskedToolTip(dialog, LayerDlg::kClimaticRegion),
              "Select the climatic region. Only applicable to Granular base pavements");
    EXPECT_EQ(AskedToolTip(dialog, LayerDlg::kCalculateClass), "Click this button to calculate the traffic class");
    EXPECT_EQ(AskedToolTip(dialog, LayerDlg::kSecondOption),
              "Select the second TRH4 option that satisfies your criteria");
    dialog.DestroyWindow();
}

// Pictures of both dialogs for the documentation.
TEST_F(PavementLayerDesigner, PicturesOfTheDialogs) {
    // Granular bases, Wet, B, E1 has two designs, so the picture shows both option buttons in use.
    coreSetJobDefault("Vazuv", "PavementDefaults", "0,0,1,1");
    CPavementLayerDlg designer(m_frame.get());
    ASSERT_TRUE(designer.Create(m_frame.get()));
    ASSERT_EQ(designer.Options().offered, 2);
    tKeepShownPicture(designer, "pavement_layer_designer.png");
    designer.DestroyWindow();

    CE80Dlg calculator(m_frame.get());
    ASSERT_TRUE(calculator.Create(m_frame.get()));
    // The inputs for the calculator's picture, each typed into its own field in the order listed.
    const struct {
        int id;
        const char* text;
    } typed[] = {{CE80Dlg::kAxleLoad, "123.4"}, {CE80Dlg::kFactor, "4.2"},
                 {CE80Dlg::kYearsBefore, "3"},  {CE80Dlg::kGrowthBefore, "7.5"},
                 {CE80Dlg::kDesignYears, "20"}, {CE80Dlg::kGrowthAfter, "4.5"}};
    for (const auto& t : typed) {
        calculator.SetDlgItemText(t.id, t.text);
        // Setting a text by program moves no focus, so the message a field gets when the user
        // leaves it is sent by hand.
        calculator.GetDlgItem(t.id)->SendMessage(WM_KILLFOCUS, 0, 0);
    }
    // The message a button sends to its dialog when clicked. It follows the loop, so that the
    // calculation works on all six values.
    calculator.SendMessage(WM_COMMAND, MAKELONG(CE80Dlg::kRecalculate, BN_CLICKED), 0);
    // A result above zero shows that the typed values reached the calculation before the picture
    // is kept.
    EXPECT_GT(calculator.GetDesignTraffic(), 0.0);
    tKeepShownPicture(calculator, "e80_calculator.png");
    calculator.DestroyWindow();
}

}  // namespace
