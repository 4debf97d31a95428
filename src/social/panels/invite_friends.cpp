/*
 * Fills a list panel with friends to tick, two to a row, and sends the ticked ones an invitation
 * or a plea by the panel's mode. The entries are made once, a little after the panel opens; each
 * search then builds new rows around those whose names match. Typing reaches the search through a
 * delayed app event. As the list culls its rows, entries borrow looks from one shared pool and
 * return them. Confirming gathers the ticked entries, trims them to what a dialog takes, and
 * closes the panel.
 */
#include "social/panels/invite_friends.h"

#include "core/pellar_utils.h"
#include "engine/random.h"
#include "engine/text/text_input.h"
#include "events/game.h"
#include "events/invite_friends.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "services/online/gift_manager.h"
#include "social/panels/invite_block.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/sliders/vertical_objects_slider.h"

#include <algorithm>

namespace {

constexpr double HEIGHT = 620;
// Longer than the panel's slide of 0.3 and fade of 0.5, so that making the entries does not
// interrupt them.
constexpr double SETUP_DELAY = 0.6;
constexpr double SEARCH_DELAY = 0.5;
constexpr double SEE_ALL_DELAY = 0.5;

constexpr Rect SEARCH_LABEL{135, 26, 120, 26};
constexpr Rect SEARCH_FIELD{265, 26, 240, 26};
constexpr int LONGEST_SEARCH = 64;
constexpr double SEE_ALL_DROP = 20;
constexpr const char* SEE_ALL_NAME = " ";

// Nobody is asked twice for help within the gift manager's memory, and nobody for a life soon after being given one.
bool isSpared(InviteFriends::Mode mode, const std::string& id) {
    switch (mode) {
    case InviteFriends::ASK_LIFE:
        return !Game::giftManager().canSendGiftTo(id, GiftType::LIFE);
    case InviteFriends::REQUEST_HELP:
        return !Game::giftManager().canSendRequestTo(id, GiftType::BLOCK);
    case InviteFriends::INVITE_FRIENDS:
        // An invitation spares nobody, so every entry can be picked in this mode.
        break;
    }
    return false;
}

} // namespace

void InviteFriends::open(Mode mode) {
    appBroadcast(events::Game::PUSH_CHILD, Game::giftManager().make<InviteFriends>(mode));
}

SocialIds InviteFriends::chooseAsked(VuzuFacebookManager::Friends picked) {
    // Cutting without the shuffle would keep those nearest the top of the list every time. A
    // selection that fits skips all this and stays in list order.
    if (picked.size() > VuzuFacebookManager::MOST_ASKED) {
        PellarUtils::randomize(picked);
        picked.resize(VuzuFacebookManager::MOST_ASKED);
        VuzuFacebookManager::sortByName(picked);
    }
    SocialIds ids;
    for (const FriendInfo& person : picked)
        ids.push_back(person.id);
    return ids;
}

InviteFriends::InviteFriends(Mode mode)
    : ListPanel(upperPhrase(mode == INVITE_FRIENDS ? "friendsInvite" : "askFriends"), 36, HEIGHT), m_mode(mode) {
    addSelectAll("selectAll", [this](bool ticked) { onSelectAll(ticked); });
    // Culling changes which rows are visible, and the looks have to follow.
    list().culled.connect(this, [this] { updateLooks(); });
}

void InviteFriends::awake() {
    ListPanel::awake();
    addAppListener(events::InviteFriends::SEARCH, &InviteFriends::search);
    addAppListener(events::InviteFriends::CLOSE, [this] { destroy(); });
    delayCall(&InviteFriends::setupFriends, SETUP_DELAY);
}

void InviteFriends::setupFriends() {
    const VuzuFacebookManager& network = Game::facebookManager();
    // Must come before the entries are made: the mode decides which friends are listed, who is
    // spared, and later which request is sent.
    if (network.friendsWithGame().empty())
        m_mode = INVITE_FRIENDS;
    auto* looks = make<InviteSharedAssets>();
    for (const FriendInfo& person : asks() ? network.friendsWithGame() : network.friendsWithoutGame()) {
        // Kept, since the rows that show it come and go with the search.
        m_entries.push_back(keep(make<InviteBlock>(person, isSpared(m_mode, person.id), *looks)));
    }
    addSearch();
    // Every name begins with an empty text, so this first search lists everybody, and the see-all
    // row too when asking.
    search("");
}

// Reaches only what the search has left in the list. Entries it has hidden keep their ticks as
// they were.
void InviteFriends::onSelectAll(bool ticked) {
    for (InviteBlock* entry : m_found)
        ticked ? entry->pick() : entry->unpick();
}

// The search field (`InviteSearch`) is a text input of the window, with its label.
void InviteFriends::addSearch() {
    window()
        .add<TextField>(SEARCH_LABEL.width, SEARCH_LABEL.height, upperPhrase("search"), Styles::search)
        ->aligned(HAlign::LEFT)
        ->at(SEARCH_LABEL.x, SEARCH_LABEL.y);
    auto* field = window().add<TextInput>(SEARCH_FIELD.width, SEARCH_FIELD.height,
                                          TextFieldStyle{.fontName = FONT_GROBOLD, .size = 18}, LONGEST_SEARCH);
    field->setPosition(SEARCH_FIELD.x, SEARCH_FIELD.y);
    // The text goes along with the delayed call, so an announcement carries what the field held at
    // that change.
    field->changed.connect(
        this, [this](const std::string& text) { delayCall(&InviteFriends::announceSearch, SEARCH_DELAY, text); });
}

void InviteFriends::announceSearch(const std::string& text) {
    appBroadcast(events::InviteFriends::SEARCH, text);
}

void InviteFriends::cleanSharedAssets() {
    for (InviteBlock* entry : m_entries)
        entry->setInView(false);
}

void InviteFriends::search(std::string text) {
    // Names are put in upper case as well before they are compared, so case makes no difference.
    text = utf8::upper(text);
    list().cleanUp();
    for (DisplayObject* row : std::exchange(m_rows, {}))
        row->destroy();
    m_found.clear();
    // Goes over all the entries, not just the found ones: updateLooks visits only those found, so
    // an entry that drops out of the search would otherwise hold its look and leave fewer for the
    // rest.
    cleanSharedAssets();

    // Rows of two entries (`InviteDoubleBlock`).
    Sprite* row = nullptr;
    for (InviteBlock* entry : m_entries) {
        if (!utf8::upper(entry->person().name).starts_with(text))
            continue;
        // An even count so far starts a new row. The first entry's centre is at x 145 and the
        // second's at 290 + 145 = 435; the row's pivot at 290 is the line between them. An odd
        // last entry stands alone on the left.
        const bool isLeft = m_found.size() % 2 == 0;
        if (isLeft) {
            m_rows.push_back(row = make<Sprite>());
            row->setPivot(InviteBlock::BLOCK_WIDTH, InviteBlock::BLOCK_PIVOTY);
        }
        row->addChild(entry)->setPosition((isLeft ? 0 : InviteBlock::BLOCK_WIDTH) + InviteBlock::BLOCK_PIVOTX,
                                          row->pivotY);
        m_found.push_back(entry);
    }
    // The see-all entry goes by a single blank, so a search for one finds it too. It keeps a row of its own: in the
    // left place of a pair its 400 px button would hang over the list's edge.
    if (asks() && std::string_view(SEE_ALL_NAME).starts_with(text))
        m_rows.push_back(makeSeeAllRow());
    list().newValues(m_rows);
}

DisplayObject* InviteFriends::makeSeeAllRow() {
    const auto seeAll = [] {
        appBroadcast(events::InviteFriends::CLOSE);
        // The event before this destroys the panel, so the delayed call is tied to the gift
        // manager instead and captures nothing of the panel. The picker it opens has the default
        // mode and lists the friends without the game.
        defaultJuggler().delayCall(&Game::giftManager(), SEE_ALL_DELAY, [] { open(); });
    };
    auto* row = make<Sprite>();
    auto* button = row->add<BaseButton>(phrase("seeAllFriends"), seeAll, 400, 45);
    button->setPosition(button->width() / 2, button->height() / 2 + SEE_ALL_DROP);
    return row;
}

// There are 70 looks for the whole list. Were the newcomers served first, they could find none
// free while entries out of view still held some. An entry counts as shown only if it is in a row
// and that row is visible.
void InviteFriends::updateLooks() {
    // Those that leave give their looks back before those that come take theirs.
    const auto isShown = [](const InviteBlock* entry) { return entry->parent() && entry->parent()->visible; };
    for (InviteBlock* entry : m_found)
        if (!isShown(entry))
            entry->setInView(false);
    for (InviteBlock* entry : m_found)
        if (isShown(entry))
            entry->setInView(true);
}

void InviteFriends::onButtonTouched() {
    VuzuFacebookManager::Friends picked;
    // Takes ticks from all the entries, so a friend ticked before a search still counts when the
    // search has hidden the entry.
    for (const InviteBlock* entry : m_entries)
        if (entry->isPicked())
            picked.push_back(entry->person());
    const SocialIds ids = chooseAsked(std::move(picked));
    switch (m_mode) {
    case REQUEST_HELP:
        Game::facebookManager().sendAskHelpToUnlock(ids);
        break;
    case ASK_LIFE:
        Game::facebookManager().sendAskHelpLife(ids);
        break;
    case INVITE_FRIENDS:
        Game::facebookManager().sendInviteToFriends(ids);
        break;
    }
    destroy();
}
