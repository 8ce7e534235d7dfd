#pragma once

#include "httptypes.h"

#include <QString>

class FormStore;

// /api/forms and below, for one signed-in account. Another account's form answers exactly
// like a missing one.
class FormsEndpoints {
public:
    explicit FormsEndpoints(FormStore& store) : m_store(store) {}

    HttpReply list(qint64 ownerId);
    HttpReply create(qint64 ownerId, const QByteArray& body);
    HttpReply get(qint64 ownerId, const QString& id);
    HttpReply save(qint64 ownerId, const QString& id, const QByteArray& body);
    HttpReply remove(qint64 ownerId, const QString& id);
    HttpReply responses(qint64 ownerId, const QString& id);

private:
    FormStore& m_store;
};
