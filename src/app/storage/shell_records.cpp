#include "app/storage/shell_records.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "app/receiver/gps_control.h"
#include "app/settings/address_history.h"
#include "app/settings/dashboard_cells.h"
#include "app/settings/folders.h"
#include "app/settings/graph_selection.h"
#include "app/settings/key_action_table.h"
#include "core/data/alert.h"
#include "core/files/buffered_file.h"
#include "core/files/paths.h"
#include "core/globals/options.h"
#include "core/records/line_check.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

using Limits = std::numeric_limits<int>;

template <typename Setting>
struct Record {
  std::string_view tag;
  Setting& setting;
};

// A folder, written as its line of the file: the tag, then the folder.
struct PathRecord {
  std::string_view format;
  std::wstring& path;

  constexpr std::string_view Tag() const { return format.substr(0, format.find('|') + 1); }
};

constexpr PathRecord kPathRecords[] = {
    {"TracePath|%s|\n", TracePath},
    {"TraceArchivePath|%s|\n", TraceArchivePath},
    {"ExportPath|%s|\n", ExportPath},
    {"NavigatePath|%s|\n", NavigatePath},
    {"BmpPath|%s|\n", BmpPath},
    {"CmtPath|%s|\n", CmtPath},
    {"RecorderPath|%s|\n", RecordsFolder},
    {"RecImportPath|%s|\n", RecImportPath},
};

constexpr Record<HistoryList> kHistoryRecords[] = {
    {"HCity|", AddressHistory.City},
    {"HCountry|", AddressHistory.Country},
    {"HStreet|", AddressHistory.Street},
};

bool SkipPastSeparator(std::string_view& fields) {
  const std::size_t separator = fields.find(kRecordSeparator);
  const bool found = separator != std::string_view::npos;
  fields.remove_prefix(found ? separator + 1 : fields.size());
  return found;
}

// Takes the next field. Nothing unless it is a number from `least` to `most`.
std::optional<int> TakeNumber(std::string_view& fields, int least = Limits::min(),
                              int most = Limits::max()) {
  if (!fields.empty() && !IsOneNumber(fields.substr(0, fields.find(kRecordSeparator)))) {
    LineCheck::NoteDamagedField();
  }
  const std::optional<int> number = ScanInt(fields);
  SkipPastSeparator(fields);
  return number && *number >= least && *number <= most ? number : std::nullopt;
}

// The writers write no field beyond those that their readers take.
void CheckNothingLeft(std::string_view fields) {
  if (!fields.empty()) LineCheck::NoteDamagedField();
}

template <typename Numbers>
void WriteNumbers(BufferedFile& file, std::string line, const Numbers& numbers) {
  for (const auto number : numbers) line += Sprintf("%d|", number);
  file.WriteText(line + "\n");
}

bool ReadPathRecord(std::string_view line, std::string_view tag, std::wstring& path) {
  const auto fields = FieldsAfterTag(line, tag);
  if (!fields) return false;
  LineCheck::NoteRecord();
  const std::size_t end = fields->rfind(kRecordSeparator);
  // The folder may hold separators, but it ends with one.
  if (end == std::string_view::npos || end + 1 != fields->size()) LineCheck::NoteDamagedField();
  path = NarrowToWide(fields->substr(0, end == std::string_view::npos ? 0 : end), kPathSize);
  return true;
}

void WriteKeys(BufferedFile& file) {
  for (int slot = 0; slot < kChainLength; ++slot) {
    std::array<KeyAction, kActionKeyCount> actions;
    std::ranges::transform(KeyActionTable.chains, actions.begin(),
                           [&](const KeyActionChain& chain) { return chain[slot]; });
    WriteNumbers(file, Sprintf("Key7|%d|", slot), actions);
  }
}

void ReadKeys(std::string_view fields) {
  const auto slot = TakeNumber(fields, 0, kChainLength - 1);
  if (!slot) return;
  for (KeyActionChain& chain : KeyActionTable.chains) {
    if (const auto action = TakeNumber(fields, 0, kKeyActionCount - 1)) {
      chain[*slot] = static_cast<KeyAction>(*action);
    }
  }
  CheckNothingLeft(fields);
}

void ReadGraphs(std::string_view fields) {
  if (const auto mode = TakeNumber(fields)) GraphSelection.Mode.Restore(*mode);
  for (GraphSeries& kind : GraphSelection.Kinds) {
    if (const auto number = TakeNumber(fields, 0, static_cast<int>(GraphSeries::kClimbRate))) {
      kind = static_cast<GraphSeries>(*number);
    }
  }
  CheckNothingLeft(fields);
}

void WriteOptions(BufferedFile& file) {
  const std::string sound = WideToNarrow(NoFixSound());
  file.WriteText(Sprintf("Global3|%d|%d|%d|%s|\n", OptionFlags.Stored(),
                         MainMapView->Maps.MemoryBudgetMB.load(), sound.size(), sound));
}

void ReadOptions(std::string_view fields) {
  int budget = 0;
  std::wstring sound;
  ReadRecordFields(fields, kRecordSeparator, OptionFlags, budget,
                   CountedText{sound, kSoundNameSize});
  if (budget >= 0) MainMapView->Maps.MemoryBudgetMB = budget;
  SetNoFixSound(sound);
}

void ReadDashboard(std::string_view fields) {
  const auto dashboard = TakeNumber(fields, 0, kDashboardCount - 1);
  if (!dashboard) return;
  for (int& cell : DashboardCells[*dashboard]) {
    const int item = TakeNumber(fields).value_or(cell);
    if (item == kEmptyCell || IsStatisticsItem(item)) cell = item;
  }
  CheckNothingLeft(fields);
}

std::string FormatHistoryRecord(std::string_view tag, const HistoryList& list) {
  std::string line(tag);
  for (const std::wstring& entry : list) line += Sprintf("%d|%s|", entry.size(), entry);
  return line + "\n";
}

void ParseHistoryRecord(std::string_view fields, HistoryList& list) {
  for (std::wstring& entry : list) {
    if (fields.empty()) return;
    const std::optional<int> count = TakeNumber(fields, 0);
    if (!count) return LineCheck::NoteDamagedField();
    const std::string_view text = fields.substr(0, *count);
    fields.remove_prefix(text.size());
    if (!fields.starts_with(kRecordSeparator)) {
      entry.clear();
      return LineCheck::NoteDamagedField();
    }
    entry = NarrowToWide(text, kMaxHistoryEntryLength + 1);
    fields.remove_prefix(1);
  }
  CheckNothingLeft(fields);
}

constexpr Record<void(std::string_view)> kOtherRecords[] = {
    {"Key7|", ReadKeys},
    {"Graph2|", ReadGraphs},
    {"Global3|", ReadOptions},
    {"Dash8|", ReadDashboard},
};

}  // namespace

void ResetShellSettings() {
  for (const PathRecord& record : kPathRecords) record.path.clear();
  RecordsFolder = kDefaultRecordsFolder;
  SetNoFixSound({});
  AddressHistory = {};
  DashboardCells = kDefaultDashboardCells;
  OptionFlags.Assign(kDefaultOptionFlags);
  KeyActionTable = DefaultKeyActions();
  GraphSelection = {};
}

void WriteShellRecords(BufferedFile& file) {
  for (const PathRecord& record : kPathRecords) file.WriteText(Sprintf(record.format, record.path));
  WriteKeys(file);
  WriteNumbers(file, Sprintf("Graph2|%d|", GraphSelection.Mode.Stored()), GraphSelection.Kinds);
  WriteOptions(file);
  for (int dashboard = 0; dashboard < kDashboardCount; ++dashboard) {
    WriteNumbers(file, Sprintf("Dash8|%d|", dashboard), DashboardCells[dashboard]);
  }
  for (const auto& [tag, list] : kHistoryRecords) file.WriteText(FormatHistoryRecord(tag, list));
}

bool ReadShellRecord(std::string_view line) {
  line = TrimLineEnd(line);
  for (const PathRecord& record : kPathRecords) {
    if (ReadPathRecord(line, record.Tag(), record.path)) return true;
  }
  for (const auto& [tag, read] : kOtherRecords) {
    if (const auto fields = FieldsAfterTag(line, tag)) {
      LineCheck::NoteRecord();
      read(*fields);
      return true;
    }
  }
  for (const auto& [tag, list] : kHistoryRecords) {
    if (const auto fields = FieldsAfterTag(line, tag)) {
      LineCheck::NoteRecord();
      ParseHistoryRecord(*fields, list);
      return true;
    }
  }
  return false;
}

}  // namespace wexa
