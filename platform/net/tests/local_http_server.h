/*
 * Runs a loopback listener on a background thread, which serves one connection at a time: it reads
 * the request up to the blank line after the headers, stores it, waits out the delay, sends the
 * canned answer and closes. The constructor has the socket listening before the thread starts, so
 * a client may connect as soon as the object exists. The test thread and the server thread share
 * the stored requests under a mutex and the stop flag as an atomic.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for tests: every connection gets the same
// canned answer after a delay; the requests are kept.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
public:
    // answer: the whole reply, status line and headers included.
    explicit LocalHttpServer(std::string answer, int delayMs = 0)
        : m_answer(std::move(answer)), m_delayMs(delayMs) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        // The port was left at 0 for the bind, so the kernel picks a free one; getsockname tells
        // which, in network byte order.
        m_port = ntohs(address.sin_port);
        // Started last, because Serve uses the listener set up above.
        m_thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The order matters: the flag ends the loop in Serve, the join waits until the thread is
        // done with the listener, and only then may the descriptor be closed.
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }
    // "127.0.0.1:port".
    std::string Server() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    // A reply of status 200 with the body.
    static std::string Ok(const std::string& body) {
        return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void Serve() {
        while (!m_stop) {
            pollfd waiting{m_listener, POLLIN, 0};
            // The 50 ms limit lets the loop look at m_stop regularly even when nobody connects.
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            std::string request;
            char buffer[2048];
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd readable{client, POLLIN, 0};
                if (::poll(&readable, 1, 2000) <= 0)
                    break;
                const ssize_t got = ::read(client, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Stored before the delay and the answer, so a client that has its reply finds its
                // request in Requests(). A connection that sent nothing is kept as an empty text.
                m_requests.push_back(request);
            }
            // Sleeps in steps of 10 ms so that stopping cuts a long delay short; a delay of 25
            // takes three steps, about 30 ms.
            for (int waited = 0; waited < m_delayMs && !m_stop; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ssize_t ignored = ::write(client, m_answer.data(), m_answer.size());
            (void)ignored;
            ::shutdown(client, SHUT_RDWR);
            ::close(client);
        }
    }

    std::string m_answer;
    int m_delayMs;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
