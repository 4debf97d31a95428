/*
 * Picks the storyboard's form for the device and runs what both forms share. play starts the music
 * and then the form's own scene script, and completed is emitted when that script ends. Finished
 * touches become m_tapped, which a scene awaits through untilTap.
 */
#include "hud/storyboard/storyboard.h"

#include "events/chapter_state.h"
#include "hud/storyboard/storyboard_forms.h"
#include "models/books.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"

namespace {

constexpr double FADE_TIME = 0.3;

constexpr std::pair<std::string_view, QVRSoundManager::Id> TUNES[] = {
    {books::BOOK_WONDERLAND, QVRSoundManager::MUSIC_WONDERLAND_STORYPANEL},
    {books::BOOK_OZ, QVRSoundManager::MUSIC_OZ_STORYPANEL},
    {books::BOOK_DRACULA, QVRSoundManager::MUSIC_DRACULA_STORYPANEL},
    {books::BOOK_PAN, QVRSoundManager::MUSIC_PAN_STORYPANEL},
    {books::BOOK_JUNGLE_BOOK, QVRSoundManager::MUSIC_JUNGLEBOOK_STORYPANEL},
};

} // namespace

IStoryboard* IStoryboard::addTo(Sprite& screen, const std::string& id) {
    if (Constants::isPhone())
        return screen.add<StoryboardPhoneComponent>(id);
    return screen.add<StoryboardComponent>(id);
}

void IStoryboard::awake() {
    SpriteComponent::awake();
    touchable = true;
    // Puts the origin at the middle of the stage, so the scenes place their children relative to
    // the centre.
    setPosition(Constants::center());
    touched.connect(this, [this](const Touch& touch) {
        if (touch.ended())
            m_tapped.emit();
    });
}

void IStoryboard::play() {
    // A book that is not in the table starts no music here.
    for (const auto& [book, tune] : TUNES)
        if (appBroadcast(events::ChapterState::GET_BOOK).valueOr("") == book)
            Game::soundManager().playMusic(tune, Level::assets());
    scene().run(*this, [this] { completed.emit(); });
}

Script IStoryboard::untilTap() {
    co_await m_tapped;
}

Tween& IStoryboard::fadeAway() {
    return tween(Level::juggler(), this, FADE_TIME).fadeTo(0);
}
