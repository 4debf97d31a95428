#pragma once

#include <httplib.h>

#include <thread>

// A real HTTP server on a free port of this machine. Give it its routes, then start it.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Returns its address, without a closing slash.
    std::string start() {
        // A connection that is kept open would hold up the stop.
        set_keep_alive_max_count(1);
        const int port = bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread m_thread;
};
