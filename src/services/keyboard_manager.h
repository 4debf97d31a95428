#pragma once

#include "core/component.h"

// Turns the back key into events: it closes every open popup, or else acts on the screen.
class KeyboardManager : public Manager {
public:
    explicit KeyboardManager(SpriteContainer* container);

    // What every popup does while it is open. `close` destroys the popup, unless it is given.
    static void closeOnBackKey(Object* popup, Callback close = {});

    // Set by a popup that has taken the current press for itself.
    static bool popupWindowFound();
    static void setPopupWindowFound(bool found = true);

private:
    void goBack();
};
