#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

#include <functional>
#include <string>
#include <vector>

class CharacterPortrait;
class Image;
class LevelButton;
class OsselComponent;
class ParticleEmitter;
struct ChapterItem;
struct ChapterPathElement;
class SaveChapter;

// A chapter's map: its levels as nodes on a path, with the player's portrait over the one to play next.
class ChapterPath : public SpriteComponent {
public:
    explicit ChapterPath(const ChapterItem& chapter);

    // Opens the first locked level that follows a won one, if there is any, and takes the portrait there.
    void checkLockedStates();
    // Shows the stars of the finished levels.
    void playCompletedObjectiveParticles();
    void stopCompletedObjectiveParticles();
    void enableNodes(bool enabled);

    Image& background() const { return *m_background; }
    CharacterPortrait& portrait() const { return *m_portrait; }
    // In level order.
    const std::vector<LevelButton*>& nodes() const { return m_nodes; }

protected:
    void awake() override;

private:
    SaveChapter* recordOf(int level) const;
    void addNodes(const ChapterItem& chapter, const ChapterPathElement& layout);
    void addStretches(const ChapterPathElement& layout);
    void addFriends();
    void placePortrait();
    // Made once, above the nodes, and started by each reveal.
    ParticleEmitter& trail();
    void showPortraitOn(const LevelButton& node);
    // Coloured up to the furthest level reached, grey beyond.
    void showStretches();
    void movePortrait(double x, double y);
    void sortPortraitLayer();

    Script reveal(LevelButton& next);
    // Tells `moveTo` on every frame how far along the stretch that leaves a level the traveller is.
    Script travel(int fromLevel, std::function<void(Point)> moveTo);

    std::string m_chapterId;
    // Never seen: its one bone runs along the path.
    OsselComponent* m_guide;
    Image* m_background;
    Sprite* m_stretchLayer;
    Sprite* m_nodeLayer;
    Sprite* m_portraitLayer;
    CharacterPortrait* m_portrait;
    std::vector<LevelButton*> m_nodes;
    // The coloured stretch that leaves each level; null where the file has none.
    std::vector<Image*> m_stretches;
    Handle<Object> m_reveal;
    // The 0-based index of the level that the reveal opens.
    int m_levelToExplode = -1;
    // Only where a level waits to be revealed; it runs only during the reveal.
    ParticleEmitter* m_trail = nullptr;
};
