#pragma once

#include "ui/widgets/button.h"

class TextField;
struct TextFieldStyle;

// A silent button of one picture with a label across it, centred on its position. Its picture, label and style are
// given once: no screen changes them later, and none wants the whole button shadowed (no dropshadow) or calls back with
// arguments (no callbackArgs). The picture is a reference, so there is no drawing without one to report (no
// throwError).
class BasicTextureButton : public Button {
public:
    BasicTextureButton(const std::string& label, const TextFieldStyle& textFieldStyle, const Texture& texture,
                       Callback callback = {});

    TextField& label() const { return *m_label; }

private:
    void drawElements(const std::string& label, const TextFieldStyle& textFieldStyle, const Texture& texture);

    TextField* m_label;
};

// A bookmark's ribbon. It hangs from its position, which is the middle of its top edge.
class RibbonButton : public BasicTextureButton {
public:
    explicit RibbonButton(const std::string& label, Callback callback = {});
};
