/*
 * Builds the line shown when a save fails: the language picks one of the constant tables, the
 * fault picks a cause within it, and the two texts are joined.
 */
#include "frame/save/save_failure_notice.h"

#include <array>
#include <string_view>

namespace {

using Fault = engine::Prefs::Fault;

// The causes stand in the order that CauseIndex numbers them, so a reordering has to be made in
// every table and in that switch together.
struct Notice {
  std::string_view lead;
  // By fault: the store is full, read-only, refuses writes; another cause.
  std::array<std::string_view, 4> causes;
};

constexpr Notice kSimplified{"进度无法保存：", {"存储空间已满", "存储为只读", "存储拒绝写入", "保存时出错"}};
constexpr Notice kTraditional{"進度無法儲存：", {"儲存空間已滿", "儲存空間為唯讀", "儲存空間拒絕寫入", "儲存時發生錯誤"}};
constexpr Notice kJapanese{"進行状況を保存できません：",
                           {"ストレージの空き容量がありません", "ストレージが読み取り専用です",
                            "ストレージへの書き込みが拒否されました", "保存中にエラーが発生しました"}};
constexpr Notice kThai{"ไม่สามารถบันทึกความคืบหน้าได้: ",
                       {"พื้นที่จัดเก็บเต็ม", "พื้นที่จัดเก็บเป็นแบบอ่านอย่างเดียว", "พื้นที่จัดเก็บไม่ยอมให้เขียน",
                        "เกิดข้อผิดพลาดขณะบันทึก"}};
constexpr Notice kVietnamese{"Không thể lưu tiến trình: ",
                             {"bộ nhớ đã đầy", "bộ nhớ chỉ cho phép đọc", "bộ nhớ từ chối ghi", "đã xảy ra lỗi khi lưu"}};

const Notice& NoticeOf(Localization::LanguageType language) {
  switch (language) {
    case Localization::LanguageType::Chinese: return kSimplified;
    case Localization::LanguageType::Japanese: return kJapanese;
    case Localization::LanguageType::Thai: return kThai;
    case Localization::LanguageType::Vietnamese: return kVietnamese;
    default: return kTraditional;  // as the game's texts: the table of every other language
  }
}

// The return after the switch catches a value outside the enumeration, which keeps the result
// within 0 to 3, the bounds of `causes`.
std::size_t CauseIndex(Fault fault) {
  switch (fault) {
    case Fault::Full: return 0;
    case Fault::ReadOnly: return 1;
    case Fault::Refused: return 2;
    case Fault::None: return 3;
  }
  return 3;
}

}  // namespace

// Each lead carries its own closing punctuation, and a space where the language wants one, so
// nothing is put between the parts: Vietnamese with Full gives "Không thể lưu tiến trình: bộ nhớ
// đã đầy".
std::string SaveFailureNotice(Localization::LanguageType language, Fault fault) {
  const Notice& notice = NoticeOf(language);
  return std::string(notice.lead) + std::string(notice.causes[CauseIndex(fault)]);
}
