#include "hud/bottom/bottom_hud_bar.h"

#include "core/animation/tween_stack.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "events/chapter_state.h"
#include "events/internet_monitor_icon.h"
#include "hud/bottom/bonus_shoot.h"
#include "hud/bottom/objective_bar.h"
#include "hud/highlight.h"
#include "services/constants.h"
#include "services/level.h"
#include "ui/widgets/texture_button.h"

#include <algorithm>

namespace {

// From the top left corner of the piece that each lies on; the objective from its piece's centre.
constexpr Point TABLET_METER{107, 76};
constexpr Point TABLET_PAUSE{55, 54};
constexpr Point TABLET_OBJECTIVE{2, 19};

// From the bottom left corner of the stage.
constexpr Point PHONE_METER{50, -43};
constexpr Point PHONE_PAUSE{608, -33};
constexpr Point PHONE_OBJECTIVE{336, -25};
constexpr double PHONE_METER_SCALE = 0.8;
// The ring is drawn wide enough to go round a power-up button at .4; at full size on a phone it would reach the figure
// standing on the path's first slot just above the meter, so there it is drawn smaller, on the dial's rim.
constexpr PerDevice<double> HIGHLIGHT_SCALE{.phone = 0.51, .tablet = 1};

constexpr PerDevice<Point> OBJECTIVE_SCALE{.phone = {0.59, 0.64}, .tablet = {0.75, 0.75}};
constexpr Point HIGHLIGHT_OFFSET{0, -3};

constexpr double RETRACTED_PANEL_Y = -33;
constexpr double SIDEWAYS_TIME = 0.25;
constexpr double RISE_TIME = 0.15;
constexpr double DROP_TIME = 0.5;

} // namespace

void BottomHudBar::awake() {
    SpriteComponent::awake();
    touchable = true;
    if (Constants::isPhone())
        buildForPhone();
    else
        buildForTablet();
}

void BottomHudBar::buildForTablet() {
    Sprite* leftPiece = addPiece("hudBackground_left", 0);
    m_panel = addPiece("hudBackground_middle", leftPiece->width());
    m_extendedPanel = m_panel->bounds();
    m_rightPiece = addPiece("hudBackground_right", m_extendedPanel.right());
    setChildIndex(m_panel, 0);
    m_panelQueue = make<TweenStack>(Level::juggler());

    m_mainObjectivePlace = m_panel->localBounds().center() + TABLET_OBJECTIVE;
    addMeter(*leftPiece, TABLET_METER, 1);
    addPauseButton(*m_rightPiece, TABLET_PAUSE);
}

void BottomHudBar::buildForPhone() {
    addPiece("hudBackground_bottom", 0);
    addMeter(*this, PHONE_METER, PHONE_METER_SCALE);
    addPauseButton(*this, PHONE_PAUSE);
    m_panel = this;
    m_mainObjectivePlace = PHONE_OBJECTIVE;
}

// The offline icon's corner is the pause button's here: the icon may stand between the objective and that button.
void BottomHudBar::offerRoomBesidePause(const DisplayObject& objective) {
    const double objectiveRight = objective.bounds().right();
    const double pauseLeft = m_pauseButton->bounds().x;
    appBroadcast(events::InternetMonitorIcon::ROOM_IN_LEVEL, x + (objectiveRight + pauseLeft) / 2);
}

Sprite* BottomHudBar::addPiece(std::string_view texture, double left) {
    auto* piece = add<Sprite>();
    piece->add<Image>(Level::assets().getTexture(texture))->touchable = false;
    piece->setPosition(left, -piece->height());
    m_barHeight = std::max(m_barHeight, piece->height());
    // The pieces lie side by side, so the width holds however far the panel is extended.
    m_barWidth += piece->width();
    return piece;
}

void BottomHudBar::addMeter(Sprite& piece, Point position, double scale) {
    m_meter = piece.add<ObjectiveBar>();
    m_meter->setPosition(position);
    m_meter->setScale(scale);
    piece.add<Highlight>("EventHighlight", position + HIGHLIGHT_OFFSET, *HIGHLIGHT_SCALE)
        ->answer(events::IBottomHudBar::HIGHLIGHT_METER, events::IBottomHudBar::UNHIGHLIGHT_METER);
}

// No "toopTip_pause": a tooltip is for a pointer, which none of the game's devices has.
void BottomHudBar::addPauseButton(Sprite& piece, Point position) {
    const Texture face = Level::assets().getTexture("hudPauseButton");
    m_pauseButton = piece.add<TextureButton>(face, [] { appBroadcast(events::ChapterState::PAUSE); });
    m_pauseButton->setPosition(position);
}

Point BottomHudBar::mainObjectiveScale() {
    return *OBJECTIVE_SCALE;
}

void BottomHudBar::setMainObjectiveBar(DisplayObject& bar) {
    m_panel->addChild(&bar);
    bar.setPosition(m_mainObjectivePlace);
    bar.scaleX = OBJECTIVE_SCALE->x;
    bar.scaleY = OBJECTIVE_SCALE->y;
    if (Constants::isPhone())
        offerRoomBesidePause(bar);
}

void BottomHudBar::shootObjectiveMeter(Point from) {
    // Both ends are taken as if the bar stood at the bottom of the stage, where it rests; the trail rides with the bar.
    const Point toBar{0, -Constants::GameHeight()};
    if (m_meter->totalItems() < 1)
        addChild(BonusShoot::make(*this, from + toBar, m_meter->localToGlobal({}) + toBar));
}

void BottomHudBar::showMainObjectivePanel() {
    if (!m_panelQueue || std::exchange(m_extended, true))
        return;
    m_panelQueue->purge();
    m_panelQueue->append(m_panel, SIDEWAYS_TIME)
        .xTo(m_extendedPanel.x)
        .animate(m_rightPiece->x, m_extendedPanel.right())
        .ease(Ease::OUT);
    m_panelQueue->append(m_panel, RISE_TIME).yTo(m_extendedPanel.y).ease(Ease::OUT);
    m_panelQueue->animate();
}

void BottomHudBar::hideMainObjectivePanel() {
    if (!m_panelQueue || !std::exchange(m_extended, false))
        return;
    m_panelQueue->purge();
    m_panelQueue->append(m_panel, DROP_TIME).yTo(RETRACTED_PANEL_Y).ease(Ease::OUT);
    m_panelQueue->append(m_panel, SIDEWAYS_TIME)
        .xTo(m_extendedPanel.x - m_extendedPanel.width)
        .animate(m_rightPiece->x, m_extendedPanel.x)
        .ease(Ease::OUT);
    m_panelQueue->animate();
}
