#include "shell/shell_host.h"

namespace {
tShellHost* gHost = nullptr;
}

tShellHost* shellHost() {
    return gHost;
}

void shellSetHost(tShellHost* host) {
    gHost = host;
}
