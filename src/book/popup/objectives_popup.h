#pragma once

#include "core/component.h"

struct ObjectiveItem;

// Lists a level's objectives before it is played, with the stars that each is worth and whether they are won.
class ObjectivesPopup : public SpriteComponent {
public:
    ObjectivesPopup(std::string chapterId, int level);

    // What the close button runs, as it stands at the tap. Without one, the close button destroys the list.
    Callback onCloseCallback;

protected:
    void awake() override;

private:
    void addHeadings();
    void addRow(const ObjectiveItem& objective, int index);

    std::string m_chapterId;
    int m_level;
};
