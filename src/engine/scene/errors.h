#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace switchback {

/// Base of our exceptions. It remembers where it was raised, for the log.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location where = std::source_location::current())
        : std::runtime_error(message), _where(where) {}

    const std::source_location& Where() const { return _where; }

private:
    std::source_location _where;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class NotSupportedError : public Error {
public:
    using Error::Error;
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

class FormatError : public Error {
public:
    using Error::Error;
};

class OverflowError : public Error {
public:
    using Error::Error;
};

/// An empty or destroyed `Ref` was used.
class MissingReferenceError : public Error {
public:
    using Error::Error;
};

/// A content file or a saved document is missing or malformed.
class ContentError : public Error {
public:
    using Error::Error;
};

}  // namespace switchback
