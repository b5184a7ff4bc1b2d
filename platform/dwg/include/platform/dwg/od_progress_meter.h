#pragma once
// The progress meter of the host that embeds the DWG kit: the kit's reader
// sets its limit, steps it while the input is read and stops it at the end.
// One meter for the process, given by the host (none: no progress shown).

class OdDbHostAppProgressMeter {
public:
    virtual ~OdDbHostAppProgressMeter() = default;
    virtual void start(const char* /*text*/) {}
    virtual void stop() = 0;
    virtual void meterProgress() = 0;
    virtual void setLimit(int limit) = 0;
};

void odSetHostProgressMeter(OdDbHostAppProgressMeter* meter);
OdDbHostAppProgressMeter* odHostProgressMeter();
