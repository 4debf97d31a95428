#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class TextField;

// What a tutorial says. On tablets it grows from its tail's corner, and on phones it fades in about its centre.
class SpeechBubble : public SpriteComponent {
public:
    static constexpr Point SIZE{600, 275};

    SpeechBubble();

    // The tail is on the left, or if mirrored on the right.
    Script show(std::string text, bool mirrored);
    Script hide();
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
