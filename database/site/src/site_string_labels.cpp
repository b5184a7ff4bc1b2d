/*
 * Reads the label style from the job defaults once and draws numbers in it, so that a caller can
 * put the returned SiteStringLabels to use for a whole string without reading the settings again.
 */
#include "site_string_labels.h"

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "site_label_decimals.h"
#include "site_text_size.h"

SiteStringLabels SiteReadStringLabels(const CCadWindow& cad) {
    char font[512] = {};
    coreGetJobDefault("Terrain", "DisplayFont", "Arial,10,0", font, sizeof font);
    SiteStringLabels labels;
    labels.decimals = SiteLabelDecimals();
    // The third field is in degrees; anything finer than a tenth is cut off, so 22.58 becomes 225.
    labels.angle = static_cast<short>(static_cast<int>(coreGetFieldDouble(font, 0.0, 3, ',') * 10));
    labels.height = dbfSiteTextSize(cad, coreGetFieldInt(font, 10, 2, ','));
    return labels;
}

void SiteStringLabels::Draw(CCadWindow& cad, double value, double east, double north, long pen,
                            short justification, const char* layer) const {
    char text[64];
    std::snprintf(text, sizeof text, "%.*lf", decimals, value);
    cad.gsDisplayText(text, east, north, pen, justification, angle, height, 0, layer, false, false);
}
