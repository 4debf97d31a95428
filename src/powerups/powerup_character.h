#pragma once

#include "core/animation/ossel_component.h"
#include "engine/animation/script.h"
#include "events/gem_manager.h"
#include "ui/stage/scenery.h"

#include <span>

class BasePowerupCharacter;
class Gem;
class ParticleEmitter;

// One chapter's power-up character. Each book has a table of six. A character's steps (addCharacter, showCharacter,
// animateCharacter, hideCharacter, doAction) follow one another in its script, which keeps its pieces as its own.
struct PowerupShow {
    std::string_view chapterId;
    // Starts when the book has popped open. The power-up ends when the script does.
    Script (*script)(BasePowerupCharacter& stage);
    // For a character that also stands beside the board, and must not be seen twice.
    bool hidesStandingCharacters = false;
};

// The table must last for the whole run.
void registerPowerupShows(std::span<const PowerupShow> shows);
const PowerupShow* findPowerupShow(std::string_view chapterId);

// The stage of power-up B's character: it darkens the screen, opens a book and runs the chapter's script, which it
// lends these steps. Motion runs on the level clock; waits run on the default clock, and so go on during a pause.
class BasePowerupCharacter : public SpriteComponent {
public:
    static constexpr double HIDE_CHARACTER_TIME = 0.3;
    // From the book's pop until a figure starts to grow.
    static constexpr double ENTRY_DELAY = 0.8;

    BasePowerupCharacter(const Gem& gem, const PowerupShow& show);

    // The chosen cell, and its centre on the stage.
    int column() const { return m_column; }
    int line() const { return m_line; }
    Point target() const { return m_target; }

    // Bobs, and fades with leaveBook. Its origin is the middle of the open book.
    Sprite& book() const { return *m_bookContainer; }
    // In stage coordinates: behind the darkness and the book, and in front of everything.
    Sprite& back() const { return *m_back; }
    Sprite& front() const { return *m_front; }

    Pause wait(double seconds) const { return {defaultJuggler(), seconds}; }
    Tween& move(Object* object, double seconds) { return tween(Level::juggler(), object, seconds); }
    // From the frame shown; by default to the last one, over the clip's own time.
    Tween& frames(MovieClip* clip, std::optional<int> to = {}, std::optional<double> seconds = {});

    // A run or a picture standing in the book on the middle of its bottom edge, at scale 0 until it grows.
    MovieClip* figure(std::string_view prefix, Point at = {}, double fps = scenery::FPS);
    // After the entry delay it springs to its size.
    Script grow(DisplayObject* figure, double scale = 1);
    // The darkness lifts at once, and the book fades `delay` seconds later.
    Script leaveBook(double delay = 0);
    // For a show that does not leave through leaveBook.
    void liftDarkness();

    // Not yet on the display list. A prop is centred; a looping one plays on the level clock.
    MovieClip* prop(std::string_view prefix, Point at = {});
    MovieClip* loopingProp(std::string_view prefix, Point at = {}) { return scenery::loop(prop(prefix, at)); }
    OsselComponent* skeleton(std::string_view document, std::string_view armature, std::string_view animation,
                             OsselComponent::EndAction endAction, Point at = {});

    // The level's overlay lies under the chapter mask, so most shows that use it lift the mask first.
    void fadeMask();
    // What is put there still ends with the character.
    template <class T>
    T* overBoard(T* object) {
        scenery::pushOver(keep(object));
        return object;
    }
    // How far beyond the stage's edges a figure starts or ends out of sight.
    static constexpr double OFF_STAGE = 100;
    // Each lifts the mask and sends the object over the board. Along the row it sets off from `fromX`, the left edge
    // of the screen unless the show says otherwise, and runs on until it is beyond the right edge; down the column it
    // falls from high above to beyond the bottom.
    Tween& crossRow(DisplayObject* object, double seconds = 3, double delay = 0, double fromX = 0);
    Tween& fallDownColumn(DisplayObject* object, double seconds = 3);

    // The board step: the screen shakes and the target goes, in the order that the scene has them. The blasts that
    // follow do this first.
    enum class Strike { SHAKE_FIRST, TARGET_FIRST };
    void strike(Strike order = Strike::SHAKE_FIRST);
    void blastSquare(PowerupBlast settings = {}, Strike order = Strike::SHAKE_FIRST);
    // The order in which the three rows or columns are asked for. It matters to the specials that they set off.
    enum class Order { LOWEST_FIRST, CHOSEN_FIRST };
    // The chosen row or column and its neighbours on the board, `step` seconds a cell.
    void blastRows(double step, Order order = Order::LOWEST_FIRST);
    void blastColumns(double step, bool upwards = false, Order order = Order::LOWEST_FIRST);
    // Three rows explode from left to right behind whoever is crossing, the chosen one first, `wait` seconds after the
    // crossing starts. Lasts until the crossing ends.
    Script blastRowsBehind(Handle<Tween> crossing, double wait, double step);

    // Gives the board back: the power-up is over, although its last blast may still be asked for. The end of the
    // script does this too, once.
    void finish();

private:
    void awake() override;
    void onDestroy() override;
    Script perform();
    void burst(Handle<ParticleEmitter>& emitter, std::string_view particles, const Texture& texture);

    const PowerupShow& m_show;
    bool m_finished = false;
    int m_column;
    int m_line;
    Point m_target;
    Handle<ParticleEmitter> m_poofEmitter;
    Handle<ParticleEmitter> m_pagesEmitter;
    Sprite* m_back;
    Quad* m_fullMask;
    Sprite* m_bookContainer;
    Sprite* m_front;
};
