// vellora-pseudo-translate IN.ts OUT.ts: writes a catalogue in which every text translates to
// itself wrapped in [‼ … ‼] (placeholders, markup and every numerus form kept), so a window shown
// with it tells at a glance which of its texts went through the catalogue. Written in the
// language "en" (two numerus forms), whatever IN says.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

QString wrapped(const QString& source) {
    return QStringLiteral("[‼") + source + QStringLiteral("‼]");
}

int fail(const QString& message) {
    std::fprintf(stderr, "vellora-pseudo-translate: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: vellora-pseudo-translate IN.ts OUT.ts"));
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.fileName() + QStringLiteral(": ") + in.errorString());
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.fileName() + QStringLiteral(": ") + out.errorString());

    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    QString source;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("TS")) {
            writer.writeStartElement(QStringLiteral("TS"));
            writer.writeAttribute(QStringLiteral("version"),
                                  reader.attributes().value(QLatin1String("version")).toString());
            writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
        } else if (reader.isStartElement() && reader.name() == QLatin1String("message")) {
            numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            writer.writeCurrentToken(reader);
        } else if (reader.isStartElement() && reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
            writer.writeTextElement(QStringLiteral("source"), source);
        } else if (reader.isStartElement() && reader.name() == QLatin1String("translation")) {
            reader.skipCurrentElement();
            writer.writeStartElement(QStringLiteral("translation"));
            if (numerus) {
                // "en" has a singular and a plural form.
                writer.writeTextElement(QStringLiteral("numerusform"), wrapped(source));
                writer.writeTextElement(QStringLiteral("numerusform"), wrapped(source));
            } else {
                writer.writeCharacters(wrapped(source));
            }
            writer.writeEndElement();
        } else if (!reader.isWhitespace()) {
            writer.writeCurrentToken(reader);
        }
    }
    if (reader.hasError())
        return fail(in.fileName() + QStringLiteral(": ") + reader.errorString());
    if (!out.commit())
        return fail(out.fileName() + QStringLiteral(": ") + out.errorString());
    return 0;
}
