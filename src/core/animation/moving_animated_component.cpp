/*
 * Walks a component around a loop of path points and keeps its animation matched to its heading.
 * Setting a target starts moveToNextPosition, which goes one point on through travel; finishStep
 * then takes the next step or stops at the target. moveToPosition shares the tween but leaves the
 * path index alone. Each travel also picks the nearest direction, and setDirection swaps in the
 * animation with that suffix.
 */
#include "core/animation/moving_animated_component.h"

#include "core/pellar_utils.h"

#include <algorithm>
#include <cmath>

void MovingAnimatedComponent::setAnimation(std::string_view id, Playback playback) {
    m_directionalAnimationId = id;
    MultiAnimatedComponent::setAnimation(m_directionalAnimationId + m_direction, std::move(playback));
}

void MovingAnimatedComponent::setAnimationFrame(std::string_view id, int frame) {
    m_directionalAnimationId = id;
    MultiAnimatedComponent::setAnimationFrame(m_directionalAnimationId + m_direction, frame);
}

int MovingAnimatedComponent::getAngle(Point from, Point to) {
    // The helper counts from down, and 270 shifts that to a count from the right: 90 becomes 360 %
    // 360 = 0, right, and 0 becomes 270, down.
    const int fromDown = static_cast<int>(PellarUtils::toDegrees(PellarUtils::getAngle(from, to)));
    return (fromDown + 270) % 360;
}

void MovingAnimatedComponent::addDirection(std::string_view suffix, int degrees) {
    m_directionDict.push_back({std::string(suffix), degrees});
}

MovieClip* MovingAnimatedComponent::addDirectionalAnimation(std::string_view id, MovieClip* animation,
                                                            std::string_view suffix) {
    return addAnimation(std::string(id).append(suffix), animation);
}

void MovingAnimatedComponent::setDirection(std::string_view suffix) {
    if (suffix == m_direction)
        return;
    m_direction = suffix;
    if (!currentFrameReel())
        return;

    // The bare id is copied because setAnimation assigns the member it comes from. A stopped frame
    // has no continuation, so the same frame number is shown in the new direction.
    const std::string id = m_directionalAnimationId;
    if (std::optional<Playback> playback = continuation())
        setAnimation(id, std::move(*playback));
    else
        setAnimationFrame(id, currentFrame());
}

void MovingAnimatedComponent::setDirectionBasedOnAngle(int degrees) {
    const auto offBy = [degrees](const Direction& direction) {
        // The heading is also tried less a full turn: for heading 350 and a direction at 0 the
        // differences are 350 and 10, so 10 counts. On a tie the direction added first wins.
        return std::min(std::abs(direction.degrees - degrees), std::abs(direction.degrees - (degrees - 360)));
    };
    const auto nearest = std::min_element(m_directionDict.begin(), m_directionDict.end(),
                                          [&](const Direction& a, const Direction& b) { return offBy(a) < offBy(b); });
    setDirection(nearest == m_directionDict.end() ? "" : nearest->suffix);
}

void MovingAnimatedComponent::setupPathPoints(int count) {
    m_pathPoints.assign(static_cast<size_t>(std::max(count, 0)), Point{});
}

void MovingAnimatedComponent::addPathPoint(int index, Point point) {
    if (index < 0)
        return;
    m_pathPoints.resize(std::max(pathLength(), index + 1));
    m_pathPoints[index] = point;
}

void MovingAnimatedComponent::setPathPosition(int index) {
    if (index < 0 || index >= pathLength())
        return;
    setPosition(m_pathPoints[index]);
    m_currentPosition = index;
    if (m_targetPosition == -1)
        m_targetPosition = index;
}

// During a step only the target changes, and finishStep reads it on arrival. The index must lie on
// the path, because the walk ends only where the current position equals it.
void MovingAnimatedComponent::setTargetPosition(int index) {
    m_targetPosition = index;
    if (index != m_currentPosition)
        moveToNextPosition();
}

void MovingAnimatedComponent::setSimpleTargetPosition(int index) {
    m_targetPosition = index;
    moveToNextPosition();
}

void MovingAnimatedComponent::moveToNextPosition() {
    if (m_isMoving || m_pathPoints.empty())
        return;
    // Set before the hook and the event, so that a step requested from either is refused.
    m_isMoving = true;
    onMove();
    moveEvent.emit(EVENT_START_MOVE);
    travel(m_pathPoints[m_currentPosition], m_pathPoints[nextPosition()], m_velocity, [this] { finishStep(); });
}

void MovingAnimatedComponent::finishStep() {
    // Cleared first, or moveToNextPosition would refuse to go on. The hook and the listeners may
    // each destroy the component, hence the two checks below.
    m_isMoving = false;
    m_currentPosition = nextPosition();
    onPositionChange();
    if (!destroyed())
        moveEvent.emit(EVENT_POSITION_CHANGE);
    if (destroyed())
        return;
    if (m_currentPosition == m_targetPosition)
        stop();
    else
        moveToNextPosition();
}

void MovingAnimatedComponent::moveToPosition(Point point) {
    point = truncated(point);
    m_isMoving = true;
    onMove();
    moveEvent.emit(EVENT_START_MOVE);
    // With 250.7 pixels to go and m_velocity at 100, the move lasts 250 / 100 = 2.5 seconds.
    const double seconds = std::trunc(distance(position(), point)) / m_velocity;
    travel(position(), point, seconds, [this] { moveToPositionComplete(); });
}

void MovingAnimatedComponent::moveToPositionComplete() {
    m_isMoving = false;
    stop();
}

void MovingAnimatedComponent::stop() {
    onStop();
    if (!destroyed())
        moveEvent.emit(EVENT_STOP_MOVE);
}

void MovingAnimatedComponent::travel(Point from, Point to, double seconds, Callback onArrival) {
    // One tween at a time moves the component, so a new move replaces a step still under way.
    m_moveTween.destroy();
    m_moveTween = tween(m_juggler, this, seconds)
                      .moveTo(to)
                      .onUpdate([this] {
                          onMoving();
                          moveEvent.emit(EVENT_MOVING);
                      })
                      .onComplete(std::move(onArrival));
    setDirectionBasedOnAngle(getAngle(from, to));
}
