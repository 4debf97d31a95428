#pragma once

#include "services/constants.h"
#include "ui/text/phrase.h"

// What a storyboard or a tutorial says when it waits for a tap.
inline std::string continuePrompt() {
    return upperPhrase(Constants::device() == Constants::WEB ? "clickToContinue" : "tapToContinue");
}
