#include "platform/options.h"

#include "platform/settings.h"

#include <CLI/CLI.hpp>

namespace platform {
namespace {

std::string checkServer(const std::string& url) {
    return isWebAddress(url) ? "" : url + " does not begin with http:// or https://";
}

// Any locale will do, such as "pt-BR" or "ja": the game falls back as it would on such a device.
std::string checkLanguage(const std::string& code) {
    return std::min(code.find_first_of("-_"), code.size()) == 2 ? "" : code + " is not a language code such as de";
}

} // namespace

void addFlags(CLI::App& commandLine, Options& options) {
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + " (see --help)\n"; });
    commandLine.add_option("--device", options.device, "The screen to play on")
        ->check(CLI::IsMember({"tablet", "phone"}))
        ->capture_default_str();
    commandLine.add_option("--maker", options.maker, "The device maker's text; \"Android\" turns the back key on")
        ->capture_default_str();
    commandLine.add_option("--language", options.language, "en, de, es, fr, it or pt, in place of the locale")
        ->check(checkLanguage);
    commandLine.add_option("--storage", options.storageFolder, "The folder for the save file and the downloads");
    commandLine.add_option("--content", options.contentFolder, "The baked content")->check(CLI::ExistingDirectory);
    commandLine.add_option("--settings", options.settingsFile, "The file with the hosts and keys")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--server", options.server, "Point all hosts at this URL")->check(checkServer);
    commandLine.add_flag("!--no-packages", options.packages, "Download the chapters instead of using installed ones");
    commandLine.add_flag("--all-books", options.allBooks, "Put the fifth book on the shelf too");
    commandLine.add_option("--seed", options.seed, "The same seed and touches give the same game");
}

} // namespace platform
