/*
 * Runs short playtest scripts against a started game and compares what they print, or the message
 * they fail with, to what is expected.
 */
#include "engine/text/text_field.h"
#include "playtest/script.h"
#include "support/game_test.h"

#include <sstream>

namespace {

class ScriptTest : public GameTest {
protected:
    // What the script printed, or why it failed.
    std::string play(std::string_view script) {
        std::ostringstream output;
        try {
            // A failure drops what was printed up to then and gives its message instead, so one
            // string serves both kinds of test.
            playtest::runScript(*game, script, "test", output);
        } catch (const playtest::Failure& failure) {
            return failure.what();
        }
        return output.str();
    }
};

TEST_F(ScriptTest, SeesAndTapsOnlyTextsThatShow) {
    start();
    std::string tapped;
    // Each label adds its own text once a touch on it ends, so the collected string tells which
    // labels were tapped, and in what order.
    const auto label = [&](const char* text, double y) {
        TextField* field = runtime().stage().add<TextField>(300, 40, text, TextFieldStyle{})->at(0, y);
        field->touched.connect(&owner, [&tapped, text](const Touch& touch) { tapped += touch.ended() ? text : ""; });
        return field;
    };
    label("Knock", 0);
    label("Knock twice", 50);
    label("Knock hidden", 100)->visible = false;
    label("Knock faded", 150)->alpha = 0;
    label("Knock outside", -50);

    // "KNOCK" finds "Knock" whatever the case, and "twice" finds "Knock twice" by a part. The last
    // three labels are hidden, faded out or above the stage, so the list must end without them.
    EXPECT_THAT(play("resize 500 900\ntap-text KNOCK\n\n# a part will do\ntap-text twice\ntexts"),
                testing::EndsWith("Knock\nKnock twice\n"));
    EXPECT_EQ(tapped, "KnockKnock twice");
    EXPECT_THAT(play("background\nevents"), testing::HasSubstr(" Game.DEACTIVATE\n"));
}

TEST_F(ScriptTest, AFailureNamesItsLine) {
    start();
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\njump", "test:2: there is no command \"jump\""},
        {"tap 1", "test:1: a number is missing"},
        {"wait 1 2", "test:1: too many arguments"},
        {"level ChapterOz99", "test:1: there is no level ChapterOz99 on the shelf"},
        {"wait-text Jabberwocky", "test:1: stalled: waited 60 s for the text \"Jabberwocky\""},
    };
    // All cases run on the same game, so a failed script must leave it fit for the next one.
    for (const auto& [script, message] : cases)
        EXPECT_EQ(play(script), message);
}

} // namespace
