// A game paused on a headless console, with a player who answers each question the program
// waits on with the next of a list of key strokes.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "screen_text.h"
#include "state/game.h"
#include "state/start_values.h"

namespace vurn {

class MenuFixture : public ::testing::Test {
 protected:
  MenuFixture() {
    console.screenMode(ScreenMode::Graphics320);
    setStartValues(state);
    state.settings.soundOn = 1;
    game.screen = ScreenId::controlRoom;
    frontend.onWait = [this] { answerIfAsked(); };
  }

  // Each answer is typed whole at the next wait for a key; Return is "\r".
  void answers(std::vector<std::string> typed) {
    for (auto& keys : typed) {
      std::vector<KeyEvent> events;
      for (char c : keys) events.push_back(KeyEvent{c, 0});
      answers_.push_back(events);
    }
  }
  // An answer of extended keys (function and cursor keys) by scan code, with text after.
  void answerWithKeys(std::vector<int> scans, const std::string& then) {
    std::vector<KeyEvent> events;
    for (int scan : scans) events.push_back(KeyEvent{0, scan});
    for (char c : then) events.push_back(KeyEvent{c, 0});
    answers_.push_back(events);
  }

  // Runs a screen until it leaves; the screen it leaves for.
  template <class Screen>
  std::optional<ScreenId> run(Screen screen) {
    try {
      screen(game);
    } catch (const LeaveFor& leave) {
      return leave.screen;
    }
    return std::nullopt;
  }

  std::string rowText(int row, int paper = 0) const { return testing::rowText(console.screen(), row, paper); }
  int questionsAsked() const { return static_cast<int>(pages_.size()); }
  // The text rows 1..25 of the screen as each question was asked, before its answer.
  const std::vector<std::vector<std::string>>& pages() const { return pages_; }

  // Called as each question is asked, before it is answered, with the screen as it stands.
  std::function<void()> atQuestion;

  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state};

 private:
  void answerIfAsked() {
    if (!frontend.waiting() || answered_) {
      answered_ = false;
      return;
    }
    if (answers_.empty()) throw std::runtime_error("the program asked once more than the test answers");
    std::vector<std::string> page;
    for (int row = 1; row <= 25; ++row) page.push_back(rowText(row));
    pages_.push_back(page);
    if (atQuestion) atQuestion();
    for (const KeyEvent& key : answers_.front()) frontend.pressKey(key);
    answers_.pop_front();
    answered_ = true;
  }

  std::deque<std::vector<KeyEvent>> answers_;
  bool answered_ = false;
  std::vector<std::vector<std::string>> pages_;
};

}  // namespace vurn
