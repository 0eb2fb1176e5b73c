#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace datelark {

// The one exception type of the core layers; the top level turns it into a message.
class DatelarkError : public std::exception {
public:
    explicit DatelarkError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    QString message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that should have been a number, colour or date but is not.
class ConversionError : public DatelarkError {
public:
    using DatelarkError::DatelarkError;
};

} // namespace datelark
