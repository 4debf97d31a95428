#pragma once

#include "core/component.h"
#include "events/fx_hyper_match.h"

class Gem;

// A volley of stars from one point at many gems, behind the chapter mask. It removes and scores nothing: its events
// hand each gem back to its creator, who also destroys it once it is complete.
class FxHyperMatch : public SpriteComponent {
public:
    // Called once, after HYPER_EFFECT_COMPLETE, unless the volley has been destroyed by then.
    Callback onComplete;

    // The origin and the gems' positions are taken as they are. With no gems it completes within the call.
    void animate(Point origin, const std::vector<Gem*>& gems, double interval = 0.1);

protected:
    void onDestroy() override;

private:
    struct Shot {
        Handle<Gem> gem;
        bool addPowerup;
    };

    void shoot(Point origin, const Shot& shot);
    void land(const Shot& shot);
    // Tells whoever listens; the callback only while the volley lasts.
    static void complete(Handle<FxHyperMatch> volley);

    Handle<Object> m_promises;
    // Between the starts of two shots.
    double m_interval = 0;
};
