/*
 * Translates the shell's settings to and from tagged lines of text with fields closed by
 * separators. Tables tie each tag to a setting or to a reading function, and the first tag that
 * fits a line decides who reads it. The readers store good values straight into the global
 * settings as they go, so a line reported as damaged may still have changed some of them. Every
 * reader must take its fields in the order in which its writer puts them.
 */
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
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

using Limits = std::numeric_limits<int>;

// Holds a reference, so reading through a table changes the global itself. Setting may also be a
// function type, as in kOtherRecords.
template <typename Setting>
struct Record {
  std::string_view tag;
  Setting& setting;
};

// A folder, written as its line of the file: the tag, then the folder.
struct PathRecord {
  // Serves for writing and reading alike: Tag() cuts "BmpPath|%s|\n" after its first separator,
  // which gives "BmpPath|".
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

// The fields of a line that are still to be read, and whether one was not what a writer writes.
struct ShellFields {
  std::string_view rest;
  bool damaged = false;

  LineRead Verdict() const { return damaged ? LineRead::kDamaged : LineRead::kTaken; }
};

// Turns "12|7|" into "7|". Without a separator it uses up all that is left, so that a reader
// cannot stay on the same field.
bool SkipPastSeparator(std::string_view& fields) {
  const std::size_t separator = fields.find(kRecordSeparator);
  const bool found = separator != std::string_view::npos;
  fields.remove_prefix(found ? separator + 1 : fields.size());
  return found;
}

// Takes the next field. Nothing unless it is a number from `least` to `most`.
std::optional<int> TakeNumber(ShellFields& fields, int least = Limits::min(),
                              int most = Limits::max()) {
  std::string_view& rest = fields.rest;
  // A field that is not a number is damage. A line that ends early is not, nor is a number outside
  // the range; these two merely give nothing.
  if (!rest.empty() && !IsOneNumber(rest.substr(0, rest.find(kRecordSeparator)))) {
    fields.damaged = true;
  }
  const std::optional<int> number = ScanInt(rest);
  // The field is used up even when its value is refused, which keeps the fields after it in step
  // with their settings.
  SkipPastSeparator(rest);
  return number && *number >= least && *number <= most ? number : std::nullopt;
}

// The writers write no field beyond those that their readers take.
void CheckNothingLeft(ShellFields& fields) {
  if (!fields.rest.empty()) fields.damaged = true;
}

// The line comes in with its tag and any leading fields: "Dash8|1|" with the numbers 4 and 9
// becomes "Dash8|1|4|9|" and a line end.
template <typename Numbers>
void WriteNumbers(BufferedFile& file, std::string line, const Numbers& numbers) {
  for (const auto number : numbers) line += Sprintf("%d|", number);
  file.WriteText(line + "\n");
}

LineRead ReadPathRecord(std::string_view line, std::string_view tag, std::wstring& path) {
  const auto fields = FieldsAfterTag(line, tag);
  if (!fields) return LineRead::kNotMine;
  // The last separator ends the folder, not the first: "a|b|" gives "a|b". For "a|b" the folder is
  // "a" and the line is damaged, as text follows the last separator. With no separator at all the
  // folder becomes empty.
  const std::size_t end = fields->rfind(kRecordSeparator);
  path = NarrowToWide(fields->substr(0, end == std::string_view::npos ? 0 : end), kPathSize);
  // The folder may hold separators, but it ends with one.
  return end == std::string_view::npos || end + 1 != fields->size() ? LineRead::kDamaged
                                                                    : LineRead::kTaken;
}

// Writes a line for each slot of the chains, not for each key: the line "Key7|1|" holds the second
// action of every key, in the order of the table.
void WriteKeys(BufferedFile& file) {
  for (int slot = 0; slot < kChainLength; ++slot) {
    std::array<KeyAction, kActionKeyCount> actions;
    std::ranges::transform(KeyActionTable.chains, actions.begin(),
                           [&](const KeyActionChain& chain) { return chain[slot]; });
    WriteNumbers(file, Sprintf("Key7|%d|", slot), actions);
  }
}

void ReadKeys(ShellFields& fields) {
  const auto slot = TakeNumber(fields, 0, kChainLength - 1);
  // Without a valid slot there is no telling where the actions belong, so the whole line is passed
  // over.
  if (!slot) return;
  for (KeyActionChain& chain : KeyActionTable.chains) {
    // A refused action leaves that key's present one in place, and the loop goes on with the next
    // key.
    if (const auto action = TakeNumber(fields, 0, kKeyActionCount - 1)) {
      chain[*slot] = static_cast<KeyAction>(*action);
    }
  }
  CheckNothingLeft(fields);
}

void ReadGraphs(ShellFields& fields) {
  if (const auto mode = TakeNumber(fields)) GraphSelection.Mode.Restore(*mode);
  for (GraphSeries& kind : GraphSelection.Kinds) {
    // kClimbRate is the highest series accepted, so the cast below cannot give a value beyond it.
    if (const auto number = TakeNumber(fields, 0, static_cast<int>(GraphSeries::kClimbRate))) {
      kind = static_cast<GraphSeries>(*number);
    }
  }
  CheckNothingLeft(fields);
}

void WriteOptions(BufferedFile& file) {
  // Converted first, because the length written before the name must count the bytes that stand in
  // the file.
  const std::string sound = WideToNarrow(NoFixSound());
  file.WriteText(Sprintf("Global3|%d|%d|%d|%s|\n", OptionFlags.Stored(),
                         MainMapView->Maps.MemoryBudgetMB.load(), sound.size(), sound));
}

void ReadOptions(ShellFields& fields) {
  int budget = 0;
  std::wstring sound;
  const FieldsRead read = ReadRecordFields(fields.rest, kRecordSeparator, OptionFlags, budget,
                                           CountedText{sound, kSoundNameSize});
  fields.damaged = read.verdict == LineRead::kDamaged;
  // A negative budget leaves the present one in force.
  if (budget >= 0) MainMapView->Maps.MemoryBudgetMB = budget;
  SetNoFixSound(sound);
}

void ReadDashboard(ShellFields& fields) {
  const auto dashboard = TakeNumber(fields, 0, kDashboardCount - 1);
  if (!dashboard) return;
  for (int& cell : DashboardCells[*dashboard]) {
    // A field that is missing or no number falls back on the cell's present item, so the cell
    // stays as it was.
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

// Each entry is preceded by its length, so its text may itself hold separators. From "5|Paris|0||"
// it takes 5, cuts off "Paris", drops the separator, and then reads an empty second entry.
void ParseHistoryRecord(ShellFields& fields, HistoryList& list) {
  std::string_view& rest = fields.rest;
  for (std::wstring& entry : list) {
    // A line with fewer entries than the list is no damage; the remaining entries keep their
    // values.
    if (rest.empty()) return;
    const std::optional<int> count = TakeNumber(fields, 0);
    // Stricter than the other readers: without a length the start of the next entry cannot be
    // found, so even a negative number is damage.
    if (!count) {
      fields.damaged = true;
      return;
    }
    // A length beyond the end of the line takes only what is there. The separator is then missing,
    // and the check below reports the damage.
    const std::string_view text = rest.substr(0, *count);
    rest.remove_prefix(text.size());
    if (!rest.starts_with(kRecordSeparator)) {
      // The length did not match the text, so the piece cut off cannot be relied on, and neither
      // can the position of the entries behind it.
      entry.clear();
      fields.damaged = true;
      return;
    }
    entry = NarrowToWide(text, kMaxHistoryEntryLength + 1);
    rest.remove_prefix(1);
  }
  CheckNothingLeft(fields);
}

constexpr Record<void(ShellFields&)> kOtherRecords[] = {
    {"Key7|", ReadKeys},
    {"Graph2|", ReadGraphs},
    {"Global3|", ReadOptions},
    {"Dash8|", ReadDashboard},
};

}  // namespace

void ResetShellSettings() {
  for (const PathRecord& record : kPathRecords) record.path.clear();
  // Has to follow the loop, which clears this folder along with the others.
  RecordsFolder = kDefaultRecordsFolder;
  SetNoFixSound({});
  AddressHistory = {};
  DashboardCells = kDefaultDashboardCells;
  OptionFlags.Assign(kDefaultOptionFlags);
  KeyActionTable = DefaultKeyActions();
  GraphSelection = {};
}

// Files written here are read back line by line, each found by its tag, so the order of the lines
// is free but that of the fields within a line is not.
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

LineRead ReadShellRecord(std::string_view line) {
  // Needed by the readers: they expect the closing separator to be the last character, and would
  // take a line end left behind it for damage.
  line = TrimLineEnd(line);
  for (const PathRecord& record : kPathRecords) {
    // Damage ends the search too, since the tag has already shown whose line it is.
    if (const LineRead read = ReadPathRecord(line, record.Tag(), record.path);
        read != LineRead::kNotMine) {
      return read;
    }
  }
  for (const auto& [tag, read] : kOtherRecords) {
    if (const auto text = FieldsAfterTag(line, tag)) {
      ShellFields fields{*text};
      read(fields);
      return fields.Verdict();
    }
  }
  for (const auto& [tag, list] : kHistoryRecords) {
    if (const auto text = FieldsAfterTag(line, tag)) {
      ShellFields fields{*text};
      ParseHistoryRecord(fields, list);
      return fields.Verdict();
    }
  }
  // No tag fitted and nothing was changed, so the caller can still offer the line to another
  // reader.
  return LineRead::kNotMine;
}

}  // namespace wexa
