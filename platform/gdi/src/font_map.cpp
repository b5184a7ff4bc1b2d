#include <strings.h>
#include <QFontDatabase>
#include <cstring>
#include <map>
#include <string>

#include "gdi_private.h"
#include "qt_app.h"

namespace {

struct FaceMapping {
    const char* windowsFace;
    const char* preferred;
    const char* fallback;
};

// Metric-compatible faces first; DejaVu when they are not installed.
constexpr FaceMapping kFaces[] = {
    {"Arial", "Liberation Sans", "DejaVu Sans"},
    {"Helvetica", "Liberation Sans", "DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
    {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"},
    {"MS Shell Dlg", "Liberation Sans", "DejaVu Sans"},
    {"Tahoma", "Liberation Sans", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans", "DejaVu Sans"},
    {"System", "DejaVu Sans", "DejaVu Sans"},
    {"Times New Roman", "Liberation Serif", "DejaVu Serif"},
    {"Times", "Liberation Serif", "DejaVu Serif"},
    {"MS Serif", "Liberation Serif", "DejaVu Serif"},
    {"Courier New", "Liberation Mono", "DejaVu Sans Mono"},
    {"Courier", "Liberation Mono", "DejaVu Sans Mono"},
    {"Fixedsys", "DejaVu Sans Mono", "DejaVu Sans Mono"},
    {"Terminal", "DejaVu Sans Mono", "DejaVu Sans Mono"},
};

QString Lookup(const char* face) {
    for (const FaceMapping& mapping : kFaces) {
        if (strcasecmp(mapping.windowsFace, face) == 0) {
            return QFontDatabase::hasFamily(mapping.preferred) ? mapping.preferred : mapping.fallback;
        }
    }
    const QString asGiven = QString::fromUtf8(face);
    return QFontDatabase::hasFamily(asGiven) ? asGiven : QStringLiteral("DejaVu Sans");
}

}  // namespace

QString InstalledFaceFor(const char* windowsFace) {
    tvui::EnsureApplication();
    const char* face = windowsFace != nullptr && *windowsFace != '\0' ? windowsFace : "System";
    // Texts mostly come in one face after another: the last answer serves
    // without a search of the names met.
    static std::string lastFace;
    static QString lastInstalled;
    if (!lastInstalled.isEmpty() && lastFace == face) {
        return lastInstalled;
    }
    // Looking faces up in the font database is slow; each name is looked up once.
    static std::map<std::string, QString> known;
    auto found = known.find(face);
    if (found == known.end()) {
        found = known.emplace(face, Lookup(face)).first;
    }
    lastFace = face;
    lastInstalled = found->second;
    return lastInstalled;
}
