#pragma once

#include "core/component.h"

class Gem;
class Image;
class MovieClip;

// The selected gem, and the two marks that show it.
class Selection : public Object {
public:
    explicit Selection(SpriteContainer& layer);

    Gem* gemSelected() const { return m_gemSelected; }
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
    void setupSelectedMark(SpriteContainer& layer);

    Gem* m_gemSelected = nullptr;
    // A mark under the gem and a frame over it.
    Image* m_selectedMark = nullptr;
    MovieClip* m_selectedMarkOver = nullptr;
};
