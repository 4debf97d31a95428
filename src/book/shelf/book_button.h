#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

#include <functional>
#include <string>

class Image;
class MovieClip;
class TextField;
struct ProductItem;

// Something that stands on the shelf. Its pivot is its foot, so it stays on the board when the shelf shrinks it.
class ShelfCover : public SpriteComponent {
public:
    static constexpr Point SIZE{260, 340};
    // How far every cover leans, in radians.
    static constexpr double TILT = -0.035;

    // The key of its title's phrase.
    const std::string& productId() const { return m_productId; }

    // The cover's alone, whatever is written or sparkles around it.
    Rect boundsUnder(const Matrix& matrix) const override;

    // A count of frames. Writing it to a book's cover sets the cover to that frame's height of its bob; nothing else
    // moves it.
    int upateCount() const { return m_upateCount; }
    virtual void setUpateCount(int count) { m_upateCount = count; }

protected:
    ShelfCover(std::string productId, std::string_view picture);

    // Pivoted on its centre.
    Image* m_picture;
    int m_upateCount = 0;

private:
    std::string m_productId;
};

// The shelf's last cover, which promises more.
class ComingBook : public ShelfCover {
public:
    ComingBook() : ShelfCover("comingSoon", "ui_coming_book") {}
};

// A book's cover. A tap opens the book, unless it wears a padlock.
class BookButton : public ShelfCover {
public:
    BookButton(const ProductItem& product, bool locked);

    // Nothing ever switches a cover off, so it keeps no flag for that: a padlock alone refuses taps.
    bool locked() const { return m_locked; }

    // Also puts the cover back on the shelf, never quite in line with the others.
    void setUpateCount(int count) override;
    // Drops its message, shakes off the padlock, and then opens the book.
    Script playParticles();
    // Celebrates that the story has been finished, and hands `unlockId` on when it is over.
    Script playComplete(std::function<void(int)> onComplete = {}, int unlockId = 0);

protected:
    void awake() override;

private:
    void addLock();
    void keepMessageOnStage();
    void addStars(std::string_view particleFile, double seconds);
    void onTouch(const Touch& touch);
    void open();

    std::string m_package;
    bool m_locked;
    double m_offsetY;
    Handle<MovieClip> m_padlock;
    Handle<TextField> m_lockMessage;
    bool m_tapAllowed = false;
    bool m_shaking = false;
};
