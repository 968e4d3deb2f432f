#include "app/storage/config_file.h"

#include "app/exchange/export_settings.h"
#include "app/exchange/importer.h"
#include "app/power/backlight.h"
#include "app/services.h"
#include "app/settings/folders.h"
#include "app/storage/anchor_watch.h"
#include "app/storage/data_file.h"
#include "app/storage/shell_records.h"
#include "core/device/adaptation.h"
#include "core/drawing/busy_banner.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"

namespace wexa {
namespace {

// The records of one component. `read` says what it made of a line.
struct ConfigSection {
  void (*write)(BufferedFile& file);
  LineRead (*read)(std::string_view line);
};

template <auto& kComponent>
constexpr ConfigSection kSectionOf = {
    [](BufferedFile& file) { kComponent.WriteRecord(file); },
    [](std::string_view line) { return kComponent.ReadRecord(line); }};

// In the order of the file.
constexpr ConfigSection kSections[] = {
    kSectionOf<ReceiverPort>,
    {[](BufferedFile& file) { MainMapView->WriteStateRecords(file); },
     [](std::string_view line) { return MainMapView->ReadStateRecord(line); }},
    {WriteAnchorWatch, ReadAnchorWatch},
    kSectionOf<ReceiverParser>,
    kSectionOf<SatelliteScreenView>,
    {WriteShellRecords, ReadShellRecord},
    {[](BufferedFile& file) { MainImporter.SaveSettings(file); },
     [](std::string_view line) { return MainImporter.LoadSettings(line); }},
    kSectionOf<MainExportSettings>,
};

std::wstring ConfigPath() { return ProgramFile(L"WexaVelmora.ini"); }

LineRead ReadConfigLine(std::string_view line) {
  for (const ConfigSection& section : kSections) {
    if (const LineRead read = section.read(line); read != LineRead::kNotMine) return read;
  }
  return LineRead::kNotMine;
}

void ApplyAfterLoadRules(MapView& view) {
  if (view.Alerts.AlertsList.IsEmpty()) {
    Alert alert;
    alert.SetFromInput(L"Alert 400m", L"Son 1", 400);
    view.AddOrUpdateAlert(alert);
  }
  if (!OptionFlags.Has(StaticNavFunctions)) view.Alerts.Drift.AlertFlags.Clear(DriftStaticNavOff);
  if (view.ViewState.Has(ViewDriftAlarm)) view.ArmDriftAlarm();
  if (IsSmartphone()) OptionFlags.Clear(AlternativeKeyboard);
  ApplyBacklightSetting();
  if (TraceArchivePath.empty()) view.ModeFlags.Clear(ModeArchiveTrack);
}

}  // namespace

void LoadConfig() {
  const BusyBanner banner(L"Loading config...");
  ResetShellSettings();
  SetAsideIfUnread(ConfigPath(), ReadLines(ConfigPath(), ReadConfigLine));
  ApplyAfterLoadRules(*MainMapView);
  StateFlags.Clear(ConfigModified);
}

bool SaveConfig() {
  StateFlags.Clear(ConfigModified);
  const WriteResult result =
      SaveDataFile(ConfigPath(), BufferedFile::kWriteText,
                   {L"Saving config...", kUnableToSaveConfig}, [](BufferedFile& file) {
                     for (const ConfigSection& section : kSections) section.write(file);
                   });
  if (result == WriteResult::kWritten) return true;
  StateFlags.Set(ConfigModified);
  return false;
}

}  // namespace wexa
