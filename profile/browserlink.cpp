/*
 * Tries the desktop's browser first and returns at once if that works; otherwise a modal box
 * offers the link, and the clipboard changes only if its copy button was pressed.
 */
#include "profile/browserlink.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

void openInBrowser(QWidget* window, const QUrl& url) {
    if (QDesktopServices::openUrl(url))
        return;
    // The same text is shown and copied, so the two can't differ.
    const QString link = url.toString();
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("ProfileMenu", "Vellora"),
                    QCoreApplication::translate("ProfileMenu",
                                                "Couldn't open a web browser. Copy this link and "
                                                "open it in your browser:\n\n%1")
                        .arg(link),
                    QMessageBox::Close, window);
    box.setObjectName(QStringLiteral("browserFailedBox"));
    // Keeps characters such as "&" and "<" in the link from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* copy = box.addButton(QCoreApplication::translate("ProfileMenu", "Copy link"),
                                      QMessageBox::AcceptRole);
    copy->setObjectName(QStringLiteral("copyLinkButton"));
    // Enter copies the link rather than closing the box.
    box.setDefaultButton(copy);
    box.exec();
    if (box.clickedButton() == copy)
        QGuiApplication::clipboard()->setText(link);
}
