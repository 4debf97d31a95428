#pragma once

#include "social/panels/list_panel.h"
#include "ui/widgets/texture_button.h"

class NotificationCell;
class TextField;

// What friends have sent and asked for. The player picks the gifts to take and the requests to answer.
class NotificationsPanel : public ListPanel {
public:
    NotificationsPanel();

protected:
    void awake() override;
    void onButtonTouched() override;

private:
    void onSelectAll(bool ticked);
    // The list has come, or was there already.
    void onGetGiftsRequest();

    TextField* m_count;
    std::vector<NotificationCell*> m_cells;
};

// A picture button that shows how many gifts and requests are waiting.
class NotificationButton : public TextureButton {
public:
    NotificationButton(const Texture& texture, Callback callback);
};
