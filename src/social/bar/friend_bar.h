#pragma once

#include "core/component.h"

class PooledHorizontalSlider;

// The strip of friends along the foot of the shelf. Without a social session it offers to connect. It starts hidden.
class FriendBar : public Actor<Sprite> {
public:
    FriendBar();

    void transitionIn();
    void transitionOut();

private:
    void addBackground();
    void addControls();
    void addSignIn();
    void requestFriends();
    void onFriendsUpdated();

    // What slides. Its origin is the stage's bottom left corner.
    Sprite* m_content;
    // The sign-in text and the connect button, while there is no session.
    Handle<Sprite> m_signIn;
    Handle<PooledHorizontalSlider> m_slider;
    Handle<Tween> m_slide;
};
