#pragma once

#include <QString>

#include <stdexcept>

namespace corvantile {

// A failed service call: carries the one message a screen shows. Every service operation throws it (or a subclass).
class ApiException : public std::runtime_error
{
public:
    explicit ApiException(const QString &message);

    [[nodiscard]] const QString &message() const noexcept { return _message; }
    // "Exception: " + message, the form screens strip before showing it.
    [[nodiscard]] QString toString() const;

private:
    QString _message;
};

// The server refused the request: its status, and its detail or the service's fallback as the message.
class ApiStatusError final : public ApiException
{
public:
    ApiStatusError(int status, const QString &message);

    [[nodiscard]] int status() const noexcept { return _status; }

private:
    int _status = 0;
};

// An answer that does not have the expected shape: invalid JSON, a wrong top-level type, a number field holding text.
class ApiParseError final : public ApiException
{
public:
    using ApiException::ApiException;
};

// No complete answer within the client's time limit.
class ApiTimeoutError final : public ApiException
{
public:
    using ApiException::ApiException;
};

// The exchange itself failed (connection refused, host not found, reset, unreadable upload file).
class ApiTransportError final : public ApiException
{
public:
    using ApiException::ApiException;
};

} // namespace corvantile
