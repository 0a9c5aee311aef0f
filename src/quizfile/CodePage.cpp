/*
 * Builds one Windows-1252 table on first use and answers every conversion from it. The constructor
 * fills byte-to-character and character-to-byte arrays, then records the range where the two sides
 * differ from Latin-1. Decoding, encoding and the search for an unstorable character use that
 * range to test 32 units at a time, going to the arrays only for blocks that need them. The arrays
 * don't change after construction, but they hold a usable mapping only when valid() is true.
 */
#include "quizfile/CodePage.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace vocarium {

CodePage1252::CodePage1252() {
    fromLow.fill(-1);
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return;
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    const QString chars = decoder(all);
    // Bytes and characters must pair up one to one, because the loop below uses the same index for
    // both.
    if (chars.size() != 256 || decoder.hasError())
        return;

    // Keep only the pairs the encoder maps back to the same byte: those are the
    // characters that survive a save and an open.
    QStringEncoder encoder("windows-1252");
    for (int b = 0; b < 256; ++b) {
        const char16_t c = chars[b].unicode();
        // Stored before the round-trip check, so a byte that fails it still decodes to this
        // character, while encoding refuses that character.
        toUnicode[b] = c;
        const QChar one = chars[b];
        const QByteArray back = encoder(QStringView(&one, 1));
        if (back.size() != 1 || static_cast<unsigned char>(back[0]) != b || c == 0xFFFD)
            continue;
        if (c < 256) {
            fromLow[c] = static_cast<short>(b);
        } else if (highCount < static_cast<int>(fromHigh.size())) {
            fromHigh[highCount++] = {c, static_cast<unsigned char>(b)};
        }
    }
    // byteFor() searches by halving, so the filled part must be in character order.
    std::sort(fromHigh.begin(), fromHigh.begin() + highCount);

    // Where the code page differs from Latin-1, in both directions.
    for (int b = 0; b < 256; ++b) {
        // The span stretches to the last difference seen. Byte 0x80 is U+20AC and 0x9F is U+0178,
        // so decodeLo is 0x80 and decodeSpan is 0x20.
        if (toUnicode[b] != b) {
            decodeLo = std::min(decodeLo, b);
            decodeSpan = b - decodeLo + 1;
        }
        if (fromLow[b] != b) {
            encodeLo = std::min(encodeLo, b);
            encodeSpan = b - encodeLo + 1;
        }
    }
    isValid = true;
}

const CodePage1252& CodePage1252::instance() {
    static const CodePage1252 table;
    return table;
}

int CodePage1252::byteFor(char16_t c) const {
    const auto end = fromHigh.begin() + highCount;
    // Zero is the lowest byte value, so the search key sorts no later than an entry for c and
    // lower_bound lands on it.
    const auto it =
        std::lower_bound(fromHigh.begin(), end, std::pair<char16_t, unsigned char>{c, 0});
    return it != end && it->first == c ? it->second : -1;
}

// Both directions go in blocks. A block in which every character means the
// same as in Latin-1 (plain text, and the accented letters) is copied in a loop
// the compiler can vectorise; other blocks go through the table.
constexpr qsizetype Block = 32;

QString CodePage1252::decode(QByteArrayView bytes) const {
    const qsizetype n = bytes.size();
    QString text(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto lo = static_cast<unsigned char>(decodeLo);
    const auto span = static_cast<unsigned char>(decodeSpan);
    qsizetype i = 0;
    for (; i + Block <= n; i += Block) {
        unsigned char odd = 0;
        for (qsizetype k = 0; k < Block; ++k)
            odd |= static_cast<unsigned char>(in[i + k] - lo) < span;
        if (!odd) {
            for (qsizetype k = 0; k < Block; ++k)
                out[i + k] = in[i + k];
        } else {
            for (qsizetype k = 0; k < Block; ++k)
                out[i + k] = toUnicode[in[i + k]];
        }
    }
    for (; i < n; ++i)
        out[i] = toUnicode[in[i]];
    return text;
}

std::optional<qsizetype> CodePage1252::encode(QStringView text, QByteArray& out) const {
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    out.resize(start + n);
    // Taken after the resize, which may move the buffer.
    auto* dest = reinterpret_cast<unsigned char*>(out.data() + start);
    const char16_t* src = text.utf16();
    const auto lo = static_cast<char16_t>(encodeLo);
    const auto span = static_cast<char16_t>(encodeSpan);

    const auto slow = [&](qsizetype from, qsizetype to) -> std::optional<qsizetype> {
        for (qsizetype k = from; k < to; ++k) {
            const char16_t c = src[k];
            const int b = c < 256 ? fromLow[c] : byteFor(c);
            if (b < 0)
                return k;
            dest[k] = static_cast<unsigned char>(b);
        }
        return std::nullopt;
    };

    qsizetype i = 0;
    for (; i + Block <= n; i += Block) {
        char16_t odd = 0;
        for (qsizetype k = 0; k < Block; ++k) {
            const char16_t c = src[i + k];
            // Anything above U+00FF leaves bits after the shift. U+20AC gives 0x20, so its block
            // takes the table.
            odd |= (c >> 8) | static_cast<char16_t>(static_cast<char16_t>(c - lo) < span);
        }
        if (!odd) {
            for (qsizetype k = 0; k < Block; ++k)
                dest[i + k] = static_cast<unsigned char>(src[i + k]);
        } else if (const auto bad = slow(i, i + Block)) {
            // Drops the partly written bytes but keeps what the caller already had in out.
            out.truncate(start);
            return bad;
        }
    }
    if (const auto bad = slow(i, n)) {
        out.truncate(start);
        return bad;
    }
    return std::nullopt;
}

std::optional<qsizetype> CodePage1252::unencodableAt(QStringView text) const {
    const qsizetype n = text.size();
    const char16_t* src = text.utf16();
    const auto lo = static_cast<char16_t>(encodeLo);
    const auto span = static_cast<char16_t>(encodeSpan);
    const auto slow = [&](qsizetype from, qsizetype to) -> std::optional<qsizetype> {
        for (qsizetype k = from; k < to; ++k) {
            const char16_t c = src[k];
            if ((c < 256 ? fromLow[c] : byteFor(c)) < 0)
                return k;
        }
        return std::nullopt;
    };
    for (qsizetype i = 0; i + Block <= n; i += Block) {
        char16_t odd = 0;
        for (qsizetype k = 0; k < Block; ++k) {
            const char16_t c = src[i + k];
            odd |= (c >> 8) | static_cast<char16_t>(static_cast<char16_t>(c - lo) < span);
        }
        if (odd) {
            if (const auto bad = slow(i, i + Block))
                return bad;
        }
    }
    // The tail left by the whole blocks: for 70 units, 64 to 69.
    return slow(n - n % Block, n);
}

std::optional<char32_t> CodePage1252::firstUnencodable(QStringView text) const {
    const auto at = unencodableAt(text);
    if (!at)
        return std::nullopt;
    // The position may be that of a high surrogate, which alone would name the wrong character.
    return codePointAt(text, *at);
}

// The position must lie inside text. An unpaired surrogate comes back as its own value.
char32_t codePointAt(QStringView text, qsizetype position) {
    const QChar c = text[position];
    if (c.isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[position + 1]);
    return c.unicode();
}

QString describeCharacter(char32_t c) {
    return QCoreApplication::translate("QuizFile", "\"%1\" (U+%2)")
        .arg(QString::fromUcs4(&c, 1),
             QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
}

} // namespace vocarium
