#pragma once

#include "core/component.h"
#include "ui/widgets/base_button.h"

// What the popups share that congratulate the player and offer to post the news. Either of their buttons closes them.
class SharePopup : public SpriteComponent {
protected:
    SharePopup(double backdropAlpha, Callback post);

    void awake() override;

    // The usual panel, with its title, ornaments, plea and both buttons.
    void addBubble(double width, BaseButton::Look look, Point buttonSize, double pleaSpacing = 0);
    void addRibbon(const std::string& text, double size, double radius);
    // The player and a friend side by side. A score of 0 is not shown.
    void addRivals(int score, const std::string& friendId, const std::string& friendName, int friendScore);
    void addShareButton(std::string_view labelKey, Point center, Point size, BaseButton::Look look,
                        BaseButton::Icon icon);

    DisplayObject* m_backdrop;
    // Its origin is its middle.
    Sprite* m_panel;
    // The ornaments at the top and across the middle.
    DisplayObject* m_crest = nullptr;
    DisplayObject* m_divider = nullptr;
    DisplayObject* m_title = nullptr;

private:
    // The post, made with what the popup was built from (the book, chapter, level, friend and scores: `m_bookID`,
    // `m_chapterID`, `m_chapterLevel`, `m_playerLevel`, `m_facebookID`, `m_friendName`, `m_friendScore`), which are
    // drawn and not kept; the friend's picture (`m_profileImg`) draws itself once it comes (`onLoadProfileImg`).
    Callback m_post;
};

// The new score has moved the player past a friend on the level's leaderboard.
class HighScorePopUp : public SharePopup {
public:
    HighScorePopUp(int score, const std::string& friendId, int friendScore, const std::string& friendName,
                   const std::string& chapterId, int level);
};

// The player has won the level at which a friend stands.
class PassFriendPopUp : public SharePopup {
public:
    PassFriendPopUp(const std::string& friendId, const std::string& friendName, const std::string& book,
                    const std::string& chapterId, int level);
};

// The player has reached a round player level.
class LevelUpPopUp : public SharePopup {
public:
    explicit LevelUpPopUp(int playerLevel);
};

// The player has won a level at last.
class BeatLevelPopup : public SharePopup {
public:
    BeatLevelPopup(const std::string& chapterId, int level);
};
