#include "app/screens/points/voice_memo.h"

#include "app/screens/framework/files/file_choosers.h"
#include "app/screens/framework/message_boxes.h"
#include "app/settings/folders.h"
#include "app/storage/path_buffer.h"
#include "core/files/folders.h"
#include "core/files/paths.h"
#include "platform/system/file.h"
#include "platform/system/file_system.h"
#include "platform/system/sound.h"
#include "platform/ui/voice_recorder.h"

namespace wexa {
namespace {

constexpr std::wstring_view kMemoExtension[] = {L".wav"};

void CopyMemo(std::wstring_view source, std::wstring_view destination) {
  if (!CopyFile(source, destination)) ShowError(L"Unable to copy the voice memo!");
}

}  // namespace

void OpenRecorder(const std::wstring& memo) {
  CreateParentDirectories(memo);
  RunVoiceRecorder(memo, FileExists(memo) ? RecorderStart::kPlay : RecorderStart::kRecord);
}

void ImportVoiceMemo(const std::wstring& memo) {
  const std::optional<std::wstring> source = PickFile(RecImportPath, kMemoExtension);
  if (!source) return;
  RecImportPath = StripFileName(*source);
  CreateParentDirectories(memo);
  CopyMemo(*source, memo);
}

void ExportVoiceMemo(const std::wstring& memo) {
  if (ChooseSaveFile({L"Sound file", L"*.wav"}, RecImportPath, kMemoExtension[0])) {
    CopyMemo(memo, PathBuffer);
  }
}

void DeleteVoiceMemo(const std::wstring& memo) {
  StopSound();
  RemoveFile(memo);
}

}  // namespace wexa
