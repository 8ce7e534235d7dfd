/*
 * Turns an Icon and a colour Role into a QIcon whose look is settled when it is painted, not when
 * it is made. icon() wraps a ThemedEngine, which at each paint hands over either to the desktop
 * theme's icon or to a BundledEngine; the latter loads an SVG, writes the palette's colour into it
 * and renders it. The engines and the two lookup functions rest on one table indexed by the enum's
 * value, and the SVG sources stay cached once read.
 */
#include "style/icons.h"

#include "style/theme.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace Style {

namespace {

struct Entry {
    const char* theme;
    const char* file;
};

// The rows stand in the order of enum Icon, since entry() uses the enum's value as the index:
// Icon::Undo is 2 and finds edit-undo. A new icon needs its row at the same position, or the icons
// after it show the wrong drawing.
constexpr Entry kIcons[] = {
    {"list-add", "add"},
    {"view-refresh", "refresh"},
    {"edit-undo", "undo"},
    {"edit-redo", "redo"},
    {"edit-delete", "delete"},
    {"edit-copy", "duplicate"},
    {"insert-link", "link"},
    {"document-send", "publish"},
    {"view-statistics", "responses"},
    {"document-save-as", "export"},
    {"go-up", "up"},
    {"go-down", "down"},
    {"edit-find", "find"},
    {"x-office-document", "form"},
    {"vellora-type-short-answer", "type-short-answer"},
    {"vellora-type-paragraph", "type-paragraph"},
    {"vellora-type-multiple-choice", "type-multiple-choice"},
    {"vellora-type-checkboxes", "type-checkboxes"},
    {"vellora-type-dropdown", "type-dropdown"},
    {"vellora-type-number", "type-number"},
    {"vellora-type-email", "type-email"},
    {"vellora-type-date", "type-date"},
    {"vellora-type-rating", "type-rating"},
};

const Entry& entry(Icon which) {
    return kIcons[int(which)];
}

// The bundled drawing, in the palette's colour of a role at the time it is painted.
class BundledEngine : public QIconEngine {
public:
    BundledEngine(Icon which, Role role) : which(which), role(role) {}

    QIconEngine* clone() const override { return new BundledEngine(which, role); }
    QString key() const override { return QStringLiteral("VelloraBundled"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        QSvgRenderer renderer(drawing(mode));
        // Square, centred in rect.
        const int side = std::min(rect.width(), rect.height());
        // A rect of 40 by 24 gives a side of 24, with 8 px left free on either side.
        QRect square(0, 0, side, side);
        square.moveCenter(rect.center());
        renderer.render(painter, square);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is changed and returned.
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            paint(&painter, pixmap.rect(), mode, state);
        }
        // Set only after painting: paint() worked in raw pixels, so 24 by 24 at scale 2 filled 48
        // by 48. With the ratio set earlier the painter would scale the drawing a second time,
        // past the pixmap's edge.
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

private:
    QByteArray drawing(QIcon::Mode mode) const {
        static QHash<int, QByteArray> sources;
        // Shared by all bundled engines, so a file is read once whatever colours it is drawn in.
        // One that can't be opened leaves its entry empty and is tried again at the next paint.
        QByteArray& source = sources[int(which)];
        if (source.isEmpty()) {
            QFile file(bundledPath(which));
            if (file.open(QIODevice::ReadOnly))
                source = file.readAll();
        }
        const QColor color = Theme::color(mode == QIcon::Disabled   ? Role::DisabledText
                                          : mode == QIcon::Selected ? Role::OnHighlight
                                                                    : role);
        // replace() edits this copy; the cached source keeps its currentColor marks for the next
        // role or mode.
        QByteArray drawn = source;
        return drawn.replace("currentColor", color.name().toLatin1());
    }

    Icon which;
    Role role;
};

// The desktop theme's icon, with ours as its fallback, while the appearance is the desktop's;
// else ours. Decided at each paint, so a change of appearance shows at the next one.
class ThemedEngine : public QIconEngine {
public:
    ThemedEngine(Icon which, Role role)
        : which(which), role(role), bundled(new BundledEngine(which, role)) {}

    // The clone starts without a theme lookup and makes its own when it first needs one.
    QIconEngine* clone() const override { return new ThemedEngine(which, role); }
    QString key() const override { return QStringLiteral("VelloraThemed"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        current().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return current().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return current().availableSizes(mode, state);
    }

private:
    QIcon current() {
        // The desktop's icons are drawn for its palette; on another appearance ours read.
        if (!Theme::instance()->matchesDesktop())
            return bundled;
        // Looked up once: the theme's icon follows a change of the desktop's theme itself.
        if (!lookedUp) {
            // With bundled as the fallback, a name the theme lacks still gives a drawing.
            themed = QIcon::fromTheme(QLatin1String(entry(which).theme), bundled);
            lookedUp = true;
        }
        return themed;
    }

    Icon which;
    Role role;
    QIcon bundled;
    QIcon themed;
    bool lookedUp = false;
};

} // namespace

QIcon icon(Icon which, Role role) {
    // Painting asks the theme for colours: it is made here, never in the middle of a paint.
    Theme::instance();
    // The QIcon owns the engine and deletes it with its last copy.
    return QIcon(new ThemedEngine(which, role));
}

const char* themeName(Icon which) {
    return entry(which).theme;
}

// A path in the Qt resources: Icon::MoveUp gives :/icons/up.svg.
QString bundledPath(Icon which) {
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(entry(which).file));
}

} // namespace Style
