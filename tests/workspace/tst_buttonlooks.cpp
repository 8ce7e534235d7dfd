// Buttons with colours of their own look different when disabled.
#include "workspacefixture.h"

#include "service/session.h"
#include "signin/logindialog.h"
#include "style/colors.h"

#include <QColor>
#include <QImage>
#include <QPushButton>

namespace {

bool shows(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

} // namespace

class ButtonLooksTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    void disabledLooksDisabled_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color"); // shown by the enabled button
        const QColor brand{QLatin1String(Colors::kBrand)};
        const QColor danger{QLatin1String(Colors::kDanger)};
        QTest::newRow("save") << "saveButton" << brand;
        QTest::newRow("new form") << "newFormButton" << brand;
        QTest::newRow("sign in") << "signInButton" << brand;
        QTest::newRow("delete") << "deleteButton" << danger;
        QTest::newRow("add question") << "addQuestionButton" << brand;
        QTest::newRow("remove question") << "removeButton" << danger;
    }
    void disabledLooksDisabled() {
        QFETCH(QString, name);
        QFETCH(QColor, color);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, QJsonArray{QJsonObject{{"id", "q1"}, {"label", "Name"}}});
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        LoginDialog signIn(window.get());
        auto* button = window->findChild<QPushButton*>(name);
        if (!button)
            button = signIn.findChild<QPushButton*>(name);
        QVERIFY(button);

        QVERIFY(shows(button->grab().toImage(), color));
        button->setEnabled(false);
        QVERIFY(!shows(button->grab().toImage(), color));
    }
};

WORKSPACE_TEST(ButtonLooksTest)
#include "tst_buttonlooks.moc"
