/*
 * Edits a text by means of large drawn keys. RunKeyboard hands the text and a first page to the
 * screen, and reads KeyboardText back when the dialog has ended with OK. The keys are not
 * controls: painting and tapping both compute their rectangles from the current page and KeyArea,
 * so a tap hits what was drawn. While the screen is open the edit box holds the text, and keys and
 * Backspace alike work by replacing its selection.
 */
#include "app/screens/framework/keyboard/keyboard.h"

#include <algorithm>

#include "app/main_window/screen_metrics.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/soft_timers.h"
#include "core/device/adaptation.h"
#include "core/drawing/pens_and_fonts.h"
#include "core/drawing/text_block.h"
#include "core/globals/state_flags.h"
#include "resources/dialogs/keyboard.h"

namespace wexa {
namespace {

using namespace keyboard;

// Applied to the text that comes in and again to the text handed back by OK.
constexpr std::size_t kLongestText = 254;
constexpr int kTextBoxHeight = 30;  // on a 240-pixel screen
constexpr int kKeyPressMs = 100;

constexpr Colour kKeyFace{128, 128, 128};
constexpr Colour kKeyLight{160, 160, 160};
constexpr Colour kKeyShadow{80, 80, 80};

// The key's right and bottom edges belong to it, hence the one pixel added. The second fill leaves
// the first visible along the right and bottom, and the face then covers all but a one-pixel
// border. Swapping light and shadow makes the key look pushed in.
void DrawKeyboardKey(Canvas& canvas, const PixelRect& key, wchar_t character, bool pressed) {
  const PixelRect whole{key.left, key.top, key.right + 1, key.bottom + 1};
  canvas.Fill(whole, pressed ? kKeyLight : kKeyShadow);
  canvas.Fill(key, pressed ? kKeyShadow : kKeyLight);
  canvas.Fill(whole.Grown(-1), kKeyFace);
  DrawTextBlockCentred({&character, 1}, key, canvas, std::nullopt, pressed ? kKeyShadow : kWhite);
}

class KeyboardDialogProc final : public DialogScreen {
 public:
  // Neither button offers the page already shown. Opened on capitals they offer digits and small
  // letters, opened on symbols they offer digits and capitals.
  KeyboardDialogProc(std::wstring_view text, KeyboardPage page)
      : KeyboardText(text.substr(0, kLongestText)),
        page_(page),
        signs_offer_(page == kDigits ? kSymbols : kDigits),
        letters_offer_(page == kCapitals ? kSmallLetters : kCapitals) {}

  std::wstring KeyboardText;

 private:
  using enum KeyboardPage;

  void OnInit() override {
    const int end = static_cast<int>(KeyboardText.size());
    TextBox().SetFont(SmallFont);
    TextBox().SetText(KeyboardText);
    TextBox().Focus();
    // An empty range at the end puts the caret behind the text, so that the first key adds to it
    // instead of replacing it.
    TextBox().Select({end, end});
    StateFlags.Clear(ListChanged);
  }

  void OnSize() override {
    const PixelRect free = ArrangeDialogControls(*this, {.rows = {{{kOk, 2},
                                                                   {kCancelButton, 3},
                                                                   {kSignsButton, 2},
                                                                   {kLettersButton, 2},
                                                                   {kBackspace, 2}}}});
    const int width = ClientRect().Width();
    const int text_height = ScaleToScreen(kTextBoxHeight);
    TextBox().Move({0, 0, width, text_height});
    // The keys get what remains between the text box and the buttons, so the buttons have to be
    // arranged first.
    KeyArea = {0, text_height + 1, width, free.bottom};
  }

  void UpdateControls() override {
    Item(kSignsButton).SetText(PageOf(signs_offer_).caption);
    Item(kLettersButton).SetText(PageOf(letters_offer_).caption);
  }

  void OnPaint(Canvas& canvas) override {
    const std::vector<PixelRect> keys = KeyRects();
    canvas.Fill(KeyArea, kWhite);
    // The keys are nearly equal in size, so the first one sets the font for all: a key of 40 by 40
    // pixels gives 16 by 32.
    canvas.SetFont(
        GetCachedFont(keys[0].Width() * 4 / 10, keys[0].Height() * 8 / 10, kFontSemibold));
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // An empty pressed_ equals no index, so then no key is drawn as pressed.
      DrawKeyboardKey(canvas, keys[i], Keys()[i], i == pressed_);
    }
  }

  void OnTap(PixelPoint point) override {
    const std::vector<PixelRect> keys = KeyRects();
    const auto key = std::ranges::find_if(keys, [&](const auto& at) { return at.Touches(point); });
    if (key == keys.end()) return;
    // The key stays pressed on the screen until OnRefresh. Another tap before that moves the mark
    // and sets the timer again.
    pressed_ = key - keys.begin();
    ReplaceSelection(Keys().substr(*pressed_, 1));
    Invalidate();
    SetSoftTimer(*this, DialogRefreshTimer, kKeyPressMs);
  }

  void OnRefresh() override {
    pressed_.reset();
    Invalidate();
  }

  void OnCommand(int id) override {
    switch (id) {
      case kBackspace: return Backspace();
      case kSignsButton: return TurnTo(signs_offer_);
      case kLettersButton: return TurnTo(letters_offer_);
      default: return;
    }
  }

  void OnOk() override {
    // KeyboardText is not kept up to date during typing, so it must be fetched before the dialog
    // ends.
    KeyboardText = TextBox().Text().substr(0, kLongestText);
    End(kOk);
  }

  void Backspace() {
    const TextRange selection = TextBox().Selection();
    // With the caret at 5 this selects the range from 4 to 5. An existing selection is deleted as
    // a whole.
    if (selection.IsEmpty()) TextBox().Select({selection.start - 1, selection.end});
    ReplaceSelection({});
  }

  void ReplaceSelection(std::wstring_view text) {
    TextBox().ReplaceSelection(text);
    // Taking the focus must not select what has been typed so far.
    const TextRange caret = TextBox().Selection();
    TextBox().Focus();
    TextBox().Select(caret);
  }

  // One button offers the twin of the new page, the other the page of its kind last seen.
  void TurnTo(KeyboardPage page) {
    // The parameter is a copy, which matters because callers pass one of the offers overwritten
    // here. Going from capitals to digits, the letters button now offers capitals and the signs
    // button symbols.
    OfferFor(page_) = page_;
    OfferFor(page) = TwinOf(page);
    page_ = page;
    pressed_.reset();
    Invalidate();
  }

  KeyboardPage& OfferFor(KeyboardPage page) {
    return page == kDigits || page == kSymbols ? signs_offer_ : letters_offer_;
  }

  static KeyboardPage TwinOf(KeyboardPage page) {
    // Indexed by KeyboardPage, so the order must follow that of the enumeration.
    constexpr KeyboardPage kTwins[] = {kSymbols, kSmallLetters, kCapitals, kDigits};
    return kTwins[static_cast<int>(page)];
  }

  EditField TextBox() const { return Edit(kTextBox); }
  std::wstring_view Keys() const { return PageOf(page_).keys; }
  std::vector<PixelRect> KeyRects() const {
    return LayoutKeyboardKeys(KeyArea, static_cast<int>(Keys().size()));
  }

  KeyboardPage page_;
  KeyboardPage signs_offer_;
  KeyboardPage letters_offer_;
  PixelRect KeyArea;
  // An index into the keys of the current page. It is reset when the page changes, as it would
  // mark another character there.
  std::optional<std::size_t> pressed_;
};

}  // namespace

std::optional<std::wstring> RunKeyboard(std::wstring_view text, KeyboardPage page) {
  KeyboardDialogProc screen(text, page);
  if (RunDialog(kPortrait, screen) != kOk) return std::nullopt;
  return screen.KeyboardText;
}

}  // namespace wexa
