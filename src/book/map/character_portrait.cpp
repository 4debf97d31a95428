#include "book/map/character_portrait.h"

#include "book/book_art.h"
#include "engine/display/image.h"
#include "events/game.h"
#include "models/save/save_players.h"
#include "services/game.h"
#include "social/profile_picture.h"

#include <algorithm>
#include <cmath>

namespace {

// Both pictures are centred on their place, so half of it (`IMAGE_PIVOT`) is never needed.
constexpr int IMAGE_SIZE = 44;
constexpr Point IMAGE_AT{0, -6};
constexpr double FLOAT_STEP = 0.06;
constexpr double DROP_TIME = 0.2;
constexpr double RISE_TIME = 1;

} // namespace

CharacterPortrait::CharacterPortrait(const std::string& socialId) : m_pin(add<Sprite>()), m_floatInc(FLOAT_STEP) {
    pivotY = book_art::addCentered(*m_pin, "default_portrait_frame")->height() / 2;
    m_picture = book_art::addCentered(*m_pin, "default_portrait", IMAGE_AT);
    m_picture->setWidth(IMAGE_SIZE);
    m_picture->setHeight(IMAGE_SIZE);
    const SavePlayer* player = Game::services().currentPlayer;
    if (player && player->type == SavePlayer::TYPE_FACEBOOK) {
        auto* own = m_pin->add<ProfilePicture>(socialId, IMAGE_SIZE);
        own->setPosition(IMAGE_AT);
        own->arrived.connect(this, [this] { m_picture.destroy(); });
    }
    addAppListener(events::Game::UPDATE, &CharacterPortrait::bob);
}

void CharacterPortrait::bob() {
    if (m_busy)
        return;
    m_floatStep = std::clamp(m_floatStep + m_floatInc, -1.0, 1.0);
    if (std::abs(m_floatStep) == 1)
        m_floatInc = -m_floatInc;
    m_pin->y = m_restOffset + m_floatRange * m_floatStep;
}

void CharacterPortrait::downAnimation() {
    m_busy = true;
    m_pin->y = m_restOffset;
    tween(defaultJuggler(), m_pin, DROP_TIME).yTo(0);
}

// The float waits for the rise, and then starts from the rest height, so that the portrait does not jump.
void CharacterPortrait::upAnimation() {
    m_busy = true;
    tween(defaultJuggler(), m_pin, RISE_TIME).yTo(m_restOffset).ease(Ease::OUT_BACK).onComplete([this] {
        m_busy = false;
        m_floatStep = 0;
    });
}
