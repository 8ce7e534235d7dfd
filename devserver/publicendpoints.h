#pragma once

#include "httptypes.h"

#include <QString>

class FormStore;

// What needs no sign-in: the fill page of a published form, its submissions, and the pages
// that download links point to.
class PublicEndpoints {
public:
    explicit PublicEndpoints(FormStore& store) : m_store(store) {}

    HttpReply fillPage(const QString& shareToken);
    HttpReply submit(const QString& shareToken, const QByteArray& body);
    HttpReply downloadPage(const QString& fileName, const QString& latestVersion);
    HttpReply indexPage();
    HttpReply notFoundPage();

    // The path a download link for the app points to, or empty for an unknown app name.
    static QString downloadPath(const QString& appId);

private:
    FormStore& m_store;
};
