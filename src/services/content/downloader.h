#pragma once

#include "engine/lifetime/signal.h"
#include "platform/files.h"

// Fetches files into the storage folder, one after another. A file is replaced whole or not at all; the first that
// fails ends the lot. Destroying the downloader cancels what is left.
class Downloader : public Object {
public:
    struct Item {
        std::string url;
        platform::Path file;
    };

    // What one file may take; one that takes more fails.
    struct Limits {
        double seconds;
        size_t bytes;
    };
    // Room for the largest atlas, on a slow line. The download overlay gives up much sooner, after 30 s without
    // progress; this ends the transfer that would trickle on behind it.
    static constexpr Limits PACKAGE_FILE{300, size_t{64} << 20};

    // `onEnd` is told, never within this call, whether all came. The downloader is then gone.
    Downloader(std::vector<Item> items, Limits limits, std::function<void(bool complete)> onEnd);

    // The bytes received so far, of all files.
    Signal<double> bytesLoaded;

private:
    void fetchNext();
    void end(bool complete);

    std::vector<Item> m_items;
    Limits m_limits;
    std::function<void(bool)> m_onEnd;
    size_t m_next = 0;
    double m_bytesLoaded = 0;
};
