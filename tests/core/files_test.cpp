/*
 * Checks buffered files, the deletion of folders, and the text and binary records kept in files.
 * The file tests write through BufferedFile or straight to a temporary device, then read back by
 * the other way, so that both the bytes and the interface are compared. The record tests need no
 * file: they parse lines or byte lists directly.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/files/buffered_file.h"
#include "core/files/folders.h"
#include "core/records/binary_record.h"
#include "core/records/record_line.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

constexpr std::wstring_view kPath = L"\\Temp\\data";

class Files : public ::testing::Test {
 protected:
  std::vector<std::string> ShortLinesOf(const std::string& content) {
    device.Write(kPath, content);
    // Nothing closes the file between calls, so a test may call this repeatedly and each Open
    // starts afresh.
    EXPECT_TRUE(file.Open(kPath, BufferedFile::kRead));
    std::vector<std::string> lines;
    for (std::string line; file.ReadShortLine(line);) lines.push_back(line);
    return lines;
  }

  TempDevice device;
  BufferedFile file;
};

TEST_F(Files, LinesEndAtLineFeedsZeroBytesAndTheLimit) {
  const std::string full(510, 'x');
  EXPECT_THAT(ShortLinesOf(""), ElementsAre());
  // A zero byte ends a line and is dropped, while a line feed and the carriage return before it
  // are kept. The last line needs no ending.
  EXPECT_THAT(ShortLinesOf("ab\0cd\r\nlast"s), ElementsAre("ab", "cd\r\n", "last"));
  EXPECT_THAT(ShortLinesOf(full.substr(1) + "\n"), ElementsAre(full.substr(1) + "\n"));
  // A line holds at most 510 characters, line feed included. With 509 the feed still fits; after
  // 510 it comes back as a line of its own, and longer text goes on in the next line.
  EXPECT_THAT(ShortLinesOf(full + "\n" + full + "yz\n"), ElementsAre(full, "\n", full, "yz\n"));
}

TEST_F(Files, TextLongerThanTheBufferComesBackWhole) {
  std::string text;
  for (int i = 0; i < 30000; ++i) text += std::to_string(i) + "\n";
  ASSERT_TRUE(file.Open(kPath, BufferedFile::kWriteText));
  EXPECT_TRUE(file.WriteText(text));
  // Bytes are refused in a file opened for text, and the refusal does not spoil the file: Close
  // still succeeds.
  EXPECT_FALSE(file.WriteBytes(Bytes{1}));
  ASSERT_TRUE(file.Close());

  const std::vector<std::string> lines = ShortLinesOf(device.Read(kPath));
  ASSERT_EQ(lines.size(), 30000u);
  for (int i = 0; i < 30000; ++i) ASSERT_EQ(lines[i], std::to_string(i) + "\n");
  EXPECT_EQ(file.FileSize(), text.size());
}

TEST_F(Files, BinaryRecordsFollowTheMarkerAndATornOneIsRefused) {
  ASSERT_TRUE(file.Open(kPath, BufferedFile::kWriteBinary));
  file.WriteRecord({});
  file.WriteRecord(Bytes{7, 8});
  EXPECT_FALSE(file.WriteText("text"));
  ASSERT_TRUE(file.Close());
  // After the marker each record has a two-byte length, low byte first, and then its content: 0 0
  // is the empty record, 2 0 7 8 the other.
  EXPECT_EQ(device.Read(kPath), "\xFF\0\0\2\0\7\x8"s);

  // The file ends after a whole record, within a length, or with two of three promised bytes. In
  // all three cases the third read yields no record.
  for (const std::string& torn_end : {""s, "\3"s, "\3\0ab"s}) {
    device.Write(kPath, "\xFF\0\0\2\0\7\x8"s + torn_end);
    ASSERT_TRUE(file.Open(kPath, BufferedFile::kRead));
    EXPECT_TRUE(file.IsBinary());
    EXPECT_TRUE(file.ReadRecord().value().empty());
    EXPECT_EQ(file.ReadRecord().value().back(), 8);
    EXPECT_FALSE(file.ReadRecord());
  }

  Bytes raw(100);
  ASSERT_TRUE(file.Open(kPath, BufferedFile::kReadRaw));
  // Raw reading takes the marker as data. The last file above has 7 + 4 bytes.
  EXPECT_EQ(file.Read(raw), 11u);
  EXPECT_EQ(raw[0], 0xFF);
}

TEST_F(Files, AFailedOrAbandonedSaveLeavesTheOldFileWhole) {
  device.Write(kPath, "old");
  for (const std::size_t size : {2000, 200000}) {
    const FileSizeLimit full_disk(1000);
    ASSERT_TRUE(file.Open(kPath, BufferedFile::kWriteText));
    // The result is not looked at here, because it is Close that has to report the failure, for a
    // short text as for a long one.
    file.WriteText(std::string(size, 'x'));
    EXPECT_FALSE(file.Close());
  }
  ASSERT_TRUE(file.Open(kPath, BufferedFile::kWriteText));
  file.WriteText("new");
  // The flush succeeds and the old content still stands after Discard, so written text does not
  // reach the file under its own name before Close.
  EXPECT_TRUE(file.Flush());
  file.Discard();
  EXPECT_EQ(device.Read(kPath), "old");
  EXPECT_FALSE(file.Open(L"\\Missing\\data", BufferedFile::kWriteText));
}

TEST_F(Files, DeletingATreeSparesTheRootAndWhatLinksPointAt) {
  device.Write(L"\\Kept\\track", "a day's track");
  // Makes the folders that the link below is put into.
  CreateParentDirectories(L"\\Cache\\a\\b\\tile.jpg");
  std::filesystem::create_directory_symlink(device.HostPath(L"\\Kept"),
                                            device.HostPath(L"\\Cache\\a\\b\\link"));
  // The empty path and the root must be refused. In the third tree the link itself goes, and the
  // folder it points at stays.
  for (const wchar_t* folder : {L"", L"\\", L"\\Cache"}) DeleteDirectoryTree(folder);
  EXPECT_FALSE(device.Exists(L"\\Cache"));
  EXPECT_TRUE(device.Exists(L"\\Kept\\track"));
}

TEST(RecordLines, AShortLineClearsWhatItLacks) {
  int number = 5;
  float real = 5;
  std::wstring text = L"old";
  EXPECT_TRUE(ReadRecordFields("12|3.5|7|", '|', number, real).complete);
  EXPECT_EQ(real, 3.5f);
  EXPECT_TRUE(ReadRecordFields("13\r\n", '|', number).complete);
  EXPECT_EQ(number, 13);
  // Fields that the line lacks are set to zero or empty, so nothing is left over from the record
  // read before.
  EXPECT_FALSE(ReadRecordFields("14|\n", '|', number, real, text).complete);
  EXPECT_EQ(std::tie(number, real, text), std::tuple(14, 0.0f, L""));
  EXPECT_FALSE(ReadRecordFields("3|", '|', text).complete);
}

TEST(RecordLines, CountedTextMayHoldSeparatorsEvenWhereItIsCut) {
  const struct {
    std::string line;
    std::wstring text;
    int next;
  } cases[] = {
      {"3|a|b|7|", L"a|b", 7}, {"9|abcd|1|2||7|", L"abcd", 7}, {"0||7|", L"", 7},
      {"-3|ab|7|", L"", 7},    {"99|ab", L"ab|", 0},
  };
  for (const auto& [line, expected_text, expected_next] : cases) {
    std::wstring text;
    int next = -1;
    // The limit of 5 leaves room for four characters. In the second case the count of 9 covers
    // "abcd|1|2|": the text is cut to "abcd", yet reading goes on behind all nine, at 7.
    ReadRecordFields(line, '|', CountedText{text, 5}, next);
    EXPECT_EQ(text, expected_text) << line;
    EXPECT_EQ(next, expected_next) << line;
  }
}

TEST(RecordLines, BareTextMayBeQuotedAndKeepsAFinalAccent) {
  std::wstring name, town;
  double latitude = 0;
  // Blanks around the quotes are dropped and the comma inside them does not separate. The accent
  // is a single byte above 127 right before the line ending, and must not be trimmed with it.
  EXPECT_TRUE(ReadRecordFields(" \"Paris, nord\" ,48.85, Caf\xE9\r\n", ',', BareText{name},
                               latitude, BareText{town})
                  .complete);
  EXPECT_EQ(std::tie(name, latitude, town), std::tuple(L"Paris, nord", 48.85, L"Café"));
}

// The values read stay as above; the verdict tells whether the line was as a writer writes it.
TEST(RecordLines, TheVerdictTellsALineThatNoWriterWrote) {
  // A line that stops early after a whole field is sound, as is "nan". Damaged are a number with a
  // letter behind it or with no digits, a count that does not match its text, and a field too
  // many.
  const struct {
    std::string_view line;
    bool sound;
  } cases[] = {
      {"12|3.5|2|ab|\n", true},   {"12|3.5|\n", true},        {"12|nan|0||", true},
      {"12|3.5x|2|ab|\n", false}, {"12||2|ab|\n", false},     {"12|3.5|3|ab|\n", false},
      {"12|3.5|-1||\n", false},   {"12|3.5|2|abc|\n", false}, {"12|3.5|2|ab|7|\n", false},
  };
  for (const auto& [line, sound] : cases) {
    int number = 0;
    float real = 0;
    std::wstring text;
    EXPECT_EQ(ReadRecordFields(line, '|', number, real, text).verdict,
              sound ? LineRead::kTaken : LineRead::kDamaged)
        << line;
  }
}

TEST(BinaryRecords, AreLittleEndianAndMustFitExactly) {
  const Bytes bytes = PackBinaryRecord(7, L"abc", 1.5);
  // Four bytes for the integer, one for the length of the text, its letters without a final zero,
  // then eight for the double.
  EXPECT_THAT(bytes, ElementsAre(7, 0, 0, 0, 3, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0xF8, 0x3F));
  int number = 0;
  std::wstring text;
  double real = 0;
  // Refused because eight bytes are left over; the next call is refused because it asks for four
  // more than there are.
  EXPECT_FALSE(UnpackBinaryRecord(bytes, number, CountedText{text, 4}));
  EXPECT_FALSE(UnpackBinaryRecord(bytes, number, CountedText{text, 4}, real, number));
  EXPECT_TRUE(UnpackBinaryRecord(bytes, number, CountedText{text, 3}, real));
  EXPECT_EQ(std::tie(number, text, real), std::tuple(7, L"ab", 1.5));
  // The length has one byte, so the text is cut to 255 characters: 1 + 255.
  EXPECT_EQ(PackBinaryRecord(std::wstring(300, L'x')).size(), 256u);
}

}  // namespace
}  // namespace wexa
