/*
 * Checks how a clip's length is read from raw header bytes, and how AudioClip loads, unloads and
 * moves between devices. The first test feeds ClipLengthSeconds with bytes made in memory. The
 * others write files through the AudioTest fixture and use the device's count of loaded clips to
 * see what it holds.
 */
#include <filesystem>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_length.h"
#include "tests/engine/audio/audio_fixture.h"

using engine::AudioClip;
using engine::AudioDataLoadState;

namespace {

// Builds a 27-byte page header (4 + 2 + 8 + 13) followed by the payload. The granule position,
// lowest byte first at offset 6, is the field that the length depends on.
std::string OggPage(std::uint64_t granule, const std::string& payload) {
  std::string page = "OggS";
  page += std::string(2, '\0');
  for (int i = 0; i < 8; ++i) page.push_back(static_cast<char>((granule >> (8 * i)) & 0xff));
  page += std::string(13, '\0');  // serial, sequence, checksum, segment count
  return page + payload;
}

// The sample rate sits at offset 12, after 7 bytes of type and name, 4 of version and 1 for two
// channels.
std::string VorbisId(std::uint32_t rate) {
  std::string id = "\x01vorbis";
  id += std::string(4, '\0') + "\x02";
  for (int i = 0; i < 4; ++i) id.push_back(static_cast<char>((rate >> (8 * i)) & 0xff));
  return id + std::string(16, '\0');
}

}  // namespace

TEST(ClipLength, ReadsWaveAndOggHeadersAndRefusesTheRest) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<float> seconds;
  };
  // The length is the last granule position over the rate: 88200 / 44100 = 2 s. A granule with all
  // bits set marks a page on which no packet ends, so it gives no length. Cutting the wave at 30
  // bytes ends it inside its format chunk.
  const Case cases[] = {
      {"wave", SilentWave(0.5f), 0.5f},
      {"ogg", OggPage(0, VorbisId(44100)) + OggPage(88200, "audio"), 2.0f},
      {"ogg without finished packet", OggPage(0, VorbisId(44100)) + OggPage(~std::uint64_t{0}, ""), std::nullopt},
      {"ogg without rate", OggPage(0, "no header") + OggPage(88200, ""), std::nullopt},
      {"wave cut before data", SilentWave(0.5f).substr(0, 30), std::nullopt},
      {"text", "hello, not a sound", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto seconds = engine::ClipLengthSeconds(std::string_view(c.bytes));
    // Fatal, so that below both optionals hold a value whenever one does.
    ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
    if (seconds) {
      EXPECT_NEAR(*seconds, *c.seconds, 1e-4);
    }
  }
}

TEST_F(AudioTest, ClipsLoadByResourcePathAndAbsentOnesAreNone) {
  AddClip("Audio/Chinese/bg", 2.5f);
  const auto clip = AudioClip::Load("Audio/Chinese/bg");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "bg");
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
  EXPECT_NEAR(clip->length(), 2.5f, 1e-3);

  // The full path under the root is needed, and a path that climbs out of the root finds nothing.
  EXPECT_EQ(AudioClip::Load("Audio/bg"), nullptr);
  EXPECT_EQ(AudioClip::Load("../Audio/Chinese/bg"), nullptr);
}

TEST_F(AudioTest, AudioDataUnloadsReloadsAndFailsWhenTheFileIsGone) {
  AddClip("Audio/button", 0.2f);
  const auto clip = AudioClip::Load("Audio/button");
  ASSERT_TRUE(clip);
  EXPECT_EQ(device().loadedClipCount(), 1);

  clip->UnloadAudioData();
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
  EXPECT_EQ(device().loadedClipCount(), 0);
  EXPECT_TRUE(clip->LoadAudioData());
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);

  clip->UnloadAudioData();
  // Removed while the data is unloaded, so the next load has to go back to the file and fail.
  std::filesystem::remove(root() / "Audio/button.wav");
  EXPECT_FALSE(clip->LoadAudioData());
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Failed);
  EXPECT_STREQ(engine::LoadStateName(clip->loadState()), "Failed");
}

TEST_F(AudioTest, ClipsReloadOnANewlyInstalledDevice) {
  AddClip("Audio/bg", 1);
  const auto clip = AudioClip::Load("Audio/bg");
  engine::NullAudioDevice& fresh = engine::NullAudioDevice::InstallNew();
  // The clip's data belonged to the replaced device. The state is read first, because asking for
  // deviceClip() loads the clip on the new device, which then counts 1.
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
  EXPECT_NE(clip->deviceClip(), 0);
  EXPECT_EQ(fresh.loadedClipCount(), 1);
}
