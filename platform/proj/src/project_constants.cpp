/*
 * Keeps the project's projection settings in one shared state and reads datum records, both
 * through a replaceable source. The settings are read when first needed or on request, then handed
 * out as copies until they are read again. One mutex guards the source, the settings and the flag
 * that says they were read. Datum records are not kept, so each request goes back to the source.
 */
#include "project_constants.h"

#include <cstdio>
#include <mutex>

namespace tvproj {
namespace {

constexpr const char* kSection = "Global";

struct State {
    std::mutex mutex;
    ProjSettingsSource source;
    LOLATCONST project;
    bool read = false;
};

State& TheState() {
    static State state;
    return state;
}

// Runs with the state's mutex held, so the source's function must not call back into anything here
// that locks it.
int ReadInt(const ProjSettingsSource& source, const char* key, int defaultValue) {
    return source.jobInt ? source.jobInt(kSection, key, defaultValue) : defaultValue;
}

double ReadDouble(const ProjSettingsSource& source, const char* key, double defaultValue) {
    return source.jobDouble ? source.jobDouble(kSection, key, defaultValue) : defaultValue;
}

// Defaults as a project file without these keys reads.
LOLATCONST Read(const ProjSettingsSource& source) {
    LOLATCONST c;
    // The stored key runs opposite to the flag: 0, also the default, gives southern 1, and another
    // value gives 0.
    c.southern = ReadInt(source, "Hemisphere", 0) == 0 ? 1 : 0;
    c.projection = static_cast<short>(ReadInt(source, "Projection", 0));
    c.datum = static_cast<unsigned short>(ReadInt(source, "Datum", 186));
    c.centralMeridian = ReadInt(source, "PrimeMeridian", 19);
    c.latitudeOrigin = ReadDouble(source, "LatitudeOrigin", 0.0);
    c.scaleFactor = ReadDouble(source, "MeridianScale", 1.0);
    c.falseEasting = ReadDouble(source, "FalseEasting", 0.0);
    c.falseNorthing = ReadDouble(source, "FalseNorthing", 0.0);
    return c;
}

}  // namespace

void SetSource(const ProjSettingsSource& source) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.source = source;
    // The next call of Constants with null then reads through the new source.
    state.read = false;
}

void ReadProjectConstants() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.project = Read(state.source);
    state.read = true;
}

LOLATCONST Constants(const LOLATCONST* c) {
    if (c)
        return *c;
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (!state.read) {
        state.project = Read(state.source);
        state.read = true;
    }
    return state.project;
}

std::string DatumRecord(int datumNumber) {
    ProjSettingsSource source;
    {
        // The source is copied so that its function runs without the lock.
        State& state = TheState();
        std::lock_guard lock(state.mutex);
        source = state.source;
    }
    if (!source.datum || datumNumber < 1)
        return {};
    char key[32];
    std::snprintf(key, sizeof key, "Datum%d", datumNumber);
    char buffer[512] = {};
    source.datum("Datums", key, "", buffer, sizeof buffer);
    return buffer;
}

// Takes what follows the first comma, without surrounding blanks: "Cape, EPSG:4222" gives
// "EPSG:4222". Later commas stay in the text. A record with no comma, or only blanks after it,
// gives an empty string, which callers take as not listed.
std::string DatumIdentification(int datumNumber) {
    const std::string record = DatumRecord(datumNumber);
    const auto comma = record.find(',');
    if (comma == std::string::npos)
        return {};
    const auto first = record.find_first_not_of(" \t", comma + 1);
    const auto last = record.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : record.substr(first, last - first + 1);
}

}  // namespace tvproj
