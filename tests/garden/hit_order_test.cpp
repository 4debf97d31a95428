#include "events/score_bar.h"
#include "support/story_test.h"

namespace {

struct Hit {
    const char* book;
    int chapter;
    std::string_view type;
    const char* args;
    // What the first hit is heard to do, in its order.
    const char* heard;
};

class HitOrderTest : public StoryTest, public testing::WithParamInterface<Hit> {
protected:
    HitOrderTest() : StoryTest(GetParam().book) {}
};

// Each book's elements show their effect, score and count a hit in an order of their own. On phones no score text
// is put over the board, so every "effect" is the element's own.
TEST_P(HitOrderTest, TheFirstHitShowsScoresAndCountsInItsBooksOrder) {
    const Hit& hit = GetParam();
    options.device = "phone";
    enter(hit.chapter, {}, {{3, hit.type, hit.args, 70}});
    std::string heard;
    listener->addAppListener(events::ChapterState::PUSH_OVER, [&](DisplayObject*) { heard += "effect;"; });
    listener->addAppListener(events::ScoreBar::ADD_SCORE,
                             [&](int score) { heard += "score " + std::to_string(score) + ";"; });
    listener->addAppListener(events::ObjectiveManager::PICKUP_GARDEN_ITEM, [&] { heard += "count;"; });
    element(3).doAction();
    EXPECT_EQ(heard, hit.heard);
}

INSTANTIATE_TEST_SUITE_P(Books, HitOrderTest,
                         testing::Values(Hit{"ChapterWonderland", 2, SpacePoints::MUSHROOM, "",
                                             "effect;score 70;count;"},
                                         Hit{"ChapterOz", 3, SpacePoints::LOGS, "", "count;score 70;"},
                                         Hit{"ChapterOz", 6, SpacePoints::EMERALD, "", "count;effect;score 70;"},
                                         Hit{"ChapterOz", 2, SpacePoints::CROW, "", "count;effect;score 70;"},
                                         Hit{"ChapterOz", 4, SpacePoints::KALIDAH, "2,3,4", "count;effect;score 70;"},
                                         Hit{"ChapterDracula", 3, SpacePoints::CRATE, "5", "score 70;count;effect;"}));

} // namespace
