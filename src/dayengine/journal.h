#pragma once
// The day's undo: what a day writes is kept before the first write, so that a
// failed day puts the game back exactly as it was.
//
// A kept object has a copy of its own that lives from day to day. The first
// time a day names the object, the copy is brought up to date with the
// object, element by element, writing only what differs; a table that changed
// little since the last day costs little. A failed day assigns the copies
// back, the objects named last first.
#include <concepts>
#include <memory>
#include <typeinfo>
#include <type_traits>

#include "world/records.h"

namespace tlv {
namespace journal {

template <class T>
struct IsRArray : std::false_type {};
template <class T, int Lo, int Hi>
struct IsRArray<RArray<T, Lo, Hi>> : std::true_type {};
template <class T>
struct IsDynArray : std::false_type {};
template <class T>
struct IsDynArray<DynArray<T>> : std::true_type {};

// A club: its five tables element by element, the rest as a whole.
void KeepClub(Ttym& copy, const Ttym& now);

// Makes `copy` equal to `now`, writing only the elements that differ.
template <class T>
void KeepCopy(T& copy, const T& now) {
    if constexpr (IsRArray<T>::value) {
        for (int i = T::low; i <= T::high; ++i) KeepCopy(copy[i], now[i]);
    } else if constexpr (IsDynArray<T>::value) {
        if (copy.length() != now.length()) copy = now;
        else
            for (int i = 0; i < now.length(); ++i) KeepCopy(copy[i], now[i]);
    } else if constexpr (std::is_same_v<T, Ttym>) {
        KeepClub(copy, now);
    } else if constexpr (std::is_same_v<T, Thrac>) {
        // A player changes nearly every day (condition, availability): a plain
        // copy is cheaper than comparing first.
        copy = now;
    } else if constexpr (std::equality_comparable<T>) {
        if (!(copy == now)) copy = now;
    } else {
        copy = now;
    }
}

// One object the undo keeps.
class Kept {
public:
    virtual ~Kept() = default;
    virtual void refresh() = 0;  // the copy := the object
    virtual void restore() = 0;  // the object := the copy
    long lastDay = 0;            // the day that last named it
};

template <class T>
class KeptValue final : public Kept {
public:
    explicit KeptValue(T& object) : object_(&object), copy_(std::make_unique<T>(object)) {}
    void refresh() override { KeepCopy(*copy_, *object_); }
    void restore() override { *object_ = *copy_; }

private:
    T* object_;
    std::unique_ptr<T> copy_;
};

// Names an object for the running day: the first naming of the day brings its
// copy up to date. No-op outside a day. `make` builds the keeper the first
// time the object is ever named.
void Keep(void* address, const std::type_info& type, std::unique_ptr<Kept> (*make)(void*));

template <class T>
std::unique_ptr<Kept> MakeKept(void* object) {
    return std::make_unique<KeptValue<T>>(*static_cast<T*>(object));
}

// The running day's undo (daystep.cpp drives it).
void BeginDay();
void EndDay();       // the day completed: what it kept stays for the next day
void RollBackDay();  // the day failed: everything named goes back, last first
bool DayRunning();

}  // namespace journal
}  // namespace tlv
