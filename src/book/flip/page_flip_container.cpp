#include "book/flip/page_flip_container.h"

#include "engine/display/image.h"
#include "engine/runtime.h"
#include "events/page_flip_container.h"
#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SETTLE_TIME = 0.4;
// A turn by code takes hold of the leaf's edge this far down.
constexpr double GRIP_HEIGHT = 0.9;

int pagesTurnedFrom(PageSide side) {
    return side == PageSide::RIGHT ? 2 : -2;
}

PageSide opposite(PageSide side) {
    return side == PageSide::RIGHT ? PageSide::LEFT : PageSide::RIGHT;
}

// The further the book has to go, the faster its leaves fly.
double hurry(PageSide side, int leftPage, int target) {
    const int nextPage = side == PageSide::RIGHT ? leftPage + 3 : leftPage - 2;
    return std::max(std::abs(nextPage - target) / 2.0, 1.0);
}

} // namespace

PageFlipContainer::PageFlipContainer(Textures pages, Point bookSize, double margin)
    : m_textures(std::move(pages)), m_bookCount(static_cast<int>(m_textures.size())), m_bookSize(bookSize),
      m_heightPivot(margin), m_surface(bookSize.x, bookSize.y + margin), m_leftImage(make<Image>(m_textures.at(1))),
      m_rightImage(make<Image>(m_textures.at(2))) {
    m_leftImage->y = m_rightImage->y = margin;
    m_rightImage->x = bookSize.x / 2;
    auto* book = add<Image>(m_surface.texture());
    book->y = -margin;
    book->touchable = false;
    // Only the book itself takes touches, not the room above it.
    add<Quad>(bookSize.x, bookSize.y)->alpha = 0;
    touched.connect(this, [this](const Touch& touch) { onTouch(touch); });
}

void PageFlipContainer::awake() {
    SpriteComponent::awake();
    touchable = true;
    updateTextures();
    addAppListener(events::PageFlipContainer::UPDATE_TEXTURES, [this] { m_needUpdate = true; });
    // Once a frame at most, after the game's update, in which the pages may have been drawn anew as well.
    runtime().frame.connect(this, [this] {
        if (m_leaf || std::exchange(m_needUpdate, false))
            updateTextures();
    });
}

void PageFlipContainer::updateTextures() {
    m_surface.clear();
    m_surface.draw(*m_leftImage);
    m_surface.draw(*m_rightImage);
    if (m_leaf)
        m_surface.draw(*m_leaf);
}

bool PageFlipContainer::hasPage(int page) const {
    return page > 0 && page < m_bookCount - 1;
}

void PageFlipContainer::onTouch(const Touch& touch) {
    const Point point = globalToLocal(touch.position);
    if (touch.began()) {
        m_touchOn = true;
        const Point begin = normalised(point);
        m_begainPageLocationX = begin.x;
        m_begainPageLocationY = begin.y;
        m_isDraging = leafAt(point);
    } else if (touch.moved() && m_isDraging) {
        if (!m_leaf)
            liftLeaf(*m_isDraging, m_leftPageNum + pagesTurnedFrom(*m_isDraging));
        const Point to = normalised(point);
        if (m_leaf->softMode)
            m_leaf->setLocationSoft(m_begainPageLocationX, m_begainPageLocationY, to.x, to.y);
        else
            m_leaf->setLocation(to.x);
    } else if (touch.ended()) {
        // Cleared at every end, however far the finger went: left set, it would hide the live page of a resting book.
        m_touchOn = false;
        // A leaf let go where it was taken settles too: left in the air, it would keep the book from ever resting.
        if (std::exchange(m_isDraging, std::nullopt) && m_leaf)
            finishTouchByMotion(point);
    }
}

void PageFlipContainer::finishTouchByMotion(Point release) {
    layLeaf(sideOf(release), SETTLE_TIME, events::PageFlipContainer::END_TOUCH);
}

Point PageFlipContainer::normalised(Point point) const {
    const Point half = m_bookSize * 0.5;
    return {std::clamp((point.x - half.x) / half.x, -1.0, 1.0), std::clamp((point.y - half.y) / half.y, -1.0, 1.0)};
}

std::optional<PageSide> PageFlipContainer::leafAt(Point point) const {
    const Point begin = normalised(point);
    const PageSide side = sideOf(point);
    if (!ImagePage::validateBegainPoint(begin.x, begin.y) || !hasPage(m_leftPageNum + pagesTurnedFrom(side)))
        return std::nullopt;
    return side;
}

void PageFlipContainer::openPage(int page, double duration, bool direct) {
    if (page > m_leftPageNum)
        openNext(duration, page, direct);
    else
        openPrev(duration, page, direct);
}

void PageFlipContainer::openNext(double duration, int target, bool direct) {
    openTowards(1, duration, target, direct);
}

void PageFlipContainer::openPrev(double duration, int target, bool direct) {
    openTowards(-1, duration, target, direct);
}

void PageFlipContainer::openTowards(int way, double duration, int target, bool direct) {
    const int page = target < 0 ? m_leftPageNum + 2 * way : target;
    const int leftPage = page % 2 == 1 ? page : page - 1;
    // A refused opening leaves no target behind: the book would take it for where it lands and skip that page's check.
    if (!hasPage(page) || (leftPage - m_leftPageNum) * way <= 0 || !resting())
        return;
    m_target = leftPage;
    m_directOpen = direct;
    m_openingTexture = m_textures[way > 0 ? m_leftPageNum + 1 : m_leftPageNum];
    turnTowardsTarget(duration);
}

void PageFlipContainer::turnTowardsTarget(double duration) {
    const PageSide side = *m_target > m_leftPageNum ? PageSide::RIGHT : PageSide::LEFT;
    liftLeaf(side, m_directOpen ? *m_target : m_leftPageNum + pagesTurnedFrom(side));
    m_leaf->drag.y = m_bookSize.y * GRIP_HEIGHT;
    const auto& started = events::PageFlipContainer::OPEN_PAGE;
    if (m_leftPageBeyond == *m_target)
        layLeaf(opposite(side), duration, started, [this] { m_target.reset(); });
    else
        layLeaf(opposite(side), duration / hurry(side, m_leftPageNum, *m_target), started,
                [this, duration] { turnTowardsTarget(duration); });
}

void PageFlipContainer::resetSoftMode() {
    m_leaf->softMode = m_flipingPageNum > 0 && m_flipingPageNum < m_bookCount - 2;
}

void PageFlipContainer::liftLeaf(PageSide side, int leftPageBeyond) {
    m_leftPageBeyond = leftPageBeyond;
    // Only an opening by code lifts the opening's face; a finger lifts the page it is on.
    const bool directOpening = m_target && m_directOpen;
    // A leaf is named after the page on its right-hand face, as it lies on the right.
    if (side == PageSide::RIGHT) {
        m_flipingPageNum = leftPageBeyond - 1;
        showPages(m_leftPageNum, leftPageBeyond + 1);
        m_leaf = make<ImagePage>(m_bookSize, side, directOpening ? m_openingTexture : m_textures[m_leftPageNum + 1],
                                 m_textures[leftPageBeyond]);
    } else {
        m_flipingPageNum = leftPageBeyond + 1;
        showPages(leftPageBeyond, m_leftPageNum + 1);
        m_leaf = make<ImagePage>(m_bookSize, side, directOpening ? m_openingTexture : m_textures[m_leftPageNum],
                                 m_textures[leftPageBeyond + 1]);
    }
    resetSoftMode();
    m_leaf->y = m_heightPivot;
}

void PageFlipContainer::layLeaf(PageSide on, double duration, const Event<void()>& started, Callback onLanded) {
    touchable = false;
    const Point place = m_leaf->restingPlace(on);
    tween(defaultJuggler(), m_leaf, duration)
        .animate(m_leaf->drag.x, place.x)
        .animate(m_leaf->drag.y, place.y)
        .ease(Ease::OUT)
        .onComplete([this, on, onLanded = std::move(onLanded)] { tweenCompleteHandler(on, onLanded); });
    appBroadcast(started);
    Game::soundManager().playSfx(QVRSoundManager::SFX_PAGE_TURN);
}

void PageFlipContainer::tweenCompleteHandler(PageSide on, const Callback& onLanded) {
    m_lastLanding = on;
    if (on != m_leaf->side())
        m_leftPageNum = m_leftPageBeyond;
    m_leaf.destroy();
    m_flipingPageNum = -1;
    showPages(m_leftPageNum, m_leftPageNum + 1);
    m_needUpdate = true;
    touchable = true;
    if (onLanded)
        onLanded();
    leafLanded.emit();
}

double PageFlipContainer::flipingPageLocationX() const {
    if (!m_leaf)
        return m_lastLanding == PageSide::RIGHT ? 1 : -1;
    const double spine = m_bookSize.x / 2;
    return std::clamp((m_leaf->drag.x - spine) / spine, -1.0, 1.0);
}

double PageFlipContainer::flipingPageLocationY() const {
    if (!m_leaf)
        return m_lastLanding ? 1 : -1;
    const double middle = m_bookSize.y / 2;
    return std::clamp((m_leaf->drag.y - middle) / middle, -1.0, 1.0);
}

void PageFlipContainer::showPages(int left, int right) {
    m_leftImage->setTexture(m_textures[left]);
    m_rightImage->setTexture(m_textures[right]);
}
