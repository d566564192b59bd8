// A small HTTP server on 127.0.0.1 for the web scenarios: it serves the answers a scenario sets
// per path (status, body, Location, a stall, a body shorter than announced) and records every
// request it receives. Header-only; links ws2_32.
#pragma once
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace e2e {

// One answer of the server.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string location;        // a Location header when not empty
    DWORD stallMs = 0;           // waits this long before answering
    // Any value from 0 up is sent as it stands: 1000 with a 200-byte body promises 800 bytes that
    // never come before the connection closes.
    long long announced = -1;    // the Content-Length sent (-1: the body's length)
};

// One thread accepts and each connection gets a thread of its own, so a stalled answer doesn't
// hold up other requests. Answers and requests are shared through State, under its mutex.
class LoopbackServer {
public:
    LoopbackServer() {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
        state_ = std::make_shared<State>();
        // Manual reset: once set it stays set, so every stalled answer wakes, not just one.
        state_->stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, which getsockname can tell only after bind. The
        // accept thread starts last because it reads listener_.
        addr.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener_, 16);
        int len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = CreateThread(nullptr, 0, AcceptLoop, this, 0, nullptr);
    }
    // The event goes first to cut stalls short; closing the listener then makes the blocked accept
    // fail, which ends AcceptLoop. That thread uses this object, hence the wait before the members
    // go.
    ~LoopbackServer() {
        SetEvent(state_->stop);
        closesocket(listener_);
        WaitForSingleObject(thread_, 5000);
        CloseHandle(thread_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    // http://127.0.0.1:<port><path>
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void Serve(const std::string& path, const HttpAnswer& answer) {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->answers[path] = answer;
    }
    // The requests received so far (request line and headers).
    std::vector<std::string> Requests() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->requests;
    }
    void ClearRequests() {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->requests.clear();
    }

private:
    struct State {
        std::mutex mutex;
        std::map<std::string, HttpAnswer> answers;
        std::vector<std::string> requests;
        HANDLE stop = nullptr;
    };
    // Owned by the answering thread. Its share of State keeps the mutex and the answers alive even
    // if that thread outlasts the server.
    struct Connection {
        std::shared_ptr<State> state;
        SOCKET socket;
    };

    static DWORD WINAPI AcceptLoop(LPVOID param) {
        auto* self = static_cast<LoopbackServer*>(param);
        for (;;) {
            SOCKET s = accept(self->listener_, nullptr, nullptr);
            if (s == INVALID_SOCKET) return 0;
            auto* c = new Connection{self->state_, s};
            HANDLE t = CreateThread(nullptr, 0, Answer, c, 0, nullptr);
            // Closing the handle doesn't stop the thread. If none could start, the socket and the
            // Connection are still this loop's to release.
            if (t) CloseHandle(t);
            else { closesocket(s); delete c; }
        }
    }

    static DWORD WINAPI Answer(LPVOID param) {
        std::unique_ptr<Connection> c(static_cast<Connection*>(param));
        std::string request;
        char buf[4096];
        // A request can arrive in pieces, so reading goes on to the blank line after the headers,
        // the end of the connection or the size limit.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            int n = recv(c->socket, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        std::string path;
        size_t sp = request.find(' ');
        // For "GET /software.ini HTTP/1.1" the blanks are at 3 and 17, so 13 characters from 4 are
        // taken. A query string would stay part of the path looked up.
        if (sp != std::string::npos) path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
        HttpAnswer answer;
        answer.status = 404;
        answer.body = "<html><body>Not found</body></html>";
        {
            std::lock_guard<std::mutex> lock(c->state->mutex);
            // Recorded before any stall, and for unknown paths too. The answer is copied under the
            // lock, so a later Serve doesn't change one already being sent.
            c->state->requests.push_back(request);
            auto it = c->state->answers.find(path);
            if (it != c->state->answers.end()) answer = it->second;
        }
        if (answer.stallMs) WaitForSingleObject(c->state->stop, answer.stallMs);
        long long length = answer.announced >= 0 ? answer.announced : (long long)answer.body.size();
        std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nContent-Length: " +
                           std::to_string(length) + "\r\nConnection: close\r\n";
        if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
        std::string all = head + "\r\n" + answer.body;
        for (size_t sent = 0; sent < all.size();) {
            // send may take less than it is offered, so the loop goes on from there; the cap keeps
            // the length within an int.
            int n = send(c->socket, all.data() + sent, static_cast<int>(std::min<size_t>(all.size() - sent, 65536)), 0);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        shutdown(c->socket, SD_BOTH);
        closesocket(c->socket);
        return 0;
    }

    std::shared_ptr<State> state_;
    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    HANDLE thread_ = nullptr;
};

}  // namespace e2e
