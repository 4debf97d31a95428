#include "summary/pause/quit_screen.h"

#include "services/game.h"
#include "services/save/save_manager.h"
#include "summary/lost_life.h"
#include "summary/way_back.h"
#include "ui/text/phrase.h"

namespace {

// The heart is left broken, beside the lives that remain.
constexpr LostLifeScene::Entrance ENTRANCE{.titleY = 242, .titleFall = 130, .heartStaysBroken = true};

} // namespace

void QuitScreen::awake() {
    SpriteComponent::awake();
    touchable = true;
    setPosition(Constants::center());

    // Before play has started there is no mark yet, and closing the app now would save the life.
    Game::saveManager().saveProgress()->wasPlaying = true;
    Game::saveManager().pushData();
    animate();
}

void QuitScreen::animate() {
    const Callback backToBook = [] { returnToChapter(RunningLevel::ask().chapter); };
    add<LostLifeScene>(ENTRANCE, LostLifeScene::Offer{.label = phrase("continue"),
                                                      .width = 400,
                                                      .fontSize = 48,
                                                      .onPress = onContinue ? onContinue : backToBook});
}
