#pragma once

#include "core/data/track_point.h"

namespace wexa {

// The count-weighted mean of a point and the one after it, as a merge leaves it: the point keeps
// its own style, zone offset and flags.
TrackSample MergedSample(const TrackPoint& point, const TrackPoint& next);

// The points of one track, doubly linked, and their owner. Its ends, its count and its two cursors
// never refer to a deleted point. The owner of the chain does the locking, and looks after the
// VisibleNext and DisplayNext links.
class TrackChain {
 public:
  class Iterator {
   public:
    explicit Iterator(TrackPoint* point) : point_(point) {}
    TrackPoint& operator*() const { return *point_; }
    Iterator& operator++() {
      point_ = point_->Next;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    TrackPoint* point_;
  };

  TrackChain() = default;
  TrackChain(const TrackChain&) = delete;
  TrackChain& operator=(const TrackChain&) = delete;
  ~TrackChain() { Clear(); }

  TrackPoint* First() const { return first_; }
  TrackPoint* Last() const { return last_; }
  int Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(nullptr); }

  // A cleared point at the end, numbered after the last: follow with Set or one of its readers.
  TrackPoint& Append();

  // Deletes the point. A cursor on it moves to the previous point, or else to the next; the
  // previous point's DistanceToNext is brought up to date.
  void Erase(TrackPoint& point);
  void Clear();

  // Makes the point the count-weighted mean of itself and the next one, which is deleted. The
  // point keeps its own style, zone offset and flags.
  void MergeWithNext(TrackPoint& point);

  TrackPoint* ReplayCursor = nullptr;
  TrackPoint* SelectionCursor = nullptr;

 private:
  TrackPoint* first_ = nullptr;
  TrackPoint* last_ = nullptr;
  int count_ = 0;
};

}  // namespace wexa
