/*
 * Keeps an alert's kind and its on/off flags in one word, and uses the kind to look up the group
 * label and the unit factor. Thresholds are held in internal units and multiplied by that factor
 * for display and for the saved line, so the kind has to be known before a shown or saved number
 * can be converted.
 */
#include "core/data/alert.h"

#include "core/data/point.h"
#include "core/files/buffered_file.h"
#include "core/files/paths.h"
#include "core/lists/item_group.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "core/text/strings.h"
#include "platform/system/sound.h"

namespace wexa {
namespace {

constexpr std::uint32_t kKindBits = 0xF0000000;
constexpr int kGroupImage = 2;
constexpr int kFirstDisabledImage = 3;

struct KindTraits {
  AlertKind kind;
  std::wstring_view label;  // a leading blank sorts its group first
  float unit_factor;
};

constexpr KindTraits kKinds[] = {
    {AlertKind::kProximity, L" Proximity alert", 1000},
    {AlertKind::kAltitude, L" Altitude alert", 1000},
    {AlertKind::kUneven, L" Uneven alert", 1000},
    {AlertKind::kSpeed, L"Speed alert", 1},
    {AlertKind::kClimbSpeed, L"Climb speed alert", 1},
};

const KindTraits& TraitsOf(AlertKind kind) {
  for (const KindTraits& traits : kKinds) {
    if (traits.kind == kind) return traits;
  }
  // A damaged flag word can hold a kind outside the table, such as 0x50000000. It gets the label
  // and factor of proximity, though GetKind still returns the raw value.
  return kKinds[0];
}

}  // namespace

Alert::Alert() { SetKind(AlertKind::kProximity); }

void Alert::UpdateGroupImage(std::uint32_t, ItemGroup& group) const {
  group.SetGroupImage(kGroupImage);
}

int Alert::GetImageIndex(std::uint32_t) const {
  // Gives 0 for a silent alert and 1 for one with a sound; disabled ones give 3 and 4.
  return (AlertFlags.Has(AlertDisabled) ? kFirstDisabledImage : 0) + (Sound.empty() ? 0 : 1);
}

void Alert::Set(std::wstring_view name, std::wstring_view sound, float threshold) {
  Name = CopyWide(name, kAlertNameSize);
  Sound = CopyWide(sound, kSoundNameSize);
  Threshold = threshold;
}

void Alert::SetFromInput(std::wstring_view name, std::wstring_view sound, int value) {
  // For a distance kind, 500 metres becomes 0.5 km; speeds have a factor of 1 and stay as they
  // are.
  Set(name, sound, static_cast<float>(value) / GetUnitFactor());
}

void Alert::SetKind(AlertKind kind) {
  // Only the top four bits are replaced, so flags such as AlertRepeat survive a change of kind.
  AlertFlags.Assign((AlertFlags.Value() & ~kKindBits) | static_cast<std::uint32_t>(kind));
  GroupName = TraitsOf(kind).label;
}

AlertKind Alert::GetKind() const { return static_cast<AlertKind>(AlertFlags.Value() & kKindBits); }

float Alert::GetUnitFactor() const { return TraitsOf(GetKind()).unit_factor; }

bool Alert::PlaySound(std::wstring_view folder, std::wstring_view memo_path) const {
  if (Sound.empty()) return false;
  // Without a memo path, the memo's name is treated like any other sound file name.
  if (!memo_path.empty() && Sound == kVoiceMemoSound) return PlaySoundFile(memo_path);
  const std::wstring path = Sprintf(L"%s\\%s.wav", folder, Sound);
  return path.size() < kPathSize && PlaySoundFile(path);
}

void Alert::WriteRecord(BufferedFile& file) const {
  file.WriteText(Sprintf("Alert|%d|%s|%d|%s|%0.2f|%d|\n", Name.size(), Name, Sound.size(), Sound,
                         Threshold * GetUnitFactor(), AlertFlags.Stored()));
}

LineRead Alert::ReadRecord(std::string_view line) {
  const auto fields = FieldsAfterTag(line, "Alert|");
  if (!fields) return LineRead::kNotMine;
  std::wstring name, sound;
  float value = 0;
  const FieldsRead read =
      ReadRecordFields(*fields, kRecordSeparator, name, sound, value, AlertFlags);
  // Comes after the flags are read, since they carry the kind that selects the factor: 300 on an
  // altitude line becomes 0.3 km.
  Set(name, sound, value / GetUnitFactor());
  // A speed alert read without AlertFalling becomes a rising one, so it never ends up without a
  // direction.
  if (GetKind() == AlertKind::kSpeed && !AlertFlags.Has(AlertFalling)) AlertFlags.Set(AlertRising);
  return read.verdict;
}

}  // namespace wexa
