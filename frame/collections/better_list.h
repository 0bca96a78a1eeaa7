#pragma once
// A growable list whose backing arrays are recycled through one pool per element type:
// an array a list grows out of, trims away or releases goes into the pool under its exact
// length, and the next list that needs at least that length takes it (those of one length
// in the order they came). Lengths start at 32 and double; pooled arrays of other lengths are
// dropped after 12000 frames without use. Main thread only.
//
// Indexes are checked against the count, not the array: a stale slot is never handed out.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/time.h"

namespace QZFramework {

// A minimal array list that doubles from 4.
template <class T>
class BufferPoolNodeList {
 public:
  void Add(T item) {
    if (size == static_cast<int>(buffer.size())) EnsureCapacity();
    buffer[static_cast<std::size_t>(size++)] = std::move(item);
  }
  void Insert(int index, T item) {
    if (size == static_cast<int>(buffer.size())) EnsureCapacity();
    if (index < 0 || index >= size) {
      buffer[static_cast<std::size_t>(size++)] = std::move(item);
      return;
    }
    std::move_backward(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + 1);
    buffer[static_cast<std::size_t>(index)] = std::move(item);
    ++size;
  }
  int Count() const { return size; }

  std::vector<T> buffer;
  int size = 0;

 private:
  void EnsureCapacity() {
    std::vector<T> grown(buffer.empty() ? 4 : buffer.size() * 2);
    std::move(buffer.begin(), buffer.begin() + size, grown.begin());
    buffer = std::move(grown);
  }
};

template <class T>
class BetterList {
 public:
  using Array = std::vector<T>;  // never resized: its length is the capacity
  using CompareFunc = std::function<int(const T& left, const T& right)>;

  struct BufferPoolNode {
    int bufferLength = 0;
    long lastUsedFrame = 0;
    std::list<Array> bufferPool;
  };

  BetterList() = default;
  BetterList(const BetterList&) = delete;
  BetterList& operator=(const BetterList&) = delete;

  // Throws std::out_of_range outside 0 .. size - 1.
  T& operator[](int i) { return buffer[Checked(i)]; }
  const T& operator[](int i) const { return buffer[Checked(i)]; }

  int Count() const { return size; }
  int Capacity() const { return static_cast<int>(buffer.size()); }
  const T* Data() const { return buffer.empty() ? nullptr : buffer.data(); }

  // Walks items 0 .. size - 1, reading the count afresh at every step.
  class Iterator {
   public:
    Iterator(BetterList* list, int index) : list_(list), index_(index) {}
    T& operator*() const { return list_->buffer[static_cast<std::size_t>(index_)]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator!=(const Iterator&) const { return index_ < list_->size; }

   private:
    BetterList* list_;
    int index_;
  };
  Iterator begin() { return {this, 0}; }
  Iterator end() { return {this, 0}; }

  void Reserve(int capacity) {
    if (Capacity() < capacity) ResizeBuffer(true, capacity);
  }
  void Clear() { size = 0; }
  void Release() {
    size = 0;
    RecycleBuffer(std::move(buffer));
    buffer = Array{};
  }

  void Add(T item) {
    if (size == Capacity()) ResizeBuffer(true, 1);
    buffer[static_cast<std::size_t>(size++)] = std::move(item);
  }
  void AddRange(const std::vector<T>* collection, int rangeCount) { InsertRange(size, 0, collection, rangeCount); }

  // An index outside 0 .. size - 1 appends.
  void Insert(int index, T item) {
    if (size == Capacity()) ResizeBuffer(true, 1);
    if (index >= 0 && index < size) {
      std::move_backward(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + 1);
      buffer[static_cast<std::size_t>(index)] = std::move(item);
      ++size;
    } else {
      buffer[static_cast<std::size_t>(size++)] = std::move(item);
    }
  }
  void InsertRange(int index, const std::vector<T>* collection, int rangeCount) {
    InsertRange(index, 0, collection, rangeCount);
  }
  // Throws std::out_of_range for an index outside 0 .. size, and for a source range that
  // runs outside the collection.
  void InsertRange(int index, int collectionStartIndex, const std::vector<T>* collection, int rangeCount) {
    if (collection == nullptr) return;
    if (index < 0 || index > size) throw std::out_of_range("insert index " + std::to_string(index));
    const int count = std::min(static_cast<int>(collection->size()), rangeCount);
    if (count <= 0) return;
    if (collectionStartIndex < 0 ||
        static_cast<std::size_t>(collectionStartIndex) + static_cast<std::size_t>(count) > collection->size()) {
      throw std::out_of_range("source range from " + std::to_string(collectionStartIndex));
    }
    if (size + count > Capacity()) ResizeBuffer(true, size + count);
    std::move_backward(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + count);
    std::copy_n(collection->begin() + collectionStartIndex, count, buffer.begin() + index);
    size += count;
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    for (int i = 0; i < size; ++i) {
      if (buffer[static_cast<std::size_t>(i)] == item) return i;
    }
    return -1;
  }
  bool Remove(const T& item) {
    const int at = IndexOf(item);
    if (at < 0) return false;
    RemoveAt(at);
    return true;
  }
  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    std::move(buffer.begin() + index + 1, buffer.begin() + size, buffer.begin() + index);
    --size;
    buffer[static_cast<std::size_t>(size)] = T{};
  }
  T Pop() {
    if (size == 0) return T{};
    --size;
    T item = std::move(buffer[static_cast<std::size_t>(size)]);
    buffer[static_cast<std::size_t>(size)] = T{};
    return item;
  }

  // Trims to the count and returns a copy of the items: the list's own array goes back
  // to the pool later and would then be another list's.
  std::vector<T> ToArray() {
    Trim();
    return buffer;
  }

  // A bubble sort whose start moves up to the first unsorted pair: equal items keep
  // their order.
  void Sort(const CompareFunc& comparer) {
    int start = 0;
    const int max = size - 1;
    bool changed = true;
    while (changed) {
      changed = false;
      for (int i = start; i < max; ++i) {
        auto& a = buffer[static_cast<std::size_t>(i)];
        auto& b = buffer[static_cast<std::size_t>(i + 1)];
        if (comparer(a, b) > 0) {
          std::swap(a, b);
          changed = true;
        } else if (!changed) {
          start = i == 0 ? 0 : i - 1;
        }
      }
    }
  }

  void Trim() {
    if (size == 0) {
      Release();
      return;
    }
    if (size < Capacity()) ResizeBuffer(false, size);
  }

  // Frames without use after which pooled arrays of a length that is not a power of two
  // are dropped.
  static inline int collectCondition = 12000;

  // How many arrays of exactly that length the pool holds (for tests and benches).
  static int PooledArrays(int length) {
    const BufferPoolNode* node = FindNode(length);
    return node == nullptr ? 0 : static_cast<int>(node->bufferPool.size());
  }
  // Empties the pool of this element type.
  static void ResetPool() {
    bufferMap_ = {};
    invalidNode_.clear();
    collectIndex = 0;
    lastCleanFrame = 0;
  }

 private:
  std::size_t Checked(int i) const {
    if (i < 0 || i >= size) {
      throw std::out_of_range("index " + std::to_string(i) + " of a list of " + std::to_string(size));
    }
    return static_cast<std::size_t>(i);
  }

  void ResizeBuffer(bool expansion, int min) {
    const int length = Capacity();
    Array next;
    if (expansion) {
      const int least = std::max({min, 32, buffer.empty() ? 0 : length + 1});
      int desired = std::max(2 * length, 32);
      if (desired < min) desired = 64 * (std::max(32, min) / 32);
      BufferPoolNode* node = GetCachedBufferPoolNode(least, desired, false);
      next = TakeOrAllocate(node, node->bufferLength);
    } else {
      BufferPoolNode* node = GetCachedBufferPoolNode(min, min, true);
      next = TakeOrAllocate(node, min);
    }
    std::move(buffer.begin(), buffer.begin() + size, next.begin());
    RecycleBuffer(std::move(buffer));
    buffer = std::move(next);
  }

  static Array TakeOrAllocate(BufferPoolNode* node, int length) {
    if (node->bufferPool.empty()) return Array(static_cast<std::size_t>(length));
    Array taken = std::move(node->bufferPool.front());
    invalidNode_.splice(invalidNode_.end(), node->bufferPool, node->bufferPool.begin());
    return taken;
  }

  static void RecycleBuffer(Array array) {
    if (array.empty()) return;
    BufferPoolNode* node = GetCachedBufferPoolNode(static_cast<int>(array.size()),
                                                   static_cast<int>(array.size()), true);
    if (invalidNode_.empty()) {
      node->bufferPool.push_back(std::move(array));
    } else {
      node->bufferPool.splice(node->bufferPool.end(), invalidNode_, std::prev(invalidNode_.end()));
      node->bufferPool.back() = std::move(array);
    }
  }

  // The entry of the first length at or above `minLength`; not strict: the first such
  // entry that holds an array. Without one, the entry of `desiredLength`, made if need be.
  static BufferPoolNode* GetCachedBufferPoolNode(int minLength, int desiredLength, bool strict) {
    CleanOldBuffer();
    const long frame = engine::Time::frameCount();
    auto& nodes = bufferMap_;
    if (nodes.Count() > 0) {
      int at = LowerBound(minLength);
      if (strict) {
        if (at < nodes.Count() && nodes.buffer[static_cast<std::size_t>(at)]->bufferLength == minLength) {
          return Stamp(nodes.buffer[static_cast<std::size_t>(at)].get(), frame);
        }
      } else {
        for (; at < nodes.Count(); ++at) {
          BufferPoolNode* node = nodes.buffer[static_cast<std::size_t>(at)].get();
          if (!node->bufferPool.empty()) return Stamp(node, frame);
        }
      }
    }
    const int at = LowerBound(desiredLength);
    if (at < nodes.Count() && nodes.buffer[static_cast<std::size_t>(at)]->bufferLength == desiredLength) {
      return Stamp(nodes.buffer[static_cast<std::size_t>(at)].get(), frame);
    }
    auto made = std::make_unique<BufferPoolNode>();
    made->bufferLength = desiredLength;
    made->lastUsedFrame = frame;
    BufferPoolNode* node = made.get();
    nodes.Insert(at, std::move(made));
    return node;
  }

  static BufferPoolNode* Stamp(BufferPoolNode* node, long frame) {
    node->lastUsedFrame = frame;
    return node;
  }

  static int LowerBound(int length) {
    int low = 0;
    int high = bufferMap_.Count();
    while (low < high) {
      const int mid = (low + high) / 2;
      if (bufferMap_.buffer[static_cast<std::size_t>(mid)]->bufferLength < length) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    return low;
  }

  static const BufferPoolNode* FindNode(int length) {
    const int at = LowerBound(length);
    if (at < bufferMap_.Count() && bufferMap_.buffer[static_cast<std::size_t>(at)]->bufferLength == length) {
      return bufferMap_.buffer[static_cast<std::size_t>(at)].get();
    }
    return nullptr;
  }

  // One entry a frame at most: entries of lengths that are no power of two and that no
  // list asked for during collectCondition frames lose their arrays.
  static void CleanOldBuffer() {
    const long frame = engine::Time::frameCount();
    if (bufferMap_.Count() == 0 || frame == lastCleanFrame) return;
    lastCleanFrame = frame;
    if (collectIndex >= bufferMap_.Count()) collectIndex = 0;
    BufferPoolNode* node = bufferMap_.buffer[static_cast<std::size_t>(collectIndex++)].get();
    const int n = node->bufferLength;
    if ((n & (n - 1)) == 0) return;
    if (frame - node->lastUsedFrame >= collectCondition) {
      node->lastUsedFrame = frame;
      node->bufferPool.clear();
    }
  }

  Array buffer;
  int size = 0;

  static inline int collectIndex = 0;
  static inline long lastCleanFrame = 0;
  static inline std::list<Array> invalidNode_;
  static inline BufferPoolNodeList<std::unique_ptr<BufferPoolNode>> bufferMap_;
};

}  // namespace QZFramework
