/*
 * Builds the loading screen in layers and drives its bar. Reaching the stage adds the background
 * and, above it, one sprite that holds the logo, the bar and the hint, so that hideElements can
 * fade them together. The bar is built before the hint, which takes its width from it. A ratio may
 * be set earlier than that, as it is kept until there is a fill to clip. When loading is over,
 * activeClickToContinue turns the caption into a blinking prompt and broadcasts the tap.
 */
#include "ui/popups/chapter_progress_bar.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/http_call.h"
#include "engine/lifetime/run_wide.h"
#include "engine/random.h"
#include "engine/text/text_field.h"
#include "engine/textures/decoded_texture.h"
#include "engine/xml/xml_mapper.h"
#include "events/chapter_state.h"
#include "models/hints_list.h"
#include "services/game.h"
#include "services/server_links.h"
#include "services/xml_manager.h"
#include "ui/popups/backdrop.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

struct Layout {
    double barY;
    // Of the hint's lower edge.
    double hintY;
    double scale;
};
constexpr double PHONE_SCALAR = 0.7;
constexpr PerDevice<Layout> LAYOUT{.phone = {910, 876, PHONE_SCALAR}, .tablet = {708, 668, 1}};

constexpr double BACKGROUND_SCALE = 4.1;
constexpr double LOGO_Y = 75;
constexpr double PICTURE_Y = 25;
constexpr Point FILL_AT{-1, -9};
constexpr Point FILL_SCALE{0.985, 1.2};
constexpr double LOADING_TEXT_Y = -8;
constexpr Point LOADING_TEXT_SCALE{1.1, 0.9};
constexpr double TEXT_SIZE = 20;

constexpr double TIME_TWEEN_IN = 1.2;
constexpr double PICTURE_FADE_TIME = 0.5;
constexpr double BLINK_TIME = 0.5;
constexpr double BLINK_ALPHA = 0.6;

// No update changes the list, so one reading serves every loading screen of the run.
const HintsList& hintsList() {
    static RunWide<std::optional<HintsList>> s_list;
    if (!*s_list)
        *s_list = readXml<HintsList>(Game::xmlManager().getXml("hints_list"));
    return **s_list;
}

} // namespace

ChapterProgressBar::ChapterProgressBar(std::string bookId, std::string chapterId, int level)
    : m_bookId(std::move(bookId)), m_chapterId(std::move(chapterId)), m_level(level) {}

void ChapterProgressBar::awake() {
    IProgressBar::awake();
    add<Image>(Game::assets().getTexture("loadingBackground"))->setScale(BACKGROUND_SCALE);
    m_elements = add<Sprite>();
    addLogo();
    addBar();
    if (const std::optional<HintItem> hint = chooseHint())
        addHint(*hint);
}

void ChapterProgressBar::setRatio(double ratio) {
    m_ratio = ratio;
    if (!m_fill)
        return;
    // The rectangle is taken afresh from the fill each time, because the next line multiplies its
    // width. A fill 500 wide shows its left 125 at a ratio of 0.25, and a later 0.5 shows 250, not
    // 62.5.
    m_fillHolder->clipRect = m_fill->bounds();
    m_fillHolder->clipRect->width *= ratio;
}

void ChapterProgressBar::hideElements(double time, Callback onComplete) {
    tween(defaultJuggler(), m_elements, time).fadeTo(0).onComplete(std::move(onComplete));
}

void ChapterProgressBar::activeClickToContinue() {
    m_loadingText->setText(phrase(Constants::device() == Constants::WEB ? "clickToContinue" : "tapToContinue"));
    tween(defaultJuggler(), m_loadingText, BLINK_TIME).fadeTo(BLINK_ALPHA).repeat(Tween::ENDLESS).reverse();

    // The invisible backdrop catches taps over the whole stage, but only under a touchable parent.
    touchable = true;
    auto* touchArea = add<Backdrop>(0);
    touchArea->touched.connect(this, [this, touchArea](const Touch& touch) {
        if (!touch.ended())
            return;
        // Disconnecting before the broadcast keeps a second tap from sending the event again.
        touchArea->touched.disconnect(this);
        appBroadcast(events::ChapterState::LOADING_COMPLETE);
    });
}

std::optional<HintItem> ChapterProgressBar::chooseHint() const {
    // Keeps what follows the last dot, so "a.b.c" gives "c". Without a dot rfind returns npos, and
    // adding 1 wraps round to 0, which keeps the whole id.
    const std::string bookTag = m_bookId.substr(m_bookId.rfind('.') + 1);
    // A chapter id of "chapter2" and level 3 give "chapter23", while an empty chapter id or level
    // 0 gives an empty tag.
    const std::string levelTag = m_chapterId.empty() || m_level == 0 ? "" : m_chapterId + std::to_string(m_level);
    const HintItem* hint = hintsList().getHint(randomReal(), bookTag, levelTag);
    return hint ? std::optional(*hint) : std::nullopt;
}

void ChapterProgressBar::addLogo() {
    m_images = m_elements->add<Sprite>();
    m_images->x = Constants::CenterX();
    m_logo = m_images->add<Image>(Game::assets().getTexture("game_logo"));
    // The pivot is centred across only, so y stays the top edge, as it does for the picture that
    // can replace the logo.
    m_logo->pivotX = m_logo->width() / 2;
    m_logo->y = LOGO_Y;
    fadeIn(m_images, TIME_TWEEN_IN);
}

void ChapterProgressBar::addBar() {
    auto* bar = m_elements->add<Sprite>();
    bar->setPosition(Constants::CenterX(), LAYOUT->barY);
    bar->setScale(LAYOUT->scale);
    auto* background = bar->add<Image>(Game::assets().getTexture("loadingBarBackground"));
    background->centerPivot();
    // Measured without the bar's own scale. The hint is laid out to this width and then given the
    // same scale, so on a phone a width of 600 shows as 420 for both.
    HINT_WIDTH = background->width();

    m_fillHolder = bar->add<Sprite>();
    m_fill = m_fillHolder->add<Image>(Game::assets().getTexture("loadingBarFill"));
    m_fill->centerPivot();
    m_fill->setPosition(FILL_AT);
    m_fill->scaleX = FILL_SCALE.x;
    m_fill->scaleY = FILL_SCALE.y;
    // Applies a ratio that was set before the fill existed, or else the starting 0, which hides
    // the fill.
    setRatio(m_ratio);

    const TextFieldStyle style{.size = TEXT_SIZE,
                               .nativeFilters = {DropShadowFilter{.distance = 3, .angle = 90, .blurX = 2, .blurY = 2}}};
    m_loadingText = bar->add<TextField>(background->width(), background->height(), upperPhrase("loading"), style)
                        ->centeredAt(0, LOADING_TEXT_Y);
    m_loadingText->scaleX = LOADING_TEXT_SCALE.x;
    m_loadingText->scaleY = LOADING_TEXT_SCALE.y;
}

void ChapterProgressBar::addHint(const HintItem& hint) {
    const TextFieldStyle style = Styles::pt20WhiteBlack.withSize(TEXT_SIZE).withSpacing(1);
    TextField* text = m_elements->add<TextField>(HINT_WIDTH, 0, phrase(hint.body), style);
    text->autoSized(AutoSize::VERTICAL)->at(Constants::CenterX(), LAYOUT->hintY);
    // With the pivot on its lower edge a longer hint grows upwards, away from the bar. The height
    // comes from the automatic sizing, so the pivot is set after it.
    text->setPivot(text->width() / 2, text->height());
    text->setScale(LAYOUT->scale);
    // A picture is fetched only if the hint names one, the device is not a phone and the game is
    // online. Otherwise the text fades in at once, below the logo.
    if (hint.image.empty() || Constants::isPhone() || !Game::isOnline())
        fadeIn(text, TIME_TWEEN_IN);
    else
        fetchPicture(hint.image, text);
}

// The picture takes the logo's place, and the hint's text waits for it.
void ChapterProgressBar::fetchPicture(const std::string& fileName, TextField* text) {
    m_logo->visible = text->visible = false;
    const HttpRequest request = HttpRequest::get(Constants::NEAT_URL() + "tutorial_images/" + fileName);
    make<HttpCall>(request, [this, text](const HttpResponse& response) {
        const Texture texture = response.ok() ? decodeTexture(response.body) : Texture{};
        if (!texture)
            return;
        auto* picture = m_images->add<Image>(texture);
        picture->pivotX = picture->width() / 2;
        picture->y = PICTURE_Y;
        // The text can be shown before its fade is set up, because fadeIn puts its alpha at 0
        // within this same callback.
        text->visible = true;
        fadeIn(picture, PICTURE_FADE_TIME, Ease::LINEAR);
        fadeIn(text, PICTURE_FADE_TIME, Ease::LINEAR);
    });
}

void ChapterProgressBar::fadeIn(DisplayObject* part, double seconds, Ease ease) {
    part->alpha = 0;
    tween(defaultJuggler(), part, seconds).fadeTo(1).ease(ease);
}
