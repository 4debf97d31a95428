#pragma once

#include "core/component.h"

class Quad;

// Whatever shows how far a loading has come.
class IProgressBar : public SpriteComponent {
public:
    // From 0 to 1.
    virtual double ratio() const = 0;
    virtual void setRatio(double ratio) = 0;

    // For those that have more than a bar: fades that out, and waits for the tap that ends the loading.
    virtual void hideElements(double /*time*/ = 0.3, Callback /*onComplete*/ = {}) {}
    virtual void activeClickToContinue() {}
};

// A plain bar that needs no assets, for the very first loading.
class ProgressBar : public IProgressBar {
public:
    ProgressBar(int width, int height, Color color = 0xEEEEEE);

    double ratio() const override;
    void setRatio(double ratio) override;

private:
    Quad* m_bar;
};
