#pragma once

#include <string>

namespace platform {

// Notices when the machine gains or loses a network address.
class NetworkWatch {
public:
    // A simulated machine does not look at the real addresses.
    explicit NetworkWatch(bool real);

    // Since the last call.
    bool changed();
    void simulateChange() { m_simulatedChange = true; }

private:
    bool m_real;
    bool m_simulatedChange = false;
    std::string m_addresses;
};

} // namespace platform
