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

    Level::juggler().start();
    wait(1.3);
    EXPECT_THAT(heard,
                ElementsAre("gem", "special", "special", "special", "special", "special", "complete", "callback"));
}

TEST_F(FxHyperMatchTest, WithoutTargetsItCompletesWithinTheCall) {
    volley->animate({100, 100}, {});
    EXPECT_THAT(heard, ElementsAre("complete", "callback"));
}

} // namespace
