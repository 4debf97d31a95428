/*
 * Binds command-line flags to the fields of an Options, so that a later parse writes straight into
 * it; both the Options and the language codes must therefore outlive that parse. Most flags with a
 * value carry a check, which returns an empty text to accept it or the reason for refusing it.
 * That reason reaches the player through the failure message.
 */
#include "platform/options.h"

#include "platform/settings.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace platform {
namespace {

// A locale of one of the game's languages will do, such as "pt-BR".
std::string checkLanguage(const std::string& code, std::span<const char* const> languages) {
    // Both "pt-BR" and "pt_BR" are looked up as "pt". With neither separator the search gives
    // npos, and substr takes the whole code. The option itself keeps the full locale.
    const std::string language = code.substr(0, code.find_first_of("-_"));
    // The std::string on one side makes this compare letters rather than pointers.
    if (std::ranges::find(languages, language) != languages.end())
        return "";
    return fmt::format("{} is not one of the game's languages: {}", code, fmt::join(languages, ", "));
}

// CLI11 would take "-1" as the largest seed, and a number too long for a seed as another.
std::string checkSeed(const std::string& text) {
    uint64_t seed = 0;
    // For an unsigned number from_chars accepts no sign, so "-1" fails at its first character.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error == std::errc::result_out_of_range)
        return text + " is larger than a seed can be (" + std::to_string(UINT64_MAX) + ")";
    // "12x" reads as 12 without an error, but stops at the x; only a text used up to its end
    // passes.
    if (error != std::errc() || end != text.data() + text.size())
        return text + " is not a seed: a whole number from 0 up";
    return "";
}

} // namespace

void addFlags(CLI::App& commandLine, Options& options, std::span<const char* const> languages) {
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + " (see --help)\n"; });
    commandLine.add_option("--device", options.device, "The screen to play on")
        ->check(CLI::IsMember({"tablet", "phone"}))
        ->capture_default_str();
    commandLine.add_option("--maker", options.maker, "The device maker's text; \"Android\" turns the back key on")
        ->capture_default_str();
    // The lambda copies the span, not the codes it points to.
    commandLine
        .add_option("--language", options.language,
                    fmt::format("{}, in place of the locale", fmt::join(languages, ", ")))
        ->check([languages](const std::string& code) { return checkLanguage(code, languages); });
    commandLine.add_option("--storage", options.storageFolder, "The folder for the save file and the downloads")
        ->check([](const std::string& folder) {
            // Left empty, the folder would be the player's own, which a flag is given to keep out of reach.
            return folder.empty() ? "an empty name is no folder; leave the flag out to play on your own save" : "";
        });
    commandLine.add_option("--content", options.contentFolder, "The baked content")->check(CLI::ExistingDirectory);
    commandLine.add_option("--settings", options.settingsFile, "The file with the hosts and keys")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--server", options.server, "Point all hosts at this URL")->check(webAddressFault);
    // The leading "!" makes the flag store false, so packages stays true unless it is given.
    commandLine.add_flag("!--no-packages", options.packages, "Download the chapters instead of using installed ones");
    commandLine.add_flag("--all-books", options.allBooks, "Put the fifth book on the shelf too");
    // Left out, the seed stays empty, which is how withDefaults knows to choose one.
    commandLine.add_option("--seed", options.seed, "The same seed and touches give the same game")->check(checkSeed);
    commandLine.add_flag("--developer-notes", options.developerNotes,
                         "Also say what the renderer found out about the window");
}

} // namespace platform
