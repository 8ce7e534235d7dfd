#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The HTML pages the service serves to a browser.
namespace Pages {

// The public fill page of a form: form holds "title", "description", "token" and "fields".
// nonce is the value the page's Content-Security-Policy allows for its own script and style.
QByteArray fillPage(const QJsonObject& form, const QByteArray& nonce);
// A small page with a heading and one paragraph, both escaped.
QByteArray messagePage(const QString& heading, const QString& text, const QByteArray& nonce);

// The Content-Security-Policy that goes with a page made with nonce.
QByteArray contentSecurityPolicy(const QByteArray& nonce);

// JSON text that can sit inside a <script> element: "<", ">" and "&" are written as \u escapes.
QByteArray scriptSafeJson(const QJsonObject& object);

} // namespace Pages
