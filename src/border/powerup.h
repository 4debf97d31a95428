#pragma once

#include "border/border_component.h"

class MovieClip;

// A special gem lying on the border. When the walker arrives it flies onto a random gem and turns that into its kind;
// then it comes back by itself.
// It earns no points, and nothing ever asks it to score, so it keeps no score of its own. Its slot number, which the
// walker's is compared with (m_borderPosition), is its slot's id, as for every border piece.
class Powerup : public BorderComponent {
public:
    struct Kind;

    Powerup(const Slot& slot, const Kind& kind);

    // Under both their slot types and their power-up ids.
    static void registerKinds();

    void doAction() override;
    // The landing on the gem, which takes the kind's power-up.
    void doAction2(int column, int line);

private:
    void awake() override;
    void buildAnimation();
    void flyTo(int column, int line);
    void spawnAgain();
    void appear();

    const Kind& m_kind;
    Handle<MovieClip> m_movie;
    Handle<Tween> m_drop;
    Handle<Tween> m_flight;
    Handle<DelayedCall> m_landing;
};
