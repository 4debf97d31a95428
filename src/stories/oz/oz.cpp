#include "stories/oz/oz.h"

#include "level/chapter_state.h"
#include "stories/oz/characters/companions.h"
#include "stories/oz/characters/magic_folk.h"
#include "stories/oz/characters/walkers.h"
#include "stories/oz/cues.h"
#include "stories/oz/parts.h"
#include "ui/stage/scenery.h"

namespace oz {
namespace {

// Dorothy and Toto, and one host who reacts to the meter.
template <class... Host>
using DorothyWith = ChapterWith<Toto, Dorothy, Host...>;

using ChapterOz1 = DorothyWith<MunchkinHouse>;
// The Scarecrow is on his pole before Dorothy and Toto come down the road.
using ChapterOz2 = ChapterWith<Scarecrow, Toto, Dorothy>;
using ChapterOz3 = DorothyWith<Tinman>;
using ChapterOz5 = DorothyWith<Witch>;

// The dark forest. The Kalidahs come back once all have been chased off, and any flash of light brings the torches.
class ChapterOz4 : public DorothyWith<Lion> {
public:
    using ChapterWith::ChapterWith;

private:
    void addCharacters() override {
        ChapterWith::addCharacters();
        if (!Constants::isPhone())
            addUndergrowth();
    }

    void initManagers() override {
        constexpr double KALIDAHS_AWAY = 3;

        ChapterWith::initManagers();
        addAppListener(events::ChapterOz4::CALL_KALIDAH, [this] {
            after(Level::juggler(), KALIDAHS_AWAY, [] { appBroadcast(events::Kalidah::WAKE_UP_AGAIN); });
        });
    }

    void addUndergrowth() {
        constexpr Point EYES[] = {{50, 333}, {65, 554}, {60, 505}, {949, 468}, {939, 493},
                                  {237, 73}, {55, 359}, {89, 182}, {86, 214}};
        int look = 0;
        for (const Point at : EYES)
            add<FxTigerEye>(at, ++look);

        Image* edge = m_elementsContainer->addChild(scenery::image(*this, "oz4_board_topedge", Point{207, 45}));
        edge->setPosition(523, 175);
        edge->setScale(scenery::STANDING_SCALE);
    }

    void shineScreen() override {
        ChapterWith::shineScreen();
        appBroadcast(events::Torche::RESPAWN);
    }
};

// The Emerald City, where the Wizard's balloon flies in front of everything.
class ChapterOz6 : public DorothyWith<> {
public:
    using ChapterWith::ChapterWith;

private:
    void addCharacters() override {
        ChapterWith::addCharacters();
        m_overContainer->add<Wizard>();
    }
};

} // namespace

void registerBook() {
    registerChapter<ChapterOz1>({"ChapterOz1", QVRSoundManager::MUSIC_OZ_1});
    registerChapter<ChapterOz2>({"ChapterOz2", QVRSoundManager::MUSIC_OZ_2});
    registerChapter<ChapterOz3>({"ChapterOz3", QVRSoundManager::MUSIC_OZ_3});
    registerChapter<ChapterOz4>({"ChapterOz4", QVRSoundManager::MUSIC_OZ_4});
    registerChapter<ChapterOz5>({"ChapterOz5", QVRSoundManager::MUSIC_OZ_5});
    registerChapter<ChapterOz6>({"ChapterOz6", QVRSoundManager::MUSIC_OZ_6});
    registerBorderItems();
    registerBosses();
    registerGardenElements();
    registerPatrols();
    registerPowerupShows();
}

} // namespace oz
