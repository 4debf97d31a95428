#pragma once

#include "core/component.h"
#include "models/save/level_record_state.h"

#include <string>

class MovieClip;
class ParticleEmitter;
class TextField;

// A level's node on its chapter's map, centred on its position. A tap asks for the level-start popup.
class LevelButton : public SpriteComponent {
public:
    static constexpr int LOCKED = LevelRecordState::LOCKED;
    static constexpr int OPEN = LevelRecordState::OPEN;
    static constexpr int FINISHED_1 = LevelRecordState::FINISHED_1;
    static constexpr int FINISHED_2 = LevelRecordState::FINISHED_2;
    static constexpr int FINISHED_3 = LevelRecordState::FINISHED_3;

    // It needs neither its book nor its page: the chapter class names the level, and nothing asks the node for them.
    LevelButton(int level, std::string chapterClass, int state);

    // A node that is not enabled ignores touches.
    bool enable = true;

    int level() const { return m_level; }
    // A LevelRecordState.
    int state() const { return m_state; }
    void setState(int state);
    bool locked() const { return m_state == LevelRecordState::LOCKED; }
    bool finished() const { return m_state >= LevelRecordState::FINISHED_1; }

    // Shows the stars of a finished node.
    void playCompletedObjectiveParticles();
    // The stars stay once shown, so there is nothing to stop.
    void stopCompletedObjectiveParticles() {}
    // The burst with which a node opens. Another one cuts the one before short.
    void explosionAnimation();
    // The glow of an open node. Every new state stops it first.
    void playActiveIdle();
    void stopActiveIdle();

protected:
    void awake() override;

private:
    void addUnlockedLook();
    void addStars();
    void playPress();
    void pulse();
    void onTouch(const Touch& touch);
    void choose(Point touchedAt);

    int m_level;
    std::string m_chapterClass;
    int m_state = LevelRecordState::LOCKED;
    Sprite* m_look;
    TextField* m_number;
    Handle<MovieClip> m_press;
    Handle<Sprite> m_stars;
    Handle<DisplayObject> m_activeIdle;
    Handle<ParticleEmitter> m_glowDots;
    Handle<ParticleEmitter> m_shockwave;
    bool m_tapArmed = false;
};
