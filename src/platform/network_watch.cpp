/*
 * Notices a change of network by keeping the raw bytes of the live addresses in one string and
 * comparing them with a fresh reading at each question. A simulated watch reads none: it answers
 * from a flag that is raised by hand and cleared by the answer.
 */
#include "platform/network_watch.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <utility>

namespace platform {
namespace {

template <class T>
void appendBytes(std::string& text, const T& value) {
    text.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The bytes of all live addresses, good only for comparing.
std::string liveAddresses() {
    ifaddrs* first = nullptr;
    // A failed query gives the same empty text as a machine with no live address.
    if (getifaddrs(&first) != 0)
        return {};
    std::string addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        if (!entry->ifa_addr || !(entry->ifa_flags & IFF_RUNNING))
            continue;
        if (entry->ifa_addr->sa_family == AF_INET)
            appendBytes(addresses, reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
        else if (entry->ifa_addr->sa_family == AF_INET6)
            appendBytes(addresses, reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr);
    }
    freeifaddrs(first);
    return addresses;
}

} // namespace

NetworkWatch::NetworkWatch(bool real) : m_real(real), m_addresses(real ? liveAddresses() : "") {}

bool NetworkWatch::changed() {
    if (!m_real)
        return std::exchange(m_simulatedChange, false);
    const std::string before = std::exchange(m_addresses, liveAddresses());
    return before != m_addresses;
}

} // namespace platform
