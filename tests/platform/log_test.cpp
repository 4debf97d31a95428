/*
 * Checks that logErrorOnce() drops a repeated text and that notes stay out of loggedErrors().
 */
#include "platform/log.h"

#include <gmock/gmock.h>

TEST(Log, ReportsEachGapOnceAndKeepsErrorsApartFromNotes) {
    platform::clearLog();
    platform::logInfo("starting");
    platform::logErrorOnce("missing asset \"cake\"");
    platform::logErrorOnce("missing asset \"cake\"");
    platform::logError("disk full");
    EXPECT_THAT(platform::loggedErrors(), testing::ElementsAre("missing asset \"cake\"", "disk full"));
    // Leaves nothing for later tests to find.
    platform::clearLog();
}
