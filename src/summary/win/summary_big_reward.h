#pragma once

#include "core/component.h"

// The popup that shows one reward (summary/win/rewards.h), which the player has been given already.
class SummaryBigReward : public SpriteComponent {
public:
    explicit SummaryBigReward(std::string reward) : m_reward(std::move(reward)) {}

    const std::string& reward() const { return m_reward; }

private:
    void awake() override;
    void buildPanel();
    void showChapter();
    void showCoins();
    void showPowerup();
    void addHeading(const std::string& picture, std::string_view captionKey);
    void addOkay();
    void close();

    DisplayObject* addPicture(const std::string& name, double centerY);
    void addText(const std::string& text, double size, double centerY, double height);

    const std::string m_reward;
    // Its origin is the middle of the panel.
    Sprite* m_panel = nullptr;
};
