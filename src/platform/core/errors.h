#pragma once
// The failures every subsystem raises. Texts are UTF-8 and are the game's own
// where the game shows them.
#include <stdexcept>
#include <string>

namespace tlv {

// A command that has shown its own message (or needs none) and stops: the
// handler that catches it reports nothing further.
struct SilentAbort {};

// Any failure with a text for the user or the error log.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& text) : std::runtime_error(text) {}
};

// A value that does not fit a signed-byte field, or an index outside a fixed table.
class RangeError : public GameError {
public:
    RangeError() : GameError("Range check error") {}
    explicit RangeError(const std::string& what) : GameError("Range check error: " + what) {}
};

// A number field whose text is not a decimal number.
class ConvertError : public GameError {
public:
    explicit ConvertError(const std::string& text)
        : GameError("'" + text + "' is not a valid integer value") {}
    // `where` names the file or list the text was read from.
    ConvertError(const std::string& text, const std::string& where)
        : GameError(where + ": '" + text + "' is not a valid integer value") {}
};

// A file that cannot be opened, read or written.
class IoError : public GameError {
public:
    explicit IoError(const std::string& text) : GameError(text) {}
};

// A string-keyed map asked for a key it does not hold.
class KeyNotFound : public GameError {
public:
    explicit KeyNotFound(const std::string& key) : GameError("Key \"" + key + "\" not found") {}
};

// A string-keyed map asked for the empty key.
class EmptyKey : public GameError {
public:
    EmptyKey() : GameError("Key cannot be an empty string") {}
};

// A line list read at or past its end.
class ListIndexError : public GameError {
public:
    explicit ListIndexError(int index)
        : GameError("List index out of bounds (" + std::to_string(index) + ")") {}
};

// The checked tables' and fields' error paths, kept out of line so that the
// checks themselves inline to one comparison (errors.cpp).
[[noreturn, gnu::cold, gnu::noinline]] void RaiseIndexError(long long index, long long lo, long long hi);
[[noreturn, gnu::cold, gnu::noinline]] void RaiseFieldError(long long value, const char* field);

}  // namespace tlv
