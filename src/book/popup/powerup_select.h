#pragma once

#include "core/component.h"

class PowerupSelectCell;
struct ChapterLevel;

// The main panel of the level-start popup, centred on its position: the level's name and main objective, up to three
// power-ups to take along, and the play button.
class PowerupSelect : public SpriteComponent {
public:
    PowerupSelect(std::string chapterId, int level);

    // Set by the owner before the panel is first shown: its buttons and cells keep those of that moment.
    Callback onPlay;
    Callback onViewObjectives;
    Callback onClose;
    // With the id of a power-up that is out of stock.
    std::function<void(const std::string&)> onPurchaseRequested;

    // Those that are selected and in stock, from left to right.
    std::vector<std::string> selectedPowerupIds() const;

protected:
    void awake() override;

private:
    void addBackground();
    void addCells(const ChapterLevel& rules);
    void addBanner();
    void addMainObjective(ChapterLevel& rules);
    void addPlayButton();
    PowerupSelectCell* cellOf(const std::string& powerupId) const;
    void powerupRemember(const ChapterLevel& rules);
    void startTutorial(std::string_view id);

    std::string m_chapterId;
    int m_level;
    std::vector<PowerupSelectCell*> m_cells;
    // It lies above every screen, but goes with the panel. Held while a lesson started here runs (`m_hasTutorial`).
    Handle<Sprite> m_tutorialContainer;
};
