/*
 * Defines the book's six chapters and registers them with everything else the book brings. Each
 * chapter reads its level arguments to decide who walks the ring or which mechanic runs, with a
 * default when no known word is found. Chapters with scenery of their own add it after the base
 * class has set up the background. On a board event they only broadcast cues, and the items and
 * elements that listen decide for themselves whether to act. registerBook is the single way in
 * from outside.
 */
#include "stories/jungle_book/jungle_book.h"

#include "engine/strings.h"
#include "events/chapter_state.h"
#include "level/chapter_state.h"
#include "services/sound/qvr_sound_manager.h"
#include "stories/jungle_book/characters/bagheera.h"
#include "stories/jungle_book/characters/decor.h"
#include "stories/jungle_book/characters/looks.h"
#include "stories/jungle_book/cues.h"
#include "stories/jungle_book/mechanics/chase.h"
#include "stories/jungle_book/mechanics/conga.h"
#include "stories/jungle_book/mechanics/herd.h"
#include "stories/jungle_book/mechanics/protect_akela.h"
#include "stories/jungle_book/parts.h"

namespace jungle_book {
namespace {

// The wolves' cave, where the man-cub is taken in.
class ChapterJungleBook1 : public ChapterState {
    using ChapterState::ChapterState;

    // The word looked for in the level arguments; without it Raksha walks and her cubs play beside
    // the board.
    static constexpr std::string_view BABY_MOWGLI = "babyMowgli";
    // The level in which the tiger roars into the cave.
    static constexpr int ROAR_LEVEL = 4;

    void parseChapterArgs(const std::string& arguments) override {
        if (strings::contains(arguments, BABY_MOWGLI)) {
            m_elementsContainer->add<BorderCharacter>(looks::BabyMowgli());
        } else {
            m_elementsContainer->add<BorderCharacter>(looks::Raksha());
            m_elementsContainer->add<WolfCubsPlay>();
        }
    }

    void triggerBoardEvent() override {
        // The pebbles are called on every board event of this chapter; the shaking screen is added
        // in the roar level alone.
        appBroadcast(events::Pebbles::CHECK_RESPAWN);
        if (m_level == ROAR_LEVEL)
            appBroadcast(events::ChapterState::SHAKE_SCREEN2);
    }
};

// The ruined city of the monkeys.
class ChapterJungleBook2 : public ChapterState {
    using ChapterState::ChapterState;

    static constexpr std::string_view MONKEY_CONGA = "monkeyConga";
    static constexpr std::string_view MONKEY = "monkey";

    void setupbackground() override {
        ChapterState::setupbackground();
        addSwingingMonkeys(*m_overContainer);
    }

    void parseChapterArgs(const std::string& arguments) override {
        // The conga is tested first. Its word begins with the word for the lone monkey, so with
        // this order a conga level never gets as far as that second test.
        if (strings::lists(arguments, MONKEY_CONGA)) {
            // The count is read by position and not by name, so it has to stand second. The values
            // monkeyConga and 5 pass 5 to the line; monkeyConga alone leaves it at DEFAULT_COUNT.
            const std::vector<std::string> values = strings::split(arguments);
            m_elementsContainer->add<Baloo>();
            m_elementsContainer->add<MonkeyCongaLine>(values.size() > 1 ? strings::toInt(values[1])
                                                                        : MonkeyCongaLine::DEFAULT_COUNT);
        } else if (strings::lists(arguments, MONKEY)) {
            m_elementsContainer->add<BorderCharacter>(looks::Monkey());
        } else {
            m_elementsContainer->add<Bagheera>();
        }
    }

    void triggerBoardEvent() override {
        // This reaches all the garden's monkeys, but only those whose border slot has sent
        // ALLOW_RESPAWN since their last return swing back.
        appBroadcast(events::JungleMonkey::CHECK_RESPAWN);
        appBroadcast(events::PawPaws::CHECK_RESPAWN);
    }
};

// The bungalow's garden, where the cobras have hidden their eggs.
class ChapterJungleBook3 : public ChapterState {
    using ChapterState::ChapterState;

    static constexpr std::string_view NAGA = "naga";

    void setupbackground() override {
        ChapterState::setupbackground();
        addGardenLeaves(*m_overContainer);
    }

    void parseChapterArgs(const std::string& arguments) override {
        // Both only walk, so a plain BorderCharacter serves for either and the look makes the
        // difference. Levels that do not list the cobra get Rikki.
        m_elementsContainer->add<BorderCharacter>(strings::lists(arguments, NAGA) ? looks::Naga() : looks::Rikki());
    }

    void triggerBoardEvent() override { appBroadcast(events::JungleBird::CHECK_RESPAWN); }
};

// Akela's hunting ground.
class ChapterJungleBook4 : public ChapterState {
    using ChapterState::ChapterState;

    void setupbackground() override {
        ChapterState::setupbackground();
        addHuntingGroundLeaves(*m_overContainer);
    }

    void parseChapterArgs(const std::string& arguments) override {
        // The chase receives the whole argument string, so that it can read more from it than the
        // word tested here. Outside the chase Akela takes his walking look; looks::Akela(true)
        // would put his running clips under the same walk animation.
        if (strings::contains(arguments, CHASE_BUCK))
            startBuckChase(*m_elementsContainer, arguments);
        else
            m_elementsContainer->add<BorderCharacter>(looks::Akela(false));
    }

    void triggerBoardEvent() override {
        // Sent in all of this chapter's levels, with or without a chase.
        appBroadcast(events::BuckBoulder::CHECK_RESPAWN);
        appBroadcast(events::Meat::CHECK_RESPAWN);
    }
};

// The Council Rock, to which Mowgli brings fire.
class ChapterJungleBook5 : public ChapterState {
    using ChapterState::ChapterState;

    static constexpr std::string_view PROTECT_AKELA = "protectAkela";
    static constexpr std::string_view SHERE_KHAN = "shereKhan";

    void setupbackground() override {
        ChapterState::setupbackground();
        addCouncilWolves(*m_elementsContainer, *m_overContainer);
    }

    void parseChapterArgs(const std::string& arguments) override {
        // The mechanic takes precedence: when protectAkela is listed, neither of the plain walkers
        // is added here, even if shereKhan is listed too. With neither word, Mowgli walks.
        if (strings::lists(arguments, PROTECT_AKELA))
            m_protectAkela = make<ProtectAkelaMechanic>(*m_elementsContainer);
        else
            m_elementsContainer->add<BorderCharacter>(strings::lists(arguments, SHERE_KHAN) ? looks::ShereKhan()
                                                                                            : looks::Mowgli());
    }

    void triggerBoardEvent() override {
        appBroadcast(events::UnlitTorcheJungle::CHECK_RESPAWN);
        appBroadcast(events::ThreeWolves::SCARE_WOLF);
    }

    // Stays null in levels that do not list protectAkela.
    ProtectAkelaMechanic* m_protectAkela = nullptr;
};

// The ravine below the village, where the herd traps the tiger.
class ChapterJungleBook6 : public ChapterState {
    using ChapterState::ChapterState;

    static constexpr std::string_view CHASE_SHERE_KHAN = "chaseShereKhan";
    static constexpr std::string_view MOWGLI = "mowgli";

    void setupbackground() override {
        ChapterState::setupbackground();
        addRavineTrees(*m_overContainer);
    }

    void parseChapterArgs(const std::string& arguments) override {
        // The words are tried in order and the first match wins, so a level listing both gets the
        // chase. With neither, the bull look walks as a plain BorderCharacter, while mowgli brings
        // on MowgliHerd, a class of its own.
        if (strings::lists(arguments, CHASE_SHERE_KHAN))
            startShereKhanChase(*m_elementsContainer);
        else if (strings::lists(arguments, MOWGLI))
            m_elementsContainer->add<MowgliHerd>();
        else
            m_elementsContainer->add<BorderCharacter>(looks::MowgliBull());
    }

    void triggerBoardEvent() override {
        appBroadcast(events::Knife::CHECK_RESPAWN);
        // The same cue that the hunting ground sends, as the chase of Shere Khan shares its
        // boulder events with the chase of the buck.
        appBroadcast(events::BuckBoulder::CHECK_RESPAWN);
    }
};

} // namespace

// The chapter classes are local to this source, so other code can reach them only through what is
// registered here. A new chapter needs its line with its name and music, and new items, bosses,
// garden elements or shows belong in the matching function called below.
void registerBook() {
    registerChapter<ChapterJungleBook1>({"ChapterJungleBook1", QVRSoundManager::MUSIC_JUNGLEBOOK_1});
    registerChapter<ChapterJungleBook2>({"ChapterJungleBook2", QVRSoundManager::MUSIC_JUNGLEBOOK_2});
    registerChapter<ChapterJungleBook3>({"ChapterJungleBook3", QVRSoundManager::MUSIC_JUNGLEBOOK_3});
    registerChapter<ChapterJungleBook4>({"ChapterJungleBook4", QVRSoundManager::MUSIC_JUNGLEBOOK_4});
    registerChapter<ChapterJungleBook5>({"ChapterJungleBook5", QVRSoundManager::MUSIC_JUNGLEBOOK_5});
    registerChapter<ChapterJungleBook6>({"ChapterJungleBook6", QVRSoundManager::MUSIC_JUNGLEBOOK_6});
    registerBorderItems();
    registerBosses();
    registerGardenElements();
    registerPowerupShows();
}

} // namespace jungle_book
