#include "platform/gdi/font_enum.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

struct Report {
    LOGFONT font;
    TEXTMETRIC metrics;
    DWORD fontType;
};

int Collect(const LOGFONT* font, const TEXTMETRIC* metrics, DWORD fontType, LPARAM lParam) {
    reinterpret_cast<std::vector<Report>*>(lParam)->push_back({*font, *metrics, fontType});
    return 1;
}

std::vector<Report> Enumerate(const char* face, BYTE charSet) {
    LOGFONT wanted;
    std::snprintf(wanted.lfFaceName, LF_FACESIZE, "%s", face);
    wanted.lfCharSet = charSet;
    std::vector<Report> reports;
    EnumFontFamiliesEx(nullptr, &wanted, &Collect, reinterpret_cast<LPARAM>(&reports), 0);
    return reports;
}

// The set-up installs the DejaVu and Liberation faces.
TEST(FontEnumeration, EveryFamilyComesOncePerCharacterSet) {
    std::set<std::pair<std::string, BYTE>> seen;
    std::set<BYTE> dejaVuSans;
    for (const Report& r : Enumerate("", DEFAULT_CHARSET)) {
        EXPECT_TRUE(seen.emplace(r.font.lfFaceName, r.font.lfCharSet).second) << r.font.lfFaceName;
        // Families by their own names: no foundry in brackets, no generic alias.
        EXPECT_EQ(std::string(r.font.lfFaceName).find(" ["), std::string::npos) << r.font.lfFaceName;
        EXPECT_STRNE(r.font.lfFaceName, "Sans Serif");
        if (std::string(r.font.lfFaceName) == "DejaVu Sans")
            dejaVuSans.insert(r.font.lfCharSet);
    }
    EXPECT_EQ(dejaVuSans, (std::set<BYTE>{ANSI_CHARSET, EASTEUROPE_CHARSET, GREEK_CHARSET, RUSSIAN_CHARSET}));
    const std::vector<Report> greek = Enumerate("", GREEK_CHARSET);
    ASSERT_FALSE(greek.empty());
    for (const Report& r : greek)
        EXPECT_EQ(r.font.lfCharSet, GREEK_CHARSET) << r.font.lfFaceName;
}

TEST(FontEnumeration, FacesReportTheirPitchAndFamily) {
    const struct {
        const char* face;
        BYTE pitchAndFamily;
        BYTE metricsPitchAndFamily;  // the metrics' pitch bit is set for variable pitch
    } cases[] = {
        {"DejaVu Sans Mono", FIXED_PITCH | FF_MODERN, FF_MODERN | TMPF_VECTOR | TMPF_TRUETYPE},
        {"dejavu sans", VARIABLE_PITCH | FF_SWISS, FF_SWISS | TMPF_FIXED_PITCH | TMPF_VECTOR | TMPF_TRUETYPE},
        {"DEJAVU SERIF", VARIABLE_PITCH | FF_ROMAN,
         FF_ROMAN | TMPF_FIXED_PITCH | TMPF_VECTOR | TMPF_TRUETYPE},
        {"Liberation Serif", VARIABLE_PITCH | FF_ROMAN,
         FF_ROMAN | TMPF_FIXED_PITCH | TMPF_VECTOR | TMPF_TRUETYPE},
        {"Liberation Mono", FIXED_PITCH | FF_MODERN, FF_MODERN | TMPF_VECTOR | TMPF_TRUETYPE},
    };
    for (const auto& c : cases) {
        const std::vector<Report> reports = Enumerate(c.face, ANSI_CHARSET);
        ASSERT_EQ(reports.size(), 1u) << c.face;
        const Report& r = reports.front();
        EXPECT_STRCASEEQ(r.font.lfFaceName, c.face);
        EXPECT_EQ(r.font.lfPitchAndFamily, c.pitchAndFamily) << c.face;
        EXPECT_EQ(r.metrics.tmPitchAndFamily, c.metricsPitchAndFamily) << c.face;
        EXPECT_EQ(r.fontType, TRUETYPE_FONTTYPE) << c.face;
        EXPECT_GT(r.metrics.tmAscent, 0) << c.face;
        EXPECT_EQ(r.metrics.tmHeight, r.metrics.tmAscent + r.metrics.tmDescent) << c.face;
    }
}

int StopAtOnce(const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM lParam) {
    ++*reinterpret_cast<int*>(lParam);
    return 0;
}

TEST(FontEnumeration, CallbackStopsItAndUnknownFacesReportNothing) {
    LOGFONT every;
    every.lfCharSet = DEFAULT_CHARSET;
    int calls = 0;
    EXPECT_EQ(EnumFontFamiliesEx(nullptr, &every, &StopAtOnce, reinterpret_cast<LPARAM>(&calls), 0), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Enumerate("No Such Face 123", DEFAULT_CHARSET).empty());
    EXPECT_TRUE(Enumerate("DejaVu", DEFAULT_CHARSET).empty()) << "whole names only";
}

}  // namespace
