#pragma once
// The error kinds that a broken contract throws; no error codes.
#include <stdexcept>
#include <string>

namespace hf {

/// The base of every error the runtime and the game throw.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An argument that is wrong; the message names it or says what is wrong.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// A required argument that is missing; the message is the argument's name.
class ArgumentNullError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// An enumeration value without a case, or a number outside its range; the message names the argument.
class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// A call that the object's state does not allow.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// A key that a lookup does not know.
class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

/// A reference followed after its target is gone.
class StaleReferenceError : public Error {
public:
    using Error::Error;
};

/// Content that cannot be loaded: names the file and the key.
class AssetError : public Error {
public:
    AssetError(std::string file, std::string key, const std::string& what)
        : Error(file + (key.empty() ? "" : ": " + key) + ": " + what),
          _file(std::move(file)),
          _key(std::move(key)) {}
    const std::string& File() const { return _file; }
    const std::string& Key() const { return _key; }

private:
    std::string _file, _key;
};

/// A failure of the machine: no display, no graphics, a disk that refuses a write.
class PlatformError : public Error {
public:
    using Error::Error;
};

}  // namespace hf
