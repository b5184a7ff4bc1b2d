// A plot file read whole, as the import reads it: every instruction must be
// handled without reading past its token, each token counted at most once as
// not recognised, and the labels kept to their buffer's length.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cad/base/plotter_language.h"
#include "cad/store/hpgl_reader.h"

namespace {

class CheckingSink : public tHpglSink {
public:
    void Line(double, double, double, double, std::int32_t, int) override {}
    void Arc(double, double, double, double, double, double, bool, std::int32_t, int) override {}
    void Label(const tHpglLabel& label) override {
        if (label.text.size() > 127)
            std::abort();
    }
    void NewLayer(const std::string& name) override { Word(name); }
    void StartObject(const std::string& name) override { Word(name); }
    void Progress(int percent) override {
        if (percent < 0 || percent > 110)
            std::abort();
    }
    bool Stopped() override { return false; }

private:
    static void Word(const std::string& word) {
        if (word.empty() || word.size() > 79)
            std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::FILE* file = ::fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (file == nullptr)
        return 0;
    cadHpglScaling() = tHpglScaling{};
    CheckingSink sink;
    const tHpglCounts counts = cadReadHpgl(file, static_cast<std::int64_t>(size), 1, sink);
    std::fclose(file);
    if (counts.unrecognised < 0 || counts.unrecognised > counts.tokens)
        std::abort();
    const double share = cadHpglRecognisedShare(counts);
    if (share < 0 || share > 100)
        std::abort();
    return 0;
}
