#pragma once

#include <string>
#include <string_view>

namespace wexa {

inline constexpr std::wstring_view ProgramName = L"WexaVelmora";

// The path of a file in the program folder.
std::wstring ProgramFile(std::wstring_view name);

// Starts one of the program folder's sounds, named without its extension.
void PlayProgramSound(std::wstring_view name);

// Holds the crash journal and the scratch files of downloads.
inline std::wstring ProgramTempFolder;

// The folders that the user chose last, kept in the configuration file with RecordsFolder. Empty:
// none yet.
inline std::wstring TracePath;         // track files
inline std::wstring TraceArchivePath;  // the live track's archive, made at exit
inline std::wstring ExportPath;        // exports, and where track and point imports start
inline std::wstring NavigatePath;      // route files
inline std::wstring BmpPath;           // map images and calibration files
inline std::wstring CmtPath;           // point comment files
inline std::wstring RecImportPath;     // where voice memos are imported from

}  // namespace wexa
