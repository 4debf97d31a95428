#pragma once

#include "platform/options.h"

#include <iosfwd>

namespace playtest {

struct GallerySettings {
    std::string folder;
    // Of the scenes' names. A chapter's scenes begin with its id.
    std::string prefix;
    // Seconds between the further pictures that are taken all through each scene; 0 for none.
    double filmInterval = 0;
    // In place of each picture, the faults of its texts are written, a line each behind the picture's name.
    bool checkTexts = false;
};

// Takes pictures of screens, popups and chapters, and prints each file's name. A scene that fails is logged and the
// others go on. Returns whether all went well: with the texts checked, also whether none had a fault.
bool takeGallery(const platform::Options& options, const GallerySettings& settings, std::ostream& output);

} // namespace playtest
