#include "border/border_coins.h"

#include "events/border.h"
#include "events/chapter_state.h"
#include "events/objective_manager.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "ui/stage/scenery.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LYING_SCALE = 0.3;
constexpr double FLYING_SCALE = 0.65;
// Towards the purse, from the stage's top right corner, in pixels a second.
constexpr Point PURSE{-140, 10};
constexpr double COLLECT_SPEED = 800;

} // namespace

// One slot's coin: free, then on its way or lying, then flying to the purse.
class BorderCoin : public SpriteComponent {
public:
    // Half the throw onto the path: the coin swells for this long, and shrinks back for as long.
    static constexpr double TOTAL_FLY_TIME = 0.35;

    explicit BorderCoin(int borderIndex) : m_borderIndex(borderIndex) {}

    int borderIndex() const { return m_borderIndex; }
    void setBorderIndex(int slot) { m_borderIndex = slot; }
    // From the throw until the coin is back from the purse.
    bool active() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    // On its way to the purse.
    bool pickedUp() const { return m_pickedUp; }
    void setPickedUp(bool pickedUp) { m_pickedUp = pickedUp; }

    void play(Point from, Point to) {
        setScale(LYING_SCALE);
        setPosition(from);
        Juggler& clock = Level::juggler();
        clock.removeTweens(this);
        tween(clock, this, TOTAL_FLY_TIME).scaleTo(FLYING_SCALE).ease(Ease::OUT).onComplete([this] { settle(); });
        m_throw = tween(clock, this, 2 * TOTAL_FLY_TIME).moveTo(to).ease(Ease::OUT_BACK);
        scenery::pushOver(this);
    }

    void flyToPurse() {
        m_throw.destroy();
        const Point purse = PURSE + Point{Constants::GameWidth(), 0};
        // Timed by whole pixels along each axis.
        const Point way{std::trunc(std::abs(purse.x - x)), std::trunc(std::abs(purse.y - y))};
        tween(Level::juggler(), this, distance({}, way) / COLLECT_SPEED)
            .moveTo(purse)
            .ease(Ease::OUT)
            .onComplete([this] {
                m_pickedUp = m_active = false;
                visible = false;
            });
        scenery::pushOver(this);
    }

private:
    void awake() override {
        SpriteComponent::awake();
        touchable = false;
        addChild(scenery::image(*this, "coins_summary"));
    }

    void settle() {
        tween(Level::juggler(), this, TOTAL_FLY_TIME).scaleTo(LYING_SCALE).onComplete([this] {
            appBroadcast(events::ChapterState::PUSH_ELEMENT_CONTAINER, this);
        });
    }

    int m_borderIndex;
    bool m_active = false;
    bool m_pickedUp = false;
    Handle<Tween> m_throw;
};

BorderCoinManager::BorderCoinManager(int slots) {
    for (int slot = 0; slot < slots; ++slot)
        m_coins.push_back(keep(make<BorderCoin>(slot)));
    addAppListener(events::BorderCoinManager::CREATE_COIN, &BorderCoinManager::createCoin);
    addAppListener(events::BorderCoinManager::CHECK_COIN, &BorderCoinManager::checkCoin);
    addAppListener(events::BorderCoinManager::PICKUP_ALL_COINS, &BorderCoinManager::pickUpAllCoins);
}

void BorderCoinManager::createCoin(Point from, int count) {
    const int slots = static_cast<int>(m_coins.size());
    const int first = appBroadcast(events::BorderCharacter::GET_CURRENT).valueOr(-1) + 1;
    for (int ahead = 0; hasEmptySpace() && count > 0; ++ahead) {
        BorderCoin& coin = *m_coins[(first + ahead) % slots];
        if (coin.active())
            continue;
        // The border's own point for the slot: asked of the walker's path, a coin would fly to the stage's corner
        // when no walker answers, and to a garden point when the walker walks the garden.
        const Point to = appBroadcast(events::BorderManager::GET_XY_SPOT, coin.borderIndex()).valueOr({});
        coin.setActive(true);
        coin.visible = true;
        coin.play(from, to);
        --count;
    }
}

bool BorderCoinManager::hasEmptySpace() const {
    return std::ranges::any_of(m_coins, [](const BorderCoin* coin) { return !coin->active(); });
}

void BorderCoinManager::checkCoin(int slot) {
    if (slot < 0 || slot >= std::ssize(m_coins))
        return;
    BorderCoin& coin = *m_coins[slot];
    if (!coin.active() || coin.pickedUp())
        return;
    coin.setPickedUp(true);
    appBroadcast(events::ObjectiveManager::PICKUP_COINS);
    Game::saveManager().addCoins(1);
    coin.flyToPurse();
    appBroadcast(events::BorderManager::PICK_UP_EFFECT, slot);
}

void BorderCoinManager::pickUpAllCoins() {
    for (int slot = 0; slot < std::ssize(m_coins); ++slot)
        checkCoin(slot);
}
