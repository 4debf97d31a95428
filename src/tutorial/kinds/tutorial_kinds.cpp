/*
 * Pairs a tutorial's class name with its traits, its first delay and the function that builds its
 * state. TutorialManager looks a kind up by name, has the definition checked against its traits,
 * and then calls its create with itself as owner. Several names share the plain TutorialState and
 * differ only in their row.
 */
#include "tutorial/kinds/tutorial_kinds.h"

#include "tutorial/kinds/hand_back_tutorials.h"
#include "tutorial/kinds/powerup_tutorials.h"

namespace {

using enum TutorialKind::Trait;

// Each instance is a plain function that matches TutorialKind::create, so the constexpr table can
// hold its address.
template <class Kind>
TutorialState* create(Object& owner, const TutorialDefinition& definition, const TutorialKind& kind) {
    return owner.make<Kind>(definition, kind);
}

constexpr int LESSON = IN_LEVEL | STARTS_PLAY;
// An empty delay is not a delay of zero: it makes the first step wait for the board.
constexpr std::nullopt_t BOARD_WAIT = std::nullopt;

// clang-format off
constexpr TutorialKind KINDS[] = {
    {"MoveTutorial",            LESSON | RELAXES_AT_SWAP,         BOARD_WAIT, create<TutorialState>},
    {"DiceTutorial",            LESSON,                           BOARD_WAIT, create<TutorialState>},
    {"Match4Tutorial",          LESSON,                           BOARD_WAIT, create<TutorialState>},
    {"HyperStarTutorial",       LESSON,                           BOARD_WAIT, create<TutorialState>},
    {"MushroomTutorial",        LESSON | RESTORES_CASCADES,       1,          create<TutorialState>},
    {"MultiMushroomTutorial",   LESSON | RESTORES_CASCADES,       BOARD_WAIT, create<TutorialState>},
    {"InGamePowerUpTutorial",   LESSON | LETS_TOUCHES_PASS,       BOARD_WAIT, create<TutorialState>},
    {"FableFuryTutorial",       LESSON | TAKES_TOUCH | TAKES_GEM, BOARD_WAIT, create<FableFuryTutorial>},
    {"BossTutorial",            IN_LEVEL | HANDS_BACK,            BOARD_WAIT, create<BossTutorial>},
    {"FillMeterTutorial",       IN_LEVEL | HANDS_BACK,            BOARD_WAIT, create<FillMeterTutorial>},
    {"ChapterPathNodeTutorial", SWALLOWS_BACK_KEY,                1,          create<TutorialState>},
    {"PurchasePowerupTutorial", TAKES_TOUCH,                      0.5,        create<PurchasePowerupTutorial>},
    {"RememberPowerupTutorial", 0,                                0.5,        create<TutorialState>},
};
// clang-format on

} // namespace

// The match is exact and case-sensitive. The result points into the static table, so callers may
// keep it and need not free it.
const TutorialKind* findTutorialKind(std::string_view name) {
    for (const TutorialKind& kind : KINDS)
        if (kind.name == name)
            return &kind;
    return nullptr;
}
