#pragma once
// The host services the DWG kit is given: the progress meter routed to the
// CAD frame's progress bar while a window is set, and the flag the entity
// import raises for entities that are not flat.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/dwg/od_progress_meter.h"

class tDrawingDocument;

// A progress step of an import or export: the text, then position of 100.
CAD_EXPORT void cadDwgProgress(const char* text, int position);

class CAD_EXPORT DWGServices : public OdDbHostAppProgressMeter {
public:
    // The one instance of the library, the kit's progress meter from the first call.
    static DWGServices& Get();

    // The drawing whose window shows the progress (not owned); null shows nothing.
    void SetWindow(tDrawingDocument* window) { m_window = window; }
    tDrawingDocument* Window() const { return m_window; }
    // Count 0; with a window, the text (when given) replaces the stored one and the bar shows it.
    void StartMeter(const char* text);
    // The kit's meter: set-limit, step and stop.
    void setLimit(int limit) override;
    void meterProgress() override;
    void stop() override;

    std::uint8_t threeD = 0;  // some entity was not flat in the world XY plane
    std::int32_t Count() const { return m_count; }
    std::int32_t Limit() const { return m_limit; }
    const std::string& Text() const { return m_text; }
    // The text an import shows; an export's text does not carry over.
    void ResetText() { m_text = kLoadingText; }

    static constexpr const char* kLoadingText = "Loading AutoCAD drawing...";

private:
    std::int32_t m_count = 0;
    std::int32_t m_limit = 100;
    std::string m_text = kLoadingText;
    tDrawingDocument* m_window = nullptr;
};
