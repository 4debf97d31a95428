#include "book/popup/powerup_select.h"

#include "book/popup/powerup_select_cell.h"
#include "core/pellar_utils.h"
#include "engine/text/text_field.h"
#include "events/game.h"
#include "events/powerup_select.h"
#include "models/books.h"
#include "models/level/level_definitions.h"
#include "models/powerups.h"
#include "services/language_manager.h"
#include "services/level.h"
#include "services/online/flurry_manager.h"
#include "services/save/save_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/texture_button.h"
#include "ui/widgets/title_banner.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FOOT_OFFSET = 366;
constexpr double BANNER_BOTTOM = -150;
// The level's title arches a little flatter than other banners', and hangs from the ribbon's top.
constexpr double TITLE_RADIUS = 1450;
constexpr double TITLE_GAP = 8;
// Between the arch's end and the close button's middle: the level's last figure.
constexpr double NUMBER_ROOM = 48;
constexpr double SMALLEST_TITLE = 28;
constexpr double PROMPT_Y = -120;
constexpr double PLAY_Y = 190;
// On a phone's 640 stage, 300 to the right would put 13 px of the button off the screen, out of reach: it stands in.
constexpr PerDevice<Point> CLOSE_AT{.phone = {286, -200}, .tablet = {300, -200}};

constexpr int MAX_CELLS = 3;
constexpr double CELL_PITCH = 203;
constexpr double CELL_SIZE = 150;
constexpr Point ROW_AT{0, -90};
constexpr double CELL_Y = 119;

constexpr double PLAY_DELAY = 0.9;
constexpr double PLAY_GROW_TIME = 0.5;

// One that is not set does nothing.
Callback called(Callback callback) {
    return [callback = std::move(callback)] {
        if (callback)
            callback();
    };
}

SavePowerups& stock() {
    return Game::saveManager().saveProgress()->powerups;
}

} // namespace

PowerupSelect::PowerupSelect(std::string chapterId, int level) : m_chapterId(std::move(chapterId)), m_level(level) {}

void PowerupSelect::awake() {
    SpriteComponent::awake();
    touchable = true;

    addBackground();
    add<TextField>(500, 50, upperPhrase("tapToActivatePowerups"), Styles::pt20WhiteBlack.withSize(30))
        ->centeredAt(0, PROMPT_Y);
    LevelDefinitions* level = Game::saveManager().getLevelDefinitions(books::levelId(m_chapterId, m_level));
    if (level)
        addCells(level->chapterLevel);
    // The objective's lines lie over the foot of the banner.
    addBanner();
    if (level) {
        addMainObjective(level->chapterLevel);
        powerupRemember(level->chapterLevel);
    }
    addPlayButton();
    add<TextureButton>(Game::assets().getTexture("ui_common_close_button"), called(onClose))->setPosition(*CLOSE_AT);

    addAppListener(events::PowerupSelect::SELECT_SPECIFIC_POWERUP, [this](const std::string& powerupId) {
        if (PowerupSelectCell* cell = cellOf(powerupId))
            cell->triggerSelect();
    });
    // Where the socket will come to rest, since it may be asked for while everything is still growing.
    addAppListener(events::PowerupSelect::GET_POWERUP_AREA,
                   [this, home = position()](const std::string& powerupId) -> std::optional<Rect> {
                       const PowerupSelectCell* cell = cellOf(powerupId);
                       if (!cell)
                           return std::nullopt;
                       const Point middle = home + cell->position();
                       return Rect{middle.x - CELL_SIZE / 2, middle.y - CELL_SIZE / 2, CELL_SIZE, CELL_SIZE};
                   });

    if (cellOf(Powerups::POWERUP_BOMB) && stock().getPowerupQuantity(Powerups::POWERUP_BOMB) > 0)
        startTutorial(TutorialManager::PURCHASE_POWERUP);
}

// Once in a run, for a player who has power-ups, uses none, and has begun to lose.
void PowerupSelect::powerupRemember(const ChapterLevel& rules) {
    VidirovavoCloseSession& run = Game::analyticCloseSession();
    int owned = 0;
    for (const std::string& powerupId : rules.powerupsArray)
        owned += stock().getPowerupQuantity(powerupId);
    if (owned > 1 && run.levelsFail > 0 && run.levelsPlayed > 2 && run.powerupsUseds == 0 &&
        !std::exchange(run.rememberPowerup, true))
        startTutorial(TutorialManager::REMEMBER_POWERUP);
}

void PowerupSelect::startTutorial(std::string_view id) {
    TutorialManager& tutorials = TutorialManager::instance();
    // A lesson already under way, of the level or the map beneath, is left to finish: taken over, it would stop where
    // it stood. One of the panel's own gives way.
    if (tutorials.isCompleted(id) || (tutorials.currentState() && !m_tutorialContainer))
        return;
    m_tutorialContainer.destroy();
    m_tutorialContainer = keep(make<Sprite>());
    tutorials.setNewContainer(m_tutorialContainer);
    if (!tutorials.setState(id)) {
        m_tutorialContainer.destroy();
        return;
    }
    appBroadcast(events::Game::PUSH_CHILD, m_tutorialContainer.get());
    tutorials.begin(true);
}

void PowerupSelect::addBackground() {
    const std::string book = m_chapterId.substr(0, m_chapterId.size() - 1);
    auto* block = add<Sprite>();
    // It goes with its book: in the book screen's store there, and in the level's under a retry or restart.
    const std::string name = book + "Background";
    const AssetManager& store = Level::assets().hasTexture(name) ? Level::assets() : Game::assetsBook();
    block->add<Image>(store.getTexture(name));
    block->add<Image>(Game::assets().getTexture("powerupBottomBackground"))->y = FOOT_OFFSET;
    block->centerPivot();
}

void PowerupSelect::addCells(const ChapterLevel& rules) {
    const int count = std::min(static_cast<int>(rules.powerupsArray.size()), MAX_CELLS);
    for (int i = 0; i < count; ++i) {
        const std::string& id = rules.powerupsArray[i];
        auto* cell = add<PowerupSelectCell>(id, onPurchaseRequested, id == rules.recommendedPowerup);
        cell->setPosition(ROW_AT + Point(CELL_PITCH * (i - (count - 1) / 2.0), CELL_Y));
        cell->setScale(0);
        tween(defaultJuggler(), cell, 1).scaleTo(1).ease(Ease::OUT_BACK).delay(0.3 + 0.15 * i);
        m_cells.push_back(cell);
    }
}

void PowerupSelect::addBanner() {
    const std::string chapter = upperPhrase(m_chapterId);
    // A degree more for every four letters. From 24 letters on, the arch would end under the close button and bury
    // the level's number there, so it stops short of it.
    const double longest = PellarUtils::toDegrees(std::asin((CLOSE_AT->x - NUMBER_ROOM) / TITLE_RADIUS));
    const double halfAngle = std::min<double>(5 + static_cast<int>(utf8::length(chapter)) / 4, longest);
    const std::string title = chapter + " - " + std::to_string(m_level);
    // Our capitals are broader than the bend allows for: the longest English title needs over 578 px at 40 where
    // even the uncut arch has 557. So a long title takes a smaller size to keep its letters apart on the arch, down
    // to one that still reads.
    TextFieldStyle style = CurvedText::fitted(title, Styles::bannerPowerupSelection, TITLE_RADIUS, halfAngle);
    style.size = std::max(style.size, SMALLEST_TITLE);
    auto* banner = add<TitleBanner>(TitleBanner::RED, title, style, halfAngle, Point{1.1, 1}, TITLE_RADIUS);
    banner->hangTitle(TITLE_GAP);
    banner->y = BANNER_BOTTOM - banner->localBounds().bottom();
}

void PowerupSelect::addMainObjective(ChapterLevel& rules) {
    if (const ObjectiveItem* objective = rules.getMainObjective())
        add<TextField>(
            460, 35,
            LanguageManager::instance().getPhraseWithArgsArray(objective->descriptionText, objective->descriptionArgs),
            Styles::smallBlue)
            ->centeredAt(0, -200);
    const std::string limit =
        rules.isMoveBased() ? upperPhrase("inMoves", rules.moves) : upperPhrase("inSeconds", rules.time);
    add<TextField>(300, 50, limit, TextFieldStyle{.size = 14})->centeredAt(0, -175)->touchable = false;
    add<TextField>(100, 50, phrase("tapToSeeMore"), TextFieldStyle{.fontName = FONT_CINNAMON, .size = 12})
        ->centeredAt(150, -174)
        ->touchable = false;

    auto* button = add<BaseButton>("", called(onViewObjectives), 400, 60);
    button->y = -185;
    button->alpha = 0;
}

void PowerupSelect::addPlayButton() {
    auto* button =
        add<BaseButton>(phrase("play"), called(onPlay), 288, 75, BaseButton::COLOR_GOLD, BaseButton::NO_ICON, 52);
    button->y = PLAY_Y;
    button->setScale(0);
    button->setEnabled(false);
    tween(defaultJuggler(), button, PLAY_GROW_TIME)
        .scaleTo(1)
        .ease(Ease::OUT_BACK)
        .delay(PLAY_DELAY)
        .onComplete([button] { button->setEnabled(true); });
}

PowerupSelectCell* PowerupSelect::cellOf(const std::string& powerupId) const {
    const auto found = std::ranges::find(m_cells, powerupId, &PowerupSelectCell::powerupId);
    return found == m_cells.end() ? nullptr : *found;
}

std::vector<std::string> PowerupSelect::selectedPowerupIds() const {
    std::vector<std::string> ids;
    for (const PowerupSelectCell* cell : m_cells)
        if (cell->selected() && stock().getPowerupQuantity(cell->powerupId()) > 0)
            ids.push_back(cell->powerupId());
    return ids;
}
