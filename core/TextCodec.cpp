/*
 * Converts between stored bytes and QString. Decoding tries UTF-8 and, on any error, decodes the
 * whole field as Windows-1252; encoding always writes UTF-8. The message pair also turns CR LF
 * into "\n" and back.
 */
#include "core/TextCodec.h"

#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused codes map to themselves.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeCp1252(const QByteArray &bytes)
{
    // Each byte maps to exactly one UTF-16 unit, so the text has as many characters as there are
    // bytes.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Bytes below 0x80 and from 0xA0 up keep their own value as the code point, as in Latin-1.
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

} // namespace

QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // If any sequence is invalid, the whole field is decoded again instead of being mixed; the
    // lone byte 0xE9 is not UTF-8, so it comes back as "é".
    return utf8.hasError() ? decodeCp1252(bytes) : text;
}

QByteArray encodeText(const QString &text)
{
    return text.toUtf8();
}

QString messageFromField(const QByteArray &bytes)
{
    QString text = decodeText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QByteArray fieldFromMessage(const QString &text)
{
    QString stored = text;
    // CR LF is collapsed first so an existing pair does not become CR CR LF: "a\r\nb\nc" becomes
    // "a\nb\nc", then "a\r\nb\r\nc".
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\n'), QStringLiteral("\r\n"));
    return encodeText(stored);
}
