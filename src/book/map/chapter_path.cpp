/*
 * Builds a chapter's map out of the save records and an XML layout, and plays the show that opens
 * the next level. The constructor adds the nodes first, because the stretches, the portrait's
 * place and the friends are all worked out from `m_nodes`. Levels count from 1 and the vectors
 * from 0, so `m_stretches[i]` leaves node `i` and leads to node `i + 1`. A reveal is a script that
 * sends the hidden guide along one stretch twice, first leading the sparks and then the portrait.
 */
#include "book/map/chapter_path.h"

#include "book/book_art.h"
#include "book/map/character_portrait.h"
#include "book/map/level_button.h"
#include "core/animation/ossel_component.h"
#include "core/pellar_utils.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/xml/xml_mapper.h"
#include "events/chapter_path.h"
#include "events/game.h"
#include "models/books.h"
#include "models/chapter_path_element.h"
#include "platform/log.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "social/friend_portrait.h"

#include <cmath>

namespace {

constexpr double TRAVEL_TIME = 2;
// Delay and fade together, 1 + 1, last as long as `TRAVEL_TIME`, so the stretch has its full
// colour just as the sparks reach the next node.
constexpr double STRETCH_FADE_DELAY = 1;
constexpr double STRETCH_FADE_TIME = 1;
constexpr double PAUSE_BEFORE_RIDE = 0.1;
constexpr double GLIDE_TIME = 2;
// The portrait hovers over a node, so it is asked to stand this far above the point it is sent to.
constexpr double GLIDE_RISE = 50;
// Friends stand beside a node, on the side towards the middle of the map.
constexpr double MAP_MIDDLE = 190;
constexpr double FRIENDS_DISTANCE = 40;
constexpr Point PORTRAIT_START{150, 150};

// A chapter without a document and one whose document cannot be read both get a default layout, so
// an `XmlError` never leaves the constructor.
ChapterPathElement readLayout(const std::string& chapterId) {
    try {
        if (const XmlDocument* document = Game::assetsMenu().getXml(chapterId + "_elements"))
            return readXml<ChapterPathElement>(*document);
    } catch (const XmlError& error) {
        platform::logErrorOnce(error.what());
    }
    return {};
}

Image* addElement(Sprite& layer, const ChapterLayeredElement& element, const std::string& texture) {
    auto* image = layer.add<Image>(Game::assetsBook().getTexture(texture));
    // The pivot is the middle in whole pixels, so a picture 45 wide is placed, scaled and turned
    // about 22, not 22.5.
    image->setPivot(std::floor(image->width() / 2), std::floor(image->height() / 2));
    image->setPosition(element.x, element.y);
    image->scaleX = element.scaleX;
    image->scaleY = element.scaleY;
    image->rotation = PellarUtils::toRadian(element.rotation);
    return image;
}

} // namespace

// Members are initialised in the order the class declares them, and that order stacks the layers:
// background, stretches, nodes, portrait. Reordering the declarations would change what covers
// what.
ChapterPath::ChapterPath(const ChapterItem& chapter)
    : m_chapterId(chapter.id),
      m_guide(
          make<OsselComponent>(Game::assetsMenu().getSkeleton(chapter.id + "_path_skeleton"), Game::assets(), "path")),
      m_background(add<Image>(Game::assetsBook().getTexture(chapter.id + "_nodeMap"))), m_stretchLayer(add<Sprite>()),
      m_nodeLayer(add<Sprite>()), m_portraitLayer(add<Sprite>()),
      m_portrait(m_portraitLayer->add<CharacterPortrait>(Game::facebookManager().id())) {
    // The portrait layer lies over the nodes, and its decorations would otherwise catch the taps
    // meant for them.
    m_background->touchable = m_stretchLayer->touchable = m_portraitLayer->touchable = false;
    m_portrait->setPosition(PORTRAIT_START);
    addAppListener(events::ChapterPath::MOVE_PORTRAIT, &ChapterPath::movePortrait);

    const ChapterPathElement layout = readLayout(chapter.id);
    addNodes(chapter, layout);
    addStretches(layout);
    placePortrait();
    // Needs `placePortrait` to have run, since it reads whether the portrait is visible.
    showStretches();
    // Decorations share the portrait's layer so that sorting by height can put the portrait behind
    // one and in front of another.
    for (const ChapterLayeredElement& decoration : layout.layersElements)
        addElement(*m_portraitLayer, decoration, decoration.image);
    sortPortraitLayer();
    addFriends();
}

void ChapterPath::awake() {
    SpriteComponent::awake();
    touchable = true;
    sortPortraitLayer();
}

SaveChapter* ChapterPath::recordOf(int level) const {
    return Game::saveManager().getSaveChapter(books::levelId(m_chapterId, level));
}

void ChapterPath::addNodes(const ChapterItem& chapter, const ChapterPathElement& layout) {
    // No other level leads to the game's first.
    SaveChapter* first = recordOf(1);
    // Written before the loop below reads the states, so the first node is already built open.
    if (m_chapterId == books::FIRST_CHAPTER && first && first->state() == LevelRecordState::LOCKED)
        Game::saveManager().setLevelState(*first, LevelRecordState::OPEN);

    for (int level = 1; level <= chapter.levels; ++level) {
        const SaveChapter* record = recordOf(level);
        // A level without a record counts as locked.
        const int state = record ? record->state() : LevelRecordState::LOCKED;
        m_nodes.push_back(m_nodeLayer->add<LevelButton>(level, chapter.callClass, state));
        m_nodes.back()->setPosition(layout.getNodePosition(ChapterPathElement::idOf(level)));
    }
}

void ChapterPath::addStretches(const ChapterPathElement& layout) {
    // The grey stretches get a sprite of their own, added first, so each coloured one covers its
    // grey twin and fading it in hides the grey.
    auto* grey = m_stretchLayer->add<Sprite>();
    for (int level = 1; level < std::ssize(m_nodes); ++level) {
        Image* coloured = nullptr;
        if (const ChapterPathImage* stretch = layout.getPathImage(ChapterPathElement::idOf(level))) {
            addElement(*grey, *stretch, stretch->image + "b");
            coloured = addElement(*m_stretchLayer, *stretch, stretch->image);
        }
        // Pushed even when null, to keep the index in step with the nodes: five nodes give four
        // entries, and entry 2 is the way from level 3 to level 4.
        m_stretches.push_back(coloured);
    }
}

void ChapterPath::addFriends() {
    const std::vector<FriendInfo> friends = Game::facebookManager().friendsWithGame();
    for (const LevelButton* node : m_nodes) {
        std::vector<FriendInfo> here;
        for (const FriendInfo& person : friends)
            if (person.chapterId == m_chapterId && person.chapterLevel == node->level())
                here.push_back(person);
        // Friends on the same level share one portrait, and a node without friends gets none.
        if (here.empty())
            continue;
        const bool isLeft = node->x <= MAP_MIDDLE;
        // A node at x 150 has its friends at 190, and one at x 300 has them at 260.
        add<FriendPortrait>(here, isLeft)->setPosition(node->x + (isLeft ? 1 : -1) * FRIENDS_DISTANCE, node->y);
    }
}

// Looks for an unlocked node followed by a locked one: with levels 1 to 3 unlocked and 4 locked,
// the portrait stands on level 3. It stays hidden if every node is locked, or if there is only
// one.
void ChapterPath::placePortrait() {
    m_portrait->visible = false;
    if (m_nodes.empty())
        return;
    const size_t last = m_nodes.size() - 1;
    for (size_t i = 1; i < m_nodes.size(); ++i) {
        if (m_nodes[i]->locked() && !m_nodes[i - 1]->locked()) {
            // Called only to make the emitter ahead of time; it starts in `reveal`.
            trail();
            showPortraitOn(*m_nodes[i - 1]);
            // The guide waits at the level to play; a skeleton with no way into the first level leaves it be.
            m_guide->gotoAndStop(ChapterPathElement::idOf(static_cast<int>(i) - 1));
        } else if (i == last && m_nodes[i]->state() == LevelRecordState::OPEN) {
            // With no locked level behind it, the last node gets the portrait only while it is
            // open and not yet won, so a completed chapter shows none.
            showPortraitOn(*m_nodes[i]);
        }
    }
}

ParticleEmitter& ChapterPath::trail() {
    if (!m_trail)
        m_trail = book_art::addEmitter(*m_nodeLayer, "fx_pixieDust_blue", "particle_star_white");
    return *m_trail;
}

void ChapterPath::showPortraitOn(const LevelButton& node) {
    m_portrait->visible = true;
    m_portrait->setPosition(node.position());
    m_portrait->upAnimation();
}

void ChapterPath::showStretches() {
    const bool noWayYet = !m_portrait->visible && !m_nodes.empty() && m_nodes.front()->locked();
    // A stretch is coloured when the node it leads to is unlocked: with level 3 open and 4 locked,
    // entries 0 and 1 show and entry 2 waits at alpha 0 for the reveal. `i + 1` stays in range
    // because there is one stretch fewer than nodes.
    for (size_t i = 0; i < m_stretches.size(); ++i)
        if (Image* stretch = m_stretches[i])
            stretch->alpha = noWayYet || m_nodes[i + 1]->locked() ? 0 : 1;
}

void ChapterPath::movePortrait(double x, double y) {
    if (m_portrait->visible)
        tween(defaultJuggler(), m_portrait, GLIDE_TIME).moveTo(x, y - GLIDE_RISE);
}

// One pass a call: in a ride the portrait moves only a little each frame.
void ChapterPath::sortPortraitLayer() {
    // A child further down the map belongs later in the list, in front. A pass carries a large y
    // forward past smaller ones: 150, 90, 120 becomes 90, 120, 150, while 150, 120, 90 becomes
    // 120, 90, 150 and takes another call.
    for (int i = 0; i + 1 < m_portraitLayer->numChildren(); ++i)
        if (DisplayObject* child = m_portraitLayer->getChildAt(i); child->y > m_portraitLayer->getChildAt(i + 1)->y)
            m_portraitLayer->setChildIndex(child, i + 1);
}

void ChapterPath::playCompletedObjectiveParticles() {
    for (LevelButton* node : m_nodes)
        node->playCompletedObjectiveParticles();
}

void ChapterPath::stopCompletedObjectiveParticles() {
    for (LevelButton* node : m_nodes)
        node->stopCompletedObjectiveParticles();
}

void ChapterPath::enableNodes(bool enabled) {
    // Unlike `touchable`, this leaves the nodes receiving touches, which their handler then
    // ignores.
    for (LevelButton* node : m_nodes)
        node->enable = enabled;
}

void ChapterPath::checkLockedStates() {
    // One reveal at a time: a second one started over it would ride the portrait along the stretch twice.
    for (size_t i = 1; i < m_nodes.size() && !m_reveal; ++i)
        if (m_nodes[i]->locked() && m_nodes[i - 1]->finished())
            m_reveal = reveal(*m_nodes[i]).run(*this);
}

Script ChapterPath::reveal(LevelButton& next) {
    // One number serves two counts. For level 4 it is 3: the index of level 4's own node, and also
    // the number of the level that the ride leaves, whose node and stretch are therefore at index
    // 2.
    m_levelToExplode = next.level() - 1;
    // At once, so that the level stays open should the player not wait for the show.
    if (SaveChapter* record = recordOf(next.level()))
        Game::saveManager().setLevelState(*record, LevelRecordState::OPEN);

    // The local hides the method of the same name, hence `this->`.
    ParticleEmitter* trail = &this->trail();
    // Placed before it starts, so that no spark appears where the last ride ended.
    trail->setEmitterPosition(m_nodes[m_levelToExplode - 1]->position());
    trail->start();
    Game::soundManager().playSfx(QVRSoundManager::SFX_REVEAL_PATH);
    if (Image* stretch = m_stretches[m_levelToExplode - 1])
        tween(defaultJuggler(), stretch, STRETCH_FADE_TIME).fadeTo(1).delay(STRETCH_FADE_DELAY);
    co_await travel(m_levelToExplode, [trail](Point at) { trail->setEmitterPosition(at); });

    trail->stop();
    next.explosionAnimation();
    m_portrait->downAnimation();
    Game::soundManager().playSfx(QVRSoundManager::SFX_OPEN_NODE);
    // Shorter than the portrait's drop of 0.2, so the ride sets off while the pin is still coming
    // down. The portrait does not bob again until it has risen at the end.
    co_await Pause{defaultJuggler(), PAUSE_BEFORE_RIDE};

    // The node takes its open look, and touches, before the portrait arrives.
    next.setState(LevelRecordState::OPEN);
    co_await travel(m_levelToExplode, [this](Point at) {
        m_portrait->setPosition(at);
        sortPortraitLayer();
    });
    m_portrait->upAnimation();
}

Script ChapterPath::travel(int fromLevel, std::function<void(Point)> moveTo) {
    m_guide->play(ChapterPathElement::idOf(fromLevel), OsselComponent::NONE, Armature::OWN, TRAVEL_TIME);
    // The listener keeps its own copy of `moveTo` and calls it on each update while the script is
    // suspended below.
    addAppListener(events::Game::UPDATE, [this, moveTo] { moveTo(m_guide->armature().bonePosition("bone")); });
    co_await m_guide->completed;
    // The frame on which it ends is a frame of the way too: the guide has arrived.
    moveTo(m_guide->armature().bonePosition("bone"));
    // Without this the first ride's listener would still move the sparks during the second.
    removeAppListener(events::Game::UPDATE);
}
