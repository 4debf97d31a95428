#include "platform/files.h"
#include "platform/log.h"
#include "playtest/script.h"
#include "playtest/session.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

// Whether it went without a logged error.
bool playScript(const platform::Options& options, const std::string& file) {
    const std::optional<std::string> script =
        file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : platform::readNativeFile(file);
    if (!script)
        throw playtest::Failure("cannot read " + file);
    {
        playtest::Session session(options);
        session.start();
        playtest::runScript(session, *script, file, std::cout);
    }
    return platform::loggedErrors().empty();
}

} // namespace

int main(int argc, char** argv) {
    // Here the fifth book is always on the shelf, unless --shipped-books says otherwise.
    platform::Options options{.allBooks = true};
    CLI::App commandLine("Plays the game with no window, on simulated time. Fails on a stall or a logged error.");
    platform::addFlags(commandLine, options);
    commandLine.add_flag("!--shipped-books", options.allBooks, "Leave the fifth book off the shelf, as the game does");
    commandLine.require_subcommand(1)->fallthrough();
    bool passed = false;

    std::string file;
    CLI::App* script = commandLine.add_subcommand("script", "Plays a script, one command a line");
    script->add_option("file", file, "The script; - reads standard input")->required();
    script->footer(playtest::describeCommands());
    script->callback([&] { passed = playScript(options, file); });

    try {
        CLI11_PARSE(commandLine, argc, argv);
    } catch (const std::exception& failure) {
        platform::logError(failure.what());
    }
    return passed ? 0 : 1;
}
