#pragma once

#include "ui/widgets/button.h"

class TextField;
struct TextFieldStyle;

// A silent button of one picture with a label across it, centred on its position. Its picture, label and style are
// given once: no screen changes them later, and none wants the whole button shadowed.
class BasicTextureButton : public Button {
public:
    BasicTextureButton(const std::string& label, const TextFieldStyle& style, const Texture& texture,
                       Callback callback = {});

    TextField& label() const { return *m_label; }

private:
    TextField* m_label;
};

// A bookmark's ribbon. It hangs from its position, which is the middle of its top edge.
class RibbonButton : public BasicTextureButton {
public:
    explicit RibbonButton(const std::string& label, Callback callback = {});
};
