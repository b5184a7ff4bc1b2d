// A template file read into a template record (dbfRoadGrabTemplate). An
// accepted file gives a single or dual template whose ranges follow each
// other within their tables and whose texts end inside their fields; a
// refused one changes nothing but, for a wrong version, the type. An
// accepted record written as version 6 (roadWriteTemplateFile) reads back,
// and that record written and read again gives the same bytes and record. The
// same bytes read as the layout before version 6 (roadReadOldTemplate) give a
// single or dual record within its tables, or a refusal without a message;
// a cut names its section and a row of it.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "database/road/road_templates.h"
#include "templates/template_files.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"

namespace {

constexpr unsigned char kUnset = 0xa5;

bool Terminated(const char* text, std::size_t size) {
    return std::memchr(text, '\0', size) != nullptr;
}

// The ranges of one table, from its first range to its last, fill it from 0 on.
bool Contiguous(const TEMPLATE& tpl, int firstRange, int lastRange) {
    int fill = 0;
    for (int range = firstRange; range <= lastRange; ++range) {
        const TEMPDET& r = tpl.ranges[range];
        if (r.first != fill || r.count < 0 || r.first + r.count > kTemplateTableSize)
            return false;
        fill += r.count;
    }
    return true;
}

void CheckAccepted(const TEMPLATE& tpl) {
    if (tpl.type != kTemplateSingle && tpl.type != kTemplateDual)
        std::abort();
    // A single template leaves the medians as they were.
    const int firstPointRange = tpl.type == kTemplateDual ? kLowerMedianRange : kLeftCompulsoryRange;
    if (!Contiguous(tpl, firstPointRange, kRightCompulsoryRange) ||
        !Contiguous(tpl, kLeftCutRange, kRightFillRange) ||
        !Contiguous(tpl, kLeftLayerworksRange, kRightLayerworksRange))
        std::abort();
    const TEMPDET& layers = tpl.ranges[kRightLayerworksRange];
    for (int i = 0; i < layers.first + layers.count; ++i)
        if (!Terminated(tpl.layers[i].description, sizeof tpl.layers[i].description))
            std::abort();
    if (!Terminated(tpl.leftPaveFile, sizeof tpl.leftPaveFile) ||
        !Terminated(tpl.rightPaveFile, sizeof tpl.rightPaveFile))
        std::abort();
}

bool Same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Every value as the version-6 layout holds it back: written with three
// decimals, so no longer than a line of the profile reader takes.
bool Writable(double value) {
    return std::isfinite(value) && std::fabs(value) < 1e15;
}

bool WritableRecord(const TEMPLATE& t) {
    const double values[] = {t.leftCrossfall,       t.rightCrossfall,       t.leftTestOffset,
                             t.rightTestOffset,     t.leftCentreWidth,      t.rightCentreWidth,
                             t.leftPivotToShoulder, t.rightPivotToShoulder, t.leftPivotToMedian,
                             t.rightPivotToMedian};
    for (double v : values)
        if (!Writable(v))
            return false;
    for (const TEMPLATE_POINT& p : t.points)
        if (!Writable(p.horizontal) || !Writable(p.vertical))
            return false;
    for (const TEMPLATE_ADDITION& a : t.additions)
        for (double v : {a.horizontal, a.vertical, a.slope, a.minHeight, a.maxHeight, a.limitOffset})
            if (!Writable(v))
                return false;
    for (const TEMPLATE_LAYER& l : t.layers)
        for (double v : {l.leftShift, l.rightShift, l.depth})
            if (!Writable(v))
                return false;
    return true;
}

// Two records alike in every field a reader fills.
bool SameRecord(const TEMPLATE& a, const TEMPLATE& b) {
    if (a.type != b.type || a.floatingTest != b.floatingTest || a.leftKerb != b.leftKerb ||
        a.rightKerb != b.rightKerb || a.leftMedianKerb != b.leftMedianKerb ||
        a.rightMedianKerb != b.rightMedianKerb || a.leftPaveNumber != b.leftPaveNumber ||
        a.rightPaveNumber != b.rightPaveNumber || std::strcmp(a.leftPaveFile, b.leftPaveFile) != 0 ||
        std::strcmp(a.rightPaveFile, b.rightPaveFile) != 0)
        return false;
    const double TEMPLATE::*values[] = {&TEMPLATE::leftCrossfall,       &TEMPLATE::rightCrossfall,
                                        &TEMPLATE::leftTestOffset,      &TEMPLATE::rightTestOffset,
                                        &TEMPLATE::leftCentreWidth,     &TEMPLATE::rightCentreWidth,
                                        &TEMPLATE::leftPivotToShoulder, &TEMPLATE::rightPivotToShoulder,
                                        &TEMPLATE::leftPivotToMedian,   &TEMPLATE::rightPivotToMedian};
    for (auto v : values)
        if (!Same(a.*v, b.*v))
            return false;
    for (int range = a.type == kTemplateDual ? 0 : kLeftCompulsoryRange; range < kTemplateRangeCount; ++range)
        if (a.ranges[range].first != b.ranges[range].first || a.ranges[range].count != b.ranges[range].count)
            return false;
    for (int i = 0; i < kTemplateTableSize; ++i) {
        const TEMPLATE_POINT& p = a.points[i];
        const TEMPLATE_POINT& q = b.points[i];
        const TEMPLATE_ADDITION& x = a.additions[i];
        const TEMPLATE_ADDITION& y = b.additions[i];
        const TEMPLATE_LAYER& l = a.layers[i];
        const TEMPLATE_LAYER& m = b.layers[i];
        if (!Same(p.horizontal, q.horizontal) || !Same(p.vertical, q.vertical) || p.code != q.code ||
            !Same(x.horizontal, y.horizontal) || !Same(x.vertical, y.vertical) || !Same(x.slope, y.slope) ||
            !Same(x.minHeight, y.minHeight) || !Same(x.maxHeight, y.maxHeight) ||
            !Same(x.limitOffset, y.limitOffset) || x.code != y.code || x.limitKind != y.limitKind ||
            !Same(l.leftShift, m.leftShift) || !Same(l.rightShift, m.rightShift) ||
            l.leftCode != m.leftCode || l.rightCode != m.rightCode || !Same(l.depth, m.depth) ||
            std::strncmp(l.description, m.description, sizeof l.description) != 0)
            return false;
    }
    return true;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CheckCut(const TemplateReadCut& cut) {
    if (cut.row < 0 || (cut.row == 0) != cut.section.empty())
        std::abort();
    if (cut.row > 0 && dbfTemplateCutMessage("Road.tem", cut).find("Road.tem") == std::string::npos)
        std::abort();
}

// Read from a file the writer made, into records cleared as the editor clears them.
void ReadWritten(const TEMPLATE& from, const std::string& path, TEMPLATE& into) {
    std::memset(&into, 0, sizeof into);
    TemplateReadCut cut;
    if (roadWriteTemplateFile(path.c_str(), from) != 1 || dbfRoadGrabTemplate(path.c_str(), into, &cut) != 1)
        std::abort();
    CheckCut(cut);
    CheckAccepted(into);
}

void CheckWriteBack(const TEMPLATE& accepted) {
    static TEMPLATE given;
    static TEMPLATE once;
    static TEMPLATE twice;
    // The pavement link check reads the file a template names: only files of
    // the run's own folder, never a device of the machine.
    std::memcpy(&given, &accepted, sizeof given);
    const std::string folder = tvfuzz::Folder().string();
    for (char* paveFile : {given.leftPaveFile, given.rightPaveFile})
        if (std::strncmp(paveFile, folder.c_str(), folder.size()) != 0 ||
            std::strstr(paveFile, "..") != nullptr)
            paveFile[0] = '\0';
    const std::string first = tvfuzz::PathOf("Once.tem");
    const std::string second = tvfuzz::PathOf("Twice.tem");
    const std::string third = tvfuzz::PathOf("Thrice.tem");
    ReadWritten(given, first, once);
    if (!WritableRecord(once))
        return;
    // The first write settles the layout (standing rows, no right layers of a
    // single template), so the second changes nothing.
    ReadWritten(once, second, twice);
    if (!SameRecord(once, twice) || roadWriteTemplateFile(third.c_str(), twice) != 1 ||
        Bytes(second) != Bytes(third))
        std::abort();
}

void CheckOldLayout(const std::string& path) {
    static TEMPLATE old;
    std::memset(&old, kUnset, sizeof old);
    TemplateReadCut cut;
    uiClearAnswers();
    const int result = roadReadOldTemplate(path.c_str(), old, &cut);
    if (!uiModalRecords().empty())
        std::abort();  // the old layout is refused without a message
    CheckCut(cut);
    if (result == 1) {
        CheckAccepted(old);
        if (old.ranges[kLeftLayerworksRange].count != 0 || old.ranges[kRightLayerworksRange].count != 0 ||
            old.floatingTest != 0 || old.leftKerb != 0 || old.rightKerb != 0)
            std::abort();  // the old layout has none of these
    } else if (result != 0 || old.type != kTemplateInvalid || cut.row != 0) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("Road.tem", data, size);
    uiClearAnswers();
    static TEMPLATE tpl;
    static TEMPLATE before;
    std::memset(&before, kUnset, sizeof before);
    std::memcpy(&tpl, &before, sizeof tpl);
    TemplateReadCut cut;
    const int result = dbfRoadGrabTemplate(path.c_str(), tpl, &cut);
    CheckCut(cut);
    if (result == 1) {
        CheckAccepted(tpl);
        CheckWriteBack(tpl);
    } else {
        if (result != 0 || uiModalRecords().size() != 1)
            std::abort();  // a refusal says why, once
        if (tpl.type == kTemplateInvalid)
            tpl.type = before.type;
        if (std::memcmp(&tpl, &before, sizeof tpl) != 0)
            std::abort();
    }
    CheckOldLayout(path);
    return 0;
}
