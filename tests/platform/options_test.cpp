/*
 * Feeds flags to the command line parser and checks the refusals word for word, then the values
 * that accepted flags leave in Options. The last test starts a whole Platform instead, because the
 * settings file is read there and its errors go to the log.
 */
#include "models/language_dictionary.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/options.h"
#include "platform/platform.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace platform {
namespace {

// What the command line says of the flags, in the one line that the player sees; empty when it takes them.
std::string refusalOf(std::vector<std::string> flags, Options& options) {
    CLI::App commandLine;
    addFlags(commandLine, options, LanguageDictionary::CODES);
    // CLI11 takes a vector of arguments last one first, so {"--seed", "-1"} must go in as {"-1",
    // "--seed"}. The vector is this function's own copy, so the caller's order stays.
    std::ranges::reverse(flags);
    try {
        commandLine.parse(flags);
    } catch (const CLI::Error& error) {
        // The parser reports by throwing; whatever was stored in options before the throw stays
        // there, so after a refusal its values mean nothing.
        return error.what();
    }
    return "";
}

TEST(Options, EachBadFlagIsRefusedWithOneLineThatSaysWhy) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--language", "xx"}, "--language: xx is not one of the game's languages: en, de, es, fr, it, pt"},
        {{"--storage", ""}, "--storage: an empty name is no folder; leave the flag out to play on your own save"},
        {{"--seed", "-1"}, "--seed: -1 is not a seed: a whole number from 0 up"},
        {{"--seed", "12345678901234567890123"},
         "--seed: 12345678901234567890123 is larger than a seed can be (18446744073709551615)"},
        {{"--seed", "7x"}, "--seed: 7x is not a seed: a whole number from 0 up"},
        {{"--server", "ftp://a.test"}, "--server: ftp://a.test does not begin with http:// or https://"},
        {{"--server", "http://"}, "--server: http:// is not a web address: No host part in the URL"},
        {{"--server", "http://a b c"}, "--server: http://a b c is not a web address: Bad hostname"},
        {{"--server", "http://127.0.0.1:99999"},
         "--server: http://127.0.0.1:99999 is not a web address: Port "
         "number was not a decimal number between 0 and 65535"},
    };
    for (const auto& [flags, refusal] : cases) {
        // New for each case, so that no value taken from one set of flags is there for the next.
        Options options;
        EXPECT_EQ(refusalOf(flags, options), refusal);
    }
}

TEST(Options, GoodFlagsAreTakenAsTheyStand) {
    Options options;
    EXPECT_EQ(
        refusalOf({"--language", "pt-BR", "--seed", "18446744073709551615", "--server", "http://127.0.0.1:8080/x"},
                  options),
        "");
    // The region stays on: the refusal above lists plain "pt", yet "pt-BR" is accepted and kept
    // unshortened.
    EXPECT_EQ(options.language, "pt-BR");
    // The largest 64-bit value is still a seed; it is the limit that the refusal of a larger
    // number quotes.
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.server, "http://127.0.0.1:8080/x");
}

// A pipe would hold the start up until something wrote to it.
TEST(Options, ASettingsFileThatIsNotARegularFileIsNamedAndIgnored) {
    const TemporaryFolder folder;
    const std::string pipe = folder.name() + "/settings.xml";
    // Mode 0600 lets the owner read the pipe, so it is the kind of file that is refused and not a
    // missing permission.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    clearLog();
    { const Platform machine(Platform::Kind::SIMULATED, {.settingsFile = pipe}); }
    // Matches the whole log, so the start up may report this one error and no other.
    EXPECT_THAT(loggedErrors(), testing::ElementsAre(pipe + ": it is not a regular file; the file is ignored"));
    clearLog();
}

} // namespace
} // namespace platform
