#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class Image;

// A place for one bonus gem. Empty, its own picture shows the gem's shadow in a setting.
class BonusSocket : public SpriteComponent {
public:
    static constexpr double WIDTH = 50;

    // The picture of a gem on the board, with its pivot in the middle of the picture.
    static Image* makeGem(Object& owner, const std::string& gemName);

    explicit BonusSocket(std::string gemName);

    void fillSocket();

private:
    Image* addGem();
    Script dropGem();

    const std::string m_gemName;
};
