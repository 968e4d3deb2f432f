/*
 * Describes the exchange formats by name, extension and content, in one table for export and one
 * for import. The enum values index these tables and also the arrays of writers and readers, so a
 * new format needs its value, row and function at the same position.
 */
#pragma once

#include <string_view>

namespace wexa {

enum class FormatContent { kPoints, kTracks, kBoth };

struct FileFormatInfo {
  std::wstring_view Name;
  std::wstring_view Extension;  // without its dot
  FormatContent Content;

  // A kBoth format answers true to any request, but asking for kBoth leaves out single-kind
  // formats: NMEA carries kTracks and not kBoth.
  constexpr bool Carries(FormatContent wanted) const {
    return Content == wanted || Content == FormatContent::kBoth;
  }
};

// The rows of the two tables. The dialogs' choices are saved by position, so the order is fixed.
enum ExportFormat : int { kExportKml, kExportGpx, kExportText, kExportNmea, kExportCsv };
// The numbers differ from ExportFormat: GPX is 3 here and 1 there.
enum ImportFormat : int { kImportKml, kImportCsv, kImportAsc, kImportGpx };

inline constexpr FileFormatInfo kKmlFormat{L"Google Earth", L"kml", FormatContent::kBoth};
inline constexpr FileFormatInfo kGpxFormat{L"Format GPX", L"gpx", FormatContent::kBoth};
inline constexpr FileFormatInfo kCsvFormat{L"Format CSV (Destinator)", L"csv",
                                           FormatContent::kPoints};

inline constexpr FileFormatInfo ExportFormatTable[] = {
    kKmlFormat,
    kGpxFormat,
    {L"Format Texte", L"txt", FormatContent::kBoth},
    {L"Format NMEA", L"nmea", FormatContent::kTracks},
    kCsvFormat,
};

inline constexpr FileFormatInfo ImportFormatTable[] = {
    kKmlFormat,
    kCsvFormat,
    {L"Format ASC", L"asc", FormatContent::kPoints},
    kGpxFormat,
};

}  // namespace wexa
