/*
 * Checks the text and path helpers by calling them with literal input and comparing the whole
 * result. Many inputs sit right at a limit: the last size at which an escape still fits, a
 * character just past Latin-1, or a tag that is opened and never closed. The tests share no state,
 * so each can be run or changed alone. Within a test the order matters where one string or view is
 * passed on from call to call, as with TakeDouble and ReplaceUrlPlaceholder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "core/files/paths.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"
#include "core/text/url.h"
#include "core/text/xml.h"

namespace wexa {
namespace {

TEST(Sprintf, MixesNarrowAndWideArguments) {
  EXPECT_EQ(Sprintf("%d|%s|%c|%05d|%02X", std::size_t{4}, L"Café", L'N', -42, 171),
            "4|Caf\xE9|N|-0042|AB");
  // Narrow bytes are widened as Latin-1, and %Lf takes a plain float, so the format need not match
  // the exact argument type.
  EXPECT_EQ(Sprintf(L"%s %s%c %0.6Lf%%", "\xE9t\xE9", std::wstring(L"°"), 'W', 1.5f),
            L"été °W 1.500000%");
  // %d prints an unsigned 32-bit value as signed, yet a 64-bit value keeps its full width instead
  // of being cut to 32 bits.
  EXPECT_EQ(Sprintf("%d %d", 0x80000000u, std::int64_t{1} << 40), "-2147483648 1099511627776");
  // With fewer arguments than placeholders the format comes back untouched, including the part
  // that could have been filled.
  EXPECT_EQ(Sprintf("%d and %s", 1), "%d and %s");
}

TEST(Sprintf, RoundsRealsAsTheCLibraryDoes) {
  for (const char* format : {"%0.0f", "%0.1f", "%.2f", "%0.6f", "%.12f"}) {
    for (int step = -2000; step <= 2000; ++step) {
      // Eighths give exact ties, such as 0.125 at two decimals. The tiny steps give negatives that
      // round to zero, where the sign must match snprintf's too.
      for (const double value : {step / 8.0, step / 1000.0, step * 0.0499999, step * 1e-7}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, format, value);
        ASSERT_EQ(Sprintf(format, value), expected) << format;
      }
    }
  }
}

TEST(Numbers, ScanLikeScanfWithoutItsSurprises) {
  EXPECT_EQ(ScanInt(" +12abc"), 12);
  EXPECT_EQ(ScanInt(L"-7.9"), -7);
  // ScanInt holds an overflowing number at the limit, whereas ScanDouble below refuses 1e999.
  EXPECT_EQ(ScanInt("99999999999"), std::numeric_limits<int>::max());
  EXPECT_EQ(ScanDouble("\t-.5e1,"), -5.0);
  // U+0131 has the low byte 0x31, the digit 1. Cutting wide characters to bytes before scanning
  // would read 3.51.
  EXPECT_EQ(ScanFloat(L"3.5\u0131"), 3.5f);
  for (const char* text : {"", "x1", "+-1", "nan", "inf", "1e999"}) {
    EXPECT_EQ(ScanDouble(text), std::nullopt) << text;
  }
  std::string_view text = "48.5,3";
  EXPECT_EQ(TakeDouble(text), 48.5);
  // A failed take leaves the view where it was, so the caller has to step over the comma before
  // the next number.
  EXPECT_EQ(TakeDouble(text), std::nullopt);
  EXPECT_EQ(text, ",3");
}

TEST(Strings, CopiesAreCutToTheirFieldAndNeverGainAControlCharacter) {
  // The size counts the terminator: 4 leaves room for three characters and 1 for none.
  EXPECT_EQ(CopyWide(L"abcdef", 4), L"abc");
  EXPECT_EQ(CopyWide(L"abcdef", 1), L"");
  EXPECT_EQ(NarrowToWide("\xFF\xE9"), L"ÿé");
  // Cut to their low byte, U+0100 would become a NUL and U+010A a line feed. The real line feed at
  // the end is kept.
  EXPECT_EQ(WideToNarrow(L"\u0100\u010A\u20AC\xE9\n"), "???\xE9\n");
}

TEST(Strings, CaseIsIgnoredOnlyFromAToZ) {
  EXPECT_EQ(CompareNoCase("abc", "ABD", 2), 0);
  EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
  EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
  EXPECT_FALSE(EqualsNoCase(L"é", L"É"));
  EXPECT_FALSE(StartsWithNoCase("ab", "abc"));
}

TEST(Strings, LinesAreNormalisedAndWrapped) {
  EXPECT_EQ(NormaliseLineEnds(L"a\r\n\tb", 100), L"a\r\nb");
  // The line feed grows to two characters, and with the terminator the first line fills all 5
  // places.
  EXPECT_EQ(NormaliseLineEnds(L"ab\ncd", 5), L"ab\r\n");
  EXPECT_EQ(WrapText(L"Point added to the route list", 10), L"Point\nadded to\nthe route\nlist");
  // A word longer than the width is cut at the width, since it has no space to break at.
  EXPECT_EQ(WrapText(L"abcdefghij", 4), L"abcd\nefgh\nij");
}

TEST(Paths, SplitAndChangeExtension) {
  EXPECT_EQ(StripFileName(L"\\a\\b.txt"), L"\\a");
  EXPECT_EQ(StripFileName(L"\\b.txt"), L"");
  EXPECT_EQ(StripFileName(L"b.txt"), L"");
  EXPECT_EQ(ExtractFileTitle(L"\\maps\\Paris.1.jpg"), L"Paris.1");
  EXPECT_EQ(ExtractFileTitle("\\v1.2\\notes"), "notes");
  EXPECT_EQ(SetExtension(L"track.wgt", L".txt"), L"track.txt");
  EXPECT_EQ(SetExtension(L"track.wgt", L""), L"track");
  // The wide and narrow overloads differ for the same arguments: the wide one appends to map.jpeg,
  // the narrow one replaces .jpeg.
  EXPECT_EQ(SetExtension(L"map.jpeg", L"txt"), L"map.jpeg.txt");
  EXPECT_EQ(SetExtension("map.jpeg", "txt"), "map.txt");
  EXPECT_EQ(SetExtension(L"\\v1.2\\a", L"wgt"), L"\\v1.2\\a.wgt");
}

TEST(Xml, Utf8FoldsToLatin1) {
  // A letter beyond Latin-1 cannot be kept, and does not become another one.
  EXPECT_EQ(Utf8ToLatin1("\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9B\xB0 \xC5\x93"), "\xE9 ? ? ?");
  // Bytes that form no valid UTF-8 sequence pass unchanged, so text that is already Latin-1
  // survives the call.
  EXPECT_EQ(Utf8ToLatin1("\xE9t\xE9 \xA9\xC3"), "\xE9t\xE9 \xA9\xC3");
  EXPECT_EQ(Utf8ToLatin1("\xC4\x80\xC4\x8A."),
            "?"
            "?.");
}

TEST(Xml, EscapesAreWholeAndUndoneOnce) {
  EXPECT_EQ(EscapeAmpersands("a<b>&c", 512), "a&lt;b&gt;&amp;c");
  // The escape needs five characters, so "ab&amp;" takes 8 places with its terminator. With 7 the
  // escape is dropped whole and copying stops there.
  EXPECT_EQ(EscapeAmpersands("ab&c", 7), "ab");
  EXPECT_EQ(EscapeAmpersands("ab&c", 8), "ab&amp;");
  // The output is not scanned again: "&AMP;lt;" yields "&lt;", not "<". Code points above 255
  // become question marks.
  EXPECT_EQ(UnescapeXml("&AMP;lt; &lt;&gt;&quot;&apos; &#233;&#xE9;&#256;&#8364;&#x1F6F0;"),
            "&lt; <>\"' \xE9\xE9???");
  EXPECT_EQ(UnescapeXml("&nbsp; &#0; &#; &#12 &"), "&nbsp; &#0; &#; &#12 &");
}

TEST(Xml, ElementsAreTakenOneAfterTheOther) {
  const std::wstring_view xml =
      L"<ResultSet><Result precision = \"zip\"><lat>48.85</lat></Result><result>two</RESULT>";
  const auto first = ExtractXmlElement(xml, L"result", L"precision");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->content, L"<lat>48.85</lat>");
  EXPECT_EQ(first->attribute, L"zip");
  // The offset resume_at counts from the start of the text that was searched, so the rest of that
  // text can be searched in turn.
  EXPECT_EQ(ExtractXmlElement(xml.substr(first->resume_at), L"result").value().content, L"two");
  EXPECT_FALSE(ExtractXmlElement(xml, L"lon"));
  // ResultSet is opened but never closed, so there is no element to return.
  EXPECT_FALSE(ExtractXmlElement(xml, L"ResultSet"));
  EXPECT_EQ(ExtractXmlAttribute(L"late=\"1\" LAT=\"2", L"lat"), L"2");
}

TEST(Url, EncodesAndFillsPlaceholders) {
  EXPECT_EQ(UrlEncode(L"rue de l'Église", 256), L"rue+de+l%27%c9glise");
  EXPECT_EQ(UrlEncode(L"a&b", 4), L"a");
  EXPECT_EQ(UrlEncode(L"5 €", 256), L"5+%ac");

  std::wstring url = L"/*Z*/t?z=*Z*&s=&hl=*LAN*";
  EXPECT_TRUE(ReplaceUrlPlaceholder(url, L"*Z*", 12));
  // An empty value takes its whole parameter along, here "&hl=". The empty "&s=" stays, as it
  // holds no placeholder.
  EXPECT_TRUE(ReplaceUrlPlaceholder(url, L"*LAN*", L""));
  EXPECT_FALSE(ReplaceUrlPlaceholder(url, L"*X*", 1));
  EXPECT_EQ(url, L"/12/t?z=12&s=");

  url = L"&a*P*&b*P*";
  // The inserted value contains the placeholder itself and must not be searched again, or the
  // replacement would never end. This gives "&a*P*!&b*P*!", from which the next call leaves "!!".
  ReplaceUrlPlaceholder(url, L"*P*", L"*P*!");
  ReplaceUrlPlaceholder(url, L"*P*", L"");
  EXPECT_EQ(url, L"!!");

  // Without a parameter to go with it, all that stands before it goes.
  url = L"http://tiles.invalid/a*Q*.jpeg?g=367";
  ReplaceUrlPlaceholder(url, L"*Q*", L"");
  EXPECT_EQ(url, L".jpeg?g=367");
}

}  // namespace
}  // namespace wexa
