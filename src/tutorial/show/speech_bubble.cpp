/*
 * Draws the bubble with its text and its prompt for a tap, and opens, closes and moves it. A text
 * is shown by showBubbleText(), which resets the prompt, scale and opacity that the last use left
 * behind; showPrompt() may follow. App events can also tie the bubble's height to a walking
 * character until stopFollowing() or retire().
 */
#include "tutorial/show/speech_bubble.h"

#include "border/border_character.h"
#include "engine/assets/asset_manager.h"
#include "engine/text/text_field.h"
#include "events/border.h"
#include "events/game.h"
#include "events/tutorial_manager.h"
#include "services/game.h"
#include "ui/text/continue_prompt.h"
#include "ui/widgets/scale9_image.h"

#include <cmath>

namespace {

constexpr Rect STRETCHED_PART{90, 60, 39, 77};
// 600 - 90 = 510 wide and 275 - 100 = 175 high.
constexpr Point TEXT_SIZE{SpeechBubble::BUBBLE_TEXT_WIDTH, SpeechBubble::BUBBLE_TEXT_HEIGHT};
constexpr double FONT_SIZE = SpeechBubble::BUBBLE_TEXT_FONT_SIZE;
constexpr double TEXT_Y = 86;
constexpr double PROMPT_HEIGHT = 40;
constexpr double PROMPT_Y = 188;
constexpr Color PROMPT_COLOR = 0xCE7AFF;
constexpr double ABOVE_WALKER = 25;

constexpr double SHOW_TIME = 0.5;
constexpr double PROMPT_FADE_TIME = 0.3;

} // namespace

SpeechBubble::SpeechBubble() {
    visible = false;
    add<Scale9Image>(Game::assets().getTexture("speechBubble"), STRETCHED_PART, SIZE.x, SIZE.y);
    m_text = add<TextField>(TEXT_SIZE.x, TEXT_SIZE.y, "",
                            TextFieldStyle{.fontName = FONT_CINNAMON, .size = FONT_SIZE, .color = BLACK})
                 ->centeredAt(SIZE.x / 2, TEXT_Y);
    m_prompt = add<TextField>(TEXT_SIZE.x, PROMPT_HEIGHT, continuePrompt(),
                              TextFieldStyle{.size = FONT_SIZE, .color = PROMPT_COLOR})
                   ->centeredAt(SIZE.x / 2, PROMPT_Y);
    // Scaling and placing go by the pivot: the centre on phones, the bottom left corner on
    // tablets. The code that sets the bubble's position relies on this.
    if (Constants::isPhone())
        setPivot(std::floor(SIZE.x / 2), std::floor(SIZE.y / 2));
    else
        setPivot(0, SIZE.y);

    // The request only adds the listener that does the work on each update, so an unasked bubble
    // costs nothing per frame.
    addAppListener(events::TutorialState::FOLLOW_CHARACTER,
                   [this] { addAppListener(events::Game::UPDATE, &SpeechBubble::followWalker); });
}

Script SpeechBubble::showBubbleText(std::string text, bool mirrored) {
    const double facing = mirrored ? -1 : 1;
    m_text->setText(text);
    // The fields are flipped along with the bubble, and the two flips cancel out: -1 times -1
    // leaves the text readable.
    m_text->scaleX = m_prompt->scaleX = facing;
    m_prompt->visible = false;
    visible = true;
    if (Constants::isPhone()) {
        scaleX = facing;
        alpha = 0;
        co_await tween(defaultJuggler(), this, SHOW_TIME).fadeTo(1);
    } else {
        // Grows from nothing to a horizontal scale of 1, or to -1 when mirrored, which puts the
        // tail on the other side.
        setScale(0);
        co_await tween(defaultJuggler(), this, SHOW_TIME).scaleTo(facing, 1).ease(Ease::OUT);
    }
}

Script SpeechBubble::hideBubbleText() {
    // Lets callers hide the bubble more than once in a row without waiting for another tween.
    if (!visible)
        co_return;
    Tween& leaving = tween(defaultJuggler(), this, SHOW_TIME);
    if (Constants::isPhone())
        leaving.fadeTo(0);
    else
        leaving.scaleTo(0).ease(Ease::OUT);
    co_await leaving;
    // Cleared only after the tween, or the bubble would vanish at once.
    visible = false;
}

void SpeechBubble::showPrompt() {
    m_prompt->visible = true;
    m_prompt->alpha = 0;
    tween(defaultJuggler(), m_prompt, PROMPT_FADE_TIME).fadeTo(1);
}

// The listener for FOLLOW_CHARACTER stays, so a later request starts the following again.
void SpeechBubble::stopFollowing() {
    removeAppListener(events::Game::UPDATE);
}

void SpeechBubble::retire() {
    removeAppListener(events::TutorialState::FOLLOW_CHARACTER);
    stopFollowing();
}

// Only y follows, and without a walker it stays as it was. On phones the pivot is the centre, so
// half the height is added to keep the lower edge 25 above the walker's y.
void SpeechBubble::followWalker() {
    if (const BorderCharacter* walker = appBroadcast(events::BorderCharacter::GET_CHARACTER).orNull())
        y = walker->y - ABOVE_WALKER - (Constants::isPhone() ? SIZE.y / 2 : 0);
}
