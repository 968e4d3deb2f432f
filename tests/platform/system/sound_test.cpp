/*
 * Plays and records sound through SDL's disk driver, which reads and writes plain files in place
 * of a card. The fixture names those files in the environment; each test then prepares WAV files
 * or microphone bytes and runs the player or the recorder. What was played is checked by searching
 * the loudspeaker file for the expected samples, and that search is polled because playing goes on
 * in the background.
 */
#include "platform/system/sound.h"

#include <gmock/gmock.h>

#include "platform/system/file.h"
#include "platform/system/sound_recorder.h"
#include "platform/system/wav.h"
#include "support/eventually.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

// No two samples of a ramp used here are equal, so it cannot be mistaken for silence or for the
// constant long sound. The longest ends at 2999 * 7 + 1 = 20994, which still fits 16 bits.
std::vector<std::int16_t> Ramp(int count) {
  std::vector<std::int16_t> samples(count);
  for (int i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(i * 7 + 1);
  return samples;
}

std::string BytesOf(const std::vector<std::int16_t>& samples) {
  return {reinterpret_cast<const char*>(samples.data()), samples.size() * 2};
}

// The sound card is a pair of files.
class SoundTest : public testing::Test {
 protected:
  // `device` is a member, so it is ready before this body asks it for host paths.
  SoundTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", device.HostPath(L"\\loudspeaker").c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", device.HostPath(L"\\microphone").c_str(), 1);
  }

  bool Hear(const std::string& bytes) const {
    return Eventually([&] { return device.Read(L"\\loudspeaker").find(bytes) != bytes.npos; });
  }

  TempDevice device;
};

TEST_F(SoundTest, AFilesSamplesComeOutAndCutOffTheSoundBefore) {
  // Played at its own pace this lasts 120 seconds, longer than the 30 that `Hear` waits, so a beep
  // queued behind it would not be heard in time.
  WriteWholeFile(L"\\long.wav", EncodeWav(std::vector<std::int16_t>(22050 * 120, 9), 22050));
  WriteWholeFile(L"\\beep.wav", EncodeWav(Ramp(3000), 22050));

  ASSERT_TRUE(PlaySoundFile(L"\\long.wav"));
  EXPECT_TRUE(IsSoundPlaying());
  ASSERT_TRUE(PlaySoundFile(L"\\beep.wav"));
  EXPECT_TRUE(Hear(BytesOf(Ramp(3000))));

  // The beep lasts about 0.14 seconds and may end by itself, so the long sound is started again to
  // give `StopSound` something to stop.
  ASSERT_TRUE(PlaySoundFile(L"\\long.wav"));
  StopSound();
  EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SoundTest, ARecordingIsAWavFileThatPlays) {
  const std::string speech = BytesOf(Ramp(2048));
  device.Write(L"\\microphone", speech);
  SoundRecorder recorder;
  ASSERT_TRUE(recorder.Start(L"\\memo.wav"));
  ASSERT_TRUE(Eventually([&] { return recorder.RecordedMilliseconds() >= 200; }));
  ASSERT_TRUE(recorder.Stop());

  // A plain PCM file, as any other program expects it: 16-bit mono, one chunk of samples.
  const std::string memo = device.Read(L"\\memo.wav");
  ASSERT_GT(memo.size(), 44U);
  // Little-endian: the last byte is taken first, so 10 00 00 00 in hexadecimal gives 16.
  const auto number = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
      value = value << 8 | static_cast<std::uint8_t>(memo[at + i]);
    return value;
  };
  EXPECT_EQ(memo.substr(0, 4) + memo.substr(8, 8) + memo.substr(36, 4), "RIFFWAVEfmt data");
  // The RIFF size leaves out the eight bytes of its own tag and length.
  EXPECT_EQ(number(4, 4), memo.size() - 8);
  EXPECT_EQ(number(16, 4), 16U);
  const std::uint32_t rate = number(24, 4);
  EXPECT_THAT(std::vector({number(20, 2), number(22, 2), number(28, 4), number(32, 2),
                           number(34, 2), number(40, 4)}),
              testing::ElementsAre(1, 1, rate * 2, 2, 16, memo.size() - 44));
  EXPECT_GE(rate, 8000U);
  // The search starts behind the header and accepts the speech at any later place.
  EXPECT_NE(memo.find(speech, 44), memo.npos);
  ASSERT_TRUE(PlaySoundFile(L"\\memo.wav"));
  EXPECT_TRUE(Hear(speech));
}

TEST_F(SoundTest, WithoutADeviceOrAGoodFileNothingPlaysAndNothingIsLost) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  WriteWholeFile(L"\\beep.wav", EncodeWav(Ramp(100), 8000));
  device.Write(L"\\memo.wav", "RIFF, but no more");
  for (const wchar_t* path : {L"\\beep.wav", L"\\memo.wav", L"\\missing.wav"}) {
    EXPECT_FALSE(PlaySoundFile(path)) << path;
  }

  SoundRecorder recorder;
  EXPECT_FALSE(recorder.Start(L"\\memo.wav"));
  EXPECT_FALSE(recorder.Stop());
  EXPECT_EQ(device.Read(L"\\memo.wav"), "RIFF, but no more");
}

}  // namespace
}  // namespace wexa
