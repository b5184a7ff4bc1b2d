/*
 * Finds out once whether OpenGL works on the display and which pixel formats it offers. Start
 * probes the display, tries again with Mesa's software rasteriser if no context works, and turns
 * the configurations into the numbered list that contexts are created from. The result is kept for
 * the life of the process.
 */
#include "gl_system.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "config_format.h"
#include "glx_probe.h"
#include "platform/ui/message_box.h"

namespace tvgl {
namespace {

// FormatsOf compares descriptors with memcmp, so padding bytes could make equal formats look
// different.
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "the descriptor is the binding's 40-byte record");

// Mesa's software rasteriser, rendering directly: indirect rendering goes
// through the X server, whose GL is what failed.
void UseSoftwareRasteriser() {
    unsetenv("LIBGL_ALWAYS_INDIRECT");
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

GlSystem Start() {
    GlSystem system;
    DisplayProbe probe = ProbeDisplay();
    if (probe.displayOpened && !probe.contextWorks) {
        // The environment must change before the second probe, which is what tests the software
        // renderer. A display that could not be opened is not retried.
        UseSoftwareRasteriser();
        probe = ProbeDisplay();
        system.fellBack = probe.contextWorks;
    }
    if (!probe.contextWorks) {
        return system;
    }
    system.renderer = probe.renderer;
    system.formats = FormatsOf(probe.configs, IsSoftwareRenderer(probe.renderer));
    if (system.fellBack) {
        MessageBox(nullptr,
                   "OpenGL could not be started with the display's graphics driver.\n"
                   "The 3D view is drawn by the software renderer instead, which is slower.",
                   "OpenGL", MB_OK | MB_ICONINFORMATION);
    }
    return system;
}

}  // namespace

namespace {
std::optional<GlSystem>& StartedSystem() {
    static std::optional<GlSystem> system;
    return system;
}
}  // namespace

const GlSystem& TheGlSystem() {
    std::optional<GlSystem>& system = StartedSystem();
    // A failed start is stored too, so later calls get the same empty format list without probing
    // again.
    if (!system) {
        system = Start();
    }
    return *system;
}

bool IsSoftwareRenderer(const std::string& renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (renderer.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<PIXELFORMATDESCRIPTOR> FormatsOf(const std::vector<GlConfig>& configs, bool software) {
    std::vector<PIXELFORMATDESCRIPTOR> formats;
    for (const GlConfig& config : configs) {
        const auto described = DescribeConfig(config, software);
        if (!described) {
            continue;
        }
        const bool known = std::any_of(formats.begin(), formats.end(), [&](const PIXELFORMATDESCRIPTOR& f) {
            return std::memcmp(&f, &*described, sizeof f) == 0;
        });
        // Order is kept because position gives the format number: configurations described as A,
        // nothing, A, B yield A as 1 and B as 2.
        if (!known) {
            formats.push_back(*described);
        }
    }
    return formats;
}

}  // namespace tvgl

bool tvglSoftwareFallback() {
    // Looks without starting the system, so the answer is false until TheGlSystem has run.
    const auto& system = tvgl::StartedSystem();
    return system && system->fellBack;
}
