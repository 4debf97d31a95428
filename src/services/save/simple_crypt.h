#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cipher of older saves: Blowfish in ECB mode, with text and key in Base64. Any failure gives none.
namespace SimpleCrypt {

std::optional<std::string> decrypt(std::string_view text, std::string_view key);
std::optional<std::string> encrypt(std::string_view text, std::string_view key);

} // namespace SimpleCrypt
