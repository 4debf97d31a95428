#pragma once

#include "engine/animation/easing.h"
#include "ui/widgets/progress_bar.h"

class Image;
class TextField;
struct HintItem;

// The loading screen: the logo or the hint's picture, a hint and a bar. For a level it ends by waiting for a tap.
// Every owner would hand it the same bar picture, so it takes none.
class ChapterProgressBar : public IProgressBar {
public:
    // The level chooses the hints; without one they are the general ones.
    explicit ChapterProgressBar(std::string bookId = {}, std::string chapterId = {}, int level = 1);

    double ratio() const override { return m_ratio; }
    void setRatio(double ratio) override;
    // The background stays.
    void hideElements(double time = 0.3, Callback onComplete = {}) override;
    // The tap sends events::ChapterState::LOADING_COMPLETE, once.
    void activeClickToContinue() override;

protected:
    void awake() override;

private:
    std::optional<HintItem> chooseHint() const;
    void addLogo();
    void addBar();
    void addHint(const HintItem& hint);
    void fetchPicture(const std::string& fileName, TextField* text);
    void fadeIn(DisplayObject* part, double seconds, Ease ease = Ease::OUT);

    std::string m_bookId;
    std::string m_chapterId;
    int m_level;
    double m_ratio = 0;
    // The bar's width, once the bar is built.
    double HINT_WIDTH = 0;
    Sprite* m_elements = nullptr;
    // The logo, or the hint's picture in its place.
    Sprite* m_images = nullptr;
    Image* m_logo = nullptr;
    Sprite* m_fillHolder = nullptr;
    Image* m_fill = nullptr;
    TextField* m_loadingText = nullptr;
};
