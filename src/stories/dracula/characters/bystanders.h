#pragma once

#include "level/chapter_character.h"
#include "services/constants.h"

// Those who stand beside the board and answer the meter.
namespace dracula {

// It howls when the meter fills, and runs off once every torch burns.
class Wolf : public ChapterCharacter {
public:
    enum Side { LEFT, RIGHT, TOP };

    static constexpr std::string_view STATE_IDLE = "Wolf.STATE_IDLE";
    static constexpr std::string_view STATE_HOWL = "Wolf.STATE_HOWL";
    static constexpr std::string_view STATE_RUN_OUT = "Wolf.STATE_RUN_OUT";
    static constexpr std::string_view STATE_RUN_IN = "Wolf.STATE_RUN_IN";

    Wolf(Point at, Side side);

private:
    void awake() override;
    void runOff();
    void comeBack();
    // At its place, and not running off or back.
    bool active() const { return currentState() == STATE_IDLE || currentState() == STATE_HOWL; }

    Side m_side;
    Point m_place;
    Handle<Tween> m_run;
};

// A full meter turns him into a fog, which goes round the border and leaves black roses behind.
class Dracula : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {345, 159}, .tablet = {54, 378}};
    static constexpr std::string_view STATE_CREEP = "Dracula.STATE_CREEP";
    static constexpr std::string_view STATE_INTO_FOG = "Dracula.STATE_INTO_FOG";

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
    static constexpr std::string_view STATE_IDLE = "JonathanThrow.STATE_IDLE";
    static constexpr std::string_view STATE_THROW = "JonathanThrow.STATE_THROW";

private:
    void awake() override;
    void throwFlasks();
};

} // namespace dracula
