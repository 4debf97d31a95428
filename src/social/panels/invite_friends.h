#pragma once

#include "social/panels/list_panel.h"

class InviteBlock;

// The friend picker: the player ticks friends, to invite them to the game or to ask them for a life.
class InviteFriends : public ListPanel {
public:
    enum Mode { INVITE_FRIENDS, ASK_LIFE };

    // Above every screen. If no friend plays, asking turns into inviting.
    static void open(Mode mode = INVITE_FRIENDS);

    explicit InviteFriends(Mode mode);

protected:
    void awake() override;
    void confirm() override;

private:
    void setupFriends();
    void addSearch();
    void announceSearch(const std::string& text);
    // Shows those whose name begins with the text.
    void search(std::string text);
    DisplayObject* makeSeeAllRow();
    void updateLooks();

    Mode m_mode;
    std::vector<InviteBlock*> m_entries;
    // Those that the search has left in the list.
    std::vector<InviteBlock*> m_found;
    std::vector<DisplayObject*> m_rows;
};
