/*
 * Checks when a volley of shots at a list of gems reports its hits and its end: across a pause,
 * after the volley is destroyed, and with nothing to shoot at. Reports gather as words in one
 * list, so each expectation covers their order as well as their number.
 */
#include "board/effects/fx_hyper_match.h"
#include "board/gem.h"
#include "board/play/board.h"
#include "models/level/level_definitions.h"
#include "support/effects_test.h"

using testing::ElementsAre;

namespace {

class FxHyperMatchTest : public EffectsTest {
protected:
    FxHyperMatchTest() {
        namespace volleyEvents = events::FxHyperMatch;
        volley->addAppListener(volleyEvents::HYPER_EFFECT_PROGRESS,
                               [this](Gem*, bool addPowerup) { heard.push_back(addPowerup ? "special" : "gem"); });
        volley->addAppListener(volleyEvents::HYPER_EFFECT_COMPLETE, [this] { heard.push_back("complete"); });
        volley->onComplete = [this] { heard.push_back("callback"); };
    }

    std::vector<Gem*> makeGems(int count) {
        std::vector<Gem*> gems;
        for (int column = 0; column < count; ++column)
            gems.emplace_back(board.layer.add<Gem>(board))->resetGem(GemIds::RED, column);
        return gems;
    }

    // Members are built in this order: the board needs the level, and the constructor's body needs
    // the volley.
    ChapterLevel level;
    Board& board = *stage.make<Board>(*stage.add<SpriteContainer>(), level);
    FxHyperMatch* volley = stage.add<FxHyperMatch>();
    std::vector<std::string> heard;
};

TEST_F(FxHyperMatchTest, APauseLosesNoHit) {
    volley->animate({100, 100}, makeGems(6));
    wait(0.3);
    Level::juggler().pause();
    wait(5);
    EXPECT_TRUE(heard.empty());

    // The 5 s of the pause do not count: 0.3 s before it and 1.3 s after it make the 1.6 s that
    // six shots take.
    Level::juggler().start();
    wait(1.3);
    EXPECT_THAT(heard,
                ElementsAre("gem", "special", "special", "special", "special", "special", "complete", "callback"));
}

// Its creator may stop it; what it has promised whoever else listens still comes on time, but not the callback.
TEST_F(FxHyperMatchTest, ADestroyedVolleyStillHandsBackTheGemsItReachedAndEndsOnTime) {
    Object bystander;
    Broadcaster::addAppListener(events::FxHyperMatch::HYPER_EFFECT_PROGRESS, &bystander,
                                [this](Gem*) { heard.push_back("reached"); });
    Broadcaster::addAppListener(events::FxHyperMatch::HYPER_EFFECT_COMPLETE, &bystander,
                                [this] { heard.push_back("ended"); });
    volley->animate({100, 100}, makeGems(6));
    // Three shots have landed, and a fourth is in flight.
    wait(0.75);
    volley->destroy();
    wait(0.5);
    // Had a hit been announced while the volley lived, its own listener would have added "gem" or
    // "special" to the list.
    EXPECT_THAT(heard, ElementsAre("reached", "reached", "reached"));
    // The end comes at 6 × 0.1 + 1 s.
    wait(0.3);
    // This is 0.75 + 0.5 + 0.3 = 1.55 s after the start, just short of the end; the next wait
    // passes it at 1.65 s.
    EXPECT_EQ(heard.size(), 3);
    wait(0.1);
    EXPECT_THAT(heard, ElementsAre("reached", "reached", "reached", "ended"));
}

TEST_F(FxHyperMatchTest, WithoutTargetsItCompletesWithinTheCall) {
    // No time passes here, so both reports have to come from inside animate(), the event before
    // the callback.
    volley->animate({100, 100}, {});
    EXPECT_THAT(heard, ElementsAre("complete", "callback"));
}

} // namespace
