/*
 * Starts the desktop game: it reads the flags, sets up the platform, checks that baked content and
 * a usable save folder are there, then makes Main and runs the loop. Failures past the command
 * line go to stderr as a message and end with exit code 1.
 */
#include "app/main_entry.h"
#include "engine/runtime.h"
#include "engine/xml/xml_document.h"
#include "models/language_dictionary.h"
#include "platform/files.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "services/constants.h"
#include "services/save/save_file.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    platform::Options options;
    CLI::App commandLine("Orbelline: a match-3 game in five storybooks.");
    platform::addFlags(commandLine, options, LanguageDictionary::CODES);
    commandLine.set_version_flag("--version", fmt::format("Orbelline {}", Constants::VERSION));
    // Returns from main by itself after --help, --version or a bad flag, so nothing below has been
    // set up then.
    CLI11_PARSE(commandLine, argc, argv);

    // Made before the game, which asks platform::current() while it is constructed, and so
    // destroyed after it.
    platform::Platform machine(platform::Platform::Kind::DESKTOP, options);
    if (!machine.files().exists(platform::inApplication("embedded"))) {
        fmt::print(stderr, "There is no baked content in {}. ./play bakes it.\n", machine.options().contentFolder);
        return 1;
    }
    if (const std::string fault = SaveFile::folderFault(); !fault.empty()) {
        fmt::print(stderr, "{}\n", fault);
        return 1;
    }
    const Main game;
    runtime().run();
} catch (const XmlError& error) {
    // The bake refuses a broken document, so only a damaged installation gets here.
    std::fprintf(stderr, "The installed content is damaged: %s\n", error.what());
    return 1;
} catch (const std::exception& failure) {
    // Anything else that stops the game, on one line rather than as an abort.
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
