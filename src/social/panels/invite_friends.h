#pragma once

#include "services/online/facebook_manager.h"
#include "social/panels/list_panel.h"

class InviteBlock;

// The friend picker: the player ticks friends, to invite them to the game, or to ask them for a life or for help with
// a blocked chapter path.
class InviteFriends : public ListPanel {
public:
    using Mode = PickerMode;
    static constexpr Mode INVITE_FRIENDS = PickerMode::INVITE_FRIENDS;
    static constexpr Mode REQUEST_HELP = PickerMode::REQUEST_HELP;
    static constexpr Mode ASK_LIFE = PickerMode::ASK_LIFE;

    // Above every screen. If no friend plays, asking turns into inviting.
    static void open(Mode mode = INVITE_FRIENDS);
    // The ids that a confirmation sends, of those picked in list order: all of them, or if there are more than a
    // dialog takes, as many as it takes, chosen at random and put in the order of their names.
    static SocialIds chooseAsked(VuzuFacebookManager::Friends picked);

    explicit InviteFriends(Mode mode);

protected:
    void awake() override;
    void onButtonTouched() override;

private:
    void setupFriends();
    void onSelectAll(bool ticked);
    void addSearch();
    // Every entry gives its shared look back.
    void cleanSharedAssets();
    void announceSearch(const std::string& text);
    // Shows those whose name begins with the text.
    void search(std::string text);
    DisplayObject* makeSeeAllRow();
    void updateLooks();
    bool asks() const { return m_mode != INVITE_FRIENDS; }

    Mode m_mode;
    std::vector<InviteBlock*> m_entries;
    // Those that the search has left in the list.
    std::vector<InviteBlock*> m_found;
    std::vector<DisplayObject*> m_rows;
};
