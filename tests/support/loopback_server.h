#pragma once

#include <httplib.h>

#include <thread>
#include <type_traits>

// A real HTTP server on a free port of this machine, or an HTTPS one given its certificate and key files. Give it its
// routes, then start it.
template <class Base>
class BasicLoopbackServer : public Base {
public:
    using Base::Base;

    ~BasicLoopbackServer() override {
        this->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Returns its address, without a closing slash.
    std::string start() {
        // A connection that is kept open would hold up the stop.
        this->set_keep_alive_max_count(1);
        const int port = this->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running())
            std::this_thread::yield();
        return std::string(std::is_same_v<Base, httplib::SSLServer> ? "https" : "http") +
               "://127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread m_thread;
};

using LoopbackServer = BasicLoopbackServer<httplib::Server>;
using LoopbackTlsServer = BasicLoopbackServer<httplib::SSLServer>;
