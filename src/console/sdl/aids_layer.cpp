// What the aids show, moment by moment.
#include "console/sdl/aids_layer.h"

#include <algorithm>

namespace vurn {

void AidsLayer::hold(Hold how) {
  hold_ = how;
  // Fetched once here, so paintOver draws the same card in each held frame.
  if (how == Hold::card && hooks_.keyCard) card_ = hooks_.keyCard();
}

// A hold outranks an event, and an event outranks the status line. Not const, because eventAt
// drops events whose time is up.
AidsView AidsLayer::at(double nowMs) {
  AidsView view;
  if (holding()) {
    view.strip = pausedLines();
    view.tone = StripTone::paused;
  } else if (const std::vector<std::string>* lines = strip_.eventAt(nowMs)) {
    view.strip = *lines;
    view.tone = StripTone::event;
  } else if (hooks_.status) {
    view.strip = hooks_.status();
  }
  // While the game is held the ring stands still with it.
  if (hooks_.boatDot && (holding() || ringBlinkOn(nowMs))) view.ring = hooks_.boatDot();
  view.card = hold_ == Hold::card;
  return view;
}

double AidsLayer::nextChangeMs(double nowMs) const {
  double next = strip_.nextChangeMs();
  // Held or without a dot, the ring has no blink to wake for; otherwise, at 700 ms its next change
  // is at 1200.
  if (!holding() && hooks_.boatDot && hooks_.boatDot()) next = std::min(next, nextRingBlinkMs(nowMs));
  return next;
}

void AidsLayer::paintOver(const AidsView& view, ArgbCanvas picture) const {
  // The ring goes first, so the card's box covers it where they overlap.
  if (view.ring) drawBoatRing(*view.ring, picture);
  if (view.card) drawKeyCard(card_, picture);
}

}  // namespace vurn
