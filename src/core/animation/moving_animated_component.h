#pragma once

#include "core/animation/multi_animated_component.h"

// An animated component that walks a closed path, a point a step, and faces where it goes. Each of its animations is
// added once for each direction, under its id followed by the direction's suffix.
class MovingAnimatedComponent : public MultiAnimatedComponent {
public:
    using MultiAnimatedComponent::MultiAnimatedComponent;

    // Told on the component itself, each after its hook below.
    static constexpr std::string_view EVENT_START_MOVE = "MovingAnimatedComponent_EVENT_START_MOVE";
    static constexpr std::string_view EVENT_STOP_MOVE = "MovingAnimatedComponent_EVENT_STOP_MOVE";
    static constexpr std::string_view EVENT_POSITION_CHANGE = "MovingAnimatedComponent_EVENT_POSITION_CHANGE";
    static constexpr std::string_view EVENT_MOVING = "MovingAnimatedComponent_EVENT_MOVING";
    Signal<std::string_view> moveEvent;

    // These take the id without a suffix.
    void setAnimation(std::string_view id, Playback playback = {}) override;
    void setAnimationFrame(std::string_view id, int frame) override;

    const std::string& direction() const { return m_direction; }
    int pathLength() const { return static_cast<int>(m_pathPoints.size()); }
    // The point that it stands on, or is stepping away from.
    int currentPosition() const { return m_currentPosition; }
    int targetPosition() const { return m_targetPosition; }
    bool isMoving() const { return m_isMoving; }

    // The heading from one point to another in whole degrees: 0 is right, 90 up, 180 left and 270 down.
    static int getAngle(Point from, Point to);

protected:
    void addDirection(std::string_view suffix, int degrees);
    MovieClip* addDirectionalAnimation(std::string_view id, MovieClip* animation, std::string_view suffix);
    // Turning plays the animation from its start, and a finished one once more, with its completion.
    virtual void setDirection(std::string_view suffix);
    virtual void setDirectionBasedOnAngle(int degrees);

    // A path of `count` empty points, or for -1 an empty one; either grows as points are added past its end.
    void setupPathPoints(int count);
    void addPathPoint(int index, Point point);
    // Stands on a path point, which also becomes the target if there is none yet. Subclasses override the one with the
    // longer name, which cannot be taken for the display object's own setPosition.
    virtual void setPathPosition(int index);
    void setPosition(int index) { setPathPosition(index); }
    using MultiAnimatedComponent::setPosition;
    virtual void setTargetPosition(int index);
    // Sets off even when standing on the target, and then walks the whole loop.
    virtual void setSimpleTargetPosition(int index);
    // One step, unless a move is running.
    virtual void moveToNextPosition();
    // Straight to any point, leaving the place on the path as it is.
    virtual void moveToPosition(Point point);
    virtual void moveToPositionComplete();

    // A step or a move starts; it advances; a step has reached its point; the target or a move's end is reached.
    virtual void onMove() {}
    virtual void onMoving() {}
    virtual void onPositionChange() {}
    virtual void onStop() {}

    std::vector<Point> m_pathPoints;
    int m_currentPosition = 0;
    int m_targetPosition = -1;
    bool m_isMoving = false;
    // Seconds a step on the path, but pixels a second for moveToPosition.
    double m_velocity = 1;
    Handle<Tween> m_moveTween;

private:
    struct Direction {
        std::string suffix;
        int degrees;
    };

    void travel(Point from, Point to, double seconds, Callback onArrival);
    void finishStep();
    void stop();
    int nextPosition() const { return (m_currentPosition + 1) % pathLength(); }

    std::vector<Direction> m_directionDict;
    std::string m_direction;
    std::string m_directionalAnimationId;
};
