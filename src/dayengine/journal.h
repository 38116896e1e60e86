#pragma once
// The day's undo: what a day writes is kept before the first write, so that a
// failed day puts the game back exactly as it was.
//
// A kept object has a copy of its own that lives from day to day. The first
// time a day names the object, the copy is brought up to date with the
// object, element by element, writing only what differs; a table that changed
// little since the last day costs little. The club's tables (players,
// friendlies, deal lists, a player's skill plans) are tracked arrays: one that
// nothing wrote since the copy was brought up to date is not even compared.
// The cups' stages are shared arrays: the copy shares the stage's ties, and
// the day's first write to a tie gives the stage its own copy of that tie.
// A failed day assigns the copies back, the objects named last first.
//
// How a writer joins: before its first write of the day it names what it will
// write, `JournalValue(g.SomeTable)` for any table or record that outlives the
// day (the game state's tables, globals), `JournalCachedTeam(key)` for a club
// of the team cache; naming the same object again the same day costs a lookup.
// Nothing else is needed: the day step rolls every named object back when the
// day fails. A new field of a club or a player must be added to KeepClub or
// KeepPlayer (dayengine/journal.cpp); Debug builds check that the copy then
// equals the object.
#include <concepts>
#include <cstdint>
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
struct IsTrackedArray : std::false_type {};
template <class T, int Lo, int Hi>
struct IsTrackedArray<TrackedArray<T, Lo, Hi>> : std::true_type {};
template <class T>
struct IsSharedArray : std::false_type {};
template <class T, int Lo, int Hi>
struct IsSharedArray<SharedArray<T, Lo, Hi>> : std::true_type {};
template <class T>
struct IsDynArray : std::false_type {};
template <class T>
struct IsDynArray<DynArray<T>> : std::true_type {};

// A club: its five tables element by element, the rest field by field.
void KeepClub(Ttym& copy, const Ttym& now);
// A player: field by field, his history shared with the object.
void KeepPlayer(Thrac& copy, const Thrac& now);

// A new mark for a tracked array and its copy (never zero, never reused).
std::uint64_t NewMark();

// Makes `copy` equal to `now`, writing only the elements that differ.
template <class T>
void KeepCopy(T& copy, const T& now) {
    if constexpr (IsRArray<T>::value) {
        for (int i = T::low; i <= T::high; ++i) KeepCopy(copy[i], now[i]);
    } else if constexpr (IsTrackedArray<T>::value) {
        // Equal marks: nothing wrote the table since the copy was made equal.
        if (now.mark() != 0 && now.mark() == copy.mark()) return;
        for (int i = T::low; i <= T::high; ++i) KeepCopy(copy[i], now[i]);
        const std::uint64_t m = NewMark();
        now.setMark(m);
        copy.setMark(m);
    } else if constexpr (IsSharedArray<T>::value) {
        // The copy shares the table's elements: they stay as they are when
        // the table is next written.
        if (!copy.sharesWith(now)) copy = now;
    } else if constexpr (IsDynArray<T>::value) {
        if (copy.length() != now.length()) copy = now;
        else
            for (int i = 0; i < now.length(); ++i) KeepCopy(copy[i], now[i]);
    } else if constexpr (std::is_same_v<T, Ttym>) {
        KeepClub(copy, now);
    } else if constexpr (std::is_same_v<T, Thrac>) {
        KeepPlayer(copy, now);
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
