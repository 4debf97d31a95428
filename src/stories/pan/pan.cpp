/*
 * Sets up the six chapters of the book and registers them with their music, along with the book's
 * items, garden elements and bosses. Each chapter fills in the steps of ChapterState: scenery,
 * walkers and what a board event sets off. The chapter's arguments choose between set-ups, mostly
 * by who walks the path. A step that extends the base's work calls the base version too, and the
 * additions rely on that having run first, except where the pre-game is held back.
 */
#include "stories/pan/pan.h"

#include "engine/strings.h"
#include "level/chapter_state.h"
#include "stories/pan/characters/bystanders.h"
#include "stories/pan/characters/hook_fight.h"
#include "stories/pan/characters/peter_pan.h"
#include "stories/pan/characters/peter_pan_shadow.h"
#include "stories/pan/characters/tinker_bell.h"
#include "stories/pan/characters/tootles.h"
#include "stories/pan/cues.h"
#include "stories/pan/mechanics/fx_cannon_crosshair.h"
#include "stories/pan/mechanics/hooks_ship.h"
#include "stories/pan/mechanics/volleyball_bubble.h"
#include "stories/pan/parts.h"

namespace pan {
namespace {

// The nursery. Peter's shadow follows him, or runs away before play starts.
class ChapterPan1 : public ChapterState {
public:
    using ChapterState::ChapterState;

private:
    void setupbackground() override {
        ChapterState::setupbackground();
        // Phones do without the beds; elsewhere each gets its number, counted from 1.
        if (!Constants::isPhone())
            for (int id = 1; id <= ChapterPan1Bed::BEDS; ++id)
                m_elementsContainer->add<ChapterPan1Bed>(id);
    }

    void addCharacters() override {
        m_peterPanShadow = m_elementsContainer->add<PeterPanShadow>();
        m_peterPan = m_elementsContainer->add<PeterPan>();
        m_peterPan->addGrabAnimation();
        // Peter's position is read only after he has been added, so that the shadow starts out
        // exactly where he stands.
        m_peterPanShadow->setPosition(m_peterPan->position());
    }

    static constexpr std::string_view SHAODW_HIDE = "shadowHide";

    // The text is only kept here, as it is not needed until the pre-game starts.
    void parseChapterArgs(const std::string& arguments) override { m_chapterArgs = arguments; }

    void processPreGameEvents() override {
        constexpr double GETAWAY_TIME = 3;
        // The word may stand anywhere in the arguments. Without it the pre-game starts at once and
        // the shadow stays with Peter.
        if (!strings::contains(m_chapterArgs, SHAODW_HIDE)) {
            ChapterState::processPreGameEvents();
            return;
        }
        m_peterPanShadow->runAway();
        // The base's pre-game has to be called on this path too. It is only put off for 3 seconds,
        // so that the shadow can get away first.
        after(defaultJuggler(), GETAWAY_TIME, [this] { ChapterState::processPreGameEvents(); });
    }

    void triggerBoardEvent() override { appBroadcast(events::Thimble::CHECK_RESPAWN); }

    PeterPan* m_peterPan = nullptr;
    PeterPanShadow* m_peterPanShadow = nullptr;
    std::string m_chapterArgs;
};

// The flight over Hook's ship. A full meter turns its cannon on the ship itself.
class ChapterPan2 : public ChapterState {
public:
    using ChapterState::ChapterState;

private:
    void setupbackground() override {
        ChapterState::setupbackground();
        if (!Constants::isPhone())
            addChildAt(scenery::passThrough(scenery::image(*this, "bg_ChapterPan2_foreground", Point{})), 1);
        // The ship goes in at the same index as the foreground, after it, and so pushes it up: on
        // tablets the ship ends at 1 and the foreground at 2.
        addChildAt(make<HooksShip>(), 1);
    }

    // Peter is kept because parseChapterArgs() gives him another animation. He must therefore be
    // added before the arguments are read.
    void addCharacters() override { m_pan = m_elementsContainer->add<PeterPan>(); }

    static constexpr std::string_view AVOID_CANNON = "avoidCannon";

    void parseChapterArgs(const std::string& arguments) override {
        // Without this word there is no crosshair, m_crosshair stays null and a board event does
        // nothing here.
        if (!strings::contains(arguments, AVOID_CANNON))
            return;
        // The limit is taken from the second piece, whatever the first one is: pieces
        // "avoidCannon" and "7" give a limit of 7, and "avoidCannon" alone gives the default of 5.
        const std::vector<std::string> pieces = strings::split(arguments);
        // Above the ship and, on tablets, the foreground; beneath the tiles there, and beneath the elements on phones.
        constexpr int CROSSHAIR_LAYER = 3;
        m_crosshair =
            make<FxCannonCrosshair>(pieces.size() > 1 ? strings::toInt(pieces[1]) : FxCannonCrosshair::DEFAULT_LIMIT);
        addChildAt(m_crosshair, CROSSHAIR_LAYER);
        // Only the cannon calls for this animation, so Peter goes without it in levels that have
        // no crosshair.
        m_pan->addHitAnimation();
    }

    void triggerBoardEvent() override {
        // A board event that comes while the sights spawn or a shot is under way is lost, not
        // saved for later. Otherwise it would break into that scene.
        if (m_crosshair && m_crosshair->allowsFake())
            appBroadcast(events::FxCannonCrosshair::SET_STATE, std::string(FxCannonCrosshair::STATE_FAKE_LOCK));
    }

    PeterPan* m_pan = nullptr;
    FxCannonCrosshair* m_crosshair = nullptr;
};

// The wood of the Lost Boys. From here on a set-up is chosen by the whole text of the arguments.
class ChapterPan3 : public ChapterState {
public:
    using ChapterState::ChapterState;

private:
    static constexpr std::string_view TINKER_BELL = "tinker_bell";
    static constexpr std::string_view WENDY = "wendy";

    // The text must match exactly: "wendy" with anything added falls through to the last branch,
    // as does an empty text, and Tootles walks alone.
    void parseChapterArgs(const std::string& setUp) override {
        if (setUp == TINKER_BELL) {
            m_elementsContainer->add<TinkerBell>();
            m_elementsContainer->add<HidingTootles>();
        } else if (setUp == WENDY) {
            m_elementsContainer->add<Wendy>();
            m_elementsContainer->add<GardenTinkerBell>();
        } else {
            addGroundShadow(*m_elementsContainer->add<BorderCharacter>(looks::tootles()));
        }
    }

    void triggerBoardEvent() override { appBroadcast(events::Arrows::CHECK_RESPAWN); }
};

// The mermaids' lagoon.
class ChapterPan4 : public ChapterState {
public:
    using ChapterState::ChapterState;

private:
    static constexpr std::string_view MERMAID = "mermaid";
    static constexpr std::string_view VOLLEYBALL = "volleyball";

    void setupbackground() override {
        ChapterState::setupbackground();
        if (!Constants::isPhone())
            m_elementsContainer->add<FxWaterFall>();
        scenery::addPicture(*m_overContainer, "ChapterPan4Plants_1", {});
        Image* right = scenery::addPicture(*m_overContainer, "ChapterPan4Plants_2", {});
        // The picture is set against the right edge by its own width: one 100 wide in a game 480
        // wide goes to x 380.
        right->x = Constants::GameWidth() - right->width();
    }

    void parseChapterArgs(const std::string& setUp) override {
        // The two tests are separate. "mermaid" puts the mermaid on the path in Peter's place,
        // "volleyball" keeps Peter and adds the ball, and any other text gives Peter alone.
        if (setUp == MERMAID)
            m_elementsContainer->add<BorderMermaid>();
        else
            m_elementsContainer->add<PeterPan>();
        if (setUp == VOLLEYBALL)
            m_elementsContainer->add<VolleyballBubble>();
    }

    // She comes last, once the pre-game has begun.
    void initManagers() override {
        ChapterState::initManagers();
        m_elementsContainer->add<TigerLily>();
    }

    void triggerBoardEvent() override {
        // Each kind of thing that can come back listens for a cue of its own, so this chapter
        // sends four where the others need one.
        appBroadcast(events::PheonixNest::CHECK_RESPAWN);
        appBroadcast(events::Pheonix::CHECK_RESPAWN);
        appBroadcast(events::Mermaid::CHECK_RESPAWN);
        appBroadcast(events::TigerLilyFlower::CHECK_RESPAWN);
    }
};

// The deck of the Jolly Roger.
class ChapterPan5 : public ChapterState {
public:
    using ChapterState::ChapterState;

private:
    static constexpr std::string_view PAN_HOOK_FIGHT = "panHookFight";
    static constexpr std::string_view CAPTAIN_HOOK = "captainHook";

    void setupbackground() override {
        ChapterState::setupbackground();
        // She is added before the arguments are looked at, so she is there in every set-up.
        m_elementsContainer->add<WendyMast>();
    }

    void parseChapterArgs(const std::string& setUp) override {
        // The fight takes its own two classes, which replace the plain walkers of the other
        // branches; Peter's usual class is not added beside them.
        if (setUp == PAN_HOOK_FIGHT) {
            m_elementsContainer->add<PanFight>();
            m_elementsContainer->add<GardenCaptainHook>();
        } else if (setUp == CAPTAIN_HOOK) {
            // On the path as in the garden, Hook stands on a ground shadow of the code's: his art draws none.
            addGroundShadow(*m_elementsContainer->add<BorderCharacter>(looks::captainHook()));
        } else {
            m_elementsContainer->add<PeterPan>();
        }
    }

    void triggerBoardEvent() override { appBroadcast(events::PanDagger::CHECK_RESPAWN); }
};

// The house in London, where the children are missed.
class ChapterPan6 : public ChapterState {
public:
    using ChapterState::ChapterState;

private:
    static constexpr std::string_view NANA = "nana";

    void parseChapterArgs(const std::string& setUp) override {
        // Both are the same plain walker and differ only in their look. Any text but "nana" gives
        // Mrs Darling, the empty one included.
        m_elementsContainer->add<BorderCharacter>(setUp == NANA ? looks::nana() : looks::mrsDarling());
    }

    void triggerBoardEvent() override { appBroadcast(events::ToyDoll::CHECK_RESPAWN); }
};

} // namespace

void registerBook() {
    // A new chapter needs a line here as well as its class, to tie the class to its name and
    // music.
    registerChapter<ChapterPan1>({"ChapterPan1", QVRSoundManager::MUSIC_PAN_1});
    registerChapter<ChapterPan2>({"ChapterPan2", QVRSoundManager::MUSIC_PAN_2});
    registerChapter<ChapterPan3>({"ChapterPan3", QVRSoundManager::MUSIC_PAN_3});
    registerChapter<ChapterPan4>({"ChapterPan4", QVRSoundManager::MUSIC_PAN_4});
    registerChapter<ChapterPan5>({"ChapterPan5", QVRSoundManager::MUSIC_PAN_5});
    registerChapter<ChapterPan6>({"ChapterPan6", QVRSoundManager::MUSIC_PAN_6});
    registerBorderItems();
    registerGardenElements();
    registerHidingPlaces();
    registerBosses();
    registerPowerupShows();
}

} // namespace pan
