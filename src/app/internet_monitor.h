#pragma once

#include "engine/display/sprite.h"

// Keeps Game's internet status up to date: it probes at once, and again whenever the network changes.
class InternetMonitor : public Object {
public:
    InternetMonitor();

    Signal<> firstAnswered;
    // The internet was away and is back.
    Signal<> cameBack;

    // From now on an icon shows while the internet is away. Needs the common assets.
    void addIconTo(Sprite& parent);

private:
    void probe();
    void onAnswer(bool reachable);
    void lookUpCountry();
    void updateIcon();

    Handle<Object> m_probe;
    Handle<DisplayObject> m_icon;
};
