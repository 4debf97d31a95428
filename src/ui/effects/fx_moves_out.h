#pragma once

#include "core/component.h"

class TextField;

// The banner in the middle of the stage that says the moves or the time have run out.
class FxMovesOut : public SpriteComponent {
public:
    explicit FxMovesOut(std::string stringKey) : m_stringKey(std::move(stringKey)) {}

protected:
    void awake() override;

private:
    void leave();

    TextField* m_text = nullptr;
    std::string m_stringKey;
};
