// Mapping the browser's key names to the host keys whose characters and scan codes the
// programs poll for.
#include "console/dom_keys.h"

#include <array>
#include <utility>

#include "console/host_keys.h"

namespace vurn {

namespace {

constexpr std::array<std::pair<std::string_view, HostKey>, 16> namedKeys{{
    {"ArrowUp", HostKey::up},      {"ArrowLeft", HostKey::left},     {"ArrowRight", HostKey::right},
    {"ArrowDown", HostKey::down},  {"Home", HostKey::home},          {"End", HostKey::end},
    {"PageUp", HostKey::pageUp},   {"PageDown", HostKey::pageDown},  {"Insert", HostKey::insert},
    {"Delete", HostKey::del},      {"Escape", HostKey::escape},      {"Tab", HostKey::tab},
    {"Enter", HostKey::enter},     {"NumpadEnter", HostKey::enter},  {"Backspace", HostKey::backspace},
    {"Clear", HostKey::pad5},
}};

std::optional<HostKey> hostKey(std::string_view code) {
  // "F1" .. "F10"
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
    int n = 0;
    for (char c : code.substr(1)) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : 99;
    if (n >= 1 && n <= 10) return static_cast<HostKey>(static_cast<int>(HostKey::f1) + n - 1);
    return std::nullopt;
  }
  // "Numpad0" .. "Numpad9", whatever Num Lock says on the host
  constexpr std::string_view pad = "Numpad";
  if (code.size() == pad.size() + 1 && code.substr(0, pad.size()) == pad && code.back() >= '0' && code.back() <= '9') {
    return static_cast<HostKey>(static_cast<int>(HostKey::pad0) + (code.back() - '0'));
  }
  for (const auto& [name, host] : namedKeys) {
    if (code == name) return host;
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> domKey(std::string_view code, std::string_view key, bool shift) {
  if (std::optional<HostKey> host = hostKey(code)) return hostKeyEvent(*host);
  // A printable key gives the one character its `key` names ("Shift", "Dead" are longer).
  if (key.size() == 1) return typedKey(key[0], shift);
  return std::nullopt;
}

}  // namespace vurn
