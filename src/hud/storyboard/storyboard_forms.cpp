/*
 * Scripts the two forms of a storyboard, each step waiting for the one before it. The tablet
 * darkens the stage and plays a skeletal clip; the phone slides in three panels in turn. Both then
 * show a prompt, wait for a tap, take the prompt away and fade out, and the end of the script is
 * what completes the storyboard.
 */
#include "hud/storyboard/storyboard_forms.h"

#include "core/animation/ossel_component.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "models/books.h"
#include "services/constants.h"
#include "services/level.h"
#include "ui/popups/backdrop.h"
#include "ui/text/continue_prompt.h"

#include <fmt/core.h>

namespace {

constexpr double PROMPT_FONT_SIZE = 50;
// On a tablet, and also how far its middle lies above the bottom of the stage.
constexpr double PROMPT_HEIGHT = 60;
constexpr double PROMPT_TIME = 0.5;

constexpr double BLACKOUT_TIME = 0.5;
constexpr double CLOSING_PAUSE = 0.1;

constexpr int PANELS = 3;
constexpr double WONDERLAND_SLIDE_TIMES[PANELS] = {0.9, 1.5, 1.65};
constexpr double SLIDE_TIMES[PANELS] = {0.9, 1.15, 1};
constexpr double SLIDE_DISTANCE = 50;
constexpr double FLARE_TIME = 0.7;
constexpr double PROMPT_RISE_TIME = 0.75;

// Dark and soft, so that the letters read over the busiest panel.
constexpr DropShadowFilter PROMPT_SHADOW{
    .distance = 2, .angle = 90, .color = 0x3B2342, .blurX = 8, .blurY = 8, .strength = 6};

TextField* addPrompt(Sprite& storyboard, double height) {
    const TextFieldStyle style{.size = PROMPT_FONT_SIZE, .nativeFilters = {PROMPT_SHADOW}};
    return storyboard.add<TextField>(Constants::GameWidth(), height, continuePrompt(), style);
}

// Takes a panel from 0 to 2, the index into both tables. The middle panel, for instance, slides
// for 1.5 s in Wonderland and 1.15 s in the other books.
double slideTime(int panel) {
    const bool wonderland = appBroadcast(events::ChapterState::GET_BOOK).valueOr("") == books::BOOK_WONDERLAND;
    return (wonderland ? WONDERLAND_SLIDE_TIMES : SLIDE_TIMES)[panel];
}

} // namespace

Script StoryboardComponent::scene() {
    auto* blackout = add<Quad>(Constants::GameWidth(), Constants::GameHeight(), BLACK);
    blackout->centerPivot();
    blackout->alpha = 0;
    // The clip is added only when the screen is fully black, so it never shows over the level.
    co_await tween(Level::juggler(), blackout, BLACKOUT_TIME).fadeTo(1);
    const AssetManager& store = Level::assets();
    auto* clip = add<OsselComponent>(store.getSkeleton(m_id + "Storyboard_skeleton"), store, "introClip", "intro");
    co_await clip->completed;

    // With the origin at the centre, CenterY is the bottom edge of the stage. If that is 320, the
    // prompt's middle lies at 260.
    TextField* prompt = addPrompt(*this, PROMPT_HEIGHT)->centeredAt(0, Constants::CenterY() - PROMPT_HEIGHT);
    prompt->setScale(0);
    // Not awaited, so the script is already listening for a tap while the prompt pops up.
    tween(defaultJuggler(), prompt, PROMPT_TIME).scaleTo(1).ease(Ease::OUT_BACK);
    co_await untilTap();
    co_await tween(Level::juggler(), prompt, PROMPT_TIME).scaleTo(0).ease(Ease::IN_BACK);
    prompt->visible = false;
    co_await fadeAway();
    visible = false;
    co_await Pause{defaultJuggler(), CLOSING_PAUSE};
}

void StoryboardPhoneComponent::awake() {
    IStoryboard::awake();
    setPosition(POSITION());
}

Script StoryboardPhoneComponent::scene() {
    // Unseen, it takes the taps wherever they fall.
    add<Backdrop>(0)->centerPivot();
    for (int panel = 0; panel < PANELS; ++panel)
        co_await playPanel(panel);

    // Its letters stand on the bottom edge of the stage, below the last panel.
    TextField* prompt = addPrompt(*this, m_panelHeight / 2)->aligned(HAlign::CENTER, VAlign::BOTTOM);
    // With the pivot at the middle of the box's bottom edge, y says where that edge stands. The
    // box height comes from m_panelHeight, which the first panel has set by now.
    prompt->setPivot(prompt->boxSize().x / 2, prompt->boxSize().y);
    // The prompt starts 50 below the stage's edge, rises to the edge as it fades in, and sinks
    // back the same way after the tap.
    const double sunkY = Constants::CenterY() + SLIDE_DISTANCE;
    prompt->y = sunkY;
    prompt->alpha = 0;
    tween(Level::juggler(), prompt, PROMPT_RISE_TIME).yTo(sunkY - SLIDE_DISTANCE).fadeTo(1).ease(Ease::OUT_BACK);
    co_await untilTap();
    co_await tween(Level::juggler(), prompt, PROMPT_TIME).yTo(sunkY).fadeTo(0).ease(Ease::IN_BACK);
    prompt->visible = false;
    co_await fadeAway();
}

Script StoryboardPhoneComponent::playPanel(int panel) {
    const auto addPicture = [this, panel](std::string_view suffix) {
        auto* picture = add<Image>(Level::assets().getTexture(fmt::format("{}{}{:02}", m_id, suffix, panel + 1)));
        picture->centerPivot();
        const int fromMiddle = panel - PANELS / 2; // The middle panel stands at 0.
        // PANELS / 2 is 1 in whole numbers, so panels 0, 1 and 2 stand at -1, 0 and 1 heights.
        // With pictures 200 high that is -200, 0 and 200.
        picture->y = fromMiddle * picture->height();
        return picture;
    };

    Image* blurred = addPicture(BLUR_FILE_SUFFIX);
    if (panel == 0)
        m_panelHeight = blurred->height();
    // Keeps the final y and moves the picture 50 below it in one step: a panel resting at 200
    // starts at 250.
    const double restingY = std::exchange(blurred->y, blurred->y + SLIDE_DISTANCE);
    blurred->alpha = 0;
    co_await tween(Level::juggler(), blurred, slideTime(panel)).yTo(restingY).fadeTo(1).ease(Ease::OUT);
    blurred->destroy();

    const Image* sharp = addPicture(NORMAL_FILE_SUFFIX);
    // The flare starts at full strength over the sharp picture, which covers the swap from the
    // blurred one. It uses the blurred picture's resting y, so both textures of a panel need the
    // same height to line up.
    auto* flare = add<Quad>(sharp->width(), sharp->height());
    flare->centerPivot();
    flare->y = restingY;
    flare->blendMode = BlendMode::ADD;
    co_await tween(Level::juggler(), flare, FLARE_TIME).fadeTo(0).ease(Ease::OUT);
    flare->destroy();
}
