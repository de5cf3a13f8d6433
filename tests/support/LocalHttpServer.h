#pragma once
// A small HTTP/1.1 server on a free loopback port, in the test's own process, for everything that fetches
// over HTTP (the web client, the reachability probe, the spreadsheet reader). CI has no network: tests talk
// to this server or to nothing.
//
//   tests::LocalHttpServer server;
//   server.Route("/ok", 200, "hello");              // fixed answers by path (the query is ignored)
//   server.Silent("/hang");                         // accepts, reads, never answers (time-outs)
//   server.ServeDirectory(dir);                      // other paths: files under dir (decoded, no "..")
//   Http::Get(server.Url("/ok"), ...);
//   tests::LocalHttpServer::ClosedPort();           // a port nothing listens on (refused)
//
// Header-only, so every test program can use it without linking the game.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/Url.h"

namespace tests {

class LocalHttpServer {
  public:
    LocalHttpServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listen_);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    void Route(const std::string& path, int status, std::string body) {
        std::lock_guard lock(mutex_);
        routes_[path] = {status, std::move(body), false};
    }
    void Silent(const std::string& path) {
        std::lock_guard lock(mutex_);
        routes_[path] = {0, {}, true};
    }
    void ServeDirectory(std::filesystem::path root) {
        std::lock_guard lock(mutex_);
        root_ = std::move(root);
    }

    // Request targets as received (path and query), oldest first.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // A loopback port nobody listens on: connections to it are refused.
    static int ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

  private:
    struct Answer {
        int status = 200;
        std::string body;
        bool silent = false;
    };

    void Serve() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept(listen_, nullptr, nullptr);
            if (fd >= 0) Handle(fd);
        }
    }

    void Handle(int fd) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        std::istringstream line(request.substr(0, request.find("\r\n")));
        std::string method, target;
        line >> method >> target;
        const std::string path = target.substr(0, target.find('?'));
        Answer answer{404, "not found", false};
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(target);
            if (auto it = routes_.find(path); it != routes_.end())
                answer = it->second;
            else if (!root_.empty())
                answer = FromDirectory(path);
        }
        if (answer.silent) {
            held_.push_back(fd);
            return;
        }
        std::string reply =
            "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
            "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(answer.body.size()) +
            "\r\nConnection: close\r\n\r\n" + answer.body;
        size_t sent = 0;
        while (sent < reply.size()) {
            const ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        ::close(fd);
    }

    // Under the lock.
    Answer FromDirectory(const std::string& path) const {
        const auto local = platform::Url::FilePath("file://" + path);
        if (!local) return {400, "bad path", false};
        const std::filesystem::path file = root_ / local->substr(1);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return {404, "not found", false};
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return {200, text.str(), false};
    }

    static std::string Reason(int status) {
        switch (status) {
            case 200:
                return "OK";
            case 400:
                return "Bad Request";
            case 403:
                return "Forbidden";
            case 404:
                return "Not Found";
            case 500:
                return "Internal Server Error";
            default:
                return "Status";
        }
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> held_;  // silent connections, closed when the server stops (server thread only)
    mutable std::mutex mutex_;
    std::map<std::string, Answer> routes_;
    std::filesystem::path root_;
    std::vector<std::string> requests_;
};

}  // namespace tests
