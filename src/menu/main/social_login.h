#pragma once

#include "services/constants.h"

// Whether this kind of device has connect and log-out buttons.
inline bool socialLoginIsOffered() {
    return Constants::device() != Constants::WEB && Constants::device() != Constants::STANDALONE;
}
