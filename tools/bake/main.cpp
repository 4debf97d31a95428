/*
 * Reads the command line of the bake over a set of defaults, then either draws a contact sheet or
 * plans all recipes and runs the plan. An exception on the way ends in main's handler, which
 * prints it and returns 1.
 */
#include "bake/art/sheet.h"
#include "bake/driver/cache.h"
#include "bake/driver/files.h"
#include "bake/driver/oven.h"
#include "bake/recipes.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fmt/core.h>
#include <thread>
#include <unistd.h>

namespace {

/// A terminal gets one line that is rewritten; a log gets a line for every tenth of a long bake.
void showProgress(size_t done, size_t total, const bake::Location& source) {
    constexpr size_t LONG_BAKE = 100;
    // The last call wipes the terminal's line, so the summary starts on a clean one. In a log, a
    // total of 250 prints at every 25th job; testing for a long bake first also keeps total / 10
    // from being zero.
    if (isatty(STDOUT_FILENO))
        fmt::print("\r\033[K[{}/{}] {}{}", done, total, source.text(), done == total ? "\r\033[K" : "");
    else if (total >= LONG_BAKE && done % (total / 10) == 0)
        fmt::print("[{}/{}] baking\n", done, total);
    // The terminal's line has no newline, so without a flush it could stay in the buffer.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) try {
    std::string content = CONTENT_DIR;
    bake::Options options{.outputFolder = BAKED_DIR,
                          .cacheFolder = bake::Cache::defaultFolder(),
                          .threads = static_cast<int>(std::thread::hardware_concurrency()),
                          .onProgress = showProgress};

    CLI::App app("Bakes the sources of art, sound, words and levels into the packages that the game loads.");
    app.add_option("--content", content, "The sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.outputFolder, "The baked folder");
    app.add_option("--cache", options.cacheFolder, "Finished jobs; safe to delete");
    // The environment variable counts only when the option is not given.
    app.add_option("-j,--jobs", options.threads, "Threads")->envname("ORBELLINE_BAKE_JOBS");

    bake::SheetRequest request;
    std::string sheetFile = "sheet.png";
    // With fallthrough, the main options such as --content and -j may also follow "sheet".
    CLI::App* sheet = app.add_subcommand("sheet", "Draws a contact sheet in place of baking")->fallthrough();
    sheet->add_option("subjects", request.subjects, "Source files, package folders, name prefixes or manifest lines")
        ->required();
    sheet->add_option("-o", sheetFile, "The PNG to write");
    sheet->add_option("--frames", request.frames, "The most frames shown of a run")->check(CLI::PositiveNumber);
    sheet->add_option("--zoom", request.zoom, "Enlarges the pictures")->check(CLI::PositiveNumber);
    sheet->add_flag_callback(
        "--phone", [&] { request.device = bake::Device::PHONE; }, "Shows the phone's pictures");
    // Returns from main on a bad argument and after --help.
    CLI11_PARSE(app, argc, argv);

    bake::Plan plan(content);
    if (*sheet) {
        // Copied only now, since parsing may have changed the number of threads.
        request.threads = options.threads;
        bake::writeFile(sheetFile, bake::contactSheet(plan, request));
        return 0;
    }
    bake::planEverything(plan);
    const bake::Report report = bake::runPlan(plan, options);
    fmt::print("Baked {} files: {} jobs run, {} files changed\n", report.files, report.jobsRun, report.filesChanged);
} catch (const std::exception& failure) {
    // The leading newline leaves a progress line that may still be open.
    std::fprintf(stderr, "\n%s\n", failure.what());
    return 1;
}
