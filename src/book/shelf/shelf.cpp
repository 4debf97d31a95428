/*
 * Builds a row of covers from the configured products, with a coming-soon cover at its end, and
 * shows the title of the focused one. Focus events from the slider drive the title. Around an open
 * book, takeBook() hides the row and fades the title, bookShut() brings the title back, and
 * putBookBack() shows the row again. In between, m_bookOpen tells onFocusChanged() whether a
 * phone's title has to be left alone.
 */
#include "book/shelf/shelf.h"

#include "book/shelf/book_button.h"
#include "engine/text/text_field.h"
#include "events/objects_sliders.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/sliders/horizontal_objects_slider.h"

namespace {

constexpr HorizontalObjectsSlider::Settings ROW{.space = 60, .zoom = 0.6, .zoomDistance = 300, .slideIn = false};
constexpr double FADE_IN_TIME = 0.5;
constexpr double OTHERS_FADE_TIME = 0.6;

constexpr PerDevice<double> TITLE_Y{.phone = 236, .tablet = 150};
constexpr double TITLE_MARGIN = 30;
constexpr double TITLE_HEIGHT = 70;
constexpr double TITLE_START_SCALE = 0.3;
constexpr double TITLE_TIME = 1;

// The configuration is shared by all players, so it never learns what one of them has unlocked.
bool isLocked(const ProductItem& product) {
    // A product without a save record counts as not unlocked. One that the configuration does not
    // lock is open, whatever the save says.
    const SaveBook* record = Game::saveManager().getSaveBook(product.id);
    return product.locked && !(record && record->unlocked);
}

} // namespace

double Shelf::boardY() {
    return Constants::CenterY() + ShelfCover::SIZE.y / 2;
}

Shelf::Shelf(Sprite& titleLayer)
    : m_bookTitle(
          titleLayer.add<TextField>(Constants::GameWidth() - 2 * TITLE_MARGIN, TITLE_HEIGHT, "", Styles::bookTitle)
              ->centeredAt(Constants::CenterX(), *TITLE_Y)) {
    m_bookTitle->touchable = false;

    for (const ProductItem& product : Game::config().products.elements)
        m_booksButtons.push_back(make<BookButton>(product, isLocked(product)));
    // The books come first and in the same order, so an index into m_booksButtons is also a slider
    // position, as focus() relies on. The coming-soon cover is only in this list, so books()
    // leaves it out.
    m_covers.assign(m_booksButtons.begin(), m_booksButtons.end());
    m_covers.push_back(make<ComingBook>());

    // The slider lines the covers' feet up on its middle, so it is moved down while its view stays on the stage.
    const double drop = boardY() - Constants::CenterY();
    // The slider moves down by 170, half a cover's height, and its view starts at -170, so the
    // view's top edge stays at 0 on the stage.
    const Rect view(0, -drop, Constants::GameWidth(), Constants::GameHeight());
    m_horizontalSlider = add<HorizontalObjectsSlider>(m_covers, view, ROW);
    m_horizontalSlider->y = drop;
    addAppListener(events::HorizontalObjectsSlider::FOCUS_CHANGED, &Shelf::onFocusChanged);
    addAppListener(events::HorizontalObjectsSlider::BUTTON_CLICKED,
                   [] { Game::soundManager().playSfx(QVRSoundManager::SFX_NEXT_SLIDER); });
}

void Shelf::focus(int index) {
    m_horizontalSlider->setPosition(index);
}

// An id that no book has leaves the row where it is.
void Shelf::focus(std::string_view bookId) {
    for (int i = 0; i < std::ssize(m_booksButtons); ++i)
        if (m_booksButtons[i]->productId() == bookId)
            focus(i);
}

void Shelf::fadeIn() {
    m_horizontalSlider->alpha = 0;
    tween(defaultJuggler(), m_horizontalSlider, FADE_IN_TIME).fadeTo(1);
}

void Shelf::takeBook() {
    m_bookOpen = true;
    m_horizontalSlider->visible = false;
    hideTitle();
}

void Shelf::bookShut() {
    m_bookOpen = false;
    // Emptied first, because takeBook() has only faded the title and its text is still there. With
    // the same book in focus, setTitle() would find the text unchanged and return, leaving the
    // title invisible.
    m_bookTitle->setText("");
    showFocusedTitle();
}

void Shelf::putBookBack(bool fadeOthersIn) {
    m_horizontalSlider->visible = true;
    // The sine of 0 is 0, so each book returns to the middle of its bob plus its own random
    // offset.
    for (DisplayObject* cover : m_covers)
        static_cast<ShelfCover*>(cover)->setUpateCount(0);
    for (DisplayObject* cover : m_covers) {
        // The focused cover keeps its alpha and is there at once, while the others fade in around
        // it.
        if (fadeOthersIn && cover != m_horizontalSlider->getFocusedObject()) {
            cover->alpha = 0;
            tween(defaultJuggler(), cover, OTHERS_FADE_TIME).fadeTo(1);
        }
    }
}

// A phone's chapter slider reports with the same event, and gets the same sound; there an open book keeps the title
// as it is, since the pages are swiped all the time.
void Shelf::onFocusChanged() {
    Game::soundManager().playSfx(QVRSoundManager::SFX_NEXT_BOOK);
    if (!m_bookOpen || !Constants::isPhone())
        showFocusedTitle();
}

void Shelf::showFocusedTitle() {
    // The cast holds because the slider is given nothing but m_covers, and each entry there is a
    // ShelfCover.
    setTitle(static_cast<ShelfCover*>(m_horizontalSlider->getFocusedObject())->productId());
}

void Shelf::setTitle(std::string_view phraseKey) {
    const std::string title = upperPhrase(phraseKey);
    if (title == m_bookTitle->text())
        return;
    m_bookTitle->setText(title);
    restartTitleTween(TITLE_START_SCALE).scaleTo(1);
}

void Shelf::hideTitle() {
    restartTitleTween(1).fadeTo(0);
}

// A tween that is removed half-way leaves its value behind, say an alpha of 0.4 from a fade or a
// scale of 0.5 from a pop. Both are therefore reset here, and the caller adds the one goal that it
// wants.
Tween& Shelf::restartTitleTween(double startScale) {
    defaultJuggler().removeTweens(m_bookTitle.get());
    m_bookTitle->alpha = 1;
    m_bookTitle->setScale(startScale);
    return tween(defaultJuggler(), m_bookTitle.get(), TITLE_TIME).ease(Ease::OUT_BACK);
}
