#include "tutorial/tutorial_checks.h"

#include "events/tutorial_manager.h"
#include "models/tutorial/tutorial_definitions.h"
#include "tutorial/kinds/tutorial_kinds.h"
#include "tutorial/progression.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

using Fault = std::optional<std::string>;

constexpr size_t TOUCH_NUMBERS = 6;

Fault findCellFault(const Progression& event, const TutorialKind& kind) {
    const std::vector<Cell> cells = event.cells();
    if (!kind.has(TutorialKind::IN_LEVEL))
        return "There is no board";
    if (event.numbers.size() % 2 != 0 || cells.size() < (event.kind == Progression::SWAP ? 2u : 1u))
        return "Missing gem coordinates";
    if (!std::ranges::all_of(cells, &Cell::onBoard))
        return "A cell is off the board";
    if (event.kind == Progression::SWAP && stepsBetween(cells[0], cells[1]) != 1)
        return "The gems to swap are no neighbours";
    return std::nullopt;
}

Fault findEventFault(const Progression& event, const TutorialKind& kind) {
    Fault unsupported = "Unsupported progression event " + event.keyword;
    switch (event.kind) {
    case Progression::NEXT:
        return std::nullopt;
    case Progression::SWAP:
    case Progression::SHOW:
        return findCellFault(event, kind);
    case Progression::GEM:
        return kind.has(TutorialKind::TAKES_GEM) ? findCellFault(event, kind) : unsupported;
    case Progression::TOUCH:
        if (event.numbers.size() < TOUCH_NUMBERS)
            return "Cannot create TOUCH progression hit area";
        return kind.has(TutorialKind::TAKES_TOUCH) ? std::nullopt : unsupported;
    default:
        return unsupported;
    }
}

Fault findStepFault(const TutorialStep& step, const TutorialKind& kind) {
    if (step.specialAction == events::TutorialState::SHOW_ARROW.name) {
        Progression hand = Progression::parse("GEM," + step.specialActionArgs.value_or(""));
        hand.numbers.resize(std::min<size_t>(hand.numbers.size(), 2));
        if (Fault fault = findCellFault(hand, kind))
            return fault;
    }
    return findEventFault(Progression::parse(step.progressionEvent), kind);
}

} // namespace

Fault findFault(const TutorialDefinition& tutorial, const TutorialKind& kind) {
    if (!tutorial.rows.empty() && tutorial.gemTable().empty())
        return "Its board is not seven by seven.";
    if (kind.has(TutorialKind::HANDS_BACK) && std::ranges::count(tutorial.steps, false, &TutorialStep::autoPlay) != 1)
        return "It needs exactly one step that is not autoPlay.";
    for (const TutorialStep& step : tutorial.steps)
        if (const Fault fault = findStepFault(step, kind))
            return fmt::format("{} in step {}.", *fault, step.index);
    return std::nullopt;
}
