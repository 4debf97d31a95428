/*
 * Runs the server as a command-line program. It turns the options into a Server, sets a TRICKLE
 * fault for each path given, writes the settings file if asked, and then sleeps until SIGINT or
 * SIGTERM. Leaving the block destroys the server, which ends its threads; an exception is printed
 * and gives exit code 1.
 */
#include "devserver/server.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <fstream>

int main(int argc, char** argv) try {
    devserver::Server::Options options{.madeUpFriends = true};
    std::string settingsFile;
    CLI::App commandLine("Stands in for the game's online services, on this machine only.");
    commandLine.add_option("--port", options.port, "Any free one unless given");
    commandLine.add_option("--database", options.database, "Keep players and gifts in this SQLite file");
    commandLine.add_option("--content", options.contentFolder, "The baked content")->check(CLI::ExistingDirectory);
    commandLine.add_option("--write-settings", settingsFile, "Write a file for the game's --settings, once listening");
    std::vector<std::string> trickled;
    commandLine.add_option("--trickle", trickled, "Answer requests whose path holds this one byte every half second");
    CLI11_PARSE(commandLine, argc, argv);

    // Blocked before the server's threads exist, so that they inherit it.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    sigprocmask(SIG_BLOCK, &endings, nullptr);

    devserver::Server server(options);
    for (const std::string& path : trickled)
        server.setFault(path, devserver::Fault::TRICKLE);
    // Only a listening server knows its port, so this follows the constructor. The flush brings a
    // failed write to light within the condition.
    if (!settingsFile.empty() && !(std::ofstream(settingsFile) << server.settings() << std::flush))
        throw std::runtime_error("cannot write " + settingsFile);
    fmt::print(stderr, "Serving on {}\n", server.url());
    int signal = 0;
    // Returns like any call, so the server's destructor still runs.
    sigwait(&endings, &signal);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
