#pragma once

#include "border/border_character.h"

// Those who walk the border, in the order of their chapters.
namespace dracula {

// Every howl of the wolves jolts it, even in mid-step.
class Carriage : public BorderCharacter {
public:
    Carriage();

private:
    void initListeners() override;
    void bump();
};

// The sisters bite him if they are not all sent away in time.
class Jonathan : public BorderCharacter {
public:
    Jonathan();

private:
    void initListeners() override;
};

class DraculaWolf : public BorderCharacter {
public:
    DraculaWolf();
};

class Lucy : public BorderCharacter {
public:
    Lucy();
};

class Mina : public BorderCharacter {
public:
    Mina();
};

// He tries out his stake whenever he comes to rest.
class VanHelsing : public BorderCharacter {
public:
    VanHelsing();

    void setAnimation(std::string_view id, Playback playback = {}) override;
};

} // namespace dracula
