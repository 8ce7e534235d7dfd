#pragma once

#include "httptypes.h"

#include <QByteArray>
#include <QString>

#include <optional>

class FormStore;

// /api/forms and below, for one signed-in account. Another account's form answers exactly
// like a missing one.
class FormsEndpoints {
public:
    explicit FormsEndpoints(FormStore& store) : m_store(store) {}

    HttpReply list(qint64 ownerId);
    HttpReply create(qint64 ownerId, const QByteArray& body);
    // The form's record, with its revision as the ETag ("7", quoted). With ifNoneMatch naming
    // the revision (see revisionMatches, compared weakly): 304 with the ETag and no body.
    HttpReply get(qint64 ownerId, const QString& id,
                  const std::optional<QByteArray>& ifNoneMatch = std::nullopt);
    // Stores the members the body holds. With ifMatch, only while the form is still at a
    // revision it names (see revisionMatches); otherwise 412 with the current record under
    // "form", and nothing stored. A body that changes nothing stores nothing.
    HttpReply save(qint64 ownerId, const QString& id, const QByteArray& body,
                   const std::optional<QByteArray>& ifMatch);
    HttpReply remove(qint64 ownerId, const QString& id);
    HttpReply responses(qint64 ownerId, const QString& id);

    // How entity tags compare: strongly for If-Match, where a weak tag (W/"7") names nothing (a
    // save needs the exact revision); weakly for If-None-Match, where W/"7" names 7 too.
    enum class Comparison { Strong, Weak };
    // Whether an If-Match or If-None-Match value names revision: "*", or a comma-separated list
    // of entity tags where one is the revision, quoted ("7") or bare (7).
    static bool revisionMatches(const QByteArray& header, const QString& revision,
                                Comparison comparison = Comparison::Strong);

private:
    FormStore& m_store;
};
