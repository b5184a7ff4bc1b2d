#include "cad/window/dde_service.h"

#include <strings.h>

#include "cad/base/cad_library.h"
#include "cad/engine/cad_engine.h"
#include "cad/window/cad_window.h"
#include "dde_instance_id.h"
#include "platform/dde/ddeml.h"
#include "platform/ui/socket_watch.h"

namespace {

constexpr const char* kServiceName = "ZO_ZED";
constexpr const char* kTopicName = "SYSTEM";
// The longest service name compared, and the command line's buffer.
constexpr DWORD kServiceNameSize = 32;
constexpr DWORD kCommandSize = 256;

struct tDdeService {
    DWORD instance = 0;
    HSZ service = nullptr;
    HSZ topic = nullptr;
    // Set while one execute runs: a second one arriving meanwhile (a command
    // that pumps messages) gets the busy answer.
    bool busy = false;
    char command[kCommandSize] = {};
};

tDdeService& Service() {
    static tDdeService service;
    return service;
}

HDDEDATA Answer(ULONG_PTR flags) {
    return reinterpret_cast<HDDEDATA>(flags);
}

HDDEDATA Execute(HDDEDATA data) {
    tDdeService& service = Service();
    CCadWindow* window = cadGetCurrentView();
    if (window == nullptr)
        return Answer(DDE_FNOTPROCESSED);
    if (service.busy)
        return Answer(DDE_FBUSY);
    service.busy = true;
    const DWORD size = DdeGetData(data, reinterpret_cast<BYTE*>(service.command), kCommandSize - 1, 0);
    service.command[size] = '\0';
    window->Engine().ExecuteCommandLine(service.command);
    service.busy = false;
    return Answer(DDE_FACK);
}

HDDEDATA ServiceCallback(UINT type, UINT, HCONV, HSZ, HSZ serviceName, HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    tDdeService& service = Service();
    switch (type) {
        case XTYP_CONNECT: {
            // Any topic; the service name without regard to case.
            char name[kServiceNameSize] = {};
            DdeQueryString(service.instance, serviceName, name, sizeof name, CP_WINANSI);
            if (::strcasecmp(name, kServiceName) != 0)
                return nullptr;
            service.busy = false;
            return Answer(TRUE);
        }
        case XTYP_EXECUTE:
            return Execute(data);
        case XTYP_DISCONNECT:
            service.busy = false;
            return nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

void cadStartDdeService() {
    tDdeService& service = Service();
    if (service.instance != 0)
        return;
    DdeSetSocketWatcher(tDdeSocketWatcher{uiWatchSocket, uiUnwatchSocket});
    if (DdeInitialize(&service.instance, ServiceCallback, APPCLASS_STANDARD, 0) != DMLERR_NO_ERROR) {
        service.instance = 0;
        return;
    }
    service.service = DdeCreateStringHandle(service.instance, kServiceName, CP_WINANSI);
    service.topic = DdeCreateStringHandle(service.instance, kTopicName, CP_WINANSI);
    DdeNameService(service.instance, service.service, nullptr, DNS_REGISTER);
}

void cadEndDdeService() {
    tDdeService& service = Service();
    if (service.instance == 0)
        return;
    DdeFreeStringHandle(service.instance, service.service);
    DdeFreeStringHandle(service.instance, service.topic);
    DdeUninitialize(service.instance);
    service = tDdeService{};
}

DWORD cadDdeInstance() {
    return Service().instance;
}

bool cadDdeServiceRunning() {
    return Service().instance != 0;
}
