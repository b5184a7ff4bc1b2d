/*
 * Lists the installed font families through the GDI callback interface. EnumFontFamiliesEx takes
 * the names from InstalledFamilies, keeps those that match the request, and calls the callback
 * once for each character set FactsOf reports for a family. FactsOf answers from a process-wide
 * table and runs Measure on a miss, which probes the face through Qt and has PitchAndFamilyOf
 * classify it. A family with no detected character set is therefore never reported.
 */
#include "platform/gdi/font_enum.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "qt_app.h"

namespace {

// A character only fonts of the character set hold.
struct CharsetProbe {
    BYTE charSet;
    char32_t character;
};
// The order here is the order of a family's character sets, and so of its callbacks: a face
// holding all four characters is reported four times, ANSI first.
constexpr CharsetProbe kProbes[] = {
    {ANSI_CHARSET, 0x00E9},        // e acute
    {EASTEUROPE_CHARSET, 0x0151},  // o double acute
    {GREEK_CHARSET, 0x03A9},       // capital omega
    {RUSSIAN_CHARSET, 0x0416},     // capital zhe
};

constexpr int kMetricsPixels = 16;

struct FamilyFacts {
    std::vector<BYTE> charSets;
    BYTE pitchAndFamily = 0;
    DWORD fontType = 0;
    TEXTMETRIC metrics;
};

// "Sans" is tested first because a name such as "Sans Serif" contains both words and must come out
// as FF_SWISS. The match is case-sensitive.
BYTE FamilyFromName(const QString& family) {
    if (family.contains("Sans")) {
        return FF_SWISS;
    }
    if (family.contains("Serif") || family.contains("Roman")) {
        return FF_ROMAN;
    }
    return FF_DONTCARE;
}

// As the system derives it: the face's PANOSE numbers (OS/2 table), the name
// when they do not tell.
BYTE PitchAndFamilyOf(const QString& family, const QRawFont& font, bool fixedPitch) {
    const QByteArray os2 = font.fontTable("OS/2");
    // The ten PANOSE bytes lie at offsets 32 to 41, so a table shorter than 42 bytes has none. The
    // lambda below does not check its index; each use must stay behind hasPanose.
    const bool hasPanose = os2.size() >= 42;
    const auto panose = [&os2](int index) { return static_cast<unsigned char>(os2[32 + index]); };
    // Fixed pitch outranks the rest: a monospaced face is FF_MODERN even when its name contains
    // "Sans".
    if (fixedPitch || (hasPanose && panose(0) == 2 && panose(3) == 9)) {
        return FIXED_PITCH | FF_MODERN;
    }
    // The name's guess stands unless a branch below replaces it. With PANOSE starting 2, 11 the
    // result is FF_SWISS whatever the name says; starting 2, 0 it leaves the guess alone.
    BYTE kind = FamilyFromName(family);
    if (hasPanose && panose(0) == 3) {
        kind = FF_SCRIPT;
    } else if (hasPanose && panose(0) == 4) {
        kind = FF_DECORATIVE;
    } else if (hasPanose && panose(0) == 2 && panose(1) >= 11 && panose(1) <= 13) {
        kind = FF_SWISS;
    } else if (hasPanose && panose(0) == 2 && panose(1) >= 2 && panose(1) <= 10) {
        kind = FF_ROMAN;
    }
    return VARIABLE_PITCH | kind;
}

FamilyFacts Measure(const QString& family) {
    FamilyFacts facts;
    QFont font(family);
    font.setPixelSize(kMetricsPixels);
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    for (const CharsetProbe& probe : kProbes) {
        if (raw.isValid() && raw.supportsCharacter(probe.character)) {
            facts.charSets.push_back(probe.charSet);
        }
    }
    // Symbol is a last resort, for faces in which no probe character was found.
    if (facts.charSets.empty() && systems.contains(QFontDatabase::Symbol)) {
        facts.charSets.push_back(SYMBOL_CHARSET);
    }
    const bool fixedPitch = QFontDatabase::isFixedPitch(family);
    facts.pitchAndFamily = PitchAndFamilyOf(family, raw, fixedPitch);
    const bool scalable = QFontDatabase::isSmoothlyScalable(family);
    facts.fontType = scalable ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
    TEXTMETRIC& tm = facts.metrics;
    if (raw.isValid()) {
        tm.tmAscent = std::lround(raw.ascent());
        tm.tmDescent = std::lround(raw.descent());
        // Summed from the rounded parts so that ascent plus descent equals height exactly: 14.6
        // and 3.4 give 15 + 3 = 18, and an internal leading of 18 - 16 = 2.
        tm.tmHeight = tm.tmAscent + tm.tmDescent;
        tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - kMetricsPixels);
        tm.tmExternalLeading = std::max<LONG>(0, std::lround(raw.leading()));
        tm.tmAveCharWidth = std::lround(raw.averageCharWidth());
        tm.tmMaxCharWidth = std::lround(raw.maxCharWidth());
        tm.tmWeight = raw.weight();
        tm.tmItalic = raw.style() == QFont::StyleNormal ? 0 : 1;
    }
    // GDI's inverted bit: set when the font is not fixed pitch.
    tm.tmPitchAndFamily = static_cast<BYTE>((facts.pitchAndFamily & 0xF0) |
                                            ((facts.pitchAndFamily & FIXED_PITCH) ? 0 : TMPF_FIXED_PITCH) |
                                            (scalable ? TMPF_VECTOR | TMPF_TRUETYPE : 0));
    return facts;
}

// Loading a face to probe it is costly: each family is measured once.
const FamilyFacts& FactsOf(const QString& family) {
    static std::mutex lock;
    static std::map<QString, FamilyFacts> known;
    // Held while Measure runs, so a second thread asking for the same family waits instead of
    // measuring it again. The reference returned outlives the lock: map nodes do not move and no
    // entry is erased or changed.
    std::lock_guard<std::mutex> guard(lock);
    auto found = known.find(family);
    if (found == known.end()) {
        found = known.emplace(family, Measure(family)).first;
    }
    return found->second;
}

// The installed families by name: Qt names a family that several foundries
// make "Family [foundry]" once per foundry, and adds its own names for
// fontconfig's generic families, which no font file holds. A system lists
// each family once under its own name.
QStringList InstalledFamilies() {
    static const QStringList generic = {"Serif", "Sans Serif", "Monospace"};
    QStringList names;
    QSet<QString> listed;
    for (const QString& family : QFontDatabase::families()) {
        QString name = family;
        const qsizetype foundry = name.lastIndexOf(QLatin1String(" ["));
        // The suffix is cut before the checks below, so "Courier [a]" and "Courier [b]" both
        // become "Courier" and the second is dropped.
        if (foundry > 0 && name.endsWith(QLatin1Char(']'))) {
            name.truncate(foundry);
        }
        if (!generic.contains(name) && !listed.contains(name)) {
            listed.insert(name);
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

// Returns 0 for a null argument or when the callback stops the listing, otherwise the callback's
// last result, or 1 if nothing matched.
int EnumFontFamiliesEx(HDC /*dc*/, LOGFONT* logFont, FONTENUMPROC proc, LPARAM lParam, DWORD /*flags*/) {
    if (logFont == nullptr || proc == nullptr) {
        return 0;
    }
    // Qt's font database needs the application object, so this comes before any family is asked
    // for.
    tvui::EnsureApplication();
    const QString wanted = QString::fromUtf8(logFont->lfFaceName);
    int last = 1;
    for (const QString& family : InstalledFamilies()) {
        if (!wanted.isEmpty() && family.compare(wanted, Qt::CaseInsensitive) != 0) {
            continue;
        }
        const FamilyFacts& facts = FactsOf(family);
        for (BYTE charSet : facts.charSets) {
            if (logFont->lfCharSet != DEFAULT_CHARSET && logFont->lfCharSet != charSet) {
                continue;
            }
            LOGFONT found;
            const QByteArray face = family.toUtf8();
            std::strncpy(found.lfFaceName, face.constData(), LF_FACESIZE - 1);
            // A positive lfHeight means the cell height, which is what tmHeight holds, here for a
            // face of kMetricsPixels.
            found.lfHeight = facts.metrics.tmHeight;
            found.lfWeight = facts.metrics.tmWeight;
            found.lfItalic = facts.metrics.tmItalic;
            found.lfCharSet = charSet;
            found.lfPitchAndFamily = facts.pitchAndFamily;
            last = proc(&found, &facts.metrics, facts.fontType, lParam);
            if (last == 0) {
                return 0;
            }
        }
    }
    return last;
}
