#pragma once

#include "engine/display/sprite.h"

#include <functional>
#include <string>

class TextField;
struct TextFieldStyle;

// A row of a list that a tap picks and the next one lets go. A drag leaves it as it is, since that scrolls the list.
class PickCell : public Sprite {
public:
    bool isPicked() const { return m_picked; }
    void setPicked(bool picked);
    void pick() { setPicked(true); }
    void unpick() { setPicked(false); }

protected:
    // `touchScale` is the share of its size that it loses under the finger.
    explicit PickCell(double touchScale);

    // Adds the check box whose tick follows the pick from now on.
    void addCheckBox(Sprite& parent, Point center);
    // The tick that follows the pick from now on, if any.
    void setTick(DisplayObject* tick);

    // A disabled cell can be neither picked nor pressed.
    bool m_disabled = false;

private:
    void onTouch(const Touch& touch);

    double m_touchScale;
    bool m_picked = false;
    bool m_moved = false;
    Handle<DisplayObject> m_tick;
};

// A row as wide as the list, with a friend's picture at its left end and the check box at its right.
class FriendRow : public PickCell {
protected:
    FriendRow(const Texture& background, const std::string& friendId);

    // `middleY` is counted from the middle of the row.
    void addLine(const std::string& text, const TextFieldStyle& style, double middleY);
    // A line that `compose` makes of a friend's name, with the name cut where the line would not fit otherwise.
    void addNameLine(const std::string& name, const std::function<std::string(const std::string&)>& compose,
                     const TextFieldStyle& style, double middleY);
    // What is given or asked for.
    void addItem(const Texture& picture, double scale);
    void addHeart();
    // In small letters, below the item and the box.
    void addHint(const std::string& text);
};
