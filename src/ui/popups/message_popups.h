#pragma once

#include "core/component.h"

// Tells the player of a failure. It is asked for with events::Game::ERROR_POPUP.
class ErrorPopup : public SpriteComponent {
public:
    explicit ErrorPopup(std::string message, Callback onClose = {});

protected:
    void awake() override;

private:
    void close();

    std::string m_message;
    Callback m_onClose;
};

// Blocks the screen while a login fetches the player's data, and reports an error if that takes too long.
class ConnectingFacebookPopup : public SpriteComponent {
public:
    static constexpr int TIME_OUT = 60;

    ConnectingFacebookPopup();

protected:
    void awake() override;

private:
    void countSecond();

    int m_seconds = 0;
    Handle<Object> m_timer;
};
