/*
 * Plays a script line by line. The first word picks a command from a table, and the rest of the
 * line becomes a Line, from which the command takes its arguments in order; whatever it leaves
 * over is an error. One bot serves the whole script, so it carries over from line to line.
 * Failures thrown below runScript go out again with the script's name and the line's number in
 * front.
 */
#include "playtest/script.h"

#include "engine/strings.h"
#include "playtest/bot/bot.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "playtest/summaries.h"

#include <algorithm>
#include <fmt/core.h>
#include <sstream>

namespace playtest {
namespace {

// One line of a script, behind the command's name.
class Line {
public:
    Line(Session& playedIn, Bot& player, const std::string& arguments, std::ostream& output)
        : session(playedIn), bot(player), m_arguments(arguments), m_output(output) {}

    double number() {
        double value = 0;
        if (!(m_arguments >> value))
            throw Failure("a number is missing");
        return value;
    }
    // Braces evaluate from left to right, so X is read before Y. Arguments in parentheses would
    // give no such promise.
    Point point() { return {number(), number()}; }
    // Takes everything up to the end of the line, inner spaces included, so it has to be the last
    // argument read. Nothing but blanks is a Failure.
    std::string rest() {
        std::string text;
        if (!std::getline(m_arguments >> std::ws, text))
            throw Failure("an argument is missing");
        return text;
    }
    // Skips blanks and tells whether that hit the end. It uses up no argument, so a command may
    // ask before reading an optional one.
    bool exhausted() { return (m_arguments >> std::ws).eof(); }

    void print(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            m_output << line << '\n';
    }

    Session& session;
    Bot& bot;

private:
    std::istringstream m_arguments;
    std::ostream& m_output;
};

void drag(Line& line) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and the two points could swap.
    const Point from = line.point();
    line.session.drag(from, line.point());
}

void resize(Line& line) {
    const Point size = line.point();
    // Checked before the casts drop the fraction: 1.9 becomes 1, but 0.9 would become 0.
    if (size.x < 1 || size.y < 1)
        throw Failure("a window needs a size");
    line.session.machine().window().resize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void enterLevel(Line& line) {
    const std::vector<std::string> words = strings::split(line.rest(), ' ');
    // The first word is the level and the others are power-ups. rest() has already thrown if
    // nothing was given.
    line.session.enterLevel(words.front(), {words.begin() + 1, words.end()});
}

void enterBook(Line& line) {
    // The chapter may be left out, and rest() would throw then, so exhausted() is asked first.
    line.session.enterBook(line.exhausted() ? "" : line.rest());
}

void printBoard(Line& line) {
    const std::vector<std::string> rows = boardRows();
    if (rows.empty())
        throw Failure("there is no board");
    line.print(rows);
}

// run is a plain function pointer, so a lambda in the table can capture nothing and gets all it
// needs through the Line. The arguments are text for the help only; what a command really accepts
// is decided by what it reads.
struct Command {
    std::string_view name;
    std::string_view arguments;
    void (*run)(Line&);
};

// An entry here is all that a new command needs, both to be found and to be listed in the help.
const Command COMMANDS[] = {
    {"wait", "SECONDS", [](Line& line) { line.session.wait(line.number()); }},
    {"tap", "X Y", [](Line& line) { line.session.tap(line.point()); }},
    {"drag", "X1 Y1 X2 Y2", drag},
    {"tap-text", "TEXT", [](Line& line) { line.session.tapText(line.rest()); }},
    {"wait-text", "TEXT", [](Line& line) { line.session.waitForText(line.rest()); }},
    {"back", "", [](Line& line) { line.session.back(); }},
    {"background", "", [](Line& line) { line.session.background(); }},
    {"foreground", "", [](Line& line) { line.session.foreground(); }},
    {"resize", "WIDTH HEIGHT", resize},
    {"level", "LEVEL [POWERUP...]", enterLevel},
    {"first-visit", "LEVEL", [](Line& line) { line.session.openLevel(line.rest()); }},
    {"wait-lesson", "", [](Line& line) { Pupil(line.session).waitForRequest(); }},
    {"follow", "", [](Line& line) { Pupil(line.session).followNext(); }},
    {"move", "", [](Line& line) { line.bot.move(); }},
    {"autoplay", "", [](Line& line) { line.bot.autoplay(); }},
    {"book", "[CHAPTER]", enterBook},
    {"summary", "", [](Line& line) { line.print({waitForSummary(line.session) == Outcome::WON ? "won" : "lost"}); }},
    {"leave-summary", "", [](Line& line) { leaveSummary(line.session); }},
    {"shot", "FILE.png", [](Line& line) { line.session.shot(line.rest()); }},
    {"texts", "", [](Line& line) { line.print(line.session.texts()); }},
    {"board", "", printBoard},
    {"events", "", [](Line& line) { line.print(line.session.takeEvents()); }},
    {"sounds", "", [](Line& line) { line.print(line.session.takeSounds()); }},
};

void runLine(Session& session, Bot& bot, std::string_view text, std::ostream& output) {
    // "tap 10 20" gives the name "tap" and leaves " 10 20" for the Line, whose readers skip the
    // leading space. Without a space, find() returns npos and the whole text is the name.
    const std::string_view name = text.substr(0, text.find(' '));
    const auto command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS))
        throw Failure(fmt::format("there is no command \"{}\"", name));
    Line line(session, bot, std::string(text.substr(name.size())), output);
    command->run(line);
    // Known only after the command has read its share, so "tap 10 20 30" taps first and fails
    // afterwards.
    if (!line.exhausted())
        throw Failure("too many arguments");
}

} // namespace

void runScript(Session& session, std::string_view script, std::string_view name, std::ostream& output) {
    // Recording slows the game down, so only a script that will ask gets it.
    if (script.find("events") != std::string_view::npos)
        session.recordEvents();
    // Looks through the whole text, so the word turns recording on even in a comment. Both
    // recordings start before the first line is played, and so catch what happens ahead of the
    // command that asks.
    if (script.find("sounds") != std::string_view::npos)
        session.recordSounds();
    Bot bot(session);
    int number = 0;
    for (const std::string& line : strings::split(script, '\n')) {
        // Blank lines and comments count too, so that the number in a Failure is the one an editor
        // shows.
        ++number;
        try {
            if (const std::string_view text = strings::trim(line); !text.empty() && !text.starts_with('#'))
                runLine(session, bot, text, output);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}:{}: {}", name, number, failure.what()));
        }
    }
}

std::string describeCommands() {
    std::string text = "Commands:";
    for (const Command& command : COMMANDS)
        text += fmt::format("\n  {} {}", command.name, command.arguments);
    return text;
}

} // namespace playtest
