/*
 * Reads query rows into records by column number, so a query's select list and its reader here
 * have to change together. Nothing checks the order: two swapped text columns would simply end up
 * in each other's fields. Flags are stored as integers, and a value other than 0 counts as true.
 */
#include "server/storage/RowReaders.h"

namespace brisko {

UserRecord ReadUser(const SqlRow& row) {
  UserRecord user;
  user.id = row.Text(0);
  user.mobile = row.Text(1);
  user.name = row.Text(2);
  user.location = row.Text(3);
  user.isPrepaid = row.Int(4) != 0;
  user.isPostpaid = row.Int(5) != 0;
  user.blocked = row.Int(6) != 0;
  user.bestScore = row.Int(7);
  user.bestAt = row.Int(8);
  user.bestArScore = row.Int(9);
  user.tokenGeneration = row.Int(10);
  return user;
}

// The offset lets a query put columns of its own before the player's: with `first` = 2 the id is
// column 2 and the token generation column 9.
PlayerRecord ReadPlayer(const SqlRow& row, int first) {
  PlayerRecord player;
  player.id = row.Text(first);
  player.mobile = row.Text(first + 1);
  player.name = row.Text(first + 2);
  player.location = row.Text(first + 3);
  player.blocked = row.Int(first + 4) != 0;
  player.bestScore = row.Int(first + 5);
  player.bestAt = row.Int(first + 6);
  player.tokenGeneration = row.Int(first + 7);
  return player;
}

ChallengeRecord ReadChallenge(const SqlRow& row) {
  ChallengeRecord challenge;
  challenge.id = row.Text(0);
  challenge.day = row.Text(1);
  challenge.type = row.Text(2);
  challenge.goal = row.Int(3);
  challenge.gifts = row.Int(4);
  challenge.giftsLeft = row.Int(5);
  challenge.amount = row.Int(6);
  challenge.rewardType = row.Text(7);
  return challenge;
}

}  // namespace brisko
