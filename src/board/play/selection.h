#pragma once

#include "core/component.h"

class Gem;
class Image;
class MovieClip;

// The selected gem, and the two marks that show it.
class Selection : public Object {
public:
    explicit Selection(SpriteContainer& layer);

    Gem* gem() const { return m_gem; }
    void select(Gem& gem);
    void clear();
    // Clears the selection if it is this gem, which is leaving its cell.
    void release(const Gem& gem);

    // These two leave the selected gem as it is.
    void showMarks(const Gem& gem);
    void hideMarks();
    // True if the marks show, on this gem or one next to it. A touch on any other gem starts a new selection.
    bool reaches(const Gem& gem) const;

private:
    Gem* m_gem = nullptr;
    Image* m_mark;
    MovieClip* m_frame;
};
