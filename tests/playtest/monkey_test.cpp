/*
 * Plays twenty seeded monkey runs on obstacle courses and expects each to finish without a stall
 * or a logged error.
 */
#include "platform/log.h"
#include "playtest/levels/level_run.h"

#include <gmock/gmock.h>

using namespace playtest;

namespace {

// A sample of `playtest levels --monkey --obstacles`, for the sanitizers.
class MonkeySoak : public testing::TestWithParam<int> {};

TEST_P(MonkeySoak, ReachesOneSummaryOnAnObstacleCourse) {
    // Seeds 1 to 20 go round the levels 11 to 15, four times each: seed 4 plays 15 and seed 5
    // plays 11.
    const std::string level = "ChapterWonderland1" + std::to_string(1 + GetParam() % 5);
    const RunResult result =
        runLevel({.allBooks = true, .seed = GetParam()}, level, {.monkey = true, .obstacles = true});
    EXPECT_FALSE(result.stalled);
    EXPECT_THAT(platform::loggedErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoak, testing::Range(1, 21));

} // namespace
