/*
 * Serves a fixed map of paths to page bodies and records the paths asked for. The constructor has
 * the socket listening before it starts the thread, so a request made right afterwards can
 * connect. Serve waits on the listener and on a pipe and hands each connection to Answer; the
 * destructor writes to the pipe to end that wait. Of the data both threads use, only m_requested
 * changes while they run, and m_mutex guards it.
 */
#pragma once
// A tiny HTTP server on the loopback interface for tests of code that fetches web pages: it
// answers GET requests for the pages it was given with 200 and anything else with 404, one
// connection at a time, on a thread of its own until it goes. Nothing leaves this machine.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::map<std::string, std::string> pages) : m_pages(std::move(pages)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port in address is still 0, so bind picks a free one and getsockname writes it back
        // for Url.
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 8) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            ::pipe2(m_stop, O_CLOEXEC) != 0)
            throw std::runtime_error("the loopback server cannot listen");
        m_port = ntohs(address.sin_port);
        // Started last, because Serve uses the listener and the pipe at once.
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        (void)!::write(m_stop[1], "x", 1);
        // The thread must be gone before the descriptors it polls are closed.
        m_thread.join();
        for (int fd : {m_listener, m_stop[0], m_stop[1]}) ::close(fd);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    std::vector<std::string> Requested() const {  // the paths asked for, in order
        const std::lock_guard lock(m_mutex);
        return m_requested;
    }

private:
    void Serve() {
        for (;;) {
            pollfd waits[2] = {{m_listener, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
            // Waits without a time limit. The pipe is checked first, so after a stop no further
            // connection is taken.
            if (::poll(waits, 2, -1) < 0 || waits[1].revents) return;
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            Answer(connection);
            ::close(connection);
        }
    }

    void Answer(int connection) {
        std::string request;
        char chunk[4096];
        // A request may arrive in pieces, even with the blank line split between two reads, so the
        // whole text is searched each time. If the client closes early, nothing is recorded or
        // answered.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::read(connection, chunk, sizeof chunk);
            if (got <= 0) return;
            request.append(chunk, static_cast<std::size_t>(got));
        }
        // In "GET /a.html HTTP/1.1" the first blank is at 3, so start is 4; the next is at 11,
        // which gives the 7 characters "/a.html". A query string stays part of the path and of the
        // lookup.
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        {
            const std::lock_guard lock(m_mutex);
            // Recorded before the answer goes out, so a client that has its answer finds the path
            // in Requested.
            m_requested.push_back(path);
        }
        const auto page = m_pages.find(path);
        const std::string body = page == m_pages.end() ? "not found" : page->second;
        const std::string response = std::string(page == m_pages.end() ? "HTTP/1.1 404 Not Found" : "HTTP/1.1 200 OK") +
                                     "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                                     std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        // A write may take only part of the data; sent marks where the next one goes on.
        for (std::size_t sent = 0; sent < response.size();) {
            const ssize_t wrote = ::write(connection, response.data() + sent, response.size() - sent);
            if (wrote <= 0) return;
            sent += static_cast<std::size_t>(wrote);
        }
    }

    const std::map<std::string, std::string> m_pages;
    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requested;
    std::thread m_thread;
};

}  // namespace test
