/*
 * Turns the command line into one run of the chosen subcommand. Each subcommand binds its options
 * to variables of main and has a callback that does the work while the line is being parsed, so
 * the run is over when parsing returns. The callbacks leave their verdict in one shared flag,
 * which becomes the exit status.
 */
#include "models/language_dictionary.h"
#include "platform/files.h"
#include "platform/log.h"
#include "playtest/bench.h"
#include "playtest/campaign/campaign.h"
#include "playtest/gallery/gallery.h"
#include "playtest/kills.h"
#include "playtest/levels/level_runs.h"
#include "playtest/script.h"
#include "playtest/session.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

// Whether it went without a logged error.
bool playScript(const platform::Options& options, const std::string& file) {
    // A lone "-" takes standard input up to its end. A file that cannot be read gives no value,
    // whereas an empty script is still a script.
    const std::optional<std::string> script =
        file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : platform::readNativeFile(file);
    if (!script)
        throw playtest::Failure("cannot read " + file);
    {
        // The session lives in a block of its own, so that errors logged while it closes count
        // below.
        playtest::Session session(options);
        session.start();
        playtest::runScript(session, *script, file, std::cout);
    }
    return platform::loggedErrors().empty();
}

} // namespace

// The try spans the whole body, so that an exception while the options are being declared still
// ends in a status of 1. What the subcommands throw is caught further in, where it can be logged.
int main(int argc, char** argv) try {
    // Here the fifth book is always on the shelf, unless --shipped-books says otherwise.
    platform::Options options{.allBooks = true};
    CLI::App commandLine("Plays the game with no window, on simulated time. Fails on a stall or a logged error.");
    platform::addFlags(commandLine, options, LanguageDictionary::CODES);
    // The "!" makes the flag store false, so giving it clears allBooks.
    commandLine.add_flag("!--shipped-books", options.allBooks, "Leave the fifth book off the shelf, as the game does");
    // Triggered as soon as the option is read, so recording is on before a subcommand's callback
    // starts a session.
    commandLine
        .add_option_function<std::string>(
            "--stack-usage", playtest::Session::recordStackUsage,
            "Add which pictures of the common stack each kind of screen draws to the end of this file")
        ->trigger_on_parse();
    // Exactly one subcommand must be given. Subcommands copy the fallthrough setting when they are
    // added, so this has to stay above them; it allows a common option behind the subcommand, as
    // in "script FILE --stack-usage OUT".
    commandLine.require_subcommand(1)->fallthrough();
    // Stays false unless a callback gets to its end, so an exception counts as a failure without
    // further ado.
    bool passed = false;

    std::string file;
    CLI::App* script = commandLine.add_subcommand("script", "Plays a script, one command a line");
    script->add_option("file", file, "The script; - reads standard input")->required();
    // The help comes from the same table that runs the commands, so the two cannot drift apart.
    script->footer(playtest::describeCommands());
    script->callback([&] { passed = playScript(options, file); });

    playtest::LevelRuns runs;
    CLI::App* levels =
        commandLine.add_subcommand("levels", "Has the bot play levels, and prints a JSON object for each");
    levels->add_option("prefix", runs.prefix, "Only the levels whose id starts so");
    // Zero is refused here: playLevels would then start no game, print nothing and still return
    // true.
    levels->add_option("--seeds", runs.seeds, "Games for each level")->check(CLI::PositiveNumber);
    levels->add_option("--first-seed", runs.firstSeed, "The seed of each level's first game");
    // Not checked, since playLevels takes zero or less as one job for each core.
    levels->add_option("--jobs", runs.jobs, "Games played at once; one on each core unless given");
    levels->add_flag("--monkey", runs.settings.monkey, "Add stray touches, pauses and power-ups at random moments");
    levels->add_flag("--obstacles", runs.settings.obstacles, "Play on boards strewn with obstacles and specials");
    levels->add_flag("--first-visit", runs.settings.firstVisit, "Play the storyboards and tutorials too");
    levels->add_flag("--redraws", runs.settings.redraws,
                     "Fail where a frame drawn again only where it changed differs from one drawn whole");
    levels->callback([&] { passed = playtest::playLevels(options, runs, std::cout); });

    playtest::BenchSettings benchSettings;
    CLI::App* bench = commandLine.add_subcommand("bench", "Measures speed and memory, and prints a JSON object");
    bench->add_option("level", benchSettings.level, "The level to play")->capture_default_str();
    bench->add_option("--levels", benchSettings.levelsBefore, "Levels to play first, to see whether memory grows");
    bench->add_option("--window-scale", benchSettings.windowScale, "The window over the stage, for the still screens")
        ->capture_default_str();
    bench->add_flag("--stills", benchSettings.stillsOnly, "Measures only the still screens");
    bench->add_flag("--real-window", benchSettings.realWindow,
                    "Measures only the still screens, in a real window on the display that DISPLAY names");
    // Everything typed behind the program's name, copied before parsing and with the subcommand's
    // own name still in it.
    benchSettings.command.assign(argv + 1, argv + argc);
    bench->add_flag("--frame-times", benchSettings.frameTimes,
                    "Also prints the median and worst cascade frames, and describes the slowest: how they were drawn");
    // The delimiter lets one argument hold several frames: "3,7" asks for frames 3 and 7.
    bench
        ->add_option("--redraw-frames", benchSettings.redrawnFrames,
                     "Frames of the drawn level whose draw calls are made again, to say what each costs")
        ->delimiter(',');
    bench->add_flag("--memory", benchSettings.memory, "Says where in the run memory peaked");
    bench->add_flag("--memory-detail", benchSettings.memoryDetail, "Also says what the memory was at each peak");
    bench->callback([&] { passed = playtest::bench(options, benchSettings, std::cout); });

    // capture_default_str() below puts the value of that moment into the help, so the default has
    // to be set before the option is added.
    int killCount = 200;
    CLI::App* kills = commandLine.add_subcommand("kills", "Kills the game at random moments, and checks its save");
    kills->add_option("count", killCount, "How often")->check(CLI::PositiveNumber)->capture_default_str();
    kills->callback([&] {
        // Returns no verdict but throws when a check fails, so getting to the next line is the
        // success.
        playtest::playWithKills(options, killCount, std::cout);
        passed = true;
    });

    std::string lastLevel;
    CLI::App* campaign = commandLine.add_subcommand("campaign", "Plays from an empty save, and prints each level won");
    campaign->add_option("--until", lastLevel, "The last level to win; the shelf's last unless given");
    campaign->callback([&] { passed = playtest::playCampaign(options, lastLevel, std::cout); });

    playtest::GallerySettings pictures;
    CLI::App* gallery = commandLine.add_subcommand("gallery", "Writes a picture of every screen, popup and chapter");
    gallery->add_option("folder", pictures.folder, "Where the pictures go")->required();
    gallery->add_option("prefix", pictures.prefix, "Only the scenes whose name starts so, such as ChapterOz or menu");
    gallery->add_option("--film", pictures.filmInterval, "Also take a picture every so many seconds");
    gallery->add_flag("--check-texts", pictures.checkTexts,
                      "Takes no picture, and names each text that runs off the stage or its ribbon, lies on another or "
                      "under a panel, is too small to read or, in another language, is left in English");
    gallery->callback([&] { passed = playtest::takeGallery(options, pictures, std::cout); });

    try {
        // The macro deals with CLI11's own parse errors itself and returns from main with their
        // status, which is 0 for --help. What reaches the catch below comes from the work of a
        // callback.
        CLI11_PARSE(commandLine, argc, argv);
    } catch (const std::exception& failure) {
        platform::logError(failure.what());
    }
    return passed ? 0 : 1;
} catch (...) {
    // Not even the command line could be set up.
    return 1;
}
