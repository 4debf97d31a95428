#pragma once

#include "ui/widgets/tool_tip.h"

class Image;
class TextField;

// A socket of the level-start panel, centred on its position. A tap picks its power-up, or offers to buy some.
class PowerupSelectCell : public IToolTip {
public:
    // Without `onRequestPurchaseCallback`, a tap while it is out of stock opens the purchase of a pack itself.
    PowerupSelectCell(std::string powerupId, std::function<void(const std::string&)> onRequestPurchaseCallback = {},
                      bool recommended = false);

    const std::string& powerupId() const { return m_powerupId; }
    bool selected() const { return m_selected; }
    void triggerSelect();

protected:
    void awake() override;

private:
    void addRecommendation();
    void onTap();
    void readStock();
    void refresh();
    void pulse();
    void stopPulse();

    std::string m_powerupId;
    std::function<void(const std::string&)> m_onRequestPurchaseCallback;
    int m_count;
    bool m_selected = false;
    // What pulses and pops, so that the panel is free to scale the socket itself.
    Sprite* m_body;
    Image* m_socket;
    Image* m_picture;
    Sprite* m_stock;
    TextField* m_countText;
    Image* m_addSign;
    Image* m_checkMark;
    Handle<Tween> m_scaling;
};
