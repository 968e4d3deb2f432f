/*
 * Ties a folder's text field to the button that opens the folder tree at the typed folder; a
 * cancelled choice leaves the field as it was.
 */
#include "app/screens/framework/fields/folder_field.h"

#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/files/file_choosers.h"
#include "core/files/paths.h"
#include "core/text/strings.h"

namespace wexa {

void FolderField::Show(std::wstring_view folder) const { Owner().Item(field_).SetText(folder); }

std::wstring FolderField::Read() const { return CopyWide(Owner().Item(field_).Text(), kPathSize); }

void FolderField::Enable(bool enabled) const {
  EnableControls(Owner(), {field_, browse_button_}, enabled);
}

void FolderField::OnCommand(int id) {
  if (id != browse_button_) return;
  if (const std::optional<std::wstring> folder = PickFolder(Read())) {
    Show(*folder);
    // Comes after Show, so that a screen answering the change can read the new folder.
    ReportChange(field_);
  }
}

}  // namespace wexa
