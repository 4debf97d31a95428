#pragma once

#include "core/component.h"

#include <string>
#include <vector>

class BookButton;
class HorizontalObjectsSlider;
class TextField;

// The row of covers that the player swipes through, under the title of the one in the middle.
class Shelf : public Actor<Sprite> {
public:
    // The height of the board that the covers stand on.
    static double boardY();

    // The title goes on a layer of its own, over everything else on the screen.
    explicit Shelf(Sprite& titleLayer);

    // In the configuration's order.
    const std::vector<BookButton*>& books() const { return m_booksButtons; }
    void focus(int index);
    void focus(std::string_view bookId);

    void fadeIn();

    // A book is taken out: the covers go, and the title fades until the book has been shut.
    void takeBook();
    void bookShut();
    void putBookBack(bool fadeOthersIn);

    void hideTitle();
    // Pops in, unless it already reads so.
    void setTitle(std::string_view phraseKey);

private:
    void onFocusChanged();
    void showFocusedTitle();
    // The title's running tween (m_titleTween) is the only one on it, so removing the title's tweens stops it.
    Tween& restartTitleTween(double startScale);

    std::vector<BookButton*> m_booksButtons;
    std::vector<DisplayObject*> m_covers;
    HorizontalObjectsSlider* m_horizontalSlider = nullptr;
    Handle<TextField> m_bookTitle;
    bool m_bookOpen = false;
};
