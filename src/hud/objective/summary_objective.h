#pragma once

#include "core/component.h"
#include "models/level/objective_item.h"

class Quad;
class SummaryStar;
class TextField;

// One objective as a bar that fills with its progress, centred on its position. It serves the HUD, the pause menu, the
// summaries and the book. Its fills and effects go on during a pause.
class SummaryObjective : public SpriteComponent {
public:
    static constexpr double FILL_TIME = 0.8;
    // An objective's progress styles: no counter, the amount done, the amount still to do.
    static constexpr const char* PROGRESS_TAG_NONE = ObjectiveItem::PROGRESS_NONE;
    static constexpr const char* PROGRESS_TAG_INCREMENT = ObjectiveItem::PROGRESS_INCREMENT;
    static constexpr const char* PROGRESS_TAG_DECREMENT = ObjectiveItem::PROGRESS_DECREMENT;

    // The level gives a main objective its limit. With `showStars` a check that completes it releases its stars.
    SummaryObjective(const std::string& chapterId, int level, const ObjectiveItem& objective, bool showStars);
    static SummaryObjective* forRunningLevel(Object& owner, const ObjectiveItem& objective, bool showStars = false);

    // The live update has found the objective complete.
    Signal<> completed;

    // Follows the progress on every frame until it is complete.
    void liveUpdate();
    void stopLiveUpdate();
    // Fills to the progress and celebrates if that is all; PROCESS_NEXT_OBJECTIVE follows when everything is over.
    void startCheck();
    // Fills to the progress, without a sound or an effect.
    void simpleUpdate();
    // Fills to the end, whatever the progress.
    void fillBar();
    // Releases the next star that is not lit: to fly to the summary's row, or with `simple` only to light up.
    void animStars(bool simple = false);
    // The small counter above the bar, which only a main objective with a progress style has.
    void toggleProgressField(bool show);

    bool isCompleted() const { return m_completed; }
    const ObjectiveItem& objectiveItem() const { return m_objective; }
    int starCount() const { return static_cast<int>(m_stars.size()); }

private:
    void buildBar();
    void buildStars();
    void buildDescription(const std::string& limit);
    void addIcons();
    double progress() const;
    void followProgress();
    Tween& fillTo(double share, double seconds);
    void showFill(double share);
    void objectiveComplete();
    // Takes the place of all that the bar said, the limit too unless told otherwise. It is still transparent.
    TextField* showCompletionText(bool withoutLimit);
    // In front of the rest of its parent.
    void raise();

    const ObjectiveItem& m_objective;
    bool m_showStars;
    bool m_completed = false;
    double m_lastLiveRatio = 0;
    double m_shownFill = 0;

    // Holds all the rest, and is what pops.
    Sprite* m_content;
    Point m_barSize;
    Rect m_fillArea;
    Sprite* m_fillWindow = nullptr;
    Quad* m_glow = nullptr;
    TextField* m_description = nullptr;
    Handle<TextField> m_limitLine;
    Handle<Sprite> m_icons;
    Handle<DisplayObject> m_counter;
    std::vector<SummaryStar*> m_stars;
    Handle<Tween> m_fillTween;
};
