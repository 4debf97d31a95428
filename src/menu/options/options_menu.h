#pragma once

#include "core/component.h"

class Slider;

// The current player's settings: tutorials and the two volumes. The volumes are heard at once, but only "okay" keeps
// anything.
class OptionsMenu : public SpriteComponent {
public:
    static constexpr double WIDTH = 360;
    static constexpr double HEIGHT = 330;
    static constexpr double BAR_FILL_LENGTH = 215;

    OptionsMenu();

protected:
    void awake() override;

private:
    void addFrame();
    void addLabel(std::string_view phraseKey, double lineY, double width);
    void showTutorialChoice(bool on);
    Slider* addVolumeLine(std::string_view phraseKey, double lineY, double volume, std::function<void(double)> apply);
    void accept();

    bool m_tutorialsOn = true;
    DisplayObject* m_backdrop;
    Sprite* m_window;
    Handle<Sprite> m_toggle;
    Slider* m_music;
    Slider* m_effects;
};
