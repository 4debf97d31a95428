/*
 * Shows the gifts and requests that friends have sent, lets the player pick among them and settles
 * the picked ones at the okay button. The Facebook manager holds the list as an optional: no value
 * means that it has yet to be fetched, so the panel fetches it, stores it and builds its cells
 * from a filtered copy. Okay marks lives as taken in the stored entries, answers requests through
 * a dialog, then reports the handled ids to the backend and empties the store. The button's figure
 * follows the count broadcast with UPDATE, so it needs no link to the panel.
 */
#include "social/panels/notifications_panel.h"

#include "engine/text/text_field.h"
#include "events/notification_button.h"
#include "services/online/facebook_manager.h"
#include "services/online/parse_manager.h"
#include "services/save/save_manager.h"
#include "social/common.h"
#include "social/panels/pick_cell.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/sliders/vertical_objects_slider.h"

#include <algorithm>

namespace {

using Entries = std::vector<ReceivedEntry>;

constexpr double HEIGHT = 620;
constexpr Point LETTER_AT{ListPanel::WIDTH / 2, 49};
constexpr double LINE_OFFSET = 16;
constexpr Point COUNT_AT{0, 15};
constexpr Point COUNT_SIZE{80, 30};

// Help to unlock a chapter is only news: there is nothing to take.
bool isHelpGift(const ReceivedEntry& entry) {
    return entry.type == GiftType::BLOCK && !entry.isRequest;
}

// Hands out a copy, in which a list not fetched yet looks like an empty one. Lasting changes have
// to go through editGiftsAndRequests().
Entries storedEntries() {
    return Game::facebookManager().giftsAndRequests().value_or(Entries{});
}

// A viewed request for help stays, since it still waits for an answer. Both the panel and the
// button call this before they count, so viewed help is in neither figure.
void dropViewedHelp() {
    Game::facebookManager().editGiftsAndRequests([](Entries& entries) {
        std::erase_if(entries, [](const ReceivedEntry& entry) { return isHelpGift(entry) && entry.viewed; });
    });
}

// The entry remembers it, since it stays on offer until the backend has been told.
void takeLifeOnce(const std::string& objectId) {
    Game::facebookManager().editGiftsAndRequests([&](Entries& entries) {
        // The id and the type are tested first, because std::exchange() sets `pick` even as it
        // reads it. The first call for a gift finds false, sets true and adds a life; a second
        // call finds true and adds none.
        for (ReceivedEntry& entry : entries)
            if (entry.objectId == objectId && entry.type == GiftType::LIFE && !std::exchange(entry.pick, true))
                Game::saveManager().setLife(Game::saveManager().life() + 1);
    });
}

// Help gifts, picked or not, leave the stored list.
void clearBlockViews() {
    Game::facebookManager().editGiftsAndRequests([](Entries& entries) { std::erase_if(entries, isHelpGift); });
}

// What is left has to be counted before the store is emptied. With 5 entries stored and 2 handled
// the button is told 3. If the store has lost its list in the meantime, 0 - 2 would give -2, which
// is raised to 0.
void updateParseGifts(const std::vector<std::string>& objectIds, const std::optional<std::string>& requestId) {
    Game::parseManager().giftsUpdate(objectIds, requestId);
    const auto left = std::ssize(storedEntries()) - std::ssize(objectIds);
    appBroadcast(events::NotificationButton::UPDATE, std::max(0, static_cast<int>(left)));
    // No value, unlike an empty list, makes the next panel's awake() fetch the list again.
    Game::facebookManager().setGiftsAndRequests(std::nullopt);
}

} // namespace

// One entry as a row of the list. It keeps its own copy of the entry, so it stays readable after
// the stored list has been edited or emptied, but it doesn't see those edits either.
class NotificationCell : public FriendRow {
public:
    explicit NotificationCell(const ReceivedEntry& shown)
        : FriendRow(shown.isRequest ? Game::assetsMenu().getTexture("requestBackground")
                                    : Game::assets().getTexture("giftBackground"),
                    shown.sender),
          entry(shown) {
        // True for help that is asked for as well as help that was given, unlike isHelpGift().
        const bool isHelp = entry.type == GiftType::BLOCK;
        const char* request = isHelp ? "notificationRequestedYouTo" : "notificationRequestedYouFor";
        const char* gift = isHelp ? "notificationHelpedYouTo" : "notificationSentYou";
        // The phrase is joined on inside the function, so only the name is shortened when the line
        // is too long.
        addNameLine(
            social::firstNameOf(entry.sender),
            [told = phrase(entry.isRequest ? request : gift)](const std::string& name) { return name + told; },
            Styles::notificationCellTitle, -LINE_OFFSET);
        if (isHelp) {
            addLine(phrase("notificationItemUnlock"), Styles::notificationCellItem, LINE_OFFSET);
            addItem(Game::assetsMenu().getTexture("unlockNotification"), 1);
        } else {
            addLine(upperPhrase("notificationItemXLife", 1), Styles::notificationCellItem, LINE_OFFSET);
            addHeart();
        }
        if (Constants::device() == Constants::WEB)
            addHint(upperPhrase(entry.isRequest ? "clickToSend" : "clickToAccept"));
        else
            addHint(upperPhrase(entry.isRequest ? "tapToSend" : "tapToAccept"));
    }

    // The sender's id (`facebookID`), the type and the rest are the entry's.
    const ReceivedEntry entry;
};

// Makes only the fixed parts. The count stays blank and the list without cells until
// onGetGiftsRequest() has the entries.
NotificationsPanel::NotificationsPanel() : ListPanel(upperPhrase("titleNotifications"), 40, HEIGHT) {
    social::addMenuPicture(window(), "giftLetter", LETTER_AT);
    const TextFieldStyle style{.size = 35, .color = 0xFFFF00};
    m_count = window().add<TextField>(34, 34, "", style)->centeredAt(LETTER_AT.x, LETTER_AT.y + 3);
    addSelectAll("acceptAll", [this](bool ticked) { onSelectAll(ticked); });
}

void NotificationsPanel::onSelectAll(bool ticked) {
    for (NotificationCell* cell : m_cells)
        ticked ? cell->pick() : cell->unpick();
}

void NotificationsPanel::awake() {
    ListPanel::awake();
    if (Game::facebookManager().giftsAndRequests()) {
        onGetGiftsRequest();
        return;
    }
    Game::parseManager().getGiftsRequests(*this, [this](Entries entries) {
        // The store may have been filled while this request ran. The list already there is kept,
        // since its entries may carry `pick` marks that the fetched ones lack.
        if (!Game::facebookManager().giftsAndRequests())
            Game::facebookManager().setGiftsAndRequests(std::move(entries));
        onGetGiftsRequest();
    });
}

void NotificationsPanel::onGetGiftsRequest() {
    dropViewedHelp();
    // The filtering below works on a copy: an entry left out for want of a name stays stored and
    // can show when the panel is next opened.
    Entries entries = storedEntries();
    // Until the friends list names its sender, an entry would read " sent you".
    std::erase_if(entries, [](const ReceivedEntry& entry) { return social::firstNameOf(entry.sender).empty(); });
    // Gifts come before requests, and each group keeps its own order: request A, gift B, request
    // C, gift D become B, D, A, C.
    std::stable_partition(entries.begin(), entries.end(), [](const ReceivedEntry& entry) { return !entry.isRequest; });
    for (const ReceivedEntry& entry : entries)
        m_cells.push_back(make<NotificationCell>(entry));
    list().newValues({m_cells.begin(), m_cells.end()});
    m_count->setText(std::to_string(entries.size()));
    appBroadcast(events::NotificationButton::UPDATE, static_cast<int>(entries.size()));
}

// Takes the picked gifts at once and gathers the senders of the picked requests for a single
// dialog. Unpicked entries are not reported.
void NotificationsPanel::onButtonTouched() {
    std::vector<std::string> handled;
    SocialIds askers;
    for (const NotificationCell* cell : m_cells) {
        if (!cell->isPicked() || isHelpGift(cell->entry))
            continue;
        handled.push_back(cell->entry.objectId);
        if (cell->entry.isRequest)
            askers.push_back(cell->entry.sender);
        else
            takeLifeOnce(cell->entry.objectId);
    }
    // Has to run before updateParseGifts(), which would otherwise count the help gifts among what
    // is left.
    clearBlockViews();

    // With no request to answer there is no dialog to wait for: the gifts are reported and the
    // panel closes. If nothing was picked, it just closes.
    if (askers.empty()) {
        if (!handled.empty())
            updateParseGifts(handled, "");
        destroy();
        return;
    }
    // The answer counts even if the panel has been closed by then.
    const auto onSendGiftToFriends = [handled, panel = Handle<Object>(this)](const RequestReply& reply) {
        // A cancelled dialog still reports, only without a request id, because the lives of the
        // picked gifts were added before it opened.
        updateParseGifts(handled, reply.cancelled() ? std::nullopt : std::optional(reply.request));
        panel.destroy();
    };
    Game::facebookManager().openRequestsDialog(Game::currentPlayer().name + " helped you!", askers,
                                               onSendGiftToFriends);
}

NotificationButton::NotificationButton(const Texture& texture, Callback callback)
    : TextureButton(texture, std::move(callback)) {
    TextField* text = add<TextField>(COUNT_SIZE.x, COUNT_SIZE.y, "", Styles::smallBlue.withSize(14).withColor(WHITE))
                          ->centeredAt(COUNT_AT.x, COUNT_AT.y);
    text->touchable = false;
    addAppListener(events::NotificationButton::UPDATE, [text](int count) { text->setText(std::to_string(count)); });

    dropViewedHelp();
    // At the start an empty list leaves the label blank, whereas a later broadcast writes its
    // number as it is, 0 included.
    if (const Entries entries = storedEntries(); !entries.empty())
        text->setText(std::to_string(entries.size()));
}
