#pragma once
// The rules of a visit that depend only on numbers: how long a visitor plays in a room,
// which room a draw sends it to, and which coin area its coin falls into.

namespace visit_rules {

// Seconds of play: the kowtow time in rooms 1, 5 and 13 (half of it in room 1 until the
// fourth tutorial step is done), the sleeping time in rooms 9 and 11, 0 elsewhere.
float PlaySeconds(int roomId, bool guideStep4Done);

// The room a visitor is sent to when no guest room or hall has a free point: `draw` from
// 1 to 99 picks room 1 (up to 32), 5 (33 to 66) or 13 (67 up, once step 16 is owned);
// without step 16 `secondDraw` (1 to 99, asked for only then) picks room 5 from 50 up,
// else room 1. Room 5 falls back to room 1 without step 9.
template <class SecondDraw>
int QueueRoom(int draw, bool hasStep16, bool hasStep9, SecondDraw secondDraw) {
  int room = 1;
  if (draw >= 33 && draw <= 66) {
    room = 5;
  } else if (draw >= 67) {
    room = hasStep16 ? 13 : (secondDraw() >= 50 ? 5 : 1);
  }
  return room == 5 && !hasStep9 ? 1 : room;
}

// Coin areas: rooms 1 and 5 by groups of points, any other room r pays into r x 10.
int CoinArea(int roomId, int pointIndex);

}  // namespace visit_rules
