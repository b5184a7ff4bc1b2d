// The installed font list: one entry per family as the enumeration reports
// it, checked against fontconfig's own list, and families whose names differ
// only in case kept apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "map/ui/font_families.h"

namespace {

// Zeroing the struct leaves the unset fields at 0, and snprintf cuts a face longer than
// LF_FACESIZE - 1 characters, so the name stays terminated.
LOGFONT Report(const char* face, BYTE charSet, BYTE pitchAndFamily) {
    LOGFONT font{};
    std::snprintf(font.lfFaceName, LF_FACESIZE, "%s", face);
    font.lfCharSet = charSet;
    font.lfPitchAndFamily = pitchAndFamily;
    return font;
}

TEST(FontFamilies, EnumProcKeepsOneEntryPerFamilyAndEveryCaseVariant) {
    // Four reports must give three entries: the second repeats the family just before it and adds
    // nothing, while the fourth gets an entry of its own although its name already stands at index
    // 0.
    const LOGFONT reports[] = {
        Report("Tvcase Sans", ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS),
        Report("Tvcase Sans", GREEK_CHARSET, VARIABLE_PITCH | FF_SWISS),  // same family, next set
        Report("TVCASE Sans", EASTEUROPE_CHARSET, FIXED_PITCH | FF_MODERN),
        Report("Tvcase Sans", RUSSIAN_CHARSET, VARIABLE_PITCH | FF_ROMAN),  // reported again later
    };
    std::vector<FontSaver> fonts;
    const TEXTMETRIC metrics{};
    // The list travels to the callback through the LPARAM; a nonzero return is what keeps a
    // Windows font enumeration going.
    for (const LOGFONT& font : reports)
        EXPECT_EQ(mapFontEnumProc(&font, &metrics, TRUETYPE_FONTTYPE, reinterpret_cast<LPARAM>(&fonts)), 1);
    // Fatal on a mismatch, because the loop below indexes the three expected rows by the size of
    // fonts.
    ASSERT_EQ(fonts.size(), 3u);
    const struct {
        const char* face;
        BYTE charSet;
        BYTE pitchAndFamily;
    } expected[] = {
        {"Tvcase Sans", ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS},
        {"TVCASE Sans", EASTEUROPE_CHARSET, FIXED_PITCH | FF_MODERN},
        {"Tvcase Sans", RUSSIAN_CHARSET, VARIABLE_PITCH | FF_ROMAN},
    };
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        EXPECT_EQ(fonts[i].faceName, expected[i].face) << i;
        EXPECT_EQ(fonts[i].charSet, expected[i].charSet) << i;
        EXPECT_EQ(fonts[i].pitchAndFamily, expected[i].pitchAndFamily) << i;
    }
}

// fontconfig's faces, each by the family names it answers to
// ("DejaVu Sans,DejaVu Sans Condensed").
std::vector<std::set<std::string>> FontconfigFaces() {
    std::vector<std::set<std::string>> faces;
    // The deleter runs pclose on every way out once the pipe is open; a null pipe is never passed
    // to it.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("fc-list : family", "r"), pclose);
    if (!pipe)
        return faces;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        const std::string names(line, std::strcspn(line, "\n"));
        std::set<std::string>& face = faces.emplace_back();
        // For "DejaVu Sans,DejaVu Sans Condensed" (33 characters) the first comma is at 11, so the
        // first name is characters 0 to 10; from 12 no comma is found, min gives 33, the rest is
        // taken, and start becomes 34, which ends the loop. Even an empty line inserts one name,
        // so no face is an empty set.
        for (std::size_t start = 0, comma = 0; start <= names.size(); start = comma + 1) {
            comma = std::min(names.find(',', start), names.size());
            face.insert(names.substr(start, comma - start));
        }
    }
    return faces;
}

// Every face fontconfig reports is listed, once, under one of its family
// names and nothing else (no foundry added, no generic alias).
TEST(FontFamilies, TheListHoldsTheFamiliesFontconfigReportsEachOnce) {
    const std::vector<std::set<std::string>> faces = FontconfigFaces();
    ASSERT_FALSE(faces.empty());
    std::set<std::string> names;
    for (const std::set<std::string>& face : faces)
        names.insert(face.begin(), face.end());
    std::set<std::string> listed;
    for (const FontSaver& font : mapListFontFamilies(nullptr)) {
        // The set's insert returns false in second for a name already there, which exposes a
        // duplicate.
        EXPECT_TRUE(listed.insert(font.faceName).second) << font.faceName << " listed twice";
        EXPECT_TRUE(names.contains(font.faceName)) << font.faceName << " is no family of fontconfig";
        EXPECT_NE(font.charSet, DEFAULT_CHARSET) << font.faceName;
        EXPECT_NE(font.pitchAndFamily & (FIXED_PITCH | VARIABLE_PITCH), 0) << font.faceName;
    }
    // The opposite direction: a face counts as listed when any one of its names is, since the list
    // may use either alias.
    for (const std::set<std::string>& face : faces) {
        const bool found = std::any_of(face.begin(), face.end(),
                                       [&](const std::string& name) { return listed.contains(name); });
        EXPECT_TRUE(found) << *face.begin() << " missing";
    }
}

TEST(FontFamilies, AFaceFindsItsFamilyExactlyFirstThenRegardlessOfCase) {
    const std::vector<FontSaver> fonts = {
        {"Tvcase Sans", ANSI_CHARSET, 0}, {"TVCASE Sans", ANSI_CHARSET, 0}, {"Other", ANSI_CHARSET, 0}};
    // "tvcase sans" matches no entry exactly and both of the first two without case; the later
    // one, 1, is expected. A mere prefix or an empty face finds nothing.
    const struct {
        const char* face;
        int index;
    } cases[] = {
        {"Tvcase Sans", 0}, {"TVCASE Sans", 1}, {"tvcase sans", 1}, {"other", 2}, {"Tvcase", -1}, {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapFontIndex(fonts, c.face), c.index) << c.face;
    EXPECT_EQ(mapFontIndex({}, "Other"), -1);
}

}  // namespace
