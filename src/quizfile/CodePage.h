#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vocarium {

// Windows-1252, the code page of quiz files. The mapping is taken once from
// Qt's own converter and kept as a table, since the converter costs several
// nanoseconds a character and a single-byte code page needs no state.
class CodePage1252 {
public:
    static const CodePage1252& instance();

    bool valid() const { return isValid; }
    // What a reader or writer says when valid() is false.
    static QString missingMessage() {
        return QCoreApplication::translate("QuizFile", "this system has no Windows-1252 converter");
    }

    QString decode(QByteArrayView bytes) const;

    // Appends the bytes of text to out. Returns the position in text of the
    // first character the code page cannot hold, and then appends nothing.
    std::optional<qsizetype> encode(QStringView text, QByteArray& out) const;

    // The position in text of the first character the code page cannot hold,
    // found without encoding anything.
    std::optional<qsizetype> unencodableAt(QStringView text) const;

    // The first character (a whole code point) of text that cannot be stored.
    std::optional<char32_t> firstUnencodable(QStringView text) const;

private:
    CodePage1252();

    bool isValid = false;
    std::array<char16_t, 256> toUnicode{};
    // Byte for each character up to U+00FF, -1 where there is none.
    std::array<short, 256> fromLow{};
    // The few characters above U+00FF that the code page holds.
    std::array<std::pair<char16_t, unsigned char>, 64> fromHigh{};
    int highCount = 0;
    // The bytes, and the characters up to U+00FF, that do not stand for
    // themselves lie in [lo, lo + span).
    int decodeLo = 256;
    int decodeSpan = 0;
    int encodeLo = 256;
    int encodeSpan = 0;

    // Byte for a character above U+00FF, -1 where there is none.
    int byteFor(char16_t c) const;
};

// The whole code point at a position of text: a surrogate pair counts as one.
char32_t codePointAt(QStringView text, qsizetype position);

// A character as the messages name it: "é" (U+00E9).
QString describeCharacter(char32_t c);

} // namespace vocarium
