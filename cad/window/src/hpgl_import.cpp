/*
 * Reads an HPGL plot file into a window's drawing. cadImportHpgl opens the file and passes it to
 * cadReadHpgl, which reports elements to a tWindowSink; the sink turns world coordinates into
 * drawing units and calls the window's add functions. The global object size limit is lowered for
 * the time of the reading. The menu reaches the same function through the callback set by
 * cadRegisterHpglImport.
 */
#include "cad/window/hpgl_import.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "cad/base/key_polling.h"
#include "cad/base/max_pattern_size.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/file/import_export.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/hpgl_reader.h"
#include "cad/store/text_default.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_commands.h"
#include "platform/ui/message_box.h"

namespace {

// The file's elements go to the window in drawing units.
class tWindowSink : public tHpglSink {
public:
    explicit tWindowSink(CCadWindow& window) : m_window(window), m_engine(window.Engine()) {}

    void Line(double x1, double y1, double x2, double y2, std::int32_t pen, int lineType) override {
        // WorldToDrawing changes its arguments in place, so the window gets the converted values.
        m_engine.WorldToDrawing(x1, y1);
        m_engine.WorldToDrawing(x2, y2);
        m_window.gsAddLine(x1, y1, x2, y2, pen, lineType, 0, 0);
    }
    void Arc(double sx, double sy, double cx, double cy, double ex, double ey, bool clockwise,
             std::int32_t pen, int lineType) override {
        m_engine.WorldToDrawing(sx, sy);
        m_engine.WorldToDrawing(cx, cy);
        m_engine.WorldToDrawing(ex, ey);
        // Line type comes before pen here, the reverse of gsAddLine.
        m_window.gsAddArc(sx, sy, cx, cy, ex, ey, clockwise ? 1 : 0, lineType, pen, 0, 0, 1, 0);
    }
    void Label(const tHpglLabel& label) override {
        double x = label.x, y = label.y;
        m_engine.WorldToDrawing(x, y);
        // gsAddText takes no arguments: the text prototype filled here must have its origin,
        // angle, height and pen before that call.
        std::uint8_t* text = cadFillTextPrototype(m_engine, x, y, label.text.c_str());
        text[TextLayout::kLorg] = static_cast<std::uint8_t>(label.origin);
        cadPut(text, TextLayout::kAngle, static_cast<std::int16_t>(label.angleTenths));
        cadPut(text, TextLayout::kHeight, label.height);
        cadPut(text, TextLayout::kWidth, 0.0f);
        cadPut(text, TextLayout::kPen, label.pen);
        tTextDefault style(text + TextLayout::kDefaults);
        style.SetFlag7(0);
        style.SetItalic(label.italic ? 1 : 0);
        m_window.gsAddText();
    }
    void NewLayer(const std::string& name) override {
        // cadAddLayer corrects the name it is given, so it works on a copy.
        std::string layer = name;
        if (cadAddLayer(m_engine, layer, true) >= 0)
            m_engine.GetVirtualDrawing().addpat("_");
    }
    void StartObject(const std::string& name) override { m_engine.GetVirtualDrawing().addpat(name.c_str()); }
    void Progress(int percent) override { m_window.gsSetProgress(percent, 100, nullptr); }
    bool Stopped() override { return cadEscapePending() != 0; }

private:
    CCadWindow& m_window;
    tCadEngine& m_engine;
};

// The largest object is a fifth of the setting while a file is converted.
class tSmallerObjects {
public:
    // Integer division: a setting of 1000 becomes 200. The destructor puts the old value back on
    // every way out of the scope, an exception included.
    tSmallerObjects() : m_saved(cadMaxPatternSize) { cadMaxPatternSize /= 5; }
    ~tSmallerObjects() { cadMaxPatternSize = m_saved; }

private:
    std::int32_t m_saved;
};

struct tFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

int ImportForMenu(tCadEngine& engine, const std::string& path) {
    return cadImportHpgl(path.c_str(), cadWindowOf(engine));
}

}  // namespace

// Returns 0 once the file has been read, however little of it was recognised, and -1 without a
// window or when the file cannot be opened.
int cadImportHpgl(const char* path, CCadWindow* window) {
    if (window == nullptr)
        return -1;
    std::unique_ptr<std::FILE, tFileCloser> file(std::fopen(path, "rb"));
    if (!file) {
        cadWarningBox(nullptr, "cant open hpgl plot file %s", path);
        return -1;
    }
    tCadEngine& engine = window->Engine();
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    const double scale = cadGet<double>(defaults, DrawingDefaultsLayout::kScale);
    // A scale of 1000 or more stores units code 1, a smaller one such as 999 stores 0; the reader
    // gets the same scale below.
    cadPut(defaults, DrawingDefaultsLayout::kUnitsCode, static_cast<std::int16_t>(scale >= 1000 ? 1 : 0));
    const std::string title = std::string("Converting file ") + path;
    window->gsSetProgress(0, 0, title.c_str());
    std::error_code error;
    // With an error code file_size does not throw; a size it could not find reaches the reader as
    // 0.
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
    tHpglCounts counts;
    {
        // This block ends before the message box, whose message loop could otherwise run other
        // code under the lowered limit.
        tSmallerObjects smaller;
        tWindowSink sink(*window);
        counts = cadReadHpgl(file.get(), error ? 0 : size, scale, sink);
    }
    char share[32];
    std::snprintf(share, sizeof share, "%.2f", cadHpglRecognisedShare(counts));
    const std::string feedback = std::string(share) + " percent of the parsed tokens in " + path +
                                 " were recognized as HPGL commands.";
    MessageBox(window->m_hWnd, feedback.c_str(), "HPGL File Feedback", MB_OK | MB_ICONINFORMATION);
    window->gsSetProgress(0, 0, nullptr);
    return 0;
}

void cadRegisterHpglImport() {
    cadSetHpglImport(ImportForMenu);
}
