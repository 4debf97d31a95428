#pragma once

#include "core/component.h"

#include <vector>

class ChapterPath;
struct ChapterItem;

// What a chapter's page does on every device: it knows whether the chapter can be reached and whether its package is
// there, and has the map reveal the next level when it is first seen.
class BaseChapterPage : public SpriteComponent {
public:
    enum PageState { STATE_BLOCKED = 0, STATE_OPEN = 2 };

    static constexpr Point PAGE_SIZE{418, 538};

    PageState state() const { return m_state; }
    // The chapter's place in its book, from 0.
    int pageNumber() const { return m_pageNumber; }
    // Whether its package comes with the game, and so never needs a look.
    bool shipsWithTheGame() const;
    ChapterPath& chapterPath() const { return *m_chapterPath; }

    // Whether the chapter's package is on the device.
    bool hasContent();
    // Fetches a missing package, and asks for the reveal of a page that was dimmed while it waited.
    void checkContentExists();
    // Whether this is the page that the player is looking at.
    void setActiveView(bool active);

    // Makes all that needs the package so faint.
    void dimContent(double opacity);
    // How faint a page is while it cannot be played or waits for its package.
    double alphaBlocked() const { return m_alphaBlocked; }

protected:
    // `alphaBlocked` is the opacity of a page that cannot be played.
    BaseChapterPage(const ChapterItem& chapter, int pageNumber, double alphaBlocked);

    void awake() override;

    // What dims along with the map.
    void dimWithMap(DisplayObject* part) { m_dimmed.push_back(part); }
    // Ends the construction. A blocked page fades `content` and shows its message, whose box is centred on `middle`.
    void decideState(std::vector<DisplayObject*> content, Point middle, double messageWidth);
    // For the subclass to put pictures behind. Null on an open page.
    Sprite* blockedMessage() const { return m_blockedMessage; }
    // A page built blocked has become open on being shown.
    virtual void onOpened() {}

private:
    void addMissingLevelRecords() const;
    bool anyLevelReachable() const;
    bool waitsForHelp() const;
    void setState(PageState state);
    void download();
    void onDownloaded();
    // Brings the page up from its dimmed look and has the book play its reveal.
    void playUnlockAnimation();
    void checkStart();

    // Not offered to others (`chapterDefinitions`, `chapterId`): the book makes each page from its chapter and keeps
    // it.
    const ChapterItem& m_chapter;
    int m_pageNumber;
    double m_alphaBlocked;
    PageState m_state = STATE_BLOCKED;
    // It was built with its locked message, and tells the unlock panel nothing to show ever after.
    bool m_builtBlocked = false;
    ChapterPath* m_chapterPath = nullptr;
    std::vector<DisplayObject*> m_content;
    std::vector<DisplayObject*> m_dimmed;
    Handle<Sprite> m_blockedMessage;
    Handle<Sprite> m_downloadOverlay;
    bool m_hasContent;
    bool m_activeView = false;
    bool m_checkStart = false;
};
