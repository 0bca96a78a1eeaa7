/*
 * Pins down how text is enciphered and deciphered, for both the Triple-DES and the AES kind. For
 * Triple-DES, the UTF-8 bytes are scrambled with two alternating masks, enciphered in CBC mode
 * with padding and written as Base64; Decrypt undoes these steps in reverse. The tests cover round
 * trips, the choice of kind by value or by name, key handling, and the errors for damaged input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/crypto/base64.h"
#include "frame/crypto/block_cipher.h"
#include "frame/crypto/crypt_error.h"
#include "frame/crypto/crypt_settings.h"
#include "frame/crypto/crypt_utils.h"
#include "frame/crypto/scramble.h"
#include "shipped_crypt_settings.h"

namespace {

using Type = CryptUtils::EncryptType;

// Key and vector are read from the shipped settings before main runs, so the Triple-DES tests work
// with the values the game uses.
const std::string kKey = ShippedCryptSettings().saveCipherKey;
const std::string kIv = ShippedCryptSettings().saveCipherVector;
const std::string kAesKey = "0123456789abcdef";
const std::string kAesIv = "fedcba9876543210";

TEST(TextCipher, RoundTripsEveryKindOfText) {
  // "exactly8" fills one Triple-DES block, so its padding needs a block of its own; the emoji need
  // four-byte UTF-8 sequences.
  const std::string texts[] = {"",
                               "x",
                               "ab",
                               "exactly8",
                               "{\"totalCoin\":\"12.5\"}",
                               "\xE5\xAF\xBA\xE5\xBA\x99 temple",  // CJK
                               "\xF0\x9F\x99\x8F\xF0\x9F\x8F\xAF",  // two emoji (four-byte sequences)
                               std::string(10000, 'z')};
  for (const std::string& text : texts) {
    EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt(text, kKey, kIv, Type::C), kKey, kIv, Type::C), text);
    EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt(text, kAesKey, kAesIv, Type::T), kAesKey, kAesIv, Type::T), text);
  }
}

TEST(TextCipher, EmptyTextIsOneBlockOfPadding) {
  // One 8-byte block gives 12 Base64 characters, and one 16-byte AES block gives 24.
  EXPECT_EQ(CryptUtils::Encrypt("", kKey, kIv, Type::C).size(), 12u);
  EXPECT_EQ(CryptUtils::Encrypt("", kAesKey, kAesIv, Type::T).size(), 24u);
}

TEST(TextCipher, NoCipherAndUnknownKinds) {
  EXPECT_EQ(CryptUtils::Encrypt("plain", kKey, kIv, Type::N), "plain");
  EXPECT_EQ(CryptUtils::Decrypt("plain", kKey, kIv, Type::N), "plain");
  // 0 and 4 lie just outside the valid kinds. They yield an empty string and no exception, so a
  // caller has to check for that.
  for (const int unknown : {0, 4}) {
    EXPECT_EQ(CryptUtils::Encrypt("plain", kKey, kIv, static_cast<Type>(unknown)), "");
    EXPECT_EQ(CryptUtils::Decrypt("plain", kKey, kIv, static_cast<Type>(unknown)), "");
  }
}

TEST(TextCipher, KindByName) {
  EXPECT_EQ(CryptUtils::Encrypt("t", kKey, kIv, "C"), CryptUtils::Encrypt("t", kKey, kIv, Type::C));
  // A kind may be given by its letter or its number. The number 4 parses but matches no kind,
  // hence the empty result; text that is neither throws, including a lower-case letter.
  EXPECT_EQ(CryptUtils::Encrypt("t", kKey, kIv, "1"), CryptUtils::Encrypt("t", kKey, kIv, Type::C));
  EXPECT_EQ(CryptUtils::Decrypt("t", kKey, kIv, "N"), "t");
  EXPECT_EQ(CryptUtils::Encrypt("t", kKey, kIv, "4"), "");
  for (const char* bad : {"c", "", "Aes", "1x"}) EXPECT_THROW(CryptUtils::Encrypt("t", kKey, kIv, bad), std::invalid_argument) << bad;
}

TEST(TextCipher, ScrambleUsesTheEvenMaskThenTheOddMask) {
  const ScrambleMasks masks{.even = 0x0F, .odd = 0xF0};
  Bytes one{0x11};
  Scramble(one, masks);
  // 0x11 ^ 0x0F is 0x1E and 0x11 ^ 0xF0 is 0xE1. Positions count from zero, so the first byte gets
  // the even mask.
  EXPECT_EQ(one, Bytes({0x1E}));
  Bytes three{0x11, 0x11, 0x11};
  Scramble(three, masks);
  EXPECT_EQ(three, Bytes({0x1E, 0xE1, 0x1E}));
  // XOR with the same masks is its own inverse, so one function both scrambles and restores.
  Scramble(three, masks);
  EXPECT_EQ(three, Bytes({0x11, 0x11, 0x11}));
}

TEST(TextCipher, BrokenInputThrowsCryptError) {
  const std::string good = CryptUtils::Encrypt("progress", kKey, kIv, Type::C);
  EXPECT_THROW(CryptUtils::Decrypt("not base64!", kKey, kIv, Type::C), CryptError);
  // "progress" fills a block and gets a second of padding: 16 bytes, 24 characters. Without the
  // last four characters 15 bytes remain, which is no whole number of blocks.
  EXPECT_THROW(CryptUtils::Decrypt(good.substr(0, good.size() - 4), kKey, kIv, Type::C), CryptError);
  EXPECT_THROW(CryptUtils::Decrypt("QUJD", kKey, kIv, Type::C), CryptError);  // 3 bytes: not a block
  // A wrong key fails the padding check (the padding of this text is known not to survive).
  EXPECT_THROW(CryptUtils::Decrypt(good, "abcdefghijklmnopqrstuvwx", kIv, Type::C), CryptError);
  EXPECT_THROW(CryptUtils::Encrypt("x", "short", kIv, Type::C), CryptError);
  EXPECT_THROW(CryptUtils::Encrypt("x", kKey, "1234567", Type::C), CryptError);
  // AES needs a 16-byte vector, and the Triple-DES one has only 8.
  EXPECT_THROW(CryptUtils::Encrypt("x", kAesKey, kIv, Type::T), CryptError);
}

TEST(TextCipher, CipherErrorsNeverShowTheKey) {
  try {
    CryptUtils::Decrypt(CryptUtils::Encrypt("x", kKey, kIv, Type::C), "abcdefghijklmnopqrstuvwx", kIv, Type::C);
    // Without this, a Decrypt that did not throw would let the test pass with no message checked.
    FAIL() << "a wrong key deciphered";
  } catch (const CryptError& e) {
    EXPECT_EQ(std::string(e.what()).find(kKey), std::string::npos);
  }
}

TEST(TextCipher, SixteenCharacterKeyIsTwoKeyTripleDes) {
  const std::string key16 = "abcdefghijklmnop";
  // Repeating the first 8 characters gives the 24-byte form, in which the first and third DES keys
  // are the same.
  EXPECT_EQ(CryptUtils::Encrypt("two keys", key16, kIv, Type::C),
            CryptUtils::Encrypt("two keys", key16 + key16.substr(0, 8), kIv, Type::C));
}

TEST(TextCipher, NonAsciiKeyCharactersBecomeQuestionMarks) {
  // The key is now 26 bytes but still 24 characters. Each character becomes one key byte, so the
  // length stays valid.
  const std::string withCjk = "\xE5\xAF\xBA" + kKey.substr(1);  // one character, three bytes
  EXPECT_EQ(CryptUtils::Encrypt("t", withCjk, kIv, Type::C), CryptUtils::Encrypt("t", "?" + kKey.substr(1), kIv, Type::C));
}

TEST(TextCipher, InvalidUtf8AfterDecipheringBecomesReplacementCharacters) {
  // Makes the shipped masks the current ones, so the scrambling done by hand below matches what
  // Decrypt undoes.
  CryptSettings::Configure(ShippedCryptSettings());
  // 0xFF cannot occur in UTF-8, so these bytes are enciphered step by step instead of being passed
  // to Encrypt as text.
  Bytes raw{'a', 0xFF, 'b'};
  Scramble(raw, CryptSettings::Current().tripleDesMasks);
  const std::string cipher = Base64Encode(CbcEncrypt(BlockCipher::TripleDes, raw, AsBytes(kKey), AsBytes(kIv)));
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // \xBD escape.
  EXPECT_EQ(CryptUtils::Decrypt(cipher, kKey, kIv, Type::C), "a\xEF\xBF\xBD" "b");
}

TEST(TextCipher, Base64DecodeRefusesNonCanonicalText) {
  // "Zh==" has leftover bits that are not zero; a lenient decoder would read it as "f", the same
  // as "Zg==". The others have wrong length, too much or misplaced padding, or a line break.
  for (const char* bad : {"Zg=", "Z===", "Zh==", "Zm9v=", "Zm=v", "Zm9\n"}) EXPECT_THROW(Base64Decode(bad), CryptError) << bad;
}

}  // namespace
