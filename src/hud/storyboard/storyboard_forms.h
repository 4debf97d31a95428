#pragma once

#include "hud/storyboard/storyboard.h"
#include "services/constants.h"

#include <string_view>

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
    // A panel's picture is the story's id, one of these and its number from "01".
    static constexpr std::string_view NORMAL_FILE_SUFFIX = "StoryboardPhone_normal";
    static constexpr std::string_view BLUR_FILE_SUFFIX = "StoryboardPhone_blur";
    // Where it stands once added, whoever added it: the middle of the stage.
    static Point POSITION() { return Constants::center(); }

    explicit StoryboardPhoneComponent(std::string id) : m_id(std::move(id)) {}

private:
    void awake() override;
    Script scene() override;
    Script playPanel(int panel);

    std::string m_id;
    double m_panelHeight = 0;
};
