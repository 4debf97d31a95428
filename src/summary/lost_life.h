#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class Image;
class OsselComponent;
class ParticleEmitter;
class TextField;

// The heart that shows the player's lives on the screens that take one.
class BreakingHeart : public SpriteComponent {
public:
    // A heart that stays broken keeps the last pose of its break; any other shows whole again.
    BreakingHeart(Juggler& clock, bool staysBroken, double livesY = 0);

    // Breaks, and as the flare starts to fade shows the lives as they are then, after taking one if so asked.
    void shatter(bool takingLife);

    // The flare has begun to fade, and the life is about to be taken.
    Signal<> struck;

private:
    void takeLife();
    void shake(double progress);
    void showBreak();

    Juggler& m_clock;
    const bool m_staysBroken;
    // What shakes.
    Sprite* m_group;
    Image* m_heart;
    TextField* m_lives;
    Image* m_flare;
    std::vector<ParticleEmitter*> m_chunks;
    // Only of a heart that stays broken, which plays its one break again.
    OsselComponent* m_break = nullptr;
};

// What giving up and losing have in common, around the middle of the stage: the heart drops in and breaks, which takes
// the life, and then the book's hero comes up behind a button.
class LostLifeScene : public SpriteComponent {
public:
    struct Offer {
        std::string label;
        int width;
        int fontSize;
        Callback onPress;
    };

    struct Entrance {
        // The title first comes to rest with its middle so far below the top of the stage,
        double titleY;
        // and falls there from this far above that.
        double titleFall;
        bool heartStaysBroken;
        // Instead, the title rests with its top edge at titleY, and falls from as far above the stage.
        bool titleByTopEdge = false;
        // Of the lives count, from the heart's middle.
        double livesY = 0;
        // Over a level the scene moves with the level's clock, and a pause holds it and the life it takes.
        bool onLevelClock = false;
        // Whether a change of the lives before the break shows at once.
        bool followsLives = true;
        // The title is drawn over the heart, and shows from the start where the heart shows only as it falls.
        bool titleOverHeart = false;
    };

    LostLifeScene(Entrance entrance, Offer offer) : m_entrance(entrance), m_offer(std::move(offer)) {}

    // The heart and the title have begun to make room for the button.
    Signal<> rearranged;
    // The button has come to rest.
    Signal<> offered;

    // Lets the heart follow the next change of the lives.
    void showNextChange();

private:
    void awake() override;
    Script play();
    Juggler& clock() const;
    void dropIn(DisplayObject* part, double delay, double restY, double fall, bool hidden);
    Tween& riseIn(DisplayObject* part);

    const Entrance m_entrance;
    const Offer m_offer;
    BreakingHeart* m_heart = nullptr;
};
