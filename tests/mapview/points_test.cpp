/*
 * Points enter the view through merging, which either lists a new point or reuses an equal one,
 * and the tests then read back what numbering, groups, searches, drawing lists, taps and icons
 * made of them. The fixture supplies numbered points, a chosen zoom and lists of names to compare.
 * State builds up within a test, so the order of its steps matters: groups are assigned before a
 * group index is used, and the zoom is set before visible points or taps are checked.
 */
#include <limits>

#include "platform/system/device_folder.h"
#include "walk.h"

namespace wexa {
namespace {

using testing::ElementsAre;

class ViewPoints : public WalkTest {
 protected:
  // The returned point is the listed one, so its Number is what the view settled on, which may
  // differ from the number asked for.
  Point& AddNumbered(int number) {
    Point point = PointAt(L"P", {});
    point.Number = number;
    return *view.MergePoint(point, MergeMode::kAlwaysAdd);
  }

  // The scale counts pixels per half turn, chosen so that 230 pixels span the given metres. At
  // 1000 metres a point 600 metres away falls 138 pixels from the centre.
  void ShowWidth(float metres) {
    view.SetManualZoom();
    view.Transform.UserScale = static_cast<float>(230 / (metres / Metres(1)));
    Go({});
    Go({});
  }

  // The GPS point is the view's own and would otherwise turn up among the points a test added.
  std::vector<std::wstring> Names(const std::vector<Point*>& points) const {
    std::vector<std::wstring> names;
    for (const Point* point : points) {
      if (point != view.Points.Gps) names.push_back(point->Name);
    }
    return names;
  }
};

TEST_F(ViewPoints, EveryPointGetsANumberOfItsOwn) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  std::vector<int> numbers;
  // Zero asks for any number and gets one above the highest so far: 1 at first, 8 after 7. The
  // second 7 is taken and becomes 9. Once the largest int is in use nothing higher exists, so the
  // last zero gets the lowest free number, 2.
  for (const int number : {0, 7, 0, 7, kLargest, 0}) numbers.push_back(AddNumbered(number).Number);
  EXPECT_THAT(numbers, ElementsAre(1, 7, 8, 9, kLargest, 2));
}

TEST_F(ViewPoints, MergingReusesAPointOfTheSameNameGroupAndPlace) {
  // On the edge between two cells of the index.
  Point* const listed = view.MergePoint({L"A", L"G", 45.000005, 3.000005}, MergeMode::kAlwaysAdd);
  const auto reuses = [&](const Point& point) {
    return view.MergePoint(point, MergeMode::kReuseEqual) == listed;
  };
  // Offsets of 0.00000005 degrees still count as the same place, on either side of the cell edge,
  // while 0.0000002 degrees do not. Names are compared with their case.
  EXPECT_TRUE(reuses({L"A", L"G", 45.00000495, 3.00000505}));
  EXPECT_TRUE(reuses({L"A", L"G", 45.00000505, 3.00000495}));
  EXPECT_FALSE(reuses({L"A", L"G", 45.0000052, 3.000005}));
  EXPECT_FALSE(reuses({L"a", L"G", 45.000005, 3.000005}));
  EXPECT_FALSE(reuses({L"A", L"", 45.000005, 3.000005}));
  EXPECT_EQ(view.MergePoint(Point(), MergeMode::kReuseEqual), nullptr);

  const Point edited(L"B", L"G", 10, 10);
  // The point is changed in place and keeps its address, so a search at 10, 10 finds it only if
  // the index has followed the move.
  view.UpdatePoint(*listed, edited);
  EXPECT_TRUE(reuses(edited));
}

TEST_F(ViewPoints, AReusedPointKeepsItsVoiceMemo) {
  Point& listed = AddNumbered(3);
  Point incoming = PointAt(L"P", {});
  incoming.Number = 5;
  view.MergePoint(incoming, MergeMode::kReuseEqual);
  EXPECT_EQ(listed.Number, 5);

  // The file is named after the first merge has made the number 5. While it exists, a merge must
  // not renumber the point to 6.
  device.Write(listed.GetVoiceFileName(), "memo");
  incoming.Number = 6;
  view.MergePoint(incoming, MergeMode::kReuseEqual);
  EXPECT_EQ(listed.Number, 5);
}

TEST_F(ViewPoints, AGroupIsRestyledAndDeletedWithItsRouteEntries) {
  for (const wchar_t* group : {L"G", L"G", L"G", L"H"}) {
    view.AddToRoute(view.MergePoint({group, group, 1, 1}, MergeMode::kAlwaysAdd));
  }
  view.NavigateTo(3);
  view.Points.PointsList.AssignGroups(ItemTree::kMainArray);
  Point& member = *view.FirstPointOfGroupNamed(L"G");
  EXPECT_EQ(view.FirstPointOfGroupNamed(L"none"), nullptr);

  Point style;
  style.ColourIndex = 3;
  style.SetDisplayMode(PointDisplayMode::kSecondary);
  // The style also asks for secondary display, but only the colour is selected, so the mode stays
  // active.
  view.ApplyGroupStyle(member.GroupIndex, style, kStyleColour);
  EXPECT_EQ(member.ColourIndex, 3);
  EXPECT_EQ(member.GetDisplayMode(), PointDisplayMode::kActive);
  EXPECT_EQ(view.FirstPointOfGroupNamed(L"H")->ColourIndex, Point::kDefaultColour);

  view.DeleteGroupPoints(member.GroupIndex);
  view.DeleteGroupPoints(kNoGroup);
  // Three of the four added points are gone; the second one counted was listed before them.
  EXPECT_EQ(view.Points.PointsList.Count(), 2);
  EXPECT_THAT(Names(view.Navigation.Route.Items()), ElementsAre(L"H"));
  // The target H was entry 3 and, with three entries before it removed, has to become entry 0.
  EXPECT_EQ(view.Navigation.RouteTargetIndex, 0);
}

TEST_F(ViewPoints, SearchesGoByDistanceAndSkipTheGpsPoint) {
  AddPoint(L"far", {900, 0});
  AddPoint(L"off", {10, 0}).SetDisplayMode(PointDisplayMode::kDeactivated);
  AddPoint(L"near", {0, -300});
  EXPECT_FALSE(view.SortPointsByDistance());
  Feed({});
  // Shuffling makes sure that the order found below comes from the sort and not from the order of
  // adding.
  view.ShufflePoints();
  EXPECT_TRUE(view.SortPointsByDistance());
  EXPECT_THAT(Names(view.Points.SortedPointsList), ElementsAre(L"off", L"near", L"far"));
  // A limit of 0 means no limit. The deactivated point is closer, at 10 metres, but is passed over
  // here though the sorted list keeps it. Below, 0.25 km falls short of the 300 metres to the next
  // one.
  EXPECT_EQ(view.NearestPoint({}, 0)->Name, L"near");
  EXPECT_EQ(view.NearestPoint({}, 0.25f), nullptr);
}

TEST_F(ViewPoints, WhatIsDrawnDependsOnDisplayModeZoomAndDrawRate) {
  AddPoint(L"active", {100, 0});
  AddPoint(L"secondary", {0, 100}).SetDisplayMode(PointDisplayMode::kSecondary);
  AddPoint(L"off", {0, -100}).SetDisplayMode(PointDisplayMode::kDeactivated);
  AddPoint(L"outside", {600, 0});
  ShowWidth(1000);
  EXPECT_THAT(Names(view.Points.VisiblePointsList), ElementsAre(L"active", L"secondary"));
  // Zoomed out this far, 600 metres are under 4 pixels, so the outside point comes in while the
  // secondary one is dropped.
  ShowWidth(40000);
  EXPECT_THAT(Names(view.Points.VisiblePointsList), ElementsAre(L"active", L"outside"));
  view.Points.PointDrawRate = 2;
  Update();
  EXPECT_THAT(Names(view.Points.VisiblePointsList), ElementsAre(L"active"));
}

TEST_F(ViewPoints, APointAtTheTopOfATallScreenIsDrawn) {
  // At the scale below it lies 230 pixels above the centre: more than half the width of 240, but
  // within half the height of 560.
  AddPoint(L"top", {0, 1000});
  ShowWidth(1000);
  clock.Advance(1000);
  view.UpdateView({0, 0, 240, 560});
  EXPECT_THAT(Names(view.Points.VisiblePointsList), ElementsAre(L"top"));
}

TEST_F(ViewPoints, TapsHitWithinThirtyPixelsAndDoubleWithinThreeQuartersOfASecond) {
  Point& point = AddPoint(L"A", {0, 100});
  // The target is listed as visible though it lies 2^16 pixels off, whose square is 0 in an int.
  view.NavigateTo(view.AddToRoute(&AddPoint(L"Target", {65536, 0})));
  ShowWidth(230);
  // At one metre a pixel the point is drawn at 120, 60. The first tap is 100 pixels off and the
  // next 31, just too far; the taps at 150, 60 are exactly 30 away and hit.
  EXPECT_EQ(view.HitTestPoint({120, 160}).point, nullptr);
  EXPECT_EQ(view.HitTestPoint({151, 60}).point, nullptr);

  const auto is_second_tap_after = [&](int milliseconds) {
    clock.Advance(milliseconds);
    const PointHit hit = view.HitTestPoint({150, 60});
    EXPECT_EQ(hit.point, &point);
    return hit.second_tap;
  };
  EXPECT_FALSE(is_second_tap_after(0));
  EXPECT_FALSE(is_second_tap_after(800));
  EXPECT_TRUE(is_second_tap_after(500));
  // A slow paint lengthens the time allowed, so 1000 ms still counts. The tap before was itself a
  // second tap, which does not stop it from starting another pair.
  view.Transform.LastPaintMs = 300;
  EXPECT_TRUE(is_second_tap_after(1000));
}

TEST_F(ViewPoints, IconsAreTheReadableBitmapsOfTheProgramFolder) {
  PrepareDeviceFolder();
  const std::string bitmap = device.Read(L"\\Program Files\\WexaVelmora\\Flag.bmp");
  for (const wchar_t* name : {L"a", L"Z", L"a name that is far too long"}) {
    device.Write(std::wstring(L"\\Program\\") + name + L".bmp", bitmap);
  }
  device.Write(L"\\Program\\damaged.bmp", "BM");
  view.LoadPointIcons();
  // Row 0 is what a point without a usable icon gets; the other two rows are Z and a. The overlong
  // name and the damaged file add none.
  ASSERT_EQ(view.Points.Icons.PointIconTable.size(), 3);

  Point point;
  for (const auto& [name, row] : {std::pair{L"Z", 1}, {L"a", 2}, {L"damaged", 0}}) {
    // A name that is not in the table gives row 0 and is also cleared from the point, as the last
    // round shows.
    point.SetIconName(name);
    view.ResolvePointIcon(point);
    EXPECT_EQ(point.IconIndex, row);
  }
  EXPECT_EQ(point.IconName, L"");
}

}  // namespace
}  // namespace wexa
