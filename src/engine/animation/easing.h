#pragma once

#include <optional>
#include <string_view>

// The shape of a motion. The plain IN, OUT and IN_OUT are cubic.
enum class Ease {
    LINEAR,
    IN,
    OUT,
    IN_OUT,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
};

// The progress at a share of the time: exactly 0 at 0 and 1 at 1, and for some shapes beyond them in between.
double eased(Ease ease, double ratio);

// By the name that data files use: "linear", "easeIn", "easeOutBack" and so on.
std::optional<Ease> easeNamed(std::string_view name);
