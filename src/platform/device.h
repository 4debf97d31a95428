#pragma once

#include <string>
#include <vector>

namespace platform {

// What the machine says about itself.
struct Device {
    int screenWidth = 0;
    int screenHeight = 0;
    double pixelsPerInch = 0;
    std::string maker;
    // Best first, such as "pt-BR".
    std::vector<std::string> languages;

    double diagonalInches() const;
    bool isIOS() const { return maker.find("iOS") != std::string::npos; }
    bool isAndroid() const { return maker.find("Android") != std::string::npos; }
};

} // namespace platform
