// A first-run record saved into a file-backed store, read back from the file with SQLite
// and OpenSSL alone (no code of ours), must match the golden JSON byte for byte; a fresh
// process must then load the same record field by field.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/save/save_json_writer.h"
#include "store_fixture.h"
#include "tests/support/file_bytes.h"

namespace {

// When this variable is set, the test body acts as the fresh process; its value is the folder that
// holds the store to load.
constexpr const char* kChildFolderVariable = "TEMPLE_GOLDEN_SAVE_FOLDER";
const std::string kFixture = std::string(TEMPLE_SOURCE_DIR) + "/tests/frame/save/fixtures/first_run_record.json";

using test_support::ReadFile;

// The stored value of one key, straight from the preference file.
std::string StoredText(const std::filesystem::path& folder, const char* key) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open((folder / "prefs.sqlite").c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    // SQLITE_STATIC tells SQLite that the key's text is not copied, so it has to stay valid until
    // the statement is finalized below.
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
    // The bytes are copied by length before the statement is finalized, because the column pointer
    // dies with it. A missing key gives no row and leaves the text empty.
    if (sqlite3_step(stmt) == SQLITE_ROW)
      value.assign(static_cast<const char*>(sqlite3_column_blob(stmt, 0)), static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return value;
}

// Base64, Triple-DES CBC and the scramble undone with OpenSSL and the configured values.
std::string Decipher(const std::string& base64) {
  std::vector<unsigned char> raw(base64.size());
  int size = EVP_DecodeBlock(raw.data(), reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
  if (size < 0) return "<not base64>";
  // EVP_DecodeBlock counts whole groups of three bytes, padding included. A 16-byte cipher text is
  // 24 characters ending in "==": the call returns 18, and taking off the two signs gives 16.
  size -= static_cast<int>(std::count(base64.end() - 2, base64.end(), '='));
  const CryptSettings& s = CryptSettings::Current();
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // Decrypting may write up to one block more than its input, and a DES block is 8 bytes.
  std::vector<unsigned char> plain(static_cast<std::size_t>(size) + 8);
  int n1 = 0;
  int n2 = 0;
  // The chain stops at the first step that fails. The final step checks the padding and writes its
  // bytes after the n1 already produced.
  const bool ok = EVP_DecryptInit_ex(ctx, EVP_des_ede3_cbc(), nullptr, reinterpret_cast<const unsigned char*>(s.saveCipherKey.data()),
                                     reinterpret_cast<const unsigned char*>(s.saveCipherVector.data())) == 1 &&
                  EVP_DecryptUpdate(ctx, plain.data(), &n1, raw.data(), size) == 1 &&
                  EVP_DecryptFinal_ex(ctx, plain.data() + n1, &n2) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return "<cannot decipher>";
  std::string text(reinterpret_cast<const char*>(plain.data()), static_cast<std::size_t>(n1 + n2));
  // XOR undoes itself, so applying the same masks again restores the text: bytes 0, 2, 4 take the
  // even mask, bytes 1, 3, 5 the odd one.
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char>(text[i] ^ (i % 2 == 0 ? s.tripleDesMasks.even : s.tripleDesMasks.odd));
  return text;
}

std::vector<std::string> FieldByField(const UserData& record) {
  std::vector<std::string> fields;
  // Values are compared as the JSON they would be saved as, so a float that lost digits in the
  // save still matches: 1234.5678 in memory and 1234.568 reloaded both give 1234.568.
  UserData::VisitFields(record, [&](const char* name, const auto& value) {
    fields.push_back(std::string(name) + " = " + SaveJsonWriter::Write(value));
  });
  return fields;
}

class GoldenSave : public StoreTest {};

TEST_F(GoldenSave, FirstRunRecordMatchesTheGoldenTextAndReloadsInAFreshProcess) {
  // The return at the end of this branch keeps the child from saving and forking again.
  if (const char* folder = std::getenv(kChildFolderVariable)) {
    // The fresh process: load from the file and list every field.
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(folder));
    Store().LoadData();
    std::ofstream out(std::filesystem::path(folder) / "fields.txt");
    for (const std::string& line : FieldByField(Store().MyUserData())) out << line << '\n';
    return;
  }

  Store().Start();
  UserData& data = Store().MyUserData();
  data.offlineMoney = 20000000;
  data.cumulativeTime = 1234.5678f;
  data.abTest = "\xE5\xAF\xBA\xF0\x9F\x99\x8F";  // a CJK character and an emoji (a surrogate pair)
  UserDataManager::IsSaveData = true;
  Store().SaveUserData();

  const std::string golden = ReadFile(kFixture);
  ASSERT_FALSE(golden.empty()) << kFixture;
  EXPECT_EQ(Decipher(StoredText(dir.path(), "myUserData1")), golden);

  // An open SQLite connection must not be carried across a fork, and the child has to read the
  // file itself.
  engine::Prefs::Close();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv(kChildFolderVariable, dir.path().c_str(), 1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(126);
    // Running the same binary anew drops all state in memory, so the record can only come from the
    // file. The call returns only on failure, which the exit code 127 reports.
    execl("/proc/self/exe", "frame_tests", "--gtest_filter=GoldenSave.*", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  // Waiting for the child's end makes sure fields.txt is complete before it is read.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the fresh process failed: " << status;
  std::vector<std::string> reloaded;
  std::ifstream in(dir.path() / "fields.txt");
  for (std::string line; std::getline(in, line);) reloaded.push_back(line);
  const std::vector<std::string> saved = FieldByField(data);
  // The count is checked before the lines are indexed, so a short or empty fields.txt stops here.
  // Adding a visited field changes this number.
  ASSERT_EQ(reloaded.size(), 150u);
  for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(reloaded[i], saved[i]);
}

}  // namespace
