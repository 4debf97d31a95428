#pragma once

#include "engine/animation/script.h"
#include "level/chapter_character.h"
#include "stories/pan/mechanics/hide_and_seek.h"

namespace pan {

// It glides along under Peter until it is told to run away. From then on it hides in one night stand after another.
class PeterPanShadow : public ChapterCharacter {
public:
    static constexpr std::string_view STATE_FOLLOW = "PeterPanShadow.STATE_FOLLOW";
    static constexpr std::string_view STATE_HIDE = "PeterPanShadow.STATE_HIDE";
    static constexpr std::string_view STATE_HIDDING = "PeterPanShadow.STATE_HIDDING";
    static constexpr std::string_view STATE_DAZED = "PeterPanShadow.STATE_DAZED";
    static constexpr std::string_view STATE_CAUGHT = "PeterPanShadow.STATE_CAUGHT";

    // With no night stand in the garden it goes on following.
    void runAway();

private:
    void awake() override;
    void listen();
    void onFrame();
    Tween& flyTo(Point point, double seconds);
    Script flyToStand();
    Script fallOut();
    void checkCaught();

    std::string_view m_state = STATE_FOLLOW;
    // Its border slot, or -1 while it follows Peter.
    int m_current = -1;
    // Caught where it fell, with Peter already there, so that no fight will end the catch.
    bool m_atPetersFeet = false;
    std::optional<Hideouts> m_nightStandIds;
    Daze* m_daze = nullptr;
    Handle<Tween> m_followTween;
};

} // namespace pan
