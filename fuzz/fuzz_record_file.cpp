// Any bytes as alarm.dat or message.dat, read for any number of fields: the parser and the file reader must
// agree, never crash, and keep every field inside the bytes they were given.

#include "core/RecordFile.h"
#include "MemoryPath.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks how many fields the caller expects (the program asks for 5 or 9).
    const int expected = data[0] % 16;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const QList<QByteArray> parsed = RecordFile::parse(bytes);
    qsizetype fieldBytes = 0;
    for (const QByteArray &field : parsed)
        fieldBytes += field.size();
    if (fieldBytes > bytes.size())
        std::abort(); // fields are cut from the file, never made up

    const MemoryPath file(bytes);
    QList<QByteArray> fields;
    QString error;
    const bool ok = RecordFile::read(QString::fromLocal8Bit(file.path()), expected, &fields, &error);
    // The reader refuses a file over 1 MiB, one with too few fields, or one with an oversized field among those
    // asked for.
    const QList<QByteArray> wanted = parsed.mid(0, expected);
    const bool oversized =
        std::any_of(wanted.begin(), wanted.end(), [](const QByteArray &field) { return field.size() > 64 * 1024; });
    if (ok != (bytes.size() <= 1024 * 1024 && parsed.size() >= expected && !oversized))
        std::abort();
    if (ok ? fields != wanted : error.isEmpty())
        std::abort();

    // Whatever was read is written back and read again unchanged, unless a field holds the one ambiguous
    // sequence: a quote, a line end and a quote (counting the closing quote that saving adds).
    const auto ambiguous = [](QByteArray field) {
        field += '"';
        return field.contains("\"\n\"") || field.contains("\"\r\n\"");
    };
    if (std::none_of(parsed.begin(), parsed.end(), ambiguous) &&
        RecordFile::parse(RecordFile::serialize(parsed)) != parsed)
        std::abort();
    return 0;
}
