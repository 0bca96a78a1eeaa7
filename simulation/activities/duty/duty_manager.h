#pragma once
// The three duty posts (1 the bell tower, 2 the drum tower, 3 the hall's wooden fish) and
// the pool of monks every activity draws on. It keeps no state: the posts and the monks
// live in the save record. Screens and widgets keep a monk's or a post's number and look
// it up here when they act, since a monk joining the temple moves the monk list.
#include <string>
#include <string_view>
#include <vector>

#include "frame/save/item_data.h"
#include "frame/singletons/base_singleton.h"

class DutyData;
class DutyTemplate;
class MonkData;

class DutyManager : public BaseSingleton<DutyManager> {
 public:
  static constexpr int kPosts = 3;

  DutyData& Tower1Data();
  DutyData& Tower2Data();
  DutyData& Temple1Data();
  // The record of post 1 to 3; null, logged, for any other number.
  DutyData* Post(int towerId);

  // Raises the post displays' redraw, once the surroundings are set up.
  void RegisterEvent();

  // The items a duty row uses up or pays, one per cell that is not "0", in cell order.
  static std::vector<ItemData> GetInItems(std::string_view key);
  static std::vector<ItemData> GetOutItems(std::string_view key);
  // The duty a monk gets at a post: the first row of the post's type whose interval
  // reaches the monk's attribute of the post. Null for a post outside 1 to 3.
  static const DutyTemplate* DutyConfigFor(int towerId, const MonkData& monk);
  // The monk's attribute that a post trains: att1, att2 or att3 for posts 1, 2, 3.
  static int PostAttribute(int towerId, const MonkData& monk);

  // The id texts of the free monks (state 0), in monk-list order: 0 any kind, 1 monks,
  // 2 retainers, any other value none. The placeholder entry is never listed.
  std::vector<std::string> GetFreeMonks(int monkType) const;
  int GetFreeMonkNum(int monkType) const;
  // The id texts of the resting monks (state 2).
  std::vector<std::string> GetSleepMonks() const;
  // The monks of that kind whatever their state (same kinds as above).
  int GetMonkNum(int monkType) const;
  // The toast for an activity that finds nobody free: "5106" while someone rests after
  // work, else "5015".
  void NoFreeMonk() const;

  // The monk of that number (his index in the monk list, whose id he carries); null,
  // logged, for a number without such a monk.
  static MonkData* Monk(int monkId);
  static MonkData* Monk(std::string_view monkId);
  // The monk's name as the player reads it; empty without a monk-table row.
  static std::string MonkName(int monkId);
  // After work: the monk rests for the work's time, shortened by his bed's percent.
  static void SendToRest(int monkId, float workSeconds);

  // Puts a monk on a post with the duty row; pays the row's items from the bag when `pay`
  // is set. The post then counts down the row's minutes.
  void Begin(int towerId, int monkId, const DutyTemplate& config, bool pay);
  // Pays a finished post's yield `multiple` times, sends its monk to rest, trains his
  // attribute within his quality's caps and empties the post.
  void Collect(int towerId, int multiple);
};
