/*
 * Reads a player's progress, taking a text with the plain opening as it stands and deciphering any
 * other first.
 */
#include "services/save/progress_text.h"

#include "engine/xml/xml_mapper.h"
#include "services/save/simple_crypt.h"

namespace {

constexpr std::string_view PLAIN_PROGRESS_START = "<SP";

} // namespace

SaveProgress readProgressText(const std::string& text, std::string_view cipherKey, const std::string& documentName) {
    // A text that cannot be deciphered goes on as an empty one, so the failure shows in the XML
    // reading, under documentName.
    const std::string plain =
        text.starts_with(PLAIN_PROGRESS_START) ? text : SimpleCrypt::decrypt(text, cipherKey).value_or("");
    return readXml<SaveProgress>(XmlDocument(plain, documentName));
}
