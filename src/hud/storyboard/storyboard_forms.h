#pragma once

#include "hud/storyboard/storyboard.h"

// The tablet's storyboard: one skeletal clip over a black screen.
class StoryboardComponent : public IStoryboard {
public:
    explicit StoryboardComponent(std::string id) : m_id(std::move(id)) {}

private:
    Script scene() override;

    std::string m_id;
};

// The phone's: three panels that slide into place one below the other, each first blurred and then sharp.
class StoryboardPhoneComponent : public IStoryboard {
public:
    explicit StoryboardPhoneComponent(std::string id) : m_id(std::move(id)) {}

private:
    Script scene() override;
    Script playPanel(int panel);

    std::string m_id;
    double m_panelHeight = 0;
};
