// Published test vectors through our own cipher, digest, checksum and Base64 code.
#include <gtest/gtest.h>

#include <string>

#include "frame/crypto/base64.h"
#include "frame/crypto/block_cipher.h"
#include "frame/crypto/crypt_utils.h"
#include "hex.h"

namespace {

// NIST SP 800-67 Rev. 1, appendix B: three-key Triple-DES on three blocks. Our cipher is
// CBC, so each block is enciphered alone under a zero vector, whose first block is the
// plain block transform the publication lists.
TEST(PublishedVectors, TripleDesSp800_67) {
  const Bytes key = FromHex("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");
  const Bytes zeroIv(8, 0);
  const std::string plain = "The qufck brown fox jump";
  const std::string expected[] = {"a826fd8ce53b855f", "cce21c8112256fe6", "68d5c05dd9b6b900"};
  for (int block = 0; block < 3; ++block) {
    const Bytes one = CbcEncrypt(BlockCipher::TripleDes, AsBytes(plain).subspan(8 * block, 8), key, zeroIv);
    ASSERT_EQ(one.size(), 16u);  // the block and a block of pure padding
    EXPECT_EQ(ToHex(ByteView(one).first(8)), expected[block]) << "block " << block;
    EXPECT_EQ(AsText(CbcDecrypt(BlockCipher::TripleDes, one, key, zeroIv)), plain.substr(8 * block, 8));
  }
}

// NIST SP 800-38A F.2.1 / F.2.2: AES-128-CBC over four blocks; PKCS7 adds a fifth.
TEST(PublishedVectors, Aes128CbcSp800_38A) {
  const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const std::string cipher =
      "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
      "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";
  const Bytes out = CbcEncrypt(BlockCipher::Aes, plain, key, iv);
  ASSERT_EQ(out.size(), 80u);
  EXPECT_EQ(ToHex(ByteView(out).first(64)), cipher);
  EXPECT_EQ(CbcDecrypt(BlockCipher::Aes, out, key, iv), plain);
}

// RFC 1321 appendix A.5, in our upper-case form.
TEST(PublishedVectors, Md5Rfc1321) {
  const struct {
    const char* text;
    const char* digest;
  } cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  for (const auto& c : cases) EXPECT_EQ(CryptUtils::Md5(std::string_view(c.text)), c.digest) << c.text;
}

TEST(PublishedVectors, Crc32CheckValue) {
  EXPECT_EQ(static_cast<std::uint32_t>(CryptUtils::CRC32(std::string_view("123456789"))), 0xCBF43926u);
  // The top bit is set, so the signed form is negative.
  EXPECT_LT(CryptUtils::CRC32(std::string_view("123456789")), 0);
  EXPECT_EQ(CryptUtils::CRC32(std::string_view("")), 0);
  EXPECT_EQ(CryptUtils::CRC32Base64(std::string_view("")), "AAAAAA==");
  EXPECT_EQ(CryptUtils::CRC32Base64(std::string_view("123456789")), "Jjn0yw==");  // 26 39 F4 CB
}

// RFC 4648 section 10.
TEST(PublishedVectors, Base64Rfc4648) {
  const struct {
    const char* plain;
    const char* encoded;
  } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded);
    EXPECT_EQ(AsText(Base64Decode(c.encoded)), c.plain);
  }
}

}  // namespace
