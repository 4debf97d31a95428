#include "board/objective_manager.h"
#include "models/level/objective_item.h"
#include "support/game_test.h"

namespace {

using namespace events::ObjectiveManager;

// Every kind moves a counter of its own: a kind sent n times brings its objective to n and no other.
TEST_F(GameTest, EveryObjectiveKindCountsOnItsOwn) {
    start();
    std::vector<ObjectiveItem> items(std::size(COUNTED_KINDS) + 1);
    std::vector<ObjectiveItem*> list;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].type = i < std::size(COUNTED_KINDS) ? COUNTED_KINDS[i].name : SCORE.name;
        items[i].value = 1000;
        list.push_back(&items[i]);
    }
    auto* objectives = owner.make<ObjectiveManager>("ChapterWonderland1", 1, list);

    for (size_t i = 0; i < std::size(COUNTED_KINDS); ++i)
        for (size_t sent = 0; sent <= i; ++sent)
            appBroadcast(COUNTED_KINDS[i]);
    appBroadcast(SCORE, 500);

    for (size_t i = 0; i < std::size(COUNTED_KINDS); ++i)
        EXPECT_EQ(items[i].valueDone, static_cast<int>(i) + 1) << items[i].type;
    EXPECT_EQ(items.back().valueDone, 500);
    objectives->destroy();
}

} // namespace
