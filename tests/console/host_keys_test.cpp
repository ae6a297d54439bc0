// The host keyboard's rules shared by the window and the browser: scan codes, pad digits
// with Num Lock on, capitals with Caps Lock on.
#include <gtest/gtest.h>

#include <optional>

#include "console/dom_keys.h"
#include "console/host_keys.h"

namespace vurn {
namespace {

// Each row fills one half of the event: a key with a character has scan 0, and a function, cursor
// or delete key has character 0 and its scan code.
TEST(HostKeys, NamedKeysGiveTheConsolesCharactersAndScanCodes) {
  struct Case {
    HostKey key;
    char ch;
    int scan;
  };
  const Case cases[] = {
      {HostKey::f1, 0, 59},     {HostKey::f6, 0, 64},   {HostKey::f10, 0, 68},  {HostKey::up, 0, 72},
      {HostKey::left, 0, 75},   {HostKey::right, 0, 77}, {HostKey::down, 0, 80}, {HostKey::del, 0, 83},
      {HostKey::escape, 27, 0}, {HostKey::tab, 9, 0},   {HostKey::enter, 13, 0}, {HostKey::backspace, 8, 0},
      {HostKey::pad0, '0', 0},  {HostKey::pad5, '5', 0}, {HostKey::pad9, '9', 0},
  };
  for (const Case& c : cases) {
    const KeyEvent event = hostKeyEvent(c.key);
    EXPECT_EQ(event.ch, c.ch) << static_cast<int>(c.key);
    EXPECT_EQ(event.scan, c.scan) << static_cast<int>(c.key);
  }
}

// Without Shift the case that arrives does not matter, as 'd' and 'D' both give 'D'; Shift turns
// 'd' to lower case, the reverse of a plain keyboard.
TEST(HostKeys, LettersAreCapitalsUnlessShiftIsHeldAndOnlyPrintablesAreKeys) {
  EXPECT_EQ(typedKey('d', false)->ch, 'D');
  EXPECT_EQ(typedKey('D', false)->ch, 'D');
  EXPECT_EQ(typedKey('d', true)->ch, 'd');
  EXPECT_EQ(typedKey('5', true)->ch, '5');
  EXPECT_EQ(typedKey(' ', false)->ch, ' ');
  EXPECT_FALSE(typedKey('\n', false).has_value());
  // Where char is signed this value is negative, where it is unsigned it is 233; it must be
  // refused either way.
  EXPECT_FALSE(typedKey(static_cast<char>(0xE9), false).has_value());
}

// The browser names keys by place (`code`) and by what they type (`key`).
TEST(HostKeys, BrowserKeysGoByPlaceForNamedAndPadKeysAndByTextOtherwise) {
  struct Case {
    const char* code;
    const char* key;
    bool shift;
    // Empty means the key gives no event at all, which is not the same as an event of zeros.
    std::optional<KeyEvent> want;
  };
  // The pad rows show place winning over text: "Numpad7" typing "Home" still gives '7'. The
  // "Digit5" row shows the opposite for ordinary keys, where the text "%" counts and the place
  // does not.
  const Case cases[] = {
      {"F1", "F1", false, KeyEvent{0, 59}},          {"F10", "F10", false, KeyEvent{0, 68}},
      {"F11", "F11", false, std::nullopt},           {"F12", "F12", false, std::nullopt},
      {"ArrowLeft", "ArrowLeft", false, KeyEvent{0, 75}},
      {"Numpad5", "Clear", false, KeyEvent{'5', 0}},  // Num Lock off on the host: still "5"
      {"Numpad7", "Home", false, KeyEvent{'7', 0}},  {"NumpadEnter", "Enter", false, KeyEvent{13, 0}},
      {"Tab", "Tab", false, KeyEvent{9, 0}},          {"Escape", "Escape", false, KeyEvent{27, 0}},
      {"KeyD", "d", false, KeyEvent{'D', 0}},         {"KeyD", "D", true, KeyEvent{'d', 0}},
      {"Digit5", "%", true, KeyEvent{'%', 0}},        {"Space", " ", false, KeyEvent{' ', 0}},
      {"ShiftLeft", "Shift", true, std::nullopt},    {"Quote", "Dead", false, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<KeyEvent> got = domKey(c.code, c.key, c.shift);
    // This must stop the test on a mismatch: past it, an empty result means an empty expectation
    // too, so the skip below guards both dereferences.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.code;
    if (!got) continue;
    EXPECT_EQ(got->ch, c.want->ch) << c.code;
    EXPECT_EQ(got->scan, c.want->scan) << c.code;
  }
}

}  // namespace
}  // namespace vurn
