// Texts of characters beyond Latin-1 come into the drawing's code page (1252)
// wherever it holds them: from the UTF-8 of later files, from the "\U+"
// codes of earlier ones and from the code page an earlier file names, in
// texts and multi-line texts alike, as Python's own code page 1252 encoder
// makes of ezdxf's reading of the same file.
#include <set>
#include <string>

#include "cad/exchange/dwg_import.h"
#include "cad/store/element_records.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "../../../testing/missing_tools.h"

namespace {

class DwgCodePage : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        if (!dwgtest::HaveEzdxf())
            TV_SKIP_MISSING() << "python3-ezdxf is needed (scripts/packages.txt)";
    }
    std::set<std::string> DrawingTexts() {
        std::set<std::string> texts;
        ForEachElement([&](std::uint8_t* e) {
            if (cadRecordType(e) == kRecText)
                texts.insert(reinterpret_cast<const char*>(e + TextLayout::kText));
        });
        return texts;
    }
    // ezdxf's texts of model space, "\U+" codes decoded (ezdxf's own decoder takes no small
    // hexadecimal digits, which it writes), in code page 1252 ("?" where it holds none).
    std::set<std::string> EzdxfTexts(const std::string& path) {
        std::set<std::string> texts;
        for (const std::string& line : dwgtest::CommandLines(
                 "/usr/bin/python3 -c \"import re, sys, ezdxf\n"
                 "decode = lambda t: re.sub(r'\\\\\\\\U\\+([0-9A-Fa-f]{4})', lambda m: chr(int(m.group(1), 16)), t)\n"
                 "for e in ezdxf.readfile('" +
                 path +
                 "').modelspace():\n"
                 " t = e.dxf.text if e.dxftype() == 'TEXT' else e.plain_text()\n"
                 " sys.stdout.buffer.write(decode(t).encode('cp1252', 'replace') + b'\\\\n')\""))
            texts.insert(line);
        return texts;
    }
};

// A file of 2000 in code page 1250: its bytes are that code page's characters,
// kept where code page 1252 holds them.
TEST_F(DwgCodePage, TextsOfAnotherCodePageComeIntoTheDrawingsOwn) {
    const std::string path = Write("texts_1250", R"(doc.encoding = 'cp1250'
msp.add_text('\u0160\u00e1rka \u0141\u00f3d\u017a \u00e4 \u010d \u20ac')
msp.add_mtext('Plze\u0148 \u201e\u00dc\u201c'))");
    ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1);
    const std::set<std::string> expected = EzdxfTexts(path);
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(expected.count("\x8A\xE1rka ?\xF3" "d? \xE4 ? \x80"), 1u);  // the file is what it was meant to be
    EXPECT_EQ(DrawingTexts(), expected);
}

// Drawings of Cyrillic, Greek and Chinese code pages: a character becomes
// one "?" only where code page 1252 lacks it, and what it holds (degrees,
// plus-minus, pound, euro, micro) keeps its meaning, not the byte's meaning
// in code page 1252 (0x80 is the euro there but Cyrillic Dje in 1251, 0xA2
// cent there but Greek Alpha with tonos in 1253; a Chinese character is two
// bytes and one "?").
TEST_F(DwgCodePage, TextsOfNonLatinCodePagesAreDecodedByTheirOwn) {
    struct Case {
        const char* encoding;
        const char* text;  // a Python literal
        const char* drawing;
    } cases[] = {
        {"cp1251", R"('\u041f\u0440\u0438 \u00b0 \u00b1 \u00ab \u20ac \u0402')", "??? \xB0 \xB1 \xAB \x80 ?"},
        {"cp1253", R"('\u039a\u03b1\u03bb\u03ac \u00b0 \u00a3 \u20ac \u0384 \u0386 \u00b5')",
         "???? \xB0 \xA3 \x80 ? ? \xB5"},
        {"gbk", R"('\u4e2d\u6587 \u00b0 \u8def5')", "?? \xB0 ?5"},
        // Code pages whose converter holds a letter back until it knows no accent follows:
        // the text's last letter is kept.
        {"cp1258", R"('Ti\u00ean \u00e0')", "Ti\xEAn \xE0"},
        {"cp1255", R"('\u05e9\u05dc\u05d5\u05dd')", "????"},
    };
    for (const Case& c : cases) {
        m_engine.reset();
        const std::string path = Write(std::string("texts_") + c.encoding,
                                       std::string("doc.encoding = '") + c.encoding + "'\nmsp.add_text(" +
                                           c.text + ")\nmsp.add_mtext(" + c.text + " + ' m')");
        ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1) << c.encoding;
        const std::set<std::string> expected = EzdxfTexts(path);
        ASSERT_EQ(expected, (std::set<std::string>{c.drawing, std::string(c.drawing) + " m"})) << c.encoding;
        EXPECT_EQ(DrawingTexts(), expected) << c.encoding;
    }
}

TEST_F(DwgCodePage, CharactersTheCodePageHoldsAreKeptAndOnlyOthersBecomeQuestionMarks) {
    struct Case {
        const char* version;
        const char* text;   // Python literals
        const char* mtext;
    } cases[] = {
        {"R2018", R"('\u20ac 5 \u2013 \u201cOK\u201d \u0152 \u0394')", R"('\u2022 one \u2014 two \u0394')"},
        {"R2000", R"(r'\U+20AC 5 \U+2013 \U+0152 \U+0394 \U+00B0')", R"(r'x\U+2013y\U+0394z')"},
    };
    for (const Case& c : cases) {
        m_engine.reset();
        const std::string path =
            Write(std::string("texts_") + c.version,
                  std::string("msp.add_text(") + c.text + ")\nmsp.add_mtext(" + c.mtext + ")", c.version);
        ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1) << c.version;
        const std::set<std::string> expected = EzdxfTexts(path);
        ASSERT_EQ(expected.size(), 2u) << c.version;
        EXPECT_EQ(DrawingTexts(), expected) << c.version;
    }
}

}  // namespace
