#include "messages/StandardMessages.h"

#include "core/RecordFile.h"
#include "core/TextCodec.h"
#include "platform/FatalError.h"

QStringList loadStandardMessages(const QString &path)
{
    QList<QByteArray> fields;
    QString error;
    if (!RecordFile::read(path, kStandardMessageCount, &fields, &error))
        reportFileErrorAndExit(error);
    QStringList texts;
    for (const QByteArray &field : fields)
        texts << decodeText(field);
    return texts;
}

void saveStandardMessages(const QString &path, const QStringList &texts)
{
    Q_ASSERT(texts.size() == kStandardMessageCount);
    QList<QByteArray> fields;
    for (const QString &text : texts)
        fields << encodeText(text);
    QString error;
    if (!RecordFile::write(path, fields, &error))
        reportFileErrorAndExit(error);
}
