#pragma once

#include "models/save/save_progress.h"

#include <string>
#include <string_view>

// A player's progress as a save holds it: plain XML, or ciphered as older saves have it. Throws an XmlError if it
// cannot be read, naming the document as given.
SaveProgress readProgressText(const std::string& text, std::string_view cipherKey, const std::string& documentName);
