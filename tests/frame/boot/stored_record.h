#pragma once
// A record the real program finds in its data folder when it starts: stored as the game
// stores it, with the cipher settings it ships with.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs.h"
#include "frame/save/save_codec.h"
#include "frame/save/user_data.h"
#include "tests/frame/crypto/shipped_crypt_settings.h"

// A player past the tutorial, so that no start begins a new game.
inline UserData PastTheTutorial() {
  UserData record;
  record.SetDefaultData();
  record.isShowFastTask = true;
  return record;
}

inline void StoreRecordIn(const std::filesystem::path& data, const UserData& record) {
  CryptSettings::Configure(ShippedCryptSettings());
  ASSERT_TRUE(engine::Prefs::Open(data));
  engine::Prefs::SetString("myUserData1", SaveCodec::Encode(record));
  engine::Prefs::SetInt("encrypted", 1);
  engine::Prefs::Close();
}
