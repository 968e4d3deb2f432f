/*
 * Plays one .wav file at a time through a device that stays open only around sounds. PlaySoundFile
 * tells the observer, decodes the file in memory and hands the samples to the single Loudspeaker,
 * which queues them in SDL and returns. One mutex guards the loudspeaker's state, shared by the
 * callers and a background thread that closes the device after a quiet period. The observer has a
 * mutex of its own.
 */
#include "platform/system/sound.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/system/audio_device.h"
#include "platform/system/file.h"

namespace wexa {
namespace {

constexpr Uint16 kSamplesPerBuffer = 1024;
constexpr std::int64_t kIdleCheckMs = 2000;
constexpr std::uint64_t kLargestSoundFile = std::uint64_t{256} << 20;

struct Sound {
  SDL_AudioSpec format{};
  std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> samples{nullptr, SDL_FreeWAV};
  Uint32 size = 0;
};

std::optional<Sound> LoadSound(std::wstring_view path) {
  // Bounds the memory taken, and keeps the size within the int that SDL_RWFromConstMem expects.
  if (File(path, File::Mode::kRead).Size() > kLargestSoundFile) return std::nullopt;
  const auto bytes = ReadWholeFile(path);
  if (!bytes || bytes->empty()) return std::nullopt;
  Sound sound;
  Uint8* samples = nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  // The 1 makes SDL close `source` itself, on failure too. `bytes` must live until this returns.
  if (!SDL_LoadWAV_RW(source, 1, &sound.format, &samples, &sound.size)) return std::nullopt;
  sound.samples.reset(samples);
  sound.format.samples = kSamplesPerBuffer;
  return sound;
}

// Keeps the device open only around a sound, so that an idle program lets the sound card sleep.
class Loudspeaker {
 public:
  ~Loudspeaker() {
    {
      const std::lock_guard lock(mutex_);
      quitting_ = true;
      CloseDevice();
    }
    changed_.notify_all();
    // Joined without the mutex, which the thread needs in order to wake and see `quitting_`.
    if (closer_.joinable()) closer_.join();
  }

  bool Play(const Sound& sound) {
    const std::lock_guard lock(mutex_);
    // A device of the same format is reused. One that SDL reports as stopped does not count, so
    // the next sound opens another.
    if (!CanPlay(sound.format)) {
      CloseDevice();
      device_ = OpenAudioDevice(false, sound.format);
      format_ = sound.format;
      if (device_ == 0) return false;
    }
    SDL_ClearQueuedAudio(device_);
    // SDL copies the samples into its queue, so the caller may free the sound after this.
    if (SDL_QueueAudio(device_, sound.samples.get(), sound.size) != 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    // Gives the new sound at least one more check before the device can close, even if the thread
    // is about to look.
    busy_since_check_ = true;
    if (!closer_.joinable()) closer_ = std::thread([this] { CloseWhenIdle(); });
    changed_.notify_all();
    return true;
  }

  void Close() {
    const std::lock_guard lock(mutex_);
    CloseDevice();
  }

  void Stop() {
    const std::lock_guard lock(mutex_);
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
  }

  bool IsPlaying() {
    const std::lock_guard lock(mutex_);
    return HasSamplesLeft();
  }

 private:
  bool IsWorking() const {
    return device_ != 0 && SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED;
  }

  bool CanPlay(const SDL_AudioSpec& format) const {
    return IsWorking() && format.freq == format_.freq && format.format == format_.format &&
           format.channels == format_.channels;
  }

  bool HasSamplesLeft() const { return IsWorking() && SDL_GetQueuedAudioSize(device_) > 0; }

  void CloseDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

  // Sound takes the host's time, whatever the device clock does. One quiet period lets the last
  // samples leave the card.
  void CloseWhenIdle() {
    std::unique_lock lock(mutex_);
    while (!quitting_) {
      changed_.wait(lock, [this] { return quitting_ || device_ != 0; });
      changed_.wait_for(lock, std::chrono::milliseconds(kIdleCheckMs),
                        [this] { return quitting_; });
      // Closes only when the last check found the queue empty and nothing was played since. A
      // sound of 3 s is still queued at the check at 2 s and found finished at 4 s; the device
      // closes at 6 s.
      if (!busy_since_check_) CloseDevice();
      busy_since_check_ = HasSamplesLeft();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec format_{};
  bool busy_since_check_ = false;
  bool quitting_ = false;
  std::thread closer_;
};

Loudspeaker& TheLoudspeaker() {
  static Loudspeaker loudspeaker;
  return loudspeaker;
}

std::mutex observer_mutex;
std::function<void(std::wstring_view)> sound_observer;

void TellObserver(std::wstring_view path) {
  // Held during the call, so a replaced observer is no longer running once ObserveSounds returns.
  // An observer must not itself play a sound or set an observer, which would lock this mutex
  // twice.
  const std::lock_guard lock(observer_mutex);
  if (sound_observer) sound_observer(path);
}

}  // namespace

bool PlaySoundFile(std::wstring_view path) {
  TellObserver(path);
  const std::optional<Sound> sound = LoadSound(path);
  return sound && TheLoudspeaker().Play(*sound);
}

void StopSound() { TheLoudspeaker().Stop(); }

bool IsSoundPlaying() { return TheLoudspeaker().IsPlaying(); }

void ReleaseSoundSystem() {
  // The device is closed before the sound system that it belongs to.
  TheLoudspeaker().Close();
  QuitAudio();
}

void ObserveSounds(std::function<void(std::wstring_view path)> observer) {
  const std::lock_guard lock(observer_mutex);
  sound_observer = std::move(observer);
}

}  // namespace wexa
