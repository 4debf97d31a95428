#include "social/leader_board.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "services/save/save_manager.h"
#include "social/common.h"
#include "social/life_heart.h"
#include "social/profile_picture.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int MOST_CELLS = 7;
constexpr int LEADERS = 4;

// Cells, pictures and text boxes are placed by their top left corners.
struct Layout {
    double guestCellX;
    double messageWidth;
};
// A phone's stage is 640 wide: from its middle, a cell at -350 would be cut by its left edge, so it stands in, and a
// message 500 wide would then run under the cell's banner.
constexpr PerDevice<Layout> LAYOUT{.phone = {-302, 360}, .tablet = {-350, 500}};

constexpr double CELL_WIDTH = 94;
constexpr Point TITLE_SIZE{400, 0};
constexpr double TITLE_Y = 40;
constexpr double ROW_Y = 80;
constexpr double GUEST_CELL_Y = 75;
constexpr double ROW_MARGIN = 8;
constexpr Point ELLIPSIS_AT{50, 130};
constexpr Rect GUEST_MESSAGE{0, 60, 0, 50};
// The guest's message shrinks on one line. Our text would wrap in a box that tall, and a second line would climb
// onto the title, so its box is one line high, on the same middle.
constexpr double ONE_LINE = 30;
constexpr Rect LONE_MESSAGE{-300, 60, 600, 60};
constexpr Point CONNECT_AT{0, 150};
constexpr Point CONNECT_SIZE{270, 88};

// A picture between a name and a score, with its place below the picture. The card is drawn narrower than its
// texture, so that cells a pitch apart stand clear of each other although the picture keeps to the right.
class LeaderBoardCell : public Sprite {
public:
    static constexpr int IMAGE_SIZE = 100;
    static constexpr Point IMAGE_AT{34, 26};
    static constexpr Point IMAGE_MIDDLE = IMAGE_AT + Point{IMAGE_SIZE / 2.0, IMAGE_SIZE / 2.0};
    static constexpr Point HIGHLIGHT_AT{-3, -5};
    static constexpr double HIGHLIGHT_SCALE = 1.1;
    static constexpr double BACKGROUND_SCALE = 0.9;
    static constexpr double BANNER_X = 18;
    static constexpr double BANNER_SCALE = 0.9;
    static constexpr double NAME_X = 5;
    static constexpr double NAME_HEIGHT = 32;
    static constexpr double PLACE_Y = 103;
    static constexpr double SUFFIX_Y = 108;
    static constexpr double SUFFIX_TUCK = 10;
    static constexpr Rect SCORE{0, 128, 100, 24};
    static constexpr Point HEART_AT{129, 40};
    static constexpr double SCALE = 0.72;

    // Without an id it is the guest's. It is drawn once and keeps only its width: its id, whether it is the player's
    // or fetched (`m_facebookID`, `m_isPlayer`, `m_isOnline`), its heart and tick (`m_heartEnabled`, `m_imageChecked`:
    // the `LifeHeart`), picture (`m_profileImg`, which draws itself once it comes: `onLoadProfileImg`) and background
    // (`m_backGround`) are not read after that.
    LeaderBoardCell(const std::string& id, const std::string& name, int score) {
        const bool isPlayer = id.empty() || id == Game::facebookManager().id();
        if (isPlayer) {
            auto* highlight = add<Image>(Game::assetsMenu().getTexture("leaderboard_cellBackground"));
            highlight->setPosition(HIGHLIGHT_AT);
            highlight->setScale(HIGHLIGHT_SCALE);
        }
        auto* background = add<Image>(Game::assetsMenu().getTexture("leaderboard_background"));
        background->setScale(BACKGROUND_SCALE);
        m_width = background->width();
        if (id.empty())
            social::addMenuPicture(*this, "default_portrait", IMAGE_MIDDLE);
        else
            add<ProfilePicture>(id, IMAGE_SIZE)->setPosition(IMAGE_MIDDLE);
        auto* banner = add<Image>(Game::assetsMenu().getTexture("fb_blue_banner"));
        banner->x = BANNER_X;
        banner->setScale(BANNER_SCALE);

        const TextBox nameBox{.size = {m_width, NAME_HEIGHT}};
        add<TextField>(nameBox.size.x, nameBox.size.y,
                       cutNameToFit(social::shortName(name), Styles::portraitName, nameBox, Styles::SMALLEST_NAME),
                       Styles::portraitName)
            ->at(NAME_X, 0);
        add<TextField>(SCORE.width, SCORE.height, std::to_string(score), Styles::portraitName)
            ->at((m_width - SCORE.width) / 2, SCORE.y);
        if (!isPlayer)
            add<LifeHeart>(id, name)->setPosition(HEART_AT);
        setScale(SCALE);
    }

    void showPlace(int place) {
        auto* number = add<TextField>(std::to_string(place), Styles::portraitLevel.withSize(24));
        number->at((m_width - number->width()) / 2, PLACE_Y);
        auto* suffix = add<TextField>(LeaderBoard::rankSuffix(place), Styles::portraitLevel.withSize(15));
        suffix->at(m_width / 2 + number->width() - SUFFIX_TUCK, SUFFIX_Y);
    }

private:
    double m_width;
};

std::string nameOf(const std::string& id) {
    if (id == Game::facebookManager().id())
        return Game::currentPlayer().name;
    const FriendInfo* info = Game::facebookManager().getFriendInfo(id);
    return info ? info->name : "";
}

bool isOffline() {
    return Game::internetStatus() == Constants::INTERNET_OFF;
}

} // namespace

LeaderBoard::LeaderBoard(std::string levelId) : m_levelId(std::move(levelId)) {
    const TextFieldStyle style = Styles::portraitLevel.withSize(Styles::portraitLevel.size + 3).withSpacing(3);
    add<TextField>(TITLE_SIZE.x, style.size + 15, upperPhrase("leaderboard"), style)->at(-TITLE_SIZE.x / 2, TITLE_Y);
}

int LeaderBoard::getPlayerPosition(const Leaderboard& reply) {
    return reply.getPlayerPosition(Game::currentPlayer().id);
}

const Leaderboard::Entry* LeaderBoard::getFriendBehindMe(const std::string& levelId) {
    const Leaderboard* cached = Game::facebookManager().leaderboardBuffer(levelId);
    if (!cached)
        return nullptr;
    const size_t behind = static_cast<size_t>(getPlayerPosition(*cached)) + 1;
    return behind < cached->board.size() ? &cached->board[behind] : nullptr;
}

std::vector<int> LeaderBoard::ranksToShow(int entries, int playerRank) {
    std::vector<int> ranks(std::min(entries, MOST_CELLS));
    std::iota(ranks.begin(), ranks.end(), 0);
    if (playerRank >= MOST_CELLS && playerRank < entries) {
        const int last = std::min(playerRank + 1, entries - 1);
        ranks.resize(LEADERS);
        ranks.insert(ranks.end(), {GAP, last - 2, last - 1, last});
    }
    return ranks;
}

const char* LeaderBoard::rankSuffix(int place) {
    constexpr const char* SUFFIXES[] = {"TH", "ST", "ND", "RD"};
    // As English writes them: 11TH to 13TH, not 11ST to 13RD.
    const bool isTeen = place / 10 % 10 == 1;
    return SUFFIXES[isTeen || place % 10 > 3 ? 0 : place % 10];
}

void LeaderBoard::awake() {
    SpriteComponent::awake();
    touchable = true;
    if (!Game::facebookManager().isSessionOpen())
        showGuest();
    else if (isOffline())
        addMessage("checkInternetConnection", LONE_MESSAGE);
    else
        Game::facebookManager().getLeaderboard(*this, m_levelId,
                                               [this](const Leaderboard& reply) { onLeaderBoardComplete(reply); });
}

void LeaderBoard::onLeaderBoardComplete(const Leaderboard& result) {
    const std::vector<int> ranks = ranksToShow(static_cast<int>(result.board.size()), getPlayerPosition(result));
    const double rowWidth = CELL_WIDTH * static_cast<double>(ranks.size());
    // Beneath the title, as each cell is beneath all that is shown already.
    auto* row = make<Sprite>();
    addChildAt(row, 0);
    row->y = ROW_Y;
    // A full row is wider than a phone: its outer cells would be cut by the stage's edges.
    if (const double room = Constants::GameWidth() - 2 * ROW_MARGIN; rowWidth > room)
        row->setScale(room / rowWidth);

    // Seven or fewer are centred; a row with a gap has the gap at 0.
    double left = std::ssize(ranks) > MOST_CELLS ? -LEADERS * CELL_WIDTH : -rowWidth / 2;
    for (const int rank : ranks) {
        if (rank == GAP) {
            row->add<Image>(Game::assetsMenu().getTexture("leaderboard_elipsis"))
                ->setPosition(ELLIPSIS_AT - Point{0, ROW_Y});
        } else {
            const Leaderboard::Entry& entry = result.board[rank];
            auto* cell = make<LeaderBoardCell>(entry.id, nameOf(entry.id), entry.score);
            cell->showPlace(rank + 1);
            cell->x = left;
            // Beneath all that is shown already, so that a heart reaches over its right neighbour.
            row->addChildAt(cell, 0);
        }
        left += CELL_WIDTH;
    }
}

void LeaderBoard::showGuest() {
    const SaveChapter* record = Game::saveManager().getSaveChapter(m_levelId);
    add<LeaderBoardCell>("", phrase("you"), record ? record->bestScore : 0)
        ->setPosition(LAYOUT->guestCellX, GUEST_CELL_Y);
    Rect message = GUEST_MESSAGE;
    message.width = LAYOUT->messageWidth;
    message.x = -message.width / 2;
    message.y += (message.height - ONE_LINE) / 2;
    message.height = ONE_LINE;
    addMessage(isOffline() ? "checkInternetConnection" : "signInToSeeYourFriends", message);
    if (!isOffline())
        social::addConnectButton(*this, CONNECT_AT, CONNECT_SIZE, "leaderboard");
}

void LeaderBoard::addMessage(std::string_view key, const Rect& box) {
    const TextFieldStyle style{.size = 20, .nativeFilters = {DropShadowFilter{.distance = 2}}};
    add<TextField>(box.width, box.height, upperPhrase(key), style)->at(box.x, box.y);
}
