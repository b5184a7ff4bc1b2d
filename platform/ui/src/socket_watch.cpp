/*
 * Calls a plain function whenever a socket is ready to read, through one QSocketNotifier per
 * socket number kept in a static map.
 */
#include "platform/ui/socket_watch.h"

#include <QSocketNotifier>
#include <map>
#include <memory>

#include "qt_app.h"

namespace {

std::map<int, std::unique_ptr<QSocketNotifier>>& Notifiers() {
    static std::map<int, std::unique_ptr<QSocketNotifier>> notifiers;
    return notifiers;
}

}  // namespace

void uiWatchSocket(int socket, void (*ready)(int socket)) {
    tvui::EnsureApplication();
    auto notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [ready, socket] { ready(socket); });
    // Watching a socket again replaces its notifier and handler.
    Notifiers()[socket] = std::move(notifier);
}

void uiUnwatchSocket(int socket) {
    auto& notifiers = Notifiers();
    const auto found = notifiers.find(socket);
    if (found == notifiers.end())
        return;
    // Deleted later: the handler that asked may be running inside this notifier's signal.
    found->second->setEnabled(false);
    // Released before the erase, which would otherwise delete the notifier on the spot.
    found->second.release()->deleteLater();
    notifiers.erase(found);
}
