// vellora-unfinished-translations FILE.ts...: lists every text of the catalogues that has no
// finished translation (marked unfinished, or empty), one line each:
//     vellora_de.ts: Context: "source text"
// and exits 1 when there is any, 2 when a file can't be read. Texts lupdate found gone
// (vanished, obsolete) are not counted.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// Reads one <translation>: finished when not marked unfinished and every form holds a text.
bool finished(QXmlStreamReader& reader) {
    const QStringView type = reader.attributes().value(QLatin1String("type"));
    if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
        reader.skipCurrentElement();
        return true;
    }
    bool complete = type != QLatin1String("unfinished");
    bool forms = false;
    QString text;
    while (reader.readNext() != QXmlStreamReader::EndElement ||
           reader.name() != QLatin1String("translation")) {
        if (reader.hasError())
            return false;
        if (reader.isStartElement() && reader.name() == QLatin1String("numerusform")) {
            forms = true;
            complete = complete && !reader.readElementText().isEmpty();
        } else if (reader.isCharacters()) {
            text += reader.text();
        }
    }
    return complete && (forms || !text.trimmed().isEmpty());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: vellora-unfinished-translations FILE.ts...\n");
        return 2;
    }
    int unfinished = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
            return 2;
        }
        const QString name = QFileInfo(path).fileName();
        QXmlStreamReader reader(&file);
        QString context;
        QString source;
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            if (reader.name() == QLatin1String("name")) {
                context = reader.readElementText();
            } else if (reader.name() == QLatin1String("source")) {
                source = reader.readElementText();
            } else if (reader.name() == QLatin1String("translation") && !finished(reader)) {
                ++unfinished;
                std::printf("%s: %s: \"%s\"\n", qPrintable(name), qPrintable(context),
                            qPrintable(source));
            }
        }
        if (reader.hasError()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
            return 2;
        }
    }
    if (unfinished > 0)
        std::printf("%d text(s) without a finished translation.\n", unfinished);
    else
        std::printf("Every text is translated.\n");
    return unfinished > 0 ? 1 : 0;
}
