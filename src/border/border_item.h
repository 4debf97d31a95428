#pragma once

#include "border/border_component.h"

// The base of the story items on the border. It holds the steps from which each builds its own way of being collected
// and of coming back.
class BorderItem : public BorderComponent {
public:
    // An item that starts absent is transparent and collected until its cue. Either kind that starts under the walker
    // hides, and drops in later.
    enum class Start { THERE, ABSENT };

    explicit BorderItem(const Slot& slot, Start start = Start::THERE)
        : BorderComponent(slot), m_score(slot.score), m_kind(slot.type), m_start(start) {}

    // An item that is there and ready goes with the pick-up sound, and leaves.
    void doAction() override;
    // Gone, or not to be had yet.
    bool picked() const { return m_picked; }
    // What a pick-up is worth.
    int score() const { return m_score; }
    // The slot type that made it, which a later mark on the slot does not change.
    const std::string& kind() const { return m_kind; }
    // The border recalls the items of this kind, and `order` of them have already said that they are coming. Only the
    // rabbit cakes have a phone layout of their own.
    virtual bool recall(int order, bool phoneLayout);

protected:
    // Places the item and pops it in. One that starts under the walker hides, and drops in later. An item that starts
    // hidden or collected says so after calling this.
    void awake() override;
    virtual void scaleIntro();
    // What the pop-in grows the item to.
    virtual double restingScale() const;
    // Transparent and collected until its cue. It leaves the start rule alone: under the walker, it drops in all the
    // same.
    void startAbsent();

    // Whether a walker on the slot may take the item now that it is there.
    virtual bool isReady() const { return true; }
    // How the item goes once the pick-up sound has played: it is collected and fades.
    virtual void leave();

    // What every pick-up does: marks the item, sparkles, counts for the objective and scores. The sound and the way of
    // leaving are the item's own. A comeback that was still showing is cut short.
    void collect();
    // Some books also put the item out of sight once it has faded.
    void fadeOut(double seconds = 0.5, Ease ease = Ease::OUT, bool thenHide = false);
    // Drops in again some seconds from now, or later still while the walker is close by.
    void scheduleRespawn();

    // The first step of every comeback: there, opaque and to be had, whatever was still fading.
    void reappear();
    // Reappears by falling in front of the board.
    virtual void spawnAgain();
    // Goes back among the story elements. An item that lands under the walker is collected.
    virtual void returnToOriginalParent();

    // Scores, if the item is collected.
    void checkScore();
    // Stops the automatic respawn, for an item that a cue has brought back first.
    void cancelRespawn();

    const int m_score;
    bool m_picked = false;
    // The tween or call that is hiding or showing the item. collect(), fadeOut() and reappear() each cancel it.
    Handle<Object> m_transition;

private:
    void autoSpawnAgain();

    const std::string m_kind;
    const Start m_start;
};
