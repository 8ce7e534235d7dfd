/*
 * Builds the service's HTML pages by filling placeholders in templates, and the content security
 * policy that goes with them. The filler inserts values verbatim, so each page function escapes
 * its texts first, and form data gets a separate escaping for JSON. The nonce in a page must equal
 * the one in its policy, or the browser ignores the page's inline style.
 */
#include "pages.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>

namespace Pages {

namespace {
// Replaces each {{NAME}} of the template with its value in one pass, so a value that itself
// reads like a placeholder stays as it is.
QByteArray fillTemplate(const QByteArray& text, const QHash<QByteArray, QByteArray>& values) {
    QByteArray out;
    out.reserve(text.size() + 1024);
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf("{{", pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf("}}", open + 2);
        // Without a complete pair of braces ahead, the rest is copied unchanged, including an
        // unclosed opening pair.
        if (open < 0 || close < 0) {
            out += text.mid(pos);
            break;
        }
        out += text.mid(pos, open - pos);
        const QByteArray name = text.mid(open + 2, close - open - 2);
        // An unknown name keeps its braces in the output. In a{{X}}b, open is 1 and close is 4, so
        // the name is X and scanning resumes at 6, past the inserted value.
        out += values.contains(name) ? values.value(name) : text.mid(open, close + 2 - open);
        pos = close + 2;
    }
    return out;
}

// Single quotes are not escaped, so the result fits element text and double-quoted attributes
// only.
QByteArray escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

const char kMessageTemplate[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{{HEADING}}</title>
<style nonce="{{NONCE}}">
  body { margin: 0; background: #f4f2fb; color: #1f2328;
         font: 15px/1.5 system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", sans-serif; }
  main { max-width: 560px; margin: 64px auto; padding: 24px 28px; background: #fff;
         border: 1px solid #e5e7eb; border-top: 8px solid #7C3AED; border-radius: 10px; }
  h1 { margin: 0 0 8px; font-size: 22px; font-weight: 600; }
  p { margin: 0; color: #6b7280; }
</style>
</head>
<body><main><h1>{{HEADING}}</h1><p>{{TEXT}}</p></main></body>
</html>
)";
} // namespace

QByteArray fillPage(const QJsonObject& form, const QByteArray& nonce) {
    // Read once, on the first call, and kept for the life of the process; if the resource cannot
    // be opened, the template stays empty and so does each page.
    static const QByteArray pageTemplate = [] {
        QFile file(QStringLiteral(":/devserver/fill.html"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QHash<QByteArray, QByteArray> values;
    values.insert("TITLE", escaped(form.value(QLatin1String("title")).toString()));
    values.insert("NONCE", nonce);
    values.insert("FORM_JSON", scriptSafeJson(form));
    return fillTemplate(pageTemplate, values);
}

QByteArray messagePage(const QString& heading, const QString& text, const QByteArray& nonce) {
    QHash<QByteArray, QByteArray> values;
    values.insert("HEADING", escaped(heading));
    values.insert("TEXT", escaped(text));
    values.insert("NONCE", nonce);
    return fillTemplate(QByteArray(kMessageTemplate), values);
}

QByteArray contentSecurityPolicy(const QByteArray& nonce) {
    // Whatever has no directive of its own falls back to 'none'. Scripts and styles need the
    // nonce, and connections may go only to the page's own origin.
    return "default-src 'none'; script-src 'nonce-" + nonce + "'; style-src 'nonce-" + nonce +
           "'; connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

QByteArray scriptSafeJson(const QJsonObject& object) {
    QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // These characters only occur inside JSON strings, where the escapes mean the same.
    json.replace('<', "\\u003c");
    json.replace('>', "\\u003e");
    json.replace('&', "\\u0026");
    return json;
}

} // namespace Pages
