#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

#include <algorithm>

class TextField;

// What a tutorial says. On tablets it grows from its tail's corner, and on phones it fades in about its centre.
class SpeechBubble : public SpriteComponent {
public:
    static constexpr double SPEECH_BUBBLE_MAX_WIDTH = 600;
    static constexpr double SPEECH_BUBBLE_MAX_HEIGHT = 275;
    static constexpr double SPEECH_BUBBLE_MIN_WIDTH = 225;
    static constexpr double SPEECH_BUBBLE_MIN_HEIGHT = 200;
    static constexpr double SPEECH_BUBBLE_TEXT_OFFSET_X = 90;
    static constexpr double SPEECH_BUBBLE_TEXT_OFFSET_Y = 100;
    static constexpr double BUBBLE_TEXT_WIDTH = SPEECH_BUBBLE_MAX_WIDTH - SPEECH_BUBBLE_TEXT_OFFSET_X;
    static constexpr double BUBBLE_TEXT_HEIGHT = SPEECH_BUBBLE_MAX_HEIGHT - SPEECH_BUBBLE_TEXT_OFFSET_Y;
    static constexpr double BUBBLE_TEXT_FONT_SIZE = 32;
    // The text's box never changes, and so neither does the bubble round it.
    static constexpr Point SIZE{
        std::clamp(BUBBLE_TEXT_WIDTH + SPEECH_BUBBLE_TEXT_OFFSET_X, SPEECH_BUBBLE_MIN_WIDTH, SPEECH_BUBBLE_MAX_WIDTH),
        std::clamp(BUBBLE_TEXT_HEIGHT + SPEECH_BUBBLE_TEXT_OFFSET_Y, SPEECH_BUBBLE_MIN_HEIGHT,
                   SPEECH_BUBBLE_MAX_HEIGHT)};

    SpeechBubble();

    // The tail is on the left, or if mirrored on the right.
    Script showBubbleText(std::string text, bool mirrored);
    Script hideBubbleText();
    // Asks for a tap, until the next text.
    void showPrompt();
    void stopFollowing();
    // Follows the walker no more, even when asked.
    void retire();

private:
    void followWalker();

    TextField* m_text;
    TextField* m_prompt;
};
