/*
 * Looks through a tutorial before it starts for anything that would leave the player stuck, and
 * words the first fault as a line for the log. findFault() checks the whole definition and then
 * each step; a step's event is parsed and held against the traits of its kind. An empty result at
 * any level means that no fault was found there. Nothing is changed or logged here.
 */
#include "tutorial/tutorial_checks.h"

#include "events/tutorial_manager.h"
#include "models/tutorial/tutorial_definitions.h"
#include "tutorial/kinds/tutorial_kinds.h"
#include "tutorial/progression.h"

#include <algorithm>
#include <fmt/core.h>
#include <fmt/ranges.h>

namespace {

using Fault = std::optional<std::string>;

// A plain reason, for the caller to say where, or a whole line that says so itself.
struct StepFault {
    std::string text;
    // True if the text is a whole line already, so that findFault() must not wrap it in its own
    // words.
    bool placed = false;
};
using StepResult = std::optional<StepFault>;

// Two corners of two numbers each, one for tablets and one for phones, and a size.
// Progression::area() reads up to the sixth.
constexpr size_t TOUCH_NUMBERS = 6;

// A fault of the lesson's own making, in the words of the state that would have stuck on it.
StepFault stateError(std::string_view message) {
    return {fmt::format("[TutorialState] {}", message), true};
}

StepFault reason(std::string text) {
    return {std::move(text)};
}

std::string_view eventName(Progression::Kind kind) {
    switch (kind) {
    case Progression::SWAP:
        return "swap progress event";
    case Progression::SHOW:
        return "show gem progress event";
    default:
        return "gem click progress event";
    }
}

// Checks the cells of a SWAP, SHOW or GEM event. The order matters: the count must be right before
// cells[0] and cells[1] are read below.
StepResult findCellFault(const Progression& event, const TutorialKind& kind) {
    const std::vector<Cell> cells = event.cells();
    if (!kind.has(TutorialKind::IN_LEVEL))
        return reason("There is no board");
    // A SWAP needs two whole pairs and the others one. "SWAP,5,4,4" has three numbers and fails
    // for being odd, "SWAP,5,4" for having one cell.
    if (event.numbers.size() % 2 != 0 || cells.size() < (event.kind == Progression::SWAP ? 2u : 1u))
        return stateError(fmt::format("Cannot set up a {} with {}. Missing gem coordinates.", eventName(event.kind),
                                      fmt::join(event.numbers, ",")));
    if (!std::ranges::all_of(cells, &Cell::onBoard))
        return reason("A cell is off the board");
    if (event.kind == Progression::SWAP && stepsBetween(cells[0], cells[1]) != 1)
        return reason("The gems to swap are no neighbours");
    return std::nullopt;
}

StepResult findEventFault(const Progression& event, const TutorialKind& kind, const TutorialDefinition& tutorial,
                          const TutorialStep& step) {
    // Built ahead because three of the cases below may return it.
    const StepFault unsupported =
        stateError(fmt::format("Unsupported progression event {}for tutorial {} step {}. This will cause the game to "
                               "become stuck on this tutorial.",
                               event.keyword, tutorial.id, step.index));
    switch (event.kind) {
    case Progression::NEXT:
        return std::nullopt;
    case Progression::SWAP:
    case Progression::SHOW:
        return findCellFault(event, kind);
    case Progression::GEM:
        return kind.has(TutorialKind::TAKES_GEM) ? findCellFault(event, kind) : StepResult(unsupported);
    case Progression::TOUCH:
        // The count is checked before the trait, so a short TOUCH is reported as such even for a
        // kind that takes none.
        if (event.numbers.size() < TOUCH_NUMBERS)
            return stateError("Cannot create TOUCH progression hit area. You must provide hit area x and y and a width "
                              "and height.");
        return kind.has(TutorialKind::TAKES_TOUCH) ? std::nullopt : StepResult(unsupported);
    default:
        return unsupported;
    }
}

StepResult findStepFault(const TutorialStep& step, const TutorialKind& kind, const TutorialDefinition& tutorial) {
    if (step.specialAction == events::TutorialState::SHOW_ARROW.name) {
        // The arrow's arguments have no keyword, so one is put in front to reuse the parser. Only
        // the first two numbers name a cell: "3,4,9" is checked as the cell {3, 4}. A lone number
        // is odd and fails.
        Progression hand = Progression::parse("GEM," + step.specialActionArgs.value_or(""));
        hand.numbers.resize(std::min<size_t>(hand.numbers.size(), 2));
        // Goes straight to the cell check, so the kind needs a board but not TAKES_GEM.
        if (StepResult fault = findCellFault(hand, kind))
            return fault;
    }
    return findEventFault(Progression::parse(step.progressionEvent), kind, tutorial, step);
}

std::string skipping(const TutorialDefinition& tutorial, std::string_view reason) {
    return fmt::format("[TutorialManager] Skipping {}. {}", tutorial.id, reason);
}

} // namespace

Fault findFault(const TutorialDefinition& tutorial, const TutorialKind& kind) {
    // No rows at all is fine and means that the tutorial brings no board. Rows that give an empty
    // table are refused.
    if (!tutorial.rows.empty() && tutorial.gemTable().empty())
        return skipping(tutorial, "Its board is not seven by seven.");
    // Such a kind lets the player play before its one step that is not autoPlay, so none or
    // several would leave that point unclear.
    if (kind.has(TutorialKind::HANDS_BACK) && std::ranges::count(tutorial.steps, false, &TutorialStep::autoPlay) != 1)
        return skipping(tutorial, "It needs exactly one step that is not autoPlay.");
    for (const TutorialStep& step : tutorial.steps) {
        const StepResult fault = findStepFault(step, kind, tutorial);
        if (!fault)
            continue;
        // A plain reason gets its place added, as in "The gems to swap are no neighbours in step
        // 2."
        return fault->placed ? fault->text : skipping(tutorial, fmt::format("{} in step {}.", fault->text, step.index));
    }
    return std::nullopt;
}

Fault unknownKindFault(const TutorialDefinition& tutorial) {
    return skipping(tutorial, "Unknown class " + tutorial.stateDefinition + ".");
}
