#pragma once

#include <QString>

#include <cstdint>

namespace vocarium {

// The root of the machine-wide values, the one root the About box reads.
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;

// One value read from the system's key/value store of machine-wide settings.
struct RegistryValue {
    enum class Kind {
        String,  // text
        Number,  // a 32-bit number
        Other,   // any other type: found, but neither text nor a number
        Missing, // no such key or value
        TooLong, // the value needs more room than the reader's buffer gives
    };
    Kind kind = Kind::Missing;
    QString text;
    std::uint32_t number = 0;

    static RegistryValue string(const QString& text) { return {Kind::String, text, 0}; }
    static RegistryValue numberValue(std::uint32_t n) { return {Kind::Number, {}, n}; }
    static RegistryValue other() { return {Kind::Other, {}, 0}; }
    static RegistryValue missing() { return {Kind::Missing, {}, 0}; }
    static RegistryValue tooLong() { return {Kind::TooLong, {}, 0}; }
};

class Registry {
public:
    virtual ~Registry() = default;
    // Reads the value valueName of the key keyName ("A\B\C") below root into a
    // buffer of bufferBytes; a text counts its 8-bit bytes and its closing NUL.
    virtual RegistryValue read(std::uint32_t root, const QString& keyName, const QString& valueName,
                               int bufferBytes) = 0;
};

} // namespace vocarium
