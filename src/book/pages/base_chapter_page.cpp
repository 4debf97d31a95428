/*
 * Decides whether a chapter can be played and whether its package is there, two separate questions
 * with separate looks. decideState() and setActiveView() settle the first from the level records,
 * and checkContentExists() settles the second and downloads what is missing. The page does not
 * play its own reveal: it broadcasts an event, and the open book answers by fading it in. Once a
 * page is active and opaque, checkStart() lets the map look at its locked levels.
 */
#include "book/pages/base_chapter_page.h"

#include "book/map/chapter_path.h"
#include "book/pages/downloading_content.h"
#include "engine/text/text_field.h"
#include "events/blocked_panel.h"
#include "events/game.h"
#include "events/interface_events.h"
#include "models/books.h"
#include "models/config/qvr_config.h"
#include "services/content/loading_manager.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

constexpr double START_CHECK_DELAY = 0.2;
constexpr double MESSAGE_POP_TIME = 0.6;
constexpr double MESSAGE_LINE_OFFSET = 30;
constexpr double MESSAGE_LINE_ROOM = 20;
constexpr double MESSAGE_TEXT_SHARE = 0.8;

// Both lines are placed around the sprite's origin, so positioning the sprite centres the message.
// With a width of 300 the lower text gets a box of 240, high enough for two lines.
void writeBlockedMessage(Sprite& message, double width) {
    const TextFieldStyle& title = Styles::blockedChapterTitle;
    const TextFieldStyle& text = Styles::blockedChapterText;
    message.add<TextField>(width, title.size + MESSAGE_LINE_ROOM, phrase("chapterLocked"), title)
        ->centeredAt(0, -MESSAGE_LINE_OFFSET);
    message
        .add<TextField>(width * MESSAGE_TEXT_SHARE, 2 * (text.size + MESSAGE_LINE_ROOM),
                        phrase("completePerviousChapter"), text)
        ->centeredAt(0, MESSAGE_LINE_OFFSET);
}

} // namespace

// shipsWithTheGame() reads m_chapter, so that member must stay declared before m_hasContent. The
// chapter is kept by reference and must outlive the page.
BaseChapterPage::BaseChapterPage(const ChapterItem& chapter, int pageNumber, double alphaBlocked)
    : m_chapter(chapter), m_pageNumber(pageNumber), m_alphaBlocked(alphaBlocked), m_hasContent(shipsWithTheGame()) {
    // Comes before the map is made, so that a record exists for each level by then.
    addMissingLevelRecords();
    m_chapterPath = make<ChapterPath>(chapter);
    // A level must not start without its pictures and sounds.
    m_chapterPath->enableNodes(m_hasContent);
    dimWithMap(m_chapterPath);
    addAppListener(events::BlockedPanel::UNLOCK, [this](const std::string& chapterId) {
        if (chapterId == m_chapter.id)
            checkContentExists();
    });
}

bool BaseChapterPage::shipsWithTheGame() const {
    return m_chapter.id == books::FIRST_CHAPTER;
}

// Whether friends must still help to unlock the chapter.
bool BaseChapterPage::waitsForHelp() const {
    // An unknown chapter, a book without a save record and a list too short for this page all
    // count as not waiting. With the flags 0, 0, 1 only page 2 waits.
    const books::Chapter chapter = books::findChapter(m_chapter.id);
    const SaveBook* book = chapter ? Game::saveManager().getSaveBook(chapter.book->id) : nullptr;
    if (!book)
        return false;
    const std::vector<std::string> flags = book->chaptersLockedArray();
    return m_pageNumber < std::ssize(flags) && flags[m_pageNumber] == "1";
}

void BaseChapterPage::awake() {
    SpriteComponent::awake();
    touchable = true;
    // A book record short of a flag for each chapter takes the shelf's.
    const books::Chapter chapter = books::findChapter(m_chapter.id);
    // A missing flag reads as "no help needed" in waitsForHelp(), so a short list has to be
    // replaced before the page is shown.
    if (SaveBook* book = chapter ? Game::saveManager().getSaveBook(chapter.book->id) : nullptr;
        book && std::ssize(book->chaptersLockedArray()) < books::CHAPTERS_PER_BOOK)
        book->chaptersLocked = Game::config().products.getChaptersLocked(book->bookId);
}

void BaseChapterPage::addMissingLevelRecords() const {
    SaveProgress* progress = Game::saveManager().saveProgress();
    // Levels count from 1. Existing records are kept, and without any saved progress the loop does
    // not run.
    for (int level = 1; progress && level <= m_chapter.levels; ++level)
        if (const std::string id = books::levelId(m_chapter.id, level); !progress->getChapter(id))
            progress->saveChapters.emplace_back().id = id;
}

bool BaseChapterPage::anyLevelReachable() const {
    for (int level = 1; level <= m_chapter.levels; ++level) {
        const SaveChapter* record = Game::saveManager().getSaveChapter(books::levelId(m_chapter.id, level));
        // One level that is not locked is enough, and a level without a record counts as locked.
        if (record && record->state() != LevelRecordState::LOCKED)
            return true;
    }
    return false;
}

// The subclass calls this once its parts exist, since setState() fades just the parts handed over
// here. The message is not among them and keeps its full opacity.
void BaseChapterPage::decideState(std::vector<DisplayObject*> content, Point middle, double messageWidth) {
    m_content = std::move(content);
    setState(anyLevelReachable() ? STATE_OPEN : STATE_BLOCKED);
    if (m_state == STATE_OPEN)
        return;
    m_builtBlocked = true;
    m_blockedMessage = add<Sprite>();
    m_blockedMessage->setPosition(middle);
    m_blockedMessage->touchable = false;
    writeBlockedMessage(*m_blockedMessage, messageWidth);
}

void BaseChapterPage::setState(PageState state) {
    m_state = state;
    for (DisplayObject* part : m_content)
        part->alpha = state == STATE_OPEN ? 1 : m_alphaBlocked;
}

void BaseChapterPage::setActiveView(bool active) {
    if (std::exchange(m_activeView, active) == active)
        return;
    if (!active) {
        m_chapterPath->stopCompletedObjectiveParticles();
        return;
    }

    // A level may have been unlocked since the page was built, so a blocked page looks again each
    // time it becomes active. Destroying the message also skips its pop below.
    if (m_state == STATE_BLOCKED && anyLevelReachable()) {
        m_blockedMessage.destroy();
        setState(STATE_OPEN);
        onOpened();
    }
    if (m_blockedMessage) {
        m_blockedMessage->setScale(0);
        tween(defaultJuggler(), m_blockedMessage, MESSAGE_POP_TIME).scaleTo(1).ease(Ease::OUT_BOUNCE);
    }
    m_chapterPath->playCompletedObjectiveParticles();
    const books::Chapter chapter = books::findChapter(m_chapter.id);
    // Sent for each page that becomes active, with false where no help is needed.
    appBroadcast(events::BlockedPanel::ACTIVE, !m_builtBlocked && waitsForHelp(), m_chapter.id,
                 std::string(chapter ? chapter.book->id : ""), m_pageNumber);
    delayCall(&BaseChapterPage::checkStart, START_CHECK_DELAY);
}

// Gets past its checks once in the page's life. While the page is still fading in it tries again
// every 0.2 seconds, and it gives up when the player leaves. The next setActiveView(true) starts
// it again.
void BaseChapterPage::checkStart() {
    if (m_checkStart || !m_activeView)
        return;
    if (alpha < 1) {
        delayCall(&BaseChapterPage::checkStart, START_CHECK_DELAY);
        return;
    }
    m_checkStart = true;
    m_chapterPath->checkLockedStates();
}

bool BaseChapterPage::hasContent() {
    // Only a found package is remembered. A missing one is looked up again on each call, and the
    // map's nodes are enabled at the moment it turns up.
    if (!m_hasContent && Game::loadingManager().packageExists(m_chapter.id)) {
        m_hasContent = true;
        m_chapterPath->enableNodes(true);
    }
    return m_hasContent;
}

void BaseChapterPage::dimContent(double opacity) {
    for (DisplayObject* part : m_dimmed)
        part->alpha = opacity;
}

void BaseChapterPage::checkContentExists() {
    if (m_state == STATE_BLOCKED)
        return;
    // Must be read before hasContent(), which may set the flag.
    const bool knownBefore = m_hasContent;
    if (!hasContent()) {
        dimContent(m_alphaBlocked);
        download();
        return;
    }
    m_chapterPath->playCompletedObjectiveParticles();
    // A page whose reveal has only just begun fades from below the dimmed opacity; a package found just now only
    // lifts a page that was dimmed for it.
    const double opacity = m_chapterPath->alpha;
    // Take a blocked opacity of 0.5. A package known before asks for a reveal at 0 or 0.5 but not
    // at 1, and one found just now only at exactly 0.5, the value that dimContent() wrote.
    if (knownBefore ? opacity <= m_alphaBlocked : opacity == m_alphaBlocked)
        playUnlockAnimation();
}

void BaseChapterPage::playUnlockAnimation() {
    // A book may fade the page as a whole, as SliderBook does, and would then leave the single
    // parts dimmed. They are restored before the reveal is asked for.
    dimContent(1);
    appBroadcast(events::InterfaceEvents::DO_SHOW_PAGE_ANIMATION, m_pageNumber, m_alphaBlocked);
}

void BaseChapterPage::download() {
    if (Game::internetStatus() == Constants::INTERNET_OFF) {
        appBroadcast(events::Game::ERROR_POPUP, "Downloading error. Please check your internet connection.");
        // The reveal of a page without its package leaves the bookmarks hidden, so they are called
        // back for the player to go elsewhere.
        appBroadcast(events::InterfaceEvents::SHOW_BOOK_MARKS);
    } else if (!m_downloadOverlay) {
        m_downloadOverlay = keep(make<DownloadingContent>());
        appBroadcast(events::InterfaceEvents::PUSH_OVER, m_downloadOverlay.get());
        Game::loadingManager().downloadPackage(m_chapter.id, *this, [this] { onDownloaded(); });
    }
}

void BaseChapterPage::onDownloaded() {
    m_downloadOverlay.destroy();
    m_hasContent = true;
    m_chapterPath->enableNodes(true);
    playUnlockAnimation();
    // Must follow playUnlockAnimation(), whose reveal hides the bookmarks. Here they return
    // without waiting for the reveal to end.
    if (waitsForHelp())
        appBroadcast(events::InterfaceEvents::SHOW_BOOK_MARKS);
}
