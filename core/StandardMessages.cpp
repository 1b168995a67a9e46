/*
 * Loads and saves message.dat through RecordFile. Byte fields become display texts with decodeText
 * and go back with encodeText, and any failure goes to the shared FileErrors instead of being
 * returned.
 */
#include "core/StandardMessages.h"

#include "core/RecordFile.h"
#include "core/TextCodec.h"

StandardMessagesFile::StandardMessagesFile(QString path, FileErrors &errors) : m_path(std::move(path)), m_errors(errors)
{
}

std::optional<QStringList> StandardMessagesFile::load() const
{
    QList<QByteArray> fields;
    QString error;
    // RecordFile is asked for exactly kStandardMessageCount fields, and its error text is reported
    // unchanged.
    if (!RecordFile::read(m_path, kStandardMessageCount, &fields, &error)) {
        m_errors.report(error);
        return std::nullopt;
    }
    QStringList texts;
    for (const QByteArray &field : fields)
        texts << decodeText(field);
    return texts;
}

bool StandardMessagesFile::save(const QStringList &texts) const
{
    // Only the count is checked; each text is written as UTF-8 in list order.
    Q_ASSERT(texts.size() == kStandardMessageCount);
    QList<QByteArray> fields;
    for (const QString &text : texts)
        fields << encodeText(text);
    QString error;
    if (!RecordFile::write(m_path, fields, &error)) {
        m_errors.report(error);
        return false;
    }
    return true;
}
