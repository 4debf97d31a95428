/*
 * Lets a garden element lose its picture frame by frame as it is hit, with the details read from
 * its kind. Set-up picks the look and starting frame; doAction then counts each hit and has
 * breakStep advance the frame, at once or after a delay. Visibility doubles as the life flag, so
 * hiding the element after its last frame also ends its hits.
 */
#include "garden/breakable.h"

#include "engine/random.h"
#include "events/objective_manager.h"
#include "ui/effects/fx_frame_reel.h"

#include <algorithm>

bool Breakable::doAction() {
    using enum BreakableKind::BurstAt;
    if (!visible) {
        if (m_kind.burstsWhenGone)
            burst(m_hits);
        return false;
    }
    const int hit = m_hits++;
    if (m_kind.burstAt == FIRST)
        burst(hit);
    if (m_kind.scoresFirst)
        checkScore();
    appBroadcast(events::ObjectiveManager::PICKUP_GARDEN_ITEM);
    if (m_kind.burstAt == AFTER_COUNT)
        burst(hit);
    // A new hit replaces the pending step, so the frame changes only once the hits pause for
    // breakDelay.
    if (m_kind.breakDelay > 0)
        replaceDelayCall(m_juggler, &Breakable::breakStep, m_kind.breakDelay);
    else
        breakStep();
    if (m_kind.burstAt == AFTER_BREAK)
        burst(hit);
    if (m_kind.sound)
        scenery::playSfx(*m_kind.sound);
    if (!m_kind.scoresFirst)
        checkScore();
    return true;
}

void Breakable::awake() {
    GardenElement::awake();
    std::string art(m_kind.art);
    if (m_kind.looks > 0) {
        m_rand = randomInt(0, m_kind.looks - 1);
        art += std::to_string(m_rand) + "_";
    }
    m_picture = addChild(scenery::clip(*this, art, m_kind.pivot));
    m_frames = m_kind.hits > 0 ? m_kind.hits : m_picture->numFrames();
    m_initialState = m_slot.intArg(0);
    // With 4 frames and an argument of 1 it starts at frame 3, so one hit finishes it. Arguments
    // outside 1 to 3 leave it whole.
    if (m_kind.hitsFromSlot && m_initialState >= 1 && m_initialState < m_frames)
        m_frame = m_frames - m_initialState;
    showFrame();
    if (m_kind.popsIn)
        scenery::popIn(*this);
}

void Breakable::burst(int hit) {
    const auto last = std::find(m_kind.bursts.begin(), m_kind.bursts.end(), std::string_view{});
    if (last == m_kind.bursts.begin())
        return;
    // Hits past the listed bursts repeat the last one: with two bursts, hit 5 takes index 1.
    const std::string_view prefix = m_kind.bursts[std::min<size_t>(hit, last - m_kind.bursts.begin() - 1)];
    const Point at{x, y - m_kind.burstLift};
    if (m_kind.burstOnLevelClock)
        scenery::pushOver(make<FxGeneric>(scenery::reel(*this, prefix, m_kind.burstFps), at, true, m_juggler));
    else
        scenery::pushOver(make<FxFrameReel>(at, prefix, Level::assets(), FrameReelOptions{int(m_kind.burstFps)}));
}

void Breakable::showFrame() {
    m_picture->setCurrentFrame(m_frame);
    // Pivots are stored look by look: with 3 frames, look 1 at frame 2 reads entry 5.
    const size_t index = static_cast<size_t>(m_rand * m_picture->numFrames() + m_frame);
    if (index < m_kind.framePivots.size())
        m_picture->setPivot(m_kind.framePivots[index].x, m_kind.framePivots[index].y);
}

void Breakable::breakStep() {
    if (++m_frame < m_frames) {
        showFrame();
        return;
    }
    visible = false;
    if (m_kind.release)
        appBroadcast(m_kind.release->at(m_slot.arg(0)), position());
}
