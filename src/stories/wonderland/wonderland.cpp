#include "stories/wonderland/wonderland.h"

#include "events/border.h"
#include "level/chapter_state.h"
#include "models/level/level_definitions.h"
#include "stories/wonderland/characters.h"
#include "stories/wonderland/cues.h"
#include "stories/wonderland/parts.h"
#include "ui/stage/scenery.h"

#include <algorithm>

namespace wonderland {
namespace {

// The warren. A full meter sends the eaten cakes back through its doors.
class ChapterWonderland1 : public ChapterState {
public:
    using ChapterState::ChapterState;

private:
    void addCharacters() override {
        if (Constants::isPhone())
            m_elementsContainer->add<RabbitPhone>();
        else
            addDoorsAndLights();
        m_elementsContainer->add<Alice>();

        addAppListener(events::ChapterWonderland1::CHECK_RABBITS_DOORS, [] {
            // Tablets have a door for each cake, which its cake opens.
            if (Constants::isPhone())
                appBroadcast(events::RabbitPhone::START_ANIM);
            appBroadcast(events::BorderManager::CHECK_RABBITS_DOORS, Constants::isPhone());
        });
    }

    void addDoorsAndLights() {
        constexpr std::pair<int, Point> DOORS_BY_SLOT[] = {{2, {143, 477}},  {7, {140, 200}},  {12, {303, 12}},
                                                           {17, {565, 5}},   {22, {782, 162}}, {27, {779, 360}},
                                                           {32, {608, 644}}, {37, {363, 655}}};
        // Each flickers at a rate of its own.
        constexpr std::pair<Point, int> LIGHTS[] = {{{124, -31}, 25}, {{730, -38}, 27}, {{766, 300}, 26},
                                                    {{730, 604}, 24}, {{122, 593}, 28}, {{78, 292}, 22}};
        for (const auto& [slot, at] : DOORS_BY_SLOT)
            m_elementsContainer->add<Rabbit>(slot, at);
        // A lamp's light floats far above it. Held in a picture of its own at the same point, in step with the lamp,
        // it looks the same, and a flicker redraws the two small pictures instead of the lawn between them.
        for (const auto& [at, fps] : LIGHTS)
            for (const char* picture : {"chapter01_lights", "chapter01_floating_light"})
                m_elementsContainer->add<FxGeneric>(scenery::clip(*this, picture, Point{}, fps), at, false,
                                                    Level::juggler());
    }
};

// Alice, and one host who reacts to the meter.
template <class Host>
using AliceWith = ChapterWith<Alice, Host>;

using ChapterWonderland2 = AliceWith<Caterpillar>;
// The Cat is on its branch before Alice comes by.
using ChapterWonderland3 = ChapterWith<Cat, Alice>;
// The tea party. Any flamingo that strays into it starts with the ball on garden slot 3.
class ChapterWonderland4 : public AliceWith<Hatter> {
public:
    using ChapterWith::ChapterWith;

private:
    void initManagers() override {
        constexpr int BALL_SLOT = 3;
        ChapterWith::initManagers();
        appBroadcast(events::Flamingo::SET_BALL, BALL_SLOT);
    }
};

using ChapterWonderland6 = AliceWith<Queen>;

// The croquet ground. Where there are flamingos there is a hedgehog for them to hit.
class ChapterWonderland5 : public AliceWith<Painters> {
public:
    using ChapterWith::ChapterWith;

private:
    void addCharacters() override {
        ChapterWith::addCharacters();
        const std::vector<Slot>& garden = m_levelDefinitions.spacePoints.gardenSpace.slot;
        if (std::any_of(garden.begin(), garden.end(),
                        [](const Slot& slot) { return slot.type == SpacePoints::FLAMINGO; }))
            m_elementsContainer->add<Hedgehog>();
    }
};

} // namespace

void registerBook() {
    registerChapter<ChapterWonderland1>({"ChapterWonderland1", QVRSoundManager::MUSIC_WONDERLAND_1});
    registerChapter<ChapterWonderland2>({"ChapterWonderland2", QVRSoundManager::MUSIC_WONDERLAND_2});
    registerChapter<ChapterWonderland3>({"ChapterWonderland3", QVRSoundManager::MUSIC_WONDERLAND_3});
    registerChapter<ChapterWonderland4>({"ChapterWonderland4", QVRSoundManager::MUSIC_WONDERLAND_4});
    registerChapter<ChapterWonderland5>({"ChapterWonderland5", QVRSoundManager::MUSIC_WONDERLAND_5});
    registerChapter<ChapterWonderland6>({"ChapterWonderland6", QVRSoundManager::MUSIC_WONDERLAND_6});
    registerBorderItems();
    registerBosses();
    registerGardenElements();
    registerPowerupShows();
}

} // namespace wonderland
