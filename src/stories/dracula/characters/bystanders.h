#pragma once

#include "level/chapter_character.h"
#include "services/constants.h"

// Those who stand beside the board and answer the meter.
namespace dracula {

// It howls when the meter fills, and runs off once every torch burns.
class Wolf : public ChapterCharacter {
public:
    enum Side { LEFT, RIGHT, TOP };

    Wolf(Point at, Side side);

private:
    void awake() override;
    void runOff();
    void comeBack();

    Side m_side;
    Point m_place;
    // At its place, and not running off or back.
    bool m_active = true;
    Handle<Tween> m_run;
};

// A full meter turns him into a fog, which goes round the border and leaves black roses behind.
class Dracula : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {345, 159}, .tablet = {54, 378}};

private:
    void awake() override;
    void dissolve();
    void takeShape();
};

// He throws every missing flask of holy water back onto the border.
class JonathanThrow : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {310, 180}, .tablet = {909, 399}};
    // From one flask to the next.
    static constexpr double THROW_TIME = 0.73;

private:
    void awake() override;
    void throwFlasks();
};

} // namespace dracula
