/*
 * Plays one step's show: prepare() runs the presenter's animations and clears the old bubble,
 * speak() places and opens the new one, and leave() takes both away. m_side, set by the animation
 * chain, links them: it decides where the bubble stands, which way it faces and where the
 * presenter leaves. On phones there is no presenter, so the chain is skipped and m_side stays
 * LEFT.
 */
#include "tutorial/show/presentation.h"

#include "engine/strings.h"
#include "services/constants.h"
#include "tutorial/show/speech_bubble.h"
#include "tutorial/tutorial_manager.h"
#include "ui/text/phrase.h"

#include <cmath>

namespace {

constexpr double BESIDE_PRESENTER = 150;
constexpr double USUAL_BOTTOM = 300;
constexpr double PHONE_TOP_MARGIN = 75;
constexpr double PHONE_BOTTOM_MARGIN = 10;

// Any anchor but CENTER and BOTTOM means the top. Half of the 275 high bubble is floored to 137,
// so the top anchor gives 137 + 75 = 212. The result is the bubble's centre, where its pivot lies
// on phones.
double phoneBubbleY(std::string_view anchor) {
    const double half = std::floor(SpeechBubble::SIZE.y / 2);
    if (anchor == "CENTER")
        return Constants::CenterY();
    return anchor == "BOTTOM" ? Constants::GameHeight() - half - PHONE_BOTTOM_MARGIN : half + PHONE_TOP_MARGIN;
}

} // namespace

Presentation::Presentation(Sprite& tutorial, const std::string& characterId)
    : m_presenter(Constants::isPhone() ? nullptr : tutorial.add<Presenter>(characterId)),
      m_bubble(tutorial.add<SpeechBubble>()) {}

Script Presentation::prepare(const TutorialStep& step) {
    if (m_presenter)
        co_await parseAnimationSequence(step.characterAnimation);
    co_await m_bubble->hideBubbleText();
}

Script Presentation::speak(const TutorialStep& step) {
    // The bubble is placed after prepare(), because the chain may have moved the presenter to the
    // other side.
    m_bubble->setPosition(bubblePosition(step));
    return m_bubble->showBubbleText(phrase(step.text), m_side == Presenter::RIGHT);
}

Script Presentation::leave() {
    return hideCharacter(m_side);
}

void Presentation::raisePresenter() {
    // Adding her again to the same parent moves her in front of her siblings.
    if (m_presenter && m_presenter->visible)
        m_presenter->parent()->addChild(m_presenter);
}

void Presentation::relaxPresenter() {
    if (m_presenter)
        m_presenter->relax();
}

// Actions are separated by a bar and run one after another, as in "SHOW,LEFT|POINT,LOW". An empty
// first action ends the chain before the presenter is made visible.
Script Presentation::parseAnimationSequence(std::string chain) {
    const std::vector<std::string> actions = strings::split(chain, '|');
    if (actions.front().empty())
        co_return;
    for (const std::string& action : actions) {
        m_presenter->visible = true;
        const std::vector<std::string> words = strings::split(action);
        const std::string& verb = words.front();
        if (verb == "IDLE" || verb == "IDLE2") {
            m_presenter->idle(verb == "IDLE2");
            // An idle ends the chain, so actions written after it are not run.
            co_return;
        }
        if (words.size() < 2)
            continue;

        // Any word but LEFT counts as RIGHT. POINT reads the same word as a height instead.
        const Presenter::Side side = words[1] == "LEFT" ? Presenter::LEFT : Presenter::RIGHT;
        // NONE moves nothing and only records the side for the bubble.
        if (verb == "NONE")
            m_side = side;
        else if (verb == "SHOW")
            co_await showCharacter(side);
        else if (verb == "HIDE")
            co_await hideCharacter(side);
        else if (verb == "POINT")
            co_await m_presenter->point(words[1]);
    }
}

Script Presentation::showCharacter(Presenter::Side side) {
    relaxPresenter();
    // Brings the tutorial layer forward again before she slides in, as other children may have
    // been added to its parent since.
    TutorialManager::instance().getUpIndex();
    co_await m_bubble->hideBubbleText();
    m_side = side;
    co_await m_presenter->slideIn(side);
}

Script Presentation::hideCharacter(Presenter::Side side) {
    relaxPresenter();
    co_await m_bubble->hideBubbleText();
    if (m_presenter)
        co_await m_presenter->slideOut(side);
}

// A start of 0 in the step means the usual place, each axis by itself. With the presenter on the
// left at x 128, the bubble goes to 128 + 150 = 278.
Point Presentation::bubblePosition(const TutorialStep& step) const {
    if (!m_presenter)
        return {Constants::CenterX(), phoneBubbleY(step.phoneAnchor)};
    const double usualX = m_presenter->x + (m_side == Presenter::LEFT ? BESIDE_PRESENTER : -BESIDE_PRESENTER);
    return {step.startX != 0 ? step.startX : usualX, step.startY != 0 ? step.startY : USUAL_BOTTOM};
}
