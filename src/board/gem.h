#pragma once

#include "board/rules/piece.h"
#include "core/component.h"
#include "engine/lifetime/run_wide.h"

class Board;
class GemExplosion;
class GemLook;
class GemMotion;
struct SideStep;

// One of the board's 49 cell objects. It lasts as long as the board: once exploded it is reset and falls in again.
// It holds the gem's state and takes its touches; drawing, moving and exploding are left to the classes in board/cell.
class Gem : public SpriteComponent {
public:
    // How a gem is being removed. A run of n gems gives n - 3, so runs of six and seven borrow the next two looks.
    enum MatchType {
        MATCH_SM,
        MATCH_MD,
        MATCH_LG,
        MATCH_BOMB,
        MATCH_TIME,
        MATCH_MULTIPLIER,
        LINECRASHER_HORIZONTAL,
        LINECRASHER_VERTICAL,
        LINECRASHER_HORIZONTAL2, // By a cross fire.
        LINECRASHER_VERTICAL2,
    };

    static constexpr double MOVE_TIME = 0.2;
    // How long a bomb swells before it bursts.
    static constexpr double BOMB_DELAY = 0.4;
    static constexpr double FALL_DOWN_TIME = 1.2;
    // Pictures are drawn this far right of and above the cell's centre.
    static constexpr int PIVOT_X_OFFSET = 0;
    static constexpr int PIVOT_Y_OFFSET = 8;
    // The kind whose picture stands in for rocks, or -1.
    static inline RunWide<int> ROCK_REPLACEMENT{-1};

    explicit Gem(Board& board);

    // Paid when the gem explodes.
    int score = 0;
    bool playMatchParticles() const { return m_playMatchParticles; }
    void setPlayMatchParticles(bool on) { m_playMatchParticles = on; }

    Board& board() const { return m_board; }
    Cell cell() const { return m_cell; }
    int column() const { return m_cell.column; }
    int line() const { return m_cell.line; }
    Point cellCenter() const;
    double finalX() const { return cellCenter().x; }
    double finalY() const { return cellCenter().y; }

    // What is drawn, and what matching compares.
    GemKind type() const { return m_type; }
    GemKind checkType() const { return m_checkType; }
    Special powerup() const { return m_powerup; }
    bool locked() const { return m_locked; }
    // At rest in its cell.
    bool ready() const { return m_ready && !m_explodeStart; }
    Piece piece() const { return {checkType(), m_powerup, m_locked, ready()}; }

    // Makes it a fresh gem that has no line yet, drawn at once with its special, if any.
    void resetGem(GemKind kind, int column, Special special = Special::NONE);
    void setupLocked();
    // A hyper star stays one.
    void directPowerup(Special special);
    void toggleTouch(bool on) { m_takesTouches = on; }

    // Each of these replaces the move under way. The first three give the gem its new cell at once.
    void fallTo(Cell cell, const std::vector<SideStep>& shiftY);
    void swapTo(Cell cell);
    // After a shuffle. Returns the seconds until it has arrived, which the shuffle waits for.
    double fixPosition(Cell cell, double delay);
    void goAndBack(Cell other, bool back = true);
    void goAway();

    // Snap it into place, at rest or not.
    void gemReady();
    void finishState();
    void markNotReady() { m_ready = false; }

    // The gem keeps the strongest way it was hit, and the first delay it was given.
    void raiseMatchType(MatchType type);
    MatchType matchType() const { return m_matchType; }
    void setDelayExplode(double seconds);
    double delayExplode() const { return m_delayExplode; }

    void explode();
    bool explodeStart() const { return m_explodeStart; }
    bool hasExploded() const { return m_hasExploded; }
    // Pays the score, and leaves it to be paid again.
    void checkScore();
    void playPowerupSound(Special special);

    void playHint();
    void stopHint();
    // The swell of a gem that a hyper star has shot.
    void playSpecialExplodeEffect();
    // After that swell: a special shrinks back, and any other gem is hidden until it explodes.
    void showHyperHit();

    DisplayObject* hitTest(Point local) override;

protected:
    void awake() override;

private:
    // Gives it the special and the kind that goes with it, without drawing either.
    void takeSpecial(Special special);
    void onTouchTap(const Touch& touch);
    void updateMultiplier();
    // The kind and the kind that matching compares change together.
    void setType(GemKind kind);
    void takeCell(Cell cell);
    void explodeDelayed();
    void activeScrumble();
    void deactivateScrumble();
    void redrawAs(GemKind kind);

    Board& m_board;
    GemLook* m_look;
    GemMotion* m_motion;
    GemExplosion* m_explosion;

    Cell m_cell;
    GemKind m_type = GemIds::EMPTY;
    GemKind m_checkType = GemIds::EMPTY;
    // What it returns to after the bonus game.
    GemKind m_originalType = GemIds::EMPTY;
    Special m_powerup = Special::NONE;
    bool m_locked = false;
    bool m_ready = true;

    MatchType m_matchType = MATCH_SM;
    double m_delayExplode = 0;
    bool m_explodeStart = false;
    bool m_hasExploded = false;

    bool m_playMatchParticles = true;
    bool m_takesTouches = true;
    bool m_touchMoveEnable = true;
    // Where the touch under way began, in whole pixels.
    int m_startX = 0;
    int m_startY = 0;
};
