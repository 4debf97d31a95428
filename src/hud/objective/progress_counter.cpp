/*
 * Shows the main objective's progress as a number on a badge and makes it jump when that progress
 * is announced. The caller asks suits first; after that, each progress event runs pulse, which
 * rewrites the number and then animates it.
 */
#include "hud/objective/progress_counter.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "events/objective_manager.h"
#include "events/summary_objective.h"
#include "hud/objective/summary_objective.h"
#include "models/level/objective_item.h"
#include "services/game.h"
#include "services/level.h"
#include "services/screens.h"

#include <algorithm>

// The objective must be a main one with a progress tag other than "none", and the game must not be
// in either of the book screens.
bool ProgressCounter::suits(const ObjectiveItem& objective) {
    return objective.mainObjective && !objective.progressTag.empty() &&
           objective.progressTag != SummaryObjective::PROGRESS_TAG_NONE && Game::currentState() != Screens::BOOK &&
           Game::currentState() != Screens::BOOK_PHONE;
}

ProgressCounter::ProgressCounter(const ObjectiveItem& objective) : m_objective(objective) {
    auto* badge = add<Image>(Level::assets().getTexture("counterBackground"));
    badge->centerPivot();
    m_text = add<TextField>(badge->width(), badge->height(), "", TextFieldStyle{.size = 20})->centeredAt(0, 0);
    updateProgressField();
    addAppListener(events::SummaryObjective::UPDATE_MAIN_OBJECTIVE_PROGRSS, &ProgressCounter::pulse);
}

// A style of its own shows nothing. The objective manager tells the progress; a bar shown after it has gone keeps to
// its own record.
void ProgressCounter::updateProgressField() {
    const ObjectiveProgress progress = appBroadcast(events::ObjectiveManager::GET_MAIN_OBJECTIVE_PROGRESS)
                                           .valueOr(ObjectiveProgress{m_objective.value, m_objective.valueDone});
    // The target is kept at 0 or more first, because clamp needs its lower bound not to exceed its
    // upper one. With a target of 10 and 12 done, counting up shows 10 and counting down shows 0.
    const int target = std::max(progress.value, 0);
    const int done = std::clamp(progress.valueDone, 0, target);
    if (m_objective.progressTag == SummaryObjective::PROGRESS_TAG_INCREMENT)
        m_text->setText(std::to_string(done));
    else if (m_objective.progressTag == SummaryObjective::PROGRESS_TAG_DECREMENT)
        m_text->setText(std::to_string(target - done));
}

void ProgressCounter::pulse() {
    updateProgressField();
    // An earlier pulse would go on shrinking the text against the new one.
    m_pulse.destroy();
    m_text->setScale(1.25);
    m_pulse = tween(Level::juggler(), m_text, 0.25).scaleTo(1);
}
