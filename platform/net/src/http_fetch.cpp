/*
 * Fetches the first line of a small file over HTTP and probes whether a server accepts
 * connections, both as blocking calls. The fetch runs a local event loop in the calling thread
 * until the reply finishes, and timeout and cancel both end it through that same finished signal.
 * The probe uses a bare socket and sends no request.
 */
#include "platform/net/http_fetch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

NetServer netParseServer(const std::string& server) {
    NetServer parsed;
    parsed.host = server;
    const std::size_t colon = server.rfind(':');
    // Only a last colon followed by nothing but digits can introduce a port; otherwise the whole
    // text stays the host.
    if (colon != std::string::npos && colon + 1 < server.size() &&
        server.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
        // At most six digits reach stoi, so it cannot overflow. "host:99999" gives 99999, which is
        // out of range, so host and port keep their defaults from above.
        const int port = std::stoi(server.substr(colon + 1, 6));
        if (port > 0 && port < 65536) {
            parsed.host = server.substr(0, colon);
            parsed.port = port;
        }
    }
    return parsed;
}

bool netFetchFirstLine(const NetServer& server, const std::string& object, int timeoutMs,
                       const std::function<bool()>& cancelled, std::string& line) {
    line.clear();
    // Qt's network classes need an application object. The line is already cleared, so a failure
    // leaves it empty.
    if (server.host.empty() || QCoreApplication::instance() == nullptr)
        return false;
    QUrl url;
    url.setScheme("http");
    url.setHost(QString::fromStdString(server.host));
    url.setPort(server.port);
    url.setPath("/" + QString::fromStdString(object));
    if (!url.isValid())
        return false;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Always from the server, never from a cache on the way.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setTransferTimeout(timeoutMs);
    // Declared after the manager, so the reply is destroyed first, while its parent still exists.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    // abort() makes the reply emit finished, which quits the loop; no other way out is needed.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (cancelled && cancelled())
            reply->abort();
    });
    poll.start(50);
    // A quit sent before exec() has no effect, so waiting on a reply that has already finished
    // would never end.
    if (!reply->isFinished())
        loop.exec();
    // Without an HTTP answer the attribute is empty and converts to 0, which fails the range test.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        return false;
    // Reads up to the first line feed or 4096 bytes at most. An empty body still counts as
    // success, with an empty line.
    QByteArray first = reply->readLine(4096);
    while (first.endsWith('\n') || first.endsWith('\r'))
        first.chop(1);
    line = first.toStdString();
    return true;
}

bool netServerReachable(const NetServer& server, int timeoutMs) {
    if (server.host.empty())
        return false;
    QTcpSocket socket;
    socket.connectToHost(QString::fromStdString(server.host), static_cast<quint16>(server.port));
    // Waits without an event loop, and covers the host name lookup as well as the connection.
    const bool connected = socket.waitForConnected(timeoutMs);
    socket.abort();
    return connected;
}
