#pragma once

#include "core/events/event.h"

namespace events::HorizontalObjectsSlider {

// After a swipe, even one that ends on the object it began on, and after setPosition.
inline constexpr Event<void()> FOCUS_CHANGED{"HorizontalObjectsSlide.FOCUS_CHANGED"};
// An arrow button is pressed, before the focus steps.
inline constexpr Event<void()> BUTTON_CLICKED{"HorizontalObjectsSlide.BUTTON_CLICKED"};

} // namespace events::HorizontalObjectsSlider

namespace events::VerticalObjectsSlider {

// After a swipe.
inline constexpr Event<void()> FOCUS_CHANGED{"VerticalObjectsSlide.FOCUS_CHANGED"};

} // namespace events::VerticalObjectsSlider
