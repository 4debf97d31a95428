#pragma once

#include "engine/lifetime/run_wide.h"
#include "engine/textures/render_texture.h"
#include "level/chapter_character.h"

#include <array>

class Quad;

namespace dracula {

// One of the three in the castle. She either takes part in the chase, or stands unseen until candles show her up.
class Sister : public ChapterCharacter {
public:
    // Ids run from 1 to 3.
    Sister(int id, Point at, double opacity = 1);

    // Still in the chase.
    bool active() const { return m_active; }
    bool isIdle() const { return m_isIdle; }
    bool moveComplete() const { return !m_moveTween; }
    // The hole round her in the darkness of the chase, which the darkness holds once it is there.
    Image* spotLight() const { return m_spotLight.get(); }

    // The point of her next step (goalX, goalY: m_goalX, m_goalY) is the chase's, handed in here.
    void moveSister(Point goal, double seconds);
    void goIdle();
    void biteJonathan();
    // Leaves the chase with a scream.
    void disappear();

    void hideCharacter() override;
    void showCharacter() override;

    // Set once any sister has hidden or shown: from then on the darkness is drawn again on every frame.
    static inline RunWide<bool> SPOT_LIGHT_REDRAW{false};

private:
    void awake() override;
    void onCandleLit();
    void vanishFromLight();
    void puff();
    void killTween() { m_moveTween.destroy(); }

    int m_id;
    // Where the candles' light is taking her, whatever she started at.
    double m_currentAlpha = 0;
    bool m_active = true;
    bool m_isIdle = true;
    Handle<Tween> m_moveTween;
    Handle<Tween> m_fade;
    Handle<Image> m_spotLight;
};

// The chase: each move brings the sisters one border slot nearer to Jonathan, and each full meter sends one away.
class ThreeSisters : public SpriteComponent {
public:
    const std::array<Sister*, 3>& sisters() const { return m_sisters; }

private:
    void awake() override;
    void update();
    void step();
    void stop();
    void drawGoals();
    void bite();
    bool atEnd() const { return m_current + 1 == m_path.size(); }

    std::array<Sister*, 3> m_sisters{};
    std::array<Point, 3> m_goals;
    std::vector<Point> m_path;
    // Where on the path they stand, or are walking to.
    size_t m_current = 0;
    // Made, and not yet walked; the step under way included.
    int m_moves = 0;
    bool m_stepping = false;
};

// The darkness of the chase, with a light round each sister, one round Jonathan and a dim one over the board.
class ThreeSisterSpotLight : public SpriteComponent {
public:
    explicit ThreeSisterSpotLight(const ThreeSisters& chase);

    // It is invisible until then.
    void fadeLightsOut(Callback onComplete);

private:
    void awake() override;
    Image* makeLight(std::string_view texture, Point at, double size);
    void follow();
    void redraw();

    Handle<const ThreeSisters> m_chase;
    RenderTexture m_texture;
    // In the texture's space: the darkness, and the lights that are cut out of it (m_spotLights: the sisters', the
    // walker's and the board's, in that order, after the darkness).
    Sprite* m_stencil = make<Sprite>();
    Quad* m_black = nullptr;
};

} // namespace dracula
