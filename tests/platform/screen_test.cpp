/*
 * Tests the screen as a whole: how pen, keys, timers and painting reach the main window, how
 * dialogs, boxes and overlays affect that, and how posted tasks and message boxes behave across
 * threads. A fixture's program opens a screen and a main window and runs the message loop under
 * the UI driver, while the test bodies work from outside it. Events of the main window go to one
 * record, those of the sample dialog to another. Tests wait for the program to fall idle before
 * they read what posted work has done.
 */
#include "platform/ui/screen.h"

#include <gmock/gmock.h>

#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ui/message_box.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/qt/screen_widget.h"
#include "sample_dialog.h"
#include "support/eventually.h"
#include "support/ui_driver.h"

namespace wexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr MenuBarTemplate kSoftKeys{{71, L" "}, {72, L" "}};

class ScreenTest : public testing::Test {
 protected:
  // Returns once the handler has answered kClose by quitting the loop; the Screen is a local, so
  // it lasts as long as the loop runs.
  void RunProgram() {
    const Screen screen({.size = {240, 320}, .smartphone = true});
    CreateMainWindow(L"Map", [this](Window window, const WindowEvent& event) {
      told.events.push_back(event);
      if (event.kind == WindowEvent::kInit) window.SetMenuBar(&kSoftKeys);
      if (event.kind == WindowEvent::kClose) QuitMessageLoop();
      return true;
    });
    RunMessageLoop();
  }

  Pixel ShownAt(PixelPoint point) { return ui.Screenshot().At(point); }

  // Both records come before ui, so they outlive the program whose handlers write to them; main
  // comes after it, since the window exists only once ui has started the program.
  sample::Record told;
  sample::Record dialog;
  UiDriver ui{[this] { RunProgram(); }};
  const Window main = ui.Main();
};

TEST_F(ScreenTest, MainWindowGetsThePenInClientPixelsAndTheKeys) {
  EXPECT_EQ(main.ScreenRect(), (PixelRect{0, 26, 240, 320}));
  told.events.clear();
  // A drag in one step, which gives a single kPenMove, at the end point. Points count from the
  // window's client corner, below the 26 pixels of the title bar.
  ui.Drag({10, 20}, {50, 60}, 1);
  ui.PressKey(Key::k7);
  ui.PressKey(Key::kSoftRight);

  using enum WindowEvent::Kind;
  using testing::FieldsAre;
  std::vector<std::tuple<WindowEvent::Kind, PixelPoint, bool, Key, int>> seen;
  for (const auto& event : told.events) {
    seen.emplace_back(event.kind, event.point, event.pen_down, event.key, event.id);
  }
  // The soft key yields its command and no key events, unlike the 7.
  EXPECT_THAT(seen, ElementsAre(FieldsAre(kPenDown, PixelPoint{10, 20}, true, Key::kOther, 0),
                                FieldsAre(kPenMove, PixelPoint{50, 60}, true, Key::kOther, 0),
                                FieldsAre(kPenUp, PixelPoint{50, 60}, false, Key::kOther, 0),
                                FieldsAre(kKeyDown, PixelPoint{}, false, Key::k7, 0),
                                FieldsAre(kKeyUp, PixelPoint{}, false, Key::k7, 0),
                                FieldsAre(kCommand, PixelPoint{}, false, Key::kOther, 72)));
}

TEST_F(ScreenTest, TimersOfTheMainWindowAreServedBehindDialogsButItsInputIsNot) {
  ui.Start([this] { sample::Run(dialog); });
  const Window closed_later = ui.Front();
  ui.Start([] { ShowMessageBox({L"Look", L"Info!"}); });
  told.events.clear();
  // The timers are posted from another thread, and the join makes sure that all three are posted
  // before the input follows.
  std::jthread([this] {
    for (const int id : {1, 2, 3}) main.PostTimer(id);
  }).join();
  ui.Tap({-5, -60});
  ui.PressKey(Key::k1);
  EXPECT_THAT(told.Ids(WindowEvent::kTimer), ElementsAre(1, 2, 3));
  EXPECT_EQ(told.events.size(), 3U);

  ui.Press(L"OK");
  ui.Press(L"Cancel");
  ui.Start([this] { sample::Run(dialog); });
  // The handle belongs to the dialog that Cancel has closed; its timer must not end up in the new
  // dialog made from the same template.
  closed_later.PostTimer(4);
  ui.WaitForIdle();
  EXPECT_THAT(dialog.Ids(WindowEvent::kTimer), IsEmpty());
}

TEST_F(ScreenTest, ABurstOfInvalidationsPaintsOnce) {
  told.events.clear();
  ui.Start([this] {
    for (int i = 0; i < 50; ++i) main.Invalidate();
  });
  EXPECT_EQ(told.Ids(WindowEvent::kPaint).size(), 1U);
}

// Notes what the screen is asked to paint of a widget.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }

  std::vector<QRegion> painted;

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

TEST_F(ScreenTest, AFrameReachesTheScreenOnlyWhereItChanged) {
  const auto draw = [this](PixelRect green) {
    ui.Call([&] {
      WindowCanvas canvas(main);
      canvas.Clear(kRed);
      canvas.Fill(green, kGreen);
    });
    ui.WaitForIdle();
  };
  // An empty green rectangle gives a plain red frame; it is shown before the watch is installed,
  // so its painting is not counted.
  draw({0, 0, 0, 0});
  auto watch =
      ui.Call([] { return std::make_unique<PaintWatch>(*ScreenWidget::Current()->Main()); });
  draw({0, 0, 0, 0});
  EXPECT_THAT(watch->painted, IsEmpty()) << "the same frame again";
  // The right and bottom edges are exclusive here, while QRegion takes a width and a height: both
  // mean a square of 2 by 2 pixels.
  draw({100, 200, 102, 202});
  EXPECT_THAT(watch->painted, ElementsAre(QRegion(100, 200, 2, 2))) << "the pixels that changed";
  // What the screen itself holds, rather than a fresh drawing of the widgets.
  const QImage on_screen = ui.Call([] {
    ScreenWidget& screen = *ScreenWidget::Current();
    return screen.screen()->grabWindow(screen.winId()).toImage();
  });
  // From client to screen pixels: with the title bar's 26 rows, {101, 201} becomes {101, 227}.
  const PixelPoint green = PixelPoint{101, 201} + main.ScreenRect().TopLeft();
  const PixelPoint red = PixelPoint{90, 190} + main.ScreenRect().TopLeft();
  EXPECT_EQ(on_screen.pixelColor(green.x, green.y), QColor(0, 255, 0));
  EXPECT_EQ(on_screen.pixelColor(red.x, red.y), QColor(255, 0, 0));
  // A QObject has to be destroyed in the thread it lives in, which is why the watch is both made
  // and dropped inside a call.
  ui.Call([&] { watch.reset(); });
}

TEST_F(ScreenTest, WindowKeepsItsPictureUnderWhateverCoversIt) {
  // Lies under the overlay, which covers rows 296 to 319, and below the window of a dialog, in the
  // rows of its soft keys.
  constexpr PixelPoint kSpot{120, 310};
  ui.Start([this] { WindowCanvas(main).Clear(kRed); });
  ShowScreenOverlay(Bitmap({240, 24}, kGreen), {0, 296});
  EXPECT_EQ(ShownAt(kSpot), ToPixel(kGreen));
  SetScreenBlank(true);
  EXPECT_EQ(ShownAt(kSpot), ToPixel(kBlack));
  ui.Tap({5, 5});
  EXPECT_EQ(told.Ids(WindowEvent::kPenDown).size(), 1U);
  SetScreenBlank(false);
  HideScreenOverlay();
  ui.Start([this] { sample::Run(dialog); });
  EXPECT_NE(ShownAt(kSpot), ToPixel(kRed));
  ui.PressKey(Key::kEscape);
  // The handler draws nothing on kPaint, so the red must come from the picture kept for the
  // window.
  EXPECT_EQ(ShownAt(kSpot), ToPixel(kRed));
}

TEST_F(ScreenTest, FullScreenGivesTheMainWindowTheTitleBarsRoomButNotTheDialogs) {
  told.events.clear();
  ui.Start([] { SetMainWindowFullScreen(true); });
  EXPECT_EQ(main.ClientRect(), (PixelRect{0, 0, 240, 320}));
  EXPECT_EQ(told.Ids(WindowEvent::kSize).size(), 1U);
  ui.Start([this] { sample::Run(dialog); });
  EXPECT_EQ(ui.Front().ScreenRect(), (PixelRect{0, 26, 240, 294}));
  ui.PressTitleOk();
  EXPECT_EQ(ui.Front(), main);
}

// The offscreen screen has 100 pixels an inch, as a monitor has: the layout is that of a handheld
// of 640 x 480, in its middle.
class MonitorTest : public testing::Test {
 protected:
  void RunProgram() {
    const Screen screen({.size = {1200, 900}, .smartphone = true});
    CreateMainWindow(L"Map", [this](Window, const WindowEvent& event) {
      told.events.push_back(event);
      if (event.kind == WindowEvent::kClose) QuitMessageLoop();
      return true;
    });
    RunMessageLoop();
  }

  sample::Record told;
  sample::Record dialog;
  UiDriver ui{[this] { RunProgram(); }};
  const Window main = ui.Main();
};

TEST_F(MonitorTest, DialogsAndTheirBarsLieInAHandheldsPartAndThePenBesideItReachesNothing) {
  EXPECT_EQ(LayoutSize(), (PixelSize{640, 480}));
  EXPECT_EQ(TitleBarHeight(), 52);
  EXPECT_EQ(main.ScreenRect(), (PixelRect{0, 52, 1200, 900}));
  EXPECT_EQ(OnLayoutScreen(main.ClientRect().Size()), (PixelSize{640, 428}));

  ui.Start([this] { sample::Run(dialog); });
  // Centred: (1200 - 640) / 2 = 280 and (900 - 480) / 2 = 210; 52 pixels go to the title bar above
  // and 52 to the soft keys below.
  EXPECT_EQ(ui.Front().ScreenRect(), (PixelRect{280, 210 + 52, 920, 690 - 52}));
  told.events.clear();
  // Counted from the dialog's corner at {280, 262}, the taps fall at {180, 362} and {580, 162},
  // outside the handheld's part but over the main window.
  for (const PixelPoint beside : {PixelPoint{-100, 100}, PixelPoint{300, -100}}) ui.Tap(beside);
  EXPECT_THAT(told.Ids(WindowEvent::kPenDown), IsEmpty());
  ui.PressSoftKey(L"Next");
  EXPECT_THAT(dialog.Ids(DialogEvent::kCommand), testing::Contains(sample::kNext));
  ui.PressTitleOk();
  EXPECT_EQ(ui.Front(), main);

  ui.ResizeScreen({700, 600});
  EXPECT_EQ(LayoutSize(), (PixelSize{640, 480}));
}

TEST_F(ScreenTest, ClosingWaitsForDialogsToUnwindAndAnswersQuestionsSafely) {
  std::optional<Answer> answer;
  bool closed_too_early = true;
  ui.Start([&] {
    sample::Run(dialog);
    // Shown after closing has begun, the question is not left waiting for a user: it returns its
    // last field, kYes.
    answer = ShowMessageBox({L"Keep the track?", L"Confirmation", BoxIcon::kQuestion,
                             BoxButtons::kYesNo, Answer::kYes});
    closed_too_early = !told.Ids(WindowEvent::kClose).empty();
  });
  ui.Press(sample::kMore);
  // Ends the inner dialog and the outer one with 0, then the box that follows them; kClose may
  // reach the main window only after that.
  ui.Close();
  EXPECT_THAT(dialog.results, ElementsAre(0, 0));
  EXPECT_EQ(answer, Answer::kYes);
  EXPECT_FALSE(closed_too_early);
  EXPECT_EQ(told.Ids(WindowEvent::kClose).size(), 1U);
  EXPECT_FALSE(PostToUi([] {}));
}

// The tasks that a task posts need no other wake-up of the loop: they run in turn, with nothing
// else posted from outside, also those after a task that opens a box, and a third generation.
TEST_F(ScreenTest, PostedTasksRunInOrderAndThoseTheyPostNeedNothingElse) {
  std::mutex mutex;
  std::vector<std::string> log;
  const auto note = [&](const char* step) {
    const std::lock_guard lock(mutex);
    log.emplace_back(step);
  };
  const auto logged = [&](std::vector<std::string> steps) {
    return Eventually([&] {
      const std::lock_guard lock(mutex);
      return log == steps;
    });
  };
  const auto post_chain = [&](const char* first, const char* second, const char* third) {
    PostToUi([=] {
      note(first);
      PostToUi([=] {
        note(second);
        PostToUi([=] { note(third); });
      });
    });
  };

  // The UI thread waits at a gate until A, B and C are all posted, so that they wait together for
  // one turn however the threads are scheduled.
  std::promise<void> all_posted;
  PostToUi([gate = all_posted.get_future().share()] { gate.wait(); });
  post_chain("A", "A1", "A2");
  // B does not return until its box is answered, so tasks must keep running while the box is up:
  // C, A1 and A2 are logged before "B done".
  PostToUi([&] {
    note("B");
    ShowMessageBox({L"Wait", L"Info!"});
    note("B done");
  });
  PostToUi([&] { note("C"); });
  all_posted.set_value();
  EXPECT_TRUE(logged({"A", "B", "C", "A1", "A2"})) << "all while the box is up";
  EXPECT_EQ(ui.BoxText(), L"Wait");
  ui.PressKey(Key::kEnter);
  EXPECT_TRUE(logged({"A", "B", "C", "A1", "A2", "B done"}));

  post_chain("X", "Y", "Z");
  EXPECT_TRUE(logged({"A", "B", "C", "A1", "A2", "B done", "X", "Y", "Z"}));
}

TEST_F(ScreenTest, ATaskThatPostsItselfLeavesTheLoopItsTurn) {
  constexpr int kMost = 100'000;
  std::atomic<bool> served = false;
  std::atomic<int> reposts = 0;
  // Stops as soon as the timer has fired; kMost ends it if the reposts keep the timer from its
  // turn, and the last check then fails.
  std::function<void()> again = [&] {
    if (!served && ++reposts < kMost) PostToUi(again);
  };
  PostToUi([&] {
    QTimer::singleShot(0, [&] { served = true; });
    again();
  });
  EXPECT_TRUE(Eventually([&] { return served.load(); }));
  // The tasks refer to locals of this test, so the last repost has to run before they go.
  ui.WaitForIdle();
  EXPECT_LT(reposts, kMost);
}

TEST_F(ScreenTest, AWorkerNeverWaitsForItsBox) {
  const MessageBox question{L"Fix it?", L"Confirmation!", BoxIcon::kQuestion, BoxButtons::kYesNo};
  std::optional<Answer> answer;
  PostMessageBox(question, [&](Answer given) { answer = given; });
  // Called away from the UI thread, this returns kOk without waiting for the user, though its box
  // is answered only further down.
  EXPECT_EQ(ShowMessageBox({L"Failed", L"Error!"}), Answer::kOk);
  ui.WaitForIdle();
  EXPECT_EQ(ui.BoxText(), L"Failed");
  ui.PressKey(Key::kEnter);
  EXPECT_EQ(ui.BoxText(), L"Fix it?");
  ui.Press(L"Yes");
  EXPECT_EQ(answer, Answer::kYes);
}

TEST_F(ScreenTest, AStandingBoxComesOnceWhileItsCauseLastsAndGoesWithIt) {
  StandingBox unreadable({L"Unable to read GPS!", L"Error!", BoxIcon::kWarning});
  const auto raise_from_a_worker = [&] { std::jthread([&] { unreadable.Raise(); }).join(); };
  raise_from_a_worker();
  raise_from_a_worker();
  ui.WaitForIdle();
  EXPECT_EQ(ui.BoxText(), L"Unable to read GPS!");
  EXPECT_EQ(ui.Depth(), 1);
  std::jthread([&] { unreadable.Lower(); }).join();
  ui.WaitForIdle();
  EXPECT_EQ(ui.Depth(), 0);

  // Answered, it stays answered until the cause has ended.
  unreadable.Raise();
  ui.WaitForIdle();
  ui.Press(L"OK");
  unreadable.Raise();
  ui.WaitForIdle();
  EXPECT_EQ(ui.Depth(), 0);

  // Ended before it was seen, it is not seen.
  unreadable.Lower();
  // Both calls are made in one turn of the UI thread, so the box has no chance to open between
  // them.
  ui.Call([&] {
    unreadable.Raise();
    unreadable.Lower();
  });
  ui.WaitForIdle();
  EXPECT_EQ(ui.Depth(), 0);
  // Lower has ended the old cause, so a new raise shows the box again.
  unreadable.Raise();
  ui.WaitForIdle();
  EXPECT_EQ(ui.BoxText(), L"Unable to read GPS!");
  ui.Press(L"OK");
}

}  // namespace
}  // namespace wexa
