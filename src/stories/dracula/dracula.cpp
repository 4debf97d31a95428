/*
 * Builds the six chapters of the book and enters them, with the book's other tables, through
 * registerBook. The first three chapters are classes that override steps of ChapterState: the
 * level's argument string picks which characters and overlays are added, and broadcast events then
 * drive them. Handles double as state here, since a null darkness or spotlight means that the
 * level runs without that feature. The last three chapters need no steps of their own and are only
 * lists of characters.
 */
#include "stories/dracula/dracula.h"

#include "board/gem.h"
#include "engine/strings.h"
#include "level/chapter_state.h"
#include "models/level/space_points.h"
#include "stories/dracula/characters/bystanders.h"
#include "stories/dracula/characters/sisters.h"
#include "stories/dracula/characters/walkers.h"
#include "stories/dracula/cues.h"
#include "stories/dracula/parts.h"
#include "stories/dracula/rings/garden_elements.h"
#include "stories/dracula/weather.h"
#include "ui/stage/scenery.h"

#include <cmath>

namespace dracula {
namespace {

// The Borgo Pass. Wolves watch the carriage, unless the level has darkness or prowling wolves in their place.
class ChapterDracula1 : public ChapterState {
public:
    using ChapterState::ChapterState;

private:
    static constexpr std::string_view TORCH_OVERLAY = "torchOverlay";
    // A level whose wolves prowl the garden also says "gutter_wolves", which asks nothing of the chapter itself.

    void addCharacters() override { addAppListener(events::ChapterDracula1::TORCH_LIT, &ChapterDracula1::onTorchLit); }

    // The carriage comes with every level. Empty arguments add the wolves and a listed
    // torchOverlay adds the darkness; any other text adds neither, so m_darkness stays null.
    void parseChapterArgs(const std::string& arguments) override {
        m_elementsContainer->add<Carriage>();
        if (arguments.empty())
            addWolves();
        else if (strings::lists(arguments, TORCH_OVERLAY))
            m_darkness = m_overContainer->addChild(makeDarkness(*this));
    }

    void addWolves() {
        if (Constants::isPhone()) {
            add<Wolf>(Point{315, 175}, Wolf::TOP);
            return;
        }
        add<Wolf>(Point{106, 310}, Wolf::LEFT);
        add<Wolf>(Point{916, 221}, Wolf::RIGHT);
        add<Wolf>(Point{920, 395}, Wolf::RIGHT);
    }

    // Lights beyond the level's torches change nothing.
    void onTorchLit() {
        // Keeps m_litTorches from passing the total, so WOLF_HIDE goes out once, on the last
        // torch, and not again until resetTorches. With no torches at all it returns here every
        // time.
        if (m_litTorches >= totalTorches())
            return;
        ++m_litTorches;
        fadeDarkness();
        if (m_litTorches == totalTorches())
            appBroadcast(events::Wolf::WOLF_HIDE);
    }

    // Every torch out and the wolves back, as the level began. It runs as a call on the default clock, which a level
    // may schedule; none of ours does.
    void resetTorches() {
        // Drops a call of this method that is still pending, so that a reset made directly is not
        // followed by the scheduled one.
        killDelayCall(&ChapterDracula1::resetTorches);
        appBroadcast(events::UnlitTorch::UNLIGHT_TORCH);
        appBroadcast(events::Wolf::WOLF_SHOW);
        // Must come before fadeDarkness, which works out its goal from this count.
        m_litTorches = 0;
        fadeDarkness();
    }

    void fadeDarkness() {
        if (!m_darkness)
            return;
        // A torch lit within 0.2 seconds of the last would otherwise leave two fades pulling at
        // the same alpha.
        Level::juggler().removeTweens(m_darkness);
        // With one torch of four lit, lit is 0.25 and the darkness fades to 0.75. A level without
        // torches counts as unlit, which also avoids dividing by zero.
        const double lit = totalTorches() > 0 ? double(m_litTorches) / totalTorches() : 0;
        tween(Level::juggler(), m_darkness, 0.2).fadeTo(1 - lit);
    }

    Handle<Image> m_darkness;
    int m_litTorches = 0;
};

// The castle. The sisters either chase Jonathan, or lurk until the candles show them up.
class ChapterDracula2 : public ChapterState {
public:
    using ChapterState::ChapterState;

private:
    static constexpr std::string_view THREE_SISTERS = "threeSisters";
    static constexpr std::string_view LITE_CANDLES = "liteCandles";

    // However many values the level lists, there is one Jonathan and one set of sisters: a second walker on the path
    // would take the same dice.
    void parseChapterArgs(const std::string& arguments) override {
        m_elementsContainer->add<Jonathan>();
        if (strings::lists(arguments, THREE_SISTERS))
            addChase();
        else
            addLurkingSisters();

        // Independent of the choice above: the darkness can lie over the chase as well as over the
        // lurking sisters.
        if (strings::lists(arguments, LITE_CANDLES)) {
            const Handle<Image> darkness = m_overContainer->addChild(makeDarkness(*this));
            // The share is read afresh at each candle, so nothing is counted here: a share of 0.25
            // sets alpha to 0.75 at once, without a fade.
            addAppListener(events::CandleStick::CANDLE_LIT, [darkness] { darkness->alpha = 1 - litCandleShare(); });
        }
    }

    void addChase() {
        // The sisters are made first, because the spotlight is built on them. Setting m_spotLight
        // also marks the level as a chase for the pre-game and round-up steps below.
        m_spotLight = m_elementsContainer->add<ThreeSisterSpotLight>(*m_elementsContainer->add<ThreeSisters>());
        addAppListener(events::ChapterDracula2::TRIGGER_EVENT,
                       [] { appBroadcast(events::ThreeSisters::REMOVE_ONE_SISTER); });
    }

    void addLurkingSisters() {
        constexpr PerDevice<Point> PLACES[] = {{.phone = {421, 185}, .tablet = {841, 262}},
                                               {.phone = {146, 185}, .tablet = {173, 262}},
                                               {.phone = {308, 147}, .tablet = {193, 568}}};
        for (int id = 1; const PerDevice<Point>& place : PLACES)
            m_elementsContainer->add<Sister>(id++, *place, 0);
    }

    void processPreGameEvents() override {
        constexpr double LIGHTS_OUT_DELAY = 3;
        // The base step, held back until the lights are out in a chase and run at once otherwise.
        // The qualified name matters: a plain call would come back to this override.
        const Callback goOn = [this] { ChapterState::processPreGameEvents(); };
        if (m_spotLight)
            after(defaultJuggler(), LIGHTS_OUT_DELAY, [this, goOn] { m_spotLight->fadeLightsOut(goOn); });
        else
            goOn();
    }

    void processRoundUpEvents() override {
        constexpr double BITE_TIME = 5;
        // Without a chase the sisters are not asked. If nobody answers the broadcast, the count is
        // taken as 0 and the round-up goes straight on; otherwise it waits BITE_TIME after the
        // bite starts.
        if (!m_spotLight || appBroadcast(events::ThreeSisters::GET_ACTIVE_SISTERS).valueOr(0) == 0) {
            ChapterState::processRoundUpEvents();
            return;
        }
        appBroadcast(events::ThreeSisters::BITE_JONATHAN);
        after(defaultJuggler(), BITE_TIME, [this] { ChapterState::processRoundUpEvents(); });
    }

    Handle<ThreeSisterSpotLight> m_spotLight;
};

// The Demeter in a storm. Its rocks are crates, and on tablets the sea rolls on both sides of the deck.
class ChapterDracula3 : public ChapterState {
public:
    ChapterDracula3(const ChapterDescriptor& chapter, const ScreenArguments& arguments)
        : ChapterState(chapter, arguments) {
        *Gem::ROCK_REPLACEMENT = GemIds::CRATE;
    }

private:
    void setupbackground() override {
        constexpr double WAVE_DELAYS[] = {0, 0.3, 0.5};
        constexpr FxDraculaWaves::Seconds WAVE_PAUSE{0.9, 1};
        constexpr Point WAVES_AT[] = {{-25, 234}, {849, 234}};
        constexpr Point CRATES_AT[] = {{48, 147}, {27, 424}, {741, 120}};

        if (Constants::isPhone()) {
            ChapterState::setupbackground();
            return;
        }
        auto* sea = make<Sprite>();
        sea->touchable = false;
        // Index 0 puts the whole scene beneath whatever the chapter already holds. Inside it the
        // order of adding sets the depth: background, waves, crates, then the ship on top.
        addChildAt(sea, 0);
        const auto addPicture = [&](const std::string& name) {
            return sea->addChild(scenery::image(*this, "b03_ch03_board_" + name, Point{}));
        };

        m_background = addPicture("bg");
        // The number runs on through both loops, so wave1 to wave3 lie at the left and wave4 to
        // wave6 at the right, each side with the same three delays.
        for (int number = 1; const Point at : WAVES_AT)
            for (const double delay : WAVE_DELAYS)
                sea->add<FxDraculaWaves>("wave" + std::to_string(number++), FxDraculaWaves::Seconds{delay, delay},
                                         WAVE_PAUSE, at);
        for (int number = 1; const Point at : CRATES_AT)
            addPicture("crates" + std::to_string(number++))->setPosition(at);
        Image* ship = addPicture("ship");
        // Centres the ship 10 pixels right of the background's middle, on a whole pixel. A
        // background 1024 wide and a ship 501 wide give 512 + 10 - 250 = 272.
        ship->x = std::floor(m_background->width() / 2) + 10 - std::floor(ship->width() / 2);
    }

    void addCharacters() override {
        m_elementsContainer->add<DraculaWolf>();
        m_overContainer->add<Thunderstorm>();
    }
};

using ChapterDracula4 = ChapterWith<Lucy, Dracula>;
using ChapterDracula5 = ChapterWith<Mina>;
using ChapterDracula6 = ChapterWith<VanHelsing, JonathanThrow>;

} // namespace

void registerBook() {
    // These chapter names also stand in the SHOWS table of powerup_shows.cpp, so a renamed chapter
    // has to be changed in both places.
    registerChapter<ChapterDracula1>({"ChapterDracula1", QVRSoundManager::MUSIC_DRACULA_1});
    registerChapter<ChapterDracula2>({"ChapterDracula2", QVRSoundManager::MUSIC_DRACULA_2});
    registerChapter<ChapterDracula3>({"ChapterDracula3", QVRSoundManager::MUSIC_DRACULA_3});
    registerChapter<ChapterDracula4>({"ChapterDracula4", QVRSoundManager::MUSIC_DRACULA_4});
    registerChapter<ChapterDracula5>({"ChapterDracula5", QVRSoundManager::MUSIC_DRACULA_5});
    registerChapter<ChapterDracula6>({"ChapterDracula6", QVRSoundManager::MUSIC_DRACULA_6});
    registerBorderItems();
    registerGardenElements();
    registerBosses();
    // Inside this namespace the name finds dracula's own function, which hands its table to the
    // global one of the same name.
    registerPowerupShows();
}

} // namespace dracula
