/*
 * Exercises the file layer that maps backslash paths, without regard to case, into a device folder
 * on the host. Each test gets a temporary folder of its own. Saves write to a draft beside the
 * target and put it in place on Close, so many checks count what a folder holds on the host to
 * find drafts left behind. Other tests cover journals, files kept open, listings and the removal
 * of folder trees, with symbolic links as the main source of trouble.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/system/device_folder.h"
#include "platform/system/file.h"
#include "platform/system/file_system.h"
#include "platform/system/utf8.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class FilesTest : public testing::Test {
 protected:
  // Counts hidden names too, and drafts are hidden: their names begin with ".wexa-".
  int HostEntriesIn(std::wstring_view folder) const {
    return static_cast<int>(std::distance(fs::directory_iterator(device.HostPath(folder)), {}));
  }

  TempDevice device;
};

TEST_F(FilesTest, PathsStayInsideTheDeviceFolderAndIgnoreCase) {
  device.Write(L"\\Maps\\Été.jpg", "");
  device.Write(L"\\Maps\\a.bmp", "");
  // Now two names differ in case alone, and the exact spelling has to win for both.
  fs::copy_file(device.Root() + "/Maps/a.bmp", device.Root() + "/Maps/A.bmp");
  // Each ".." stops at the device root: in "Maps/../../../etc/passwd" the first one leaves Maps
  // and the other two do nothing. Parts that exist take the spelling on disk, while new ones keep
  // the spelling asked for. The last path gives its length, 7, because it contains a null
  // character that would otherwise end it; it maps to the root itself.
  const std::pair<std::wstring_view, std::string> cases[] = {
      {L"\\..\\..\\etc", "/etc"},
      {L"Maps/../../../etc/passwd", "/etc/passwd"},
      {L"\\MAPS\\\\.\\éTÉ.JPG", "/Maps/Été.jpg"},
      {L"\\maps\\a.bmp", "/Maps/a.bmp"},
      {L"\\maps\\A.bmp", "/Maps/A.bmp"},
      {L"\\maps\\New\\File", "/Maps/New/File"},
      {{L"\\..\0x\\y", 7}, ""},
  };
  for (const auto& [path, host] : cases) EXPECT_EQ(ToHostPath(path), device.Root() + host);
}

TEST_F(FilesTest, FirstStartInstallsWhatIsMissingAndKeepsWhatIsThere) {
  // Differs in case from the name that is installed, and must still count as present.
  device.Write(L"\\Program Files\\WexaVelmora\\POP.wav", "mine");
  ASSERT_TRUE(PrepareDeviceFolder());
  EXPECT_EQ(device.Read(L"\\Program Files\\WexaVelmora\\pop.wav"), "mine");
  EXPECT_THAT(device.Read(L"\\Program Files\\WexaVelmora\\Alarme.wav"),
              testing::StartsWith("RIFF"));
  EXPECT_THAT(ListFiles(kDeviceProgramFolder, L".bmp"), testing::Contains(L"Flag.bmp"));
  EXPECT_THAT(device.Read(L"\\device.ini"), testing::HasSubstr("[ports]"));
}

TEST_F(FilesTest, AFailedOrAbandonedSaveLeavesTheOldFileWhole) {
  device.Write(L"\\Temp\\track", "old");
  device.Write(L"\\big", std::string(5000, 'x'));
  {
    // Makes writes beyond 100 bytes fail as on a full disk, until the block ends. The 5000-byte
    // source is written before it applies.
    const FileSizeLimit full_disk(100);
    File file(L"\\Temp\\track", File::Mode::kReplace);
    EXPECT_FALSE(file.Write(std::string(5000, 'x')));
    EXPECT_EQ(file.Close(), WriteResult::kNoRoom);
    EXPECT_FALSE(CopyFile(L"\\big", L"\\Temp\\track"));
  }
  // The write succeeds, but the temporary File is destroyed without Close, so its draft never
  // replaces the old content.
  EXPECT_TRUE(File(L"\\Temp\\track", File::Mode::kReplace).Write("never closed"));
  EXPECT_FALSE(CopyFile(L"\\missing", L"\\Temp\\track"));

  EXPECT_EQ(device.Read(L"\\Temp\\track"), "old");
  // The one entry is the track itself: the failed and abandoned drafts are gone as well.
  EXPECT_EQ(HostEntriesIn(L"\\Temp"), 1);
}

TEST_F(FilesTest, ASaveClearsAwayTheDraftsOfDeadProcessesOnly) {
  // The first number in a draft's name is the process that writes it. Linux never gives out an id
  // as high as 2147483647, whereas process 1 is always running.
  device.Write(L"\\Temp\\.wexa-2147483647-3", "left by a crash");
  device.Write(L"\\Temp\\.wexa-1-3", "being written");
  ASSERT_TRUE(WriteWholeFile(L"\\Temp\\track", "new"));
  EXPECT_FALSE(device.Exists(L"\\Temp\\.wexa-2147483647-3"));
  EXPECT_TRUE(device.Exists(L"\\Temp\\.wexa-1-3"));
}

// The next run may never write to that folder again, and the draft is as large as the file.
TEST_F(FilesTest, ADraftLeftByAKillIsClearedByTheNextSaveAnywhere) {
  device.Write(L"\\Away\\walk", "old");
  const pid_t child = fork();
  if (child == 0) {
    File file(L"\\Away\\walk", File::Mode::kReplace);
    // _exit runs no destructors, so the draft stays behind as after a kill. The exit status tells
    // the parent whether the write itself worked.
    _exit(file.Write("new, and killed") ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(status, 0);
  // The old file and the orphaned draft.
  ASSERT_EQ(HostEntriesIn(L"\\Away"), 2);

  ASSERT_TRUE(WriteWholeFile(L"\\Temp\\track", "new"));
  EXPECT_EQ(HostEntriesIn(L"\\Away"), 1);
  EXPECT_EQ(device.Read(L"\\Away\\walk"), "old");
  EXPECT_EQ(HostEntriesIn(L"\\Temp"), 1) << "nothing is left of the drafts' register";
}

TEST_F(FilesTest, ReplacingKeepsLinksAndPermissions) {
  device.Write(L"\\real", "old");
  fs::permissions(device.HostPath(L"\\real"), fs::perms::owner_read | fs::perms::owner_write);
  // The target is relative and resolves against the link's own folder.
  fs::create_symlink("real", device.HostPath(L"\\link"));

  EXPECT_TRUE(WriteWholeFile(L"\\link", "new"));
  // Copying a file onto itself must not empty it.
  EXPECT_TRUE(CopyFile(L"\\real", L"\\real"));

  EXPECT_EQ(device.Read(L"\\real"), "new");
  EXPECT_TRUE(fs::is_symlink(device.HostPath(L"\\link")));
  // The new content arrives in a new file, which has to take over the old one's mode.
  EXPECT_EQ(fs::status(device.HostPath(L"\\real")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, AJournalIsAppendedToCutAndSetAside) {
  // Each record is appended through a File of its own. The ten bytes "abcdefghij" are then cut to
  // eight, and reading from offset 5 gives "fgh".
  for (const char* record : {"abcd", "efgh", "ij"}) {
    EXPECT_TRUE(File(L"\\journal", File::Mode::kAppend).Write(record));
  }
  EXPECT_TRUE(TruncateFile(L"\\journal", 8));
  EXPECT_TRUE(RenameFile(L"\\journal", L"\\aside"));

  File file(L"\\aside", File::Mode::kRead);
  // Zeroed throughout, so the three bytes read end in a null character for the comparison below.
  char tail[8] = "";
  EXPECT_TRUE(file.Seek(5));
  EXPECT_EQ(file.Read(tail, sizeof tail), 3U);
  EXPECT_STREQ(tail, "fgh");
  EXPECT_FALSE(FileExists(L"\\journal"));
}

// IsAt asks whether the name leads to this very file, not whether the name is the one it was
// opened by. That is why renaming it away and back makes the answer true again.
TEST_F(FilesTest, AFileKeptOpenKnowsWhetherItsNameStillLeadsToIt) {
  const File file(L"\\journal", File::Mode::kAppend);
  EXPECT_TRUE(file.IsAt(L"\\journal"));
  EXPECT_FALSE(file.IsAt(L"\\other"));
  EXPECT_FALSE(File().IsAt(L"\\journal"));

  ASSERT_TRUE(RenameFile(L"\\journal", L"\\aside"));
  EXPECT_FALSE(file.IsAt(L"\\journal"));
  ASSERT_TRUE(RenameFile(L"\\aside", L"\\journal"));
  EXPECT_TRUE(file.IsAt(L"\\journal"));

  const std::string root = device.Root();
  // The device root is looked up anew at each call, so changing the variable moves the path under
  // the open file.
  setenv("WEXA_DEVICE", (root + "/").c_str(), 1);
  EXPECT_TRUE(file.IsAt(L"\\journal")) << "the same folder";
  setenv("WEXA_DEVICE", (root + "/../device2").c_str(), 1);
  fs::create_directory(root + "/../device2");
  // Same name and same content, but another file.
  fs::copy_file(root + "/journal", root + "/../device2/journal");
  EXPECT_FALSE(file.IsAt(L"\\journal"));
  setenv("WEXA_DEVICE", root.c_str(), 1);

  // A save puts a new file under the name; the open one lives on without a name.
  ASSERT_TRUE(WriteWholeFile(L"\\journal", "replaced"));
  EXPECT_FALSE(file.IsAt(L"\\journal"));
  ASSERT_TRUE(RemoveFile(L"\\journal"));
  EXPECT_FALSE(file.IsAt(L"\\journal"));
}

TEST_F(FilesTest, OnlyRegularFilesOpen) {
  // Opening a pipe to read normally waits for a writer, so a plain open would hang here instead of
  // failing.
  ASSERT_EQ(mkfifo(device.HostPath(L"\\pipe").c_str(), 0600), 0);
  for (const wchar_t* path : {L"", L"\\Temp", L"\\pipe", L"\\no\\folder"}) {
    for (const auto mode : {File::Mode::kRead, File::Mode::kReplace, File::Mode::kAppend}) {
      EXPECT_FALSE(File(path, mode)) << path;
    }
  }
}

TEST_F(FilesTest, WhatIsListedCanBeOpened) {
  for (const wchar_t* name : {L"b.WAV", L"A.wav", L".hidden.wav", L"c.txt", L"d.wav\\inner"}) {
    device.Write(L"\\Temp\\" + std::wstring(name), "x");
  }
  // These bytes are not valid UTF-8. The name must still survive the way to a wide string and
  // back, or the file could be listed but not opened.
  fs::copy_file(device.Root() + "/Temp/c.txt", device.Root() + "/Temp/latin\xE9\xC0\xAF.old");

  // The hidden file and the folder called d.wav are left out, though both end in .wav.
  EXPECT_THAT(ListFiles(L"\\Temp", L".wav"), ElementsAre(L"A.wav", L"b.WAV"));
  const std::vector<FileInfo> entries = ListFolder(L"\\Temp");
  // A.wav, b.WAV, c.txt, the folder d.wav and the oddly named file, in that order; the hidden one
  // is not listed.
  ASSERT_EQ(entries.size(), 5U);
  EXPECT_TRUE(entries[3].is_folder);
  EXPECT_EQ(device.Read(L"\\Temp\\" + entries[4].name), "x");
  EXPECT_EQ(FromUtf8("é€🛰"), L"é€🛰");
  EXPECT_EQ(ToUtf8(L"é€🛰"), "é€🛰");
}

TEST_F(FilesTest, DeletingATreeSparesTheRootAndWhatLinksPointTo) {
  device.Write(L"\\Keep\\file", "x");
  device.Write(L"\\Cache\\deep\\tile", "x");
  fs::create_symlink(device.HostPath(L"\\Keep"), device.HostPath(L"\\Cache\\link"));
  fs::create_symlink(device.HostPath(L"\\Keep"), device.HostPath(L"\\Alias"));
  // Leads to the parent of the device folder, so "\Up\device" comes back to the root by a detour
  // that the path's text does not show.
  fs::create_symlink("..", device.HostPath(L"\\Up"));

  for (const wchar_t* root : {L"", L"\\", L"\\Cache\\..", L"\\Up\\device"}) {
    EXPECT_FALSE(RemoveFolderTree(root)) << root;
  }
  // The tree contains a link to Keep; the link is removed but not followed.
  EXPECT_TRUE(RemoveFolderTree(L"\\Cache"));
  // A trailing separator would make the host follow the link, yet only the link may go.
  EXPECT_TRUE(RemoveFolderTree(L"\\Alias\\"));

  EXPECT_FALSE(device.Exists(L"\\Cache") || device.Exists(L"\\Alias"));
  EXPECT_TRUE(device.Exists(L"\\Keep\\file"));
}

}  // namespace
}  // namespace wexa
